/*
 * Builds a small floor in store 0 and gives tests the means to people it. EnterFloor comes first,
 * since it brings the player and the registry; AddActor, Give and Put then add carriers, load them
 * and move them about.
 */
#include "support/GameplayTest.h"

#include "engine/core/Fields.h"
#include "game/services/analytics/Analytics.h"

using namespace Tolvane;

void Extra::Describe(engine::Fields<Extra>& fields) { ENGINE_FIELDS(fields, kind, walking); }
ENGINE_REGISTER(Extra);

// The floor is 1 high and centred at -0.5, so its top lies at height 0. Extra objects bring their
// own comma, because one left dangling would break the JSON. The closing Step gives everything a
// first frame.
void GameplayTest::EnterFloor(const std::string& objects) {
  const std::string floor = R"(
    {"name": "Registry", "InstanceManager": {"Player": "/Player", "unlockManager": ".", "CurrencyIconSo": "icons/currency"},
     "UnlockManager": {"enabled": false, "unlockerTemplate": "gameplay/pad", "storeLevelUnlockerTemplate": "unlocks/level_lock"}},
    {"name": "Floor", "at": [0, -0.5, 0], "Collider": {"size": [60, 1, 60]}},
    {"name": "Camera", "Camera": {}},
    {"template": "gameplay/player", "at": [-12, 0, -12]},
    {"template": "gameplay/joystick"})";
  EnterStore(0, objects.empty() ? floor : floor + "," + objects);
  Step();
}

PickableDefinition& GameplayTest::Kind(const std::string& file) {
  return engine::Content::Load<PickableDefinition>("items/" + file);
}

InventoryManager& GameplayTest::AddActor(const std::string& kind, engine::Vec3 position) {
  engine::Object& actor = Spawn(R"({"Extra": ")" + kind + R"(", "Standing": {},
    "Collider": {"shape": "Capsule", "radius": 0.3, "center": [0, 0.75, 0], "layer": "Customer"},
    "InventoryManager": {"_inventoryVisible": {"_capacity": 50}, "_inventoryInvisible": {"_capacity": 50},
                         "GarbageDefinition": "items/garbage"}})");
  actor.SetPosition(position);
  return actor.Require<InventoryManager>();
}

// Calls itself until the count is used up and returns the item given last. A count below 1 still
// gives one.
Pickable& GameplayTest::Give(InventoryManager& actor, const PickableDefinition& kind, int count) {
  Pickable& item = kind.Pool->TakeAt(actor.GetObject().Position());
  actor.AddPickable(item);
  return count > 1 ? Give(actor, kind, count - 1) : item;
}

void GameplayTest::Put(const InventoryManager& actor, engine::Vec3 position) {
  actor.GetObject().SetPosition(position);
  Step(2);
}

std::string GameplayTest::LastMoneyReport(const std::string& field) {
  for (const auto& [name, value] : Analytics::CreateEvent("T0G").ValuesAsTexts()) {
    if (name == field) return value;
  }
  return "";
}
