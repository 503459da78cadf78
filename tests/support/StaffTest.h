/*
 * Brings up a store for tests of its staff. Work areas are added to the config of store 0, the
 * same store that is then entered. After entry the locked facilities are unlocked, the active
 * state is refreshed and one step runs.
 */
#pragma once

#include "engine/core/Content.h"
#include "game/data/config/StaffTables.h"
#include "game/progression/unlocks/Unlockable.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"
#include "support/SaveTest.h"

// A small store with every facility open and no guests (tests/content/templates/test/staffed_store.json).
// Shelf_Flower_1 has no storage shelf.
class StaffTest : public SaveTest {
 protected:
  static Tolvane::StaffManager& Staff() { return Tolvane::StaffManager::Instance(); }

  static void GiveWork(const std::string& employee, const std::string& areas) {
    Tolvane::EmployeeHandleAreaConfig row;
    row.EmployeeID = employee;
    row.WorkAreas = areas;
    // Parsed before the push, because the table gets a copy of the row as it is at that moment.
    row.ParseColumns();
    Tolvane::ConfigStoresManager::Store(0).EmployeeHandleAreaConfigDatabase().EmployeeHandleAreaConfigs.push_back(row);
  }

  // `changes` are further members of the store's object, such as overrides.
  void OpenStore(const std::string& changes = "") {
    Spawn(R"({"template": "interface/shell"})");
    // The comma is added here, so the text brings none of its own: "a": 1 gives {"template":
    // "test/staffed_store", "a": 1}.
    EnterStore(0, R"({"template": "test/staffed_store")" + (changes.empty() ? "" : ", " + changes) + "}");
    Tolvane::InstanceManager& store = *Tolvane::InstanceManager::Instance();
    for (Tolvane::Unlockable* facility : store.allUnlockables) {
      if (!facility->HasUnlocked()) facility->Unlock();
    }
    store.UpdateActiveState();
    Step();
  }

  bool Logged(std::string_view part) const {
    return std::ranges::any_of(errors, [&](const std::string& error) { return error.find(part) != error.npos; });
  }
};
