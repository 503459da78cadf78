/*
 * Works out what area managers contribute, from their configured rows, the saved levels and the
 * timed hires of the current store. Each row answers for its own level, bonuses and costs, and the
 * database checks rows for duplicates and answers questions about them together. Whether an area
 * is open comes from a test held in shared state, which must be set with SetAreaTest before the
 * questions that depend on it.
 */
#include "game/data/config/AreaManagerStaffDataBase.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/util/Debug.h"
#include "game/util/Lookup.h"

namespace Tolvane {
namespace {

struct SceneAreas {
  AreaManagerStaffDataBase::AreaTest isUnlocked;
};

bool IsAreaUnlocked(const AreaManagerStaffConfig& manager) {
  const auto& isUnlocked = engine::State<SceneAreas>().isUnlocked;
  if (!isUnlocked) throw engine::InvalidOperation("This scene places no area managers");
  return isUnlocked(manager.AreaID);
}

template <class T>
T BonusInForce(const AreaManagerStaffConfig& manager, const std::vector<T>& perLevel) {
  // Level 1 uses entry 0 and level 3 uses entry 2. A timed hire has level 0, which would give -1,
  // so max lifts it to entry 0.
  return manager.IsNotVisible() ? 0 : AtOrLast(perLevel, std::max(manager.Level() - 1, 0));
}

}  // namespace

void AreaManagerStaffConfig::Describe(engine::Fields<AreaManagerStaffConfig>& fields) {
  ENGINE_FIELDS(fields, AreaID, affectedObject, IsAutoWakeUp, ExtraCashMultiply, ExtraCustomerCount,
                ExtraCustomerMultiply_UI, ExtraOfflineCashMultiply, UpgradeCosts);
}

int AreaManagerStaffConfig::Level() const {
  return ValueOr(PersistenceData::Instance().CurrentStoreDataGlobal().SceneShopSaveData.AreaManagerData, AreaID);
}

bool AreaManagerStaffConfig::isTempUnlock() const {
  // The lock is checked first, so a manager who has been hired for good never counts as a timed
  // hire.
  return IsLock() && Misc::RealTimer::IsAreaManagerBufferOn(ConfigManager::CurrentStoreIndex(), AreaID);
}

float AreaManagerStaffConfig::GetCurExtraCashMultiply() const { return BonusInForce(*this, ExtraCashMultiply); }

float AreaManagerStaffConfig::GetOfflineCashMultiply() const { return BonusInForce(*this, ExtraOfflineCashMultiply); }

int AreaManagerStaffConfig::GetExtraCustomerCount() const { return BonusInForce(*this, ExtraCustomerCount); }

// Bonuses in force sit at level - 1, so the entry at Level() is the next one: at level 2, entry 1
// is in force and entry 2 is shown.
float AreaManagerStaffConfig::GetPreviewExtraCashMultiply() const { return AtOrLast(ExtraCashMultiply, Level()); }

float AreaManagerStaffConfig::GetExtraCustomerCountUI() const {
  return Level() < std::ssize(ExtraCustomerMultiply_UI) ? ExtraCustomerMultiply_UI.at(Level()) : 0;
}

int AreaManagerStaffConfig::GetUpgradeCost() const {
  // The cost at index 1 is the price of going from level 1 to 2. At the top level 0 means that
  // there is nothing left to buy.
  return UpgradeCosts.empty() || Level() == MaxLevel() ? 0 : AtOrLast(UpgradeCosts, Level());
}

void AreaManagerStaffDataBase::Describe(engine::Fields<AreaManagerStaffDataBase>& fields) {
  ENGINE_FIELDS(fields, AreaManagerStaffConfigs);
}

void AreaManagerStaffDataBase::SetAreaTest(AreaTest isUnlocked) {
  engine::State<SceneAreas>().isUnlocked = std::move(isUnlocked);
}

bool AreaManagerStaffDataBase::IsAreaOpen(const std::string& areaID) {
  const auto& isUnlocked = engine::State<SceneAreas>().isUnlocked;
  return isUnlocked && isUnlocked(areaID);
}

void AreaManagerStaffDataBase::OnLoaded() {
  // Content fills the list directly, so the rows are taken out and put back through Add, which
  // drops repeated ids. The first row of an id wins.
  for (AreaManagerStaffConfig& row : std::exchange(AreaManagerStaffConfigs, {})) Add(std::move(row));
}

void AreaManagerStaffDataBase::Add(AreaManagerStaffConfig row) {
  if (Contain(row.AreaID)) {
    Debug::LogError("商店经理配置存在多个相同AreaID为" + row.AreaID + "!");
    return;
  }
  AreaManagerStaffConfigs.push_back(std::move(row));
}

bool AreaManagerStaffDataBase::Contain(const std::string& areaID) const {
  return FindRow(AreaManagerStaffConfigs, &AreaManagerStaffConfig::AreaID, areaID) != nullptr;
}

const AreaManagerStaffConfig* AreaManagerStaffDataBase::GetAreaManagerStaffConfig(const std::string& areaID) const {
  const auto* manager = FindRow(AreaManagerStaffConfigs, &AreaManagerStaffConfig::AreaID, areaID);
  if (!manager) Debug::LogError("id为" + areaID + "区域经理配置不存在!");
  return manager;
}

bool AreaManagerStaffDataBase::isAnyAreaManagerUnlocked() const {
  return std::ranges::any_of(AreaManagerStaffConfigs, IsAreaUnlocked);
}

bool AreaManagerStaffDataBase::isShowAllAreaManagerButton(int minLockManagerCount) const {
  const auto isForHire = [](const AreaManagerStaffConfig& manager) {
    return manager.IsLock() && IsAreaUnlocked(manager);
  };
  // The comparison is strict: with a minimum of 2, three managers must be locked. A timed hire
  // still counts as locked here. The area test is asked only once the count is met.
  return std::ranges::count_if(AreaManagerStaffConfigs, &AreaManagerStaffConfig::IsLock) > minLockManagerCount &&
         std::ranges::any_of(AreaManagerStaffConfigs, isForHire);
}

bool AreaManagerStaffDataBase::isContainAutoWakeUp() const {
  return std::ranges::any_of(AreaManagerStaffConfigs, &AreaManagerStaffConfig::IsAutoWakeUp);
}

float AreaManagerStaffDataBase::GetAllAreaManagerExtraOfflineCashMultiply() const {
  float multiplier = 1;
  for (const AreaManagerStaffConfig& manager : AreaManagerStaffConfigs) {
    // Bonuses are added to 1, not multiplied together: 0.5 and 0.25 give 1.75. Visibility comes
    // first, so a scene without an area test throws only if some manager is at work.
    if (!manager.IsNotVisible() && IsAreaUnlocked(manager)) multiplier += manager.GetOfflineCashMultiply();
  }
  return multiplier;
}

}  // namespace Tolvane
