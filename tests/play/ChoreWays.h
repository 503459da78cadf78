#pragma once

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/gameplay/zones/InventoryCollectingZone.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "game/progression/unlocks/CustomUnlockEvent.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/Shelf.h"

namespace Tolvane {

// A place where the player goes about his work: a counter where he serves, the spot beside it where its cash piles up
// for him, a shelf that he fills, a rack that fills his hands, a pad that he pays into, and the middle of every part of
// the store that has opened, which he walks into through its way in.
struct ChorePlace {
  std::string name;
  engine::Vec3 at{0};
};

// One stretch of the walkable path between two chore places.
struct ChoreWay {
  std::string name;
  engine::Vec3 from{0}, to{0};
};

// The counters and their cash, shelves, racks and open parts of the store as it stands; pads come and go, so the caller
// adds those it saw.
inline std::vector<ChorePlace> ChorePlaces() {
  std::vector<ChorePlace> places;
  const auto add = [&](const std::string& name, const engine::Component* zone) {
    if (zone && zone->GetObject().IsActive()) places.push_back({name, zone->GetObject().Position()});
  };
  for (const Shelf* shelf : engine::World::Instance().FindAll<Shelf>()) {
    if (!shelf->GetObject().IsActive()) continue;
    if (dynamic_cast<const StorageShelf*>(shelf)) {
      add(shelf->GetObject().Name(), shelf->InventoryFeedingZone.Get());
    } else {
      add(shelf->GetObject().Name(), shelf->inventoryCollectingZone.Get());
    }
  }
  for (const Counter* counter : engine::World::Instance().FindAll<Counter>()) {
    if (!counter->GetObject().IsActive()) continue;
    add(counter->GetObject().Name(), counter->DetectingZoneForPlayerOrEmplyee.Get());
    add(counter->GetObject().Name() + "'s cash", counter->MoneySpawner.Get());
  }
  const auto& opened = PersistenceData::Instance().SceneData.CustomeUnlockEventIDtoUnlockStateDic;
  for (const CustomUnlockEvent* part : engine::World::Instance().FindAll<CustomUnlockEvent>()) {
    const auto open = opened.find(part->ID);
    if (open != opened.end() && open->second) add(part->GetObject().Name(), part);
  }
  return places;
}

// A pad on show, told by the row that it stands for: pads are pooled, and one pad serves row after row, each at that
// row's own place.
struct PadOnShow {
  std::string name;
  engine::Volume volume;
};

// The pads on show whose rows were not seen before; a pad still springing up or shrinking away is not yet, or no
// longer, where its row puts it.
inline std::vector<PadOnShow> NewPadsOnShow(std::set<std::string>& seenRows) {
  std::vector<PadOnShow> shown;
  for (const auto* pad : engine::World::Instance().FindAll<Brimwork::Interactables::Unlocker>()) {
    const auto* zone = pad->GetObject().Get<engine::Collider>();
    if (!zone || !pad->GetObject().IsActive() || pad->avaliable || pad->GetObject().LocalScale() != engine::Vec3(1))
      continue;
    const auto volume = zone->WorldVolume();
    if (volume && seenRows.insert(fmt::format("{}_{} {}", pad->branch(), pad->order(), pad->ID())).second) {
      shown.push_back({fmt::format("the pad for {} ({}_{})", pad->ID(), pad->branch(), pad->order()), *volume});
    }
  }
  return shown;
}

inline void AddPadsOnShow(std::vector<ChorePlace>& places, std::set<std::string>& seenRows) {
  for (const PadOnShow& pad : NewPadsOnShow(seenRows)) places.push_back({pad.name, engine::Flat(pad.volume.center)});
}

// The ways that the player walks between any two of his chores, as the navigation leads him.
inline std::vector<ChoreWay> ChoreWays(const std::vector<ChorePlace>& places) {
  std::vector<ChoreWay> ways;
  for (std::size_t a = 0; a < places.size(); ++a) {
    for (std::size_t b = a + 1; b < places.size(); ++b) {
      const engine::Path path = engine::Navigation::Instance().FindPath(places[a].at, places[b].at);
      if (!path.complete) continue;
      const std::string name = fmt::format("the way from {} to {}", places[a].name, places[b].name);
      for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        ways.push_back({name, path.corners[corner - 1], path.corners[corner]});
      }
    }
  }
  return ways;
}

}  // namespace Tolvane
