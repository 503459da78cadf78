#pragma once

#include <boost/describe/enum.hpp>

#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork {

// The kinds of actor, as flags. A zone reacts to an actor that shares one with its filter.
enum class InteractorType {
  None = 0,
  Player = 1,
  Customer = 2,
  Employee = 4,
  Courier = 8,
  Cleaner = 16,
  Thief = 32,
  Patrol = 64,
  All = 127,
};
BOOST_DESCRIBE_ENUM(InteractorType, None, Player, Customer, Employee, Courier, Cleaner, Thief, Patrol, All)

constexpr bool Matches(InteractorType kinds, InteractorType filter) {
  return (static_cast<int>(kinds) & static_cast<int>(filter)) > 0;
}

// What a zone asks of an actor.
class IInteractor {
 public:
  virtual ~IInteractor() = default;

  // May exchange items now.
  virtual bool IsInteractable() const = 0;
  virtual bool IsNotMoving() const { return false; }
  virtual InteractorType CanInteractorType() const = 0;
};

// Speaks for an actor that has no role of its own.
class AlwaysEnableInteraction final : public IInteractor {
 public:
  bool IsInteractable() const override { return true; }
  InteractorType CanInteractorType() const override { return InteractorType::All; }
};

}  // namespace Tolvane::Brimwork
