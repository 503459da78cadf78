#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/interface/hud/BufferUIPayloadShow.h"
#include "game/util/Singleton.h"

namespace Tolvane::Brimwork::Interactables {
class CircleAdBufferPoint;
}

namespace Tolvane::CircleAdReward {

// What the circles of each kind look like; the money circles look different in every store.
class AdBufferModelsSO final : public engine::Asset {
 public:
  struct StoreSpecificTemplates {
    static void Describe(engine::Fields<StoreSpecificTemplates>& fields);
    std::vector<engine::Template> templates;
  };

  static void Describe(engine::Fields<AdBufferModelsSO>& fields);

  std::vector<StoreSpecificTemplates> money;
  StoreSpecificTemplates movement;
  StoreSpecificTemplates carry;
  StoreSpecificTemplates security;
  StoreSpecificTemplates diamond;
  StoreSpecificTemplates cleaner;
  StoreSpecificTemplates staff;
};

// How long the circles stay and come back, and what the boosts they offer are worth. Without a manager, the values
// as written here hold.
struct CircleAdRewardSettings {
  static void Describe(engine::Fields<CircleAdRewardSettings>& fields);

  float TimeMoneyShowSeconds = 20, TimeMoneyCDSeconds = 20;
  float TimeMoventShowSeconds = 90, TimeMovementCDSeconds = 60;
  float TimeCarryShowSeconds = 90, TimeCarryCDSeconds = 60;
  float TimeSecurityShowSeconds = 360000, TimeSecurityCDSeconds = 0;
  float TimeDiamondShowSeconds = 20, TimeDiamondCDSeconds = 20;
  float TimeCleanerShowSeconds = 20, TimeCleanerCDSeconds = 20;
  float TimeStaffShowSeconds = 20, TimeStaffCDSeconds = 20;
  float bufferSpeedUp = 50;  // percent
  int carryItemsUp = 1;
  float speedUpDuration = 180, carryUpDuration = 180, securityUpDuration = 300;  // seconds
  int _maxAddDiamondBuffCount = 3;
  int _addDiamondValue = 4;
  int _costDiamond = 6;
  float _cleanerBuffSpeed = 2, _staffBuffSpeed = 2;
  float _cleanerBuffTimeByDiamond = 10, _staffBuffTimeByDiamond = 10;  // minutes
  float _cleanerBuffTimeByAD = 3, _staffBuffTimeByAD = 3;
};

// Lays the advert-boost circles on the floor of every store, kind by kind, and answers what the boosts they give are
// worth while they run.
class CircleAdRewardManager final : public Ovra::Util::DontDestroySingleton<CircleAdRewardManager>,
                                    public CircleAdRewardSettings {
 public:
  using RewardType = BoostRewardType;

  // The kinds that a spot takes.
  enum class RewardFlag : std::int32_t {
    None = 0,
    Movement = 1,
    Money = 2,
    Carry = 4,
    Security = 8,
    Diamond = 16,
    Cleaner = 32,
    Staff = 64,
    Any = -1
  };
  BOOST_DESCRIBE_NESTED_ENUM(RewardFlag, None, Movement, Money, Carry, Security, Diamond, Cleaner, Staff, Any)

  struct BranchOrderId {
    static void Describe(engine::Fields<BranchOrderId>& fields);
    int branch = 0;
    int order = 0;
    std::string ID;
  };

  // The unlock rows of one store after which its money, movement and carry circles may come.
  struct GenerateLimit {
    static void Describe(engine::Fields<GenerateLimit>& fields);
    int storeIdx = 0;
    BranchOrderId movement;
    BranchOrderId money;
    BranchOrderId carry;
  };

  static void Describe(engine::Fields<CircleAdRewardManager>& fields);

  static RewardFlag RewardTypeToRewardFlag(RewardType kind);
  static const CircleAdRewardSettings& Settings();

  // Worth of the boosts that run now; nothing while they do not.
  static float SpeedRate();
  static int CarryItems();
  static bool isSpeedUpOn();
  static bool isCarryItemsUpOn();
  static bool isSecurityUpOn();
  static bool isCleanerUpOn();
  static bool isStaffUpOn();
  static float CleanerBuffSpeed() { return Settings()._cleanerBuffSpeed; }
  static float StaffBuffSpeed() { return Settings()._staffBuffSpeed; }
  static float CleanerBuffTimeByDiamond() { return Settings()._cleanerBuffTimeByDiamond; }
  static float CleanerBuffTimeByAD() { return Settings()._cleanerBuffTimeByAD; }
  static float StaffBuffTimeByDiamond() { return Settings()._staffBuffTimeByDiamond; }
  static float StaffBuffTimeByAD() { return Settings()._staffBuffTimeByAD; }
  static int CostDiamond() { return Settings()._costDiamond; }
  static int AddDiamondValue() { return Settings()._addDiamondValue; }
  static int MaxAddDiamondBuffCount() { return Settings()._maxAddDiamondBuffCount; }
  static bool isMaxDiamondBuffCount();
  // The seconds that a boost of that kind lasts when it is taken now; 0 for the one-off kinds.
  static double DurationSeconds(RewardType kind);

  void RegisterCircleAdBufferPoint(Brimwork::Interactables::CircleAdBufferPoint& spot);
  void UnRegisterCircleAdBufferPoint(Brimwork::Interactables::CircleAdBufferPoint& spot);

  bool IsUnlocked(RewardType kind) const;
  // The free spot for that kind nearest the player, or null.
  Brimwork::Interactables::CircleAdBufferPoint* FindPoint(RewardType kind, engine::Vec3 player) const;
  // The kinds in the order in which their spawners start.
  static const std::vector<RewardType>& SpawnOrder();

 private:
  void OnWake() override;
  void OnSceneLoaded();
  engine::Routine Spawn(RewardType kind);
  bool IsSkipped(RewardType kind) const;
  std::pair<float, float> ShowAndCooldown(RewardType kind) const;
  const std::vector<engine::Template>* TemplatesOf(RewardType kind) const;
  // A copy of the template that no circle shows now.
  engine::Object& ModelFor(const engine::Template& model);

  engine::Ref<AdBufferModelsSO> models;
  std::vector<GenerateLimit> generateLimits;

  std::map<int, GenerateLimit> limitsByStore;
  std::vector<engine::Ref<Brimwork::Interactables::CircleAdBufferPoint>> points;
  std::vector<std::pair<engine::Template, std::vector<engine::Ref<engine::Object>>>> modelCache;
  std::map<RewardType, engine::Task> spawners;
};

}  // namespace Tolvane::CircleAdReward
