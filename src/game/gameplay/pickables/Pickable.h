#pragma once

#include <optional>

#include <boost/describe/enum.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/gameplay/pickables/PickableDefinition.h"

namespace Tolvane::Brimwork {

enum class PickableType { OnHand = 0, OnWarehouse = 1, OnShelf = 2 };
BOOST_DESCRIBE_ENUM(PickableType, OnHand, OnWarehouse, OnShelf)

// One good, bundle of notes or piece of garbage. Items are pooled, and a reused one keeps its look and its values
// until its next user sets them.
class Pickable final : public engine::Component {
 public:
  static void Describe(engine::Fields<Pickable>& fields);

  PickableDefinition& Definition() const { return *_definition; }
  bool Is(const PickableDefinition& kind) const { return _definition == &kind; }
  // How much it adds to a carried column.
  float Height() const { return _height; }

  int SellValue() const { return _sellValue; }
  void ModifySellValue(int newSellValue) { _sellValue = newSellValue; }
  // Takes the current store's price, for this item and for its kind.
  void SyncSellValueWithConfig();
  int CashValue() const { return _cashValue; }
  void SetCashValue(int newCashValue) { _cashValue = newCashValue; }

  PickableType State() const { return _pickableType; }
  void ChangePickableState(PickableType pickableType);

  // Flies in an arc to where that pose under the new parent is now. Ignored while a flight runs.
  void MoveTo(engine::Object& newParent, engine::Vec3 localPosition, engine::Quat localRotation, float duration,
              bool onCompleteReleaseToPool, bool onCompleteActive);
  bool IsMoving() const { return flight.has_value(); }
  // Ends its flight and its tweens where they are.
  void StopMoving();

  void ReleaseToPool();

  engine::Signal<Pickable&> OnRelease;

 private:
  struct Flight {
    engine::Vec3 begin;
    engine::Vec3 control;
    engine::Vec3 end;
    engine::Quat beginRotation;
    engine::Quat endRotation;
    engine::Ref<engine::Object> newParent;
    float duration;
    bool releaseToPool;
    bool active;
    float timer = 0;
  };

  void Validate() const override;
  void OnWake() override;
  void OnUpdate() override;
  void SetFlight(std::optional<Flight> next);
  void Land();

  engine::Ref<PickableDefinition> _definition;
  float _height = 0.2f;
  engine::Ref<engine::Object> OnWarehouse;
  engine::Ref<engine::Object> OnHand;
  engine::Ref<engine::Object> OnShelf;
  PickableType _pickableType = PickableType::OnWarehouse;

  engine::Vec3 _defaultLocalScale{1};
  int _sellValue = 0;
  int _cashValue = 0;
  std::optional<Flight> flight;
};

}  // namespace Tolvane::Brimwork
