#pragma once

#include "game/gameplay/stations/Spawner.h"

namespace Tolvane::Brimwork::Processors::Spawners {

// Makes goods on a clock until its layout is full, each at the store's current price.
class PickableSpawner : public Spawner {
 public:
  static void Describe(engine::Fields<PickableSpawner>& fields);

 private:
  void OnUpdate() override;
  virtual void Deliver(Pickable& item, int slot);

  int _workSpeedMultiplier = 0;
  float _currentTimer = 0;
};

// Keeps its goods under the pivot, so that they move with it, and sets no price.
class MyPickableSpawner final : public PickableSpawner {
 public:
  Pickable* GetProduct() override;

 private:
  void Deliver(Pickable& item, int slot) override;
};

}  // namespace Tolvane::Brimwork::Processors::Spawners
