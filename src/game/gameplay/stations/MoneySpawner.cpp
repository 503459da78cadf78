/*
 * Keeps a pile of notes on the floor and its saved record. Payments are split into shares, one per
 * note, until the pile reaches MaxModelNum; after that the money is added to notes already lying
 * there. Picking up a note takes its value off the record, and loading lays the pile from the
 * record without changing it. The derived spawners choose their own record name and control when
 * the pile is loaded, so Init has to run before money is spawned or taken.
 */
#include "game/gameplay/stations/MoneySpawner.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"

namespace Tolvane::Brimwork::Processors::Spawners {
namespace {

Pickable& TakeNote(engine::Vec3 position, int value) {
  Pickable& note = ConfigManager::Instance()->currentMoneyPickableDefinition()->Pool->TakeAt(position);
  // Set on each take, because a reused note still has its former value.
  note.SetCashValue(value);
  return note;
}

}  // namespace

std::vector<int> SplitMoney(int money, int shares) {
  shares = std::min(shares, money);
  std::vector<int> split;
  // The remainder goes to the first shares, one each: 10 in 4 gives 3, 3, 2, 2. With money at 0 or
  // below the loop does not run, so nothing is divided by 0.
  for (int i = 0; i < shares; ++i) split.push_back(money / shares + (i < money % shares ? 1 : 0));
  return split;
}

void MoneySpawner::Describe(engine::Fields<MoneySpawner>& fields) {
  fields.Inherit<Spawner>();
  ENGINE_FIELDS(fields, MaxModelNum, extraCashInfoBar);
}
ENGINE_REGISTER(MoneySpawner);

// The pile holds whatever cash the store deals in, so one template serves every store.
PickableDefinition& MoneySpawner::GetPickableDefinition() const {
  return *ConfigManager::Instance()->currentMoneyPickableDefinition();
}

void MoneySpawner::SpawnMoneyFromSaveData() {
  PersistenceData& save = PersistenceData::Instance();
  SpawnMoney(save.GetPickableMoney(ID), save.GetPickableMoneyModelNum(ID), false);
}

void MoneySpawner::SpawnMoneyByCustomer(engine::Vec3 fromPos, int money, int num) {
  PersistenceData& save = PersistenceData::Instance();
  // Read before the record is changed below, as both the free slots and the number of notes to add
  // depend on the old count.
  const int recorded = save.GetPickableMoneyModelNum(ID);
  SpawnMoney(fromPos, money, num, true, recorded, MaxModelNum);
  save.AddPickableMoney(ID, money, std::min(num, MaxModelNum - recorded));
}

void MoneySpawner::SpawnMoney(int money, int num, bool anim) {
  SpawnMoney(GetObject().Position(), money, num, anim, GetProductCount(), MaxModelNum);
}

void MoneySpawner::SpawnMoney(engine::Vec3 fromPos, int money, int modelNum, bool anim, int currentModelNum,
                              int maxModelNum) {
  // With 990 notes, 25 more and a limit of 1000, the overflow is 15 and 10 slots are left. At 1000
  // notes no slot is left and the money goes to the notes already there.
  const int overflow = std::max(0, currentModelNum + modelNum - maxModelNum);
  const int slots = modelNum - overflow;
  if (slots < 1 && !_spawnedPickables.IsEmpty()) {
    SpreadOverFloor(money);
  } else {
    // Even with no slot free, money needs one note to be picked up by.
    for (const int share : SplitMoney(money, std::max(1, slots))) {
      Pickable& note = TakeNote(fromPos, share);
      Lay(note, NotePosition(GetProductCount()), anim);
      _spawnedPickables.Push(note);
    }
  }
  // Decoys aim at the slots above the pile but are not pushed onto it, so neither count nor value
  // changes. Loading passes anim as false and throws none.
  for (int i = 0; anim && i < overflow; ++i) ThrowDecoy(fromPos, GetProductCount() + i);
}

void MoneySpawner::SpreadOverFloor(int money) {
  // Starts at the top note, which gets the larger shares. An amount of 5 on 1000 notes makes five
  // shares of 1, so only the top five notes gain. There are never more shares than notes, so the
  // iterator stays within the pile.
  auto note = _spawnedPickables.Items().rbegin();
  for (const int share : SplitMoney(money, GetProductCount())) {
    Pickable& raised = **note++;
    raised.SetCashValue(engine::Saturate(int64_t{raised.CashValue()} + share));
  }
}

// A worthless note, so that a payment onto a full pile is still seen.
void MoneySpawner::ThrowDecoy(engine::Vec3 fromPos, int slot) {
  Pickable& decoy = TakeNote(fromPos, 0);
  engine::Object& object = decoy.GetObject();
  tween::Sequence(object)
      .Append(tween::Jump(object, NotePosition(slot), 1, 1, _definition->JumpDuration))
      .Append(tween::Rotate(object, _stackingPoint->Euler(), _definition->JumpDuration))
      .OnComplete([&decoy] { decoy.ReleaseToPool(); });
}

engine::Vec3 MoneySpawner::NotePosition(int slot) const {
  return SlotPosition(slot) + engine::kUp * (isApplyExtraHeight ? _definition->ExtraHeight : 0);
}

Pickable* MoneySpawner::GetProduct() {
  Pickable* note = Spawner::GetProduct();
  // The value must come from the note actually taken. The call is virtual, which lets
  // FirstMoneySpawner notice when its pile is used up.
  if (note) PlayerPickMoney(note->CashValue());
  return note;
}

void MoneySpawner::PlayerPickMoney(int money) { PersistenceData::Instance().AddPickableMoney(ID, -money, -1); }

void MoneySpawner::ApplyExtraHeight() {
  // The flag also makes NotePosition lift notes that arrive later, so they line up with the raised
  // pile.
  if (!std::exchange(isApplyExtraHeight, true)) Relay(_definition->ExtraHeight);
}

void MoneySpawner::UpdatePos() {
  isApplyExtraHeight = false;
  Relay(0);
}

void MoneySpawner::Relay(float lift) {
  for (int slot = 0; slot < GetProductCount(); ++slot) {
    // Each position is worked out from the slot, not from where the note is now, so repeated calls
    // do not add up.
    Lay(*_spawnedPickables.Items()[slot], SlotPosition(slot) + engine::kUp * lift, false);
  }
}

void MoneySpawner::DebugSpawnMoney(int money, int num) { SpawnMoneyByCustomer(GetObject().Position(), money, num); }

void MoneySpawner::ClearMoney() {
  // The record is zeroed in one go, and the notes are popped directly instead of through
  // GetProduct, which would subtract each of them from it again.
  PersistenceData::Instance().SetPickableMoney(ID, 0, 0);
  while (Pickable* note = _spawnedPickables.Pop()) note->ReleaseToPool();
}

void CouchMoneySpawner::Describe(engine::Fields<CouchMoneySpawner>& fields) {
  fields.Inherit<MoneySpawner>();
  ENGINE_FIELDS(fields, groupid);
}
ENGINE_REGISTER(CouchMoneySpawner);

void CouchMoneySpawner::Init(const std::string& id) {
  const size_t lastSeparator = id.rfind('_');
  // The separator is kept: "Sofa_3_2" becomes "Sofa_3_", and with groupid "1" it becomes
  // "Sofa_3_Group1". An id without a separator leaves only the group part.
  ID = lastSeparator == std::string::npos ? "" : id.substr(0, lastSeparator + 1);
  if (!groupid.empty()) ID += "Group" + groupid;
}

void CouchMoneySpawner::SpawnMoneyFromSaveData() {
  // Several couches may ask the shared pile to load; a second load would lay the saved money
  // again.
  if (!std::exchange(isSpawned, true)) MoneySpawner::SpawnMoneyFromSaveData();
}

void FirstMoneySpawner::Describe(engine::Fields<FirstMoneySpawner>& fields) {
  fields.Inherit<MoneySpawner>();
  ENGINE_FIELDS(fields, firstSpawnMoney, firstSpawnMoneyModelNum);
}
ENGINE_REGISTER(FirstMoneySpawner);

void FirstMoneySpawner::OnStart() {
  const int store = ConfigManager::CurrentStoreIndex();
  // Once the first money has been taken in this store, the spawner switches itself off for good.
  if (TutorialCommonTrigger::IsPublished(FirstMoneyTakenId(store))) return GetObject().SetActive(false);

  PersistenceData& save = PersistenceData::Instance();
  Init(engine::Format("SpawnFirstMoney{0}", store));
  if (save.SceneData.isFirstCashRewardGiven) return SpawnMoneyFromSaveData();

  const int amount = save.GetRebirthMoney(firstSpawnMoney, store);
  // The record is written first, because the spawn on the next line reads its amounts from there.
  // The flag set afterwards makes later starts reload what is left instead of adding the reward
  // again.
  save.AddPickableMoney(ID, amount, firstSpawnMoneyModelNum);
  SpawnMoneyFromSaveData();
  save.SceneData.isFirstCashRewardGiven = true;
}

void FirstMoneySpawner::PlayerPickMoney(int money) {
  // The base class takes the note off the record first, so the check below sees 0 when the last
  // money is gone.
  MoneySpawner::PlayerPickMoney(money);
  if (PersistenceData::Instance().GetPickableMoney(ID) != 0) return;
  TutorialCommonTrigger::PublishAndSave(FirstMoneyTakenId(ConfigManager::CurrentStoreIndex()));
}

}  // namespace Tolvane::Brimwork::Processors::Spawners
