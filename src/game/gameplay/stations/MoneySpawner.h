#pragma once

#include <string>
#include <vector>

#include "game/gameplay/stations/Spawner.h"

namespace Tolvane::Brimwork::Processors::Spawners {

// Splits an amount as evenly as it goes, the larger shares first. No share is 0, so there may be fewer than asked for.
std::vector<int> SplitMoney(int money, int shares);

// A pile of money on the floor, saved with the store. The values of its notes always add up to the saved amount.
class MoneySpawner : public Spawner {
 public:
  static void Describe(engine::Fields<MoneySpawner>& fields);

  // Names the pile's saved record.
  virtual void Init(const std::string& id) { ID = id; }
  virtual void SpawnMoneyFromSaveData();
  // A payment flying in as up to `num` notes.
  void SpawnMoneyByCustomer(engine::Vec3 fromPos, int money, int num);
  PickableDefinition& GetPickableDefinition() const override;
  Pickable* GetProduct() override;

  // Lifts the pile once; UpdatePos sets it down again.
  void ApplyExtraHeight();
  void UpdatePos();

  void ApplyExtraHeight_Debug() { Relay(_definition->ExtraHeight); }
  void DebugSpawnMoney_100Value_10Model() { DebugSpawnMoney(100, 10); }
  void DebugSpawnMoney_1000Value_100Model() { DebugSpawnMoney(1000, 100); }
  void DebugSpawnMoney_100000Value_100Model() { DebugSpawnMoney(100000, 100); }
  void ClearMoney();
  void PrintPlayerMoney() const {}

  int MaxModelNum = 1000;
  engine::Ref<engine::Object> extraCashInfoBar;
  std::string ID;

 protected:
  void SpawnMoney(int money, int num, bool anim);
  void SpawnMoney(engine::Vec3 fromPos, int money, int modelNum, bool anim, int currentModelNum, int maxModelNum);
  virtual void PlayerPickMoney(int money);

 private:
  engine::Vec3 NotePosition(int slot) const;
  void SpreadOverFloor(int money);
  void ThrowDecoy(engine::Vec3 fromPos, int slot);
  void Relay(float lift);
  void DebugSpawnMoney(int money, int num);

  bool isApplyExtraHeight = false;
};

// The pile that couches share when their ids differ only in the last part.
class CouchMoneySpawner final : public MoneySpawner {
 public:
  static void Describe(engine::Fields<CouchMoneySpawner>& fields);

  void Init(const std::string& id) override;
  void SpawnMoneyFromSaveData() override;

  std::string groupid;

 private:
  bool isSpawned = false;
};

// The money that lies on the floor of a new store, once.
class FirstMoneySpawner final : public MoneySpawner {
 public:
  static void Describe(engine::Fields<FirstMoneySpawner>& fields);

 private:
  void OnStart() override;
  void PlayerPickMoney(int money) override;

  int firstSpawnMoney = 150;
  int firstSpawnMoneyModelNum = 64;
};

}  // namespace Tolvane::Brimwork::Processors::Spawners
