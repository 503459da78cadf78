#pragma once

#include <string>

#include "engine/core/Content.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/store/staff/ICleanable.h"
#include "support/SaveTest.h"

// Somebody who stands where a test puts them and is whatever it says.
struct Extra final : engine::Component, Tolvane::IInteractor, Tolvane::ICleanable {
  bool IsInteractable() const override { return true; }
  bool IsNotMoving() const override { return !walking; }
  Tolvane::InteractorType CanInteractorType() const override { return kind; }
  float CollectTime() const override { return 0.5f; }
  float ThrowTime() const override { return 2; }

  static void Describe(engine::Fields<Extra>& fields);
  Tolvane::InteractorType kind{};
  // Walks on the spot, going nowhere.
  bool walking = false;
};

// An empty floor with the shipped player and joystick. The player starts well away from the origin.
class GameplayTest : public SaveTest {
 protected:
  static constexpr engine::Vec3 kAway{-12, 0, -12};

  // The objects are given with commas between.
  void EnterFloor(const std::string& objects = "");

  static Tolvane::PickableDefinition& Kind(const std::string& file);
  static Tolvane::PickableDefinition& Seeds() { return Kind("seed_bag"); }
  static Tolvane::PickableDefinition& Flowers() { return Kind("potted_flower"); }
  static Tolvane::InventoryManager& Player() { return At<Tolvane::InventoryManager>("Player"); }
  // Carries up to 50 things in its hands and as many out of sight, and counts how long it stands still.
  Tolvane::InventoryManager& AddActor(const std::string& kind, engine::Vec3 position = kAway);

  static Tolvane::Pickable& Give(Tolvane::InventoryManager& actor, const Tolvane::PickableDefinition& kind,
                                 int count = 1);
  // Waits until the zones have noticed.
  void Put(const Tolvane::InventoryManager& actor, engine::Vec3 position);
  // A field of the change of money that was reported last; empty when none was.
  static std::string LastMoneyReport(const std::string& field);
};
