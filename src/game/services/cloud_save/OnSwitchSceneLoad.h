#pragma once

#include "engine/core/Component.h"
#include "game/data/config/LevelMapperConfigDatabase.h"

namespace Tolvane {

namespace Utils {
class StoreIndexSwitchObjects;
}

// Runs the transition scene, which lies between any two stores. With no store live it is the safe place to replace
// the save: it applies a cloud save or a deletion that is waiting, then loads the next store.
class OnSwitchSceneLoad final : public engine::Component {
 public:
  static constexpr char kSceneName[] = "SwitchScene";

  static void Describe(engine::Fields<OnSwitchSceneLoad>& fields);

  // Each of these leaves for the transition scene.
  static void SwitchTo(const LevelMapperConfig& store);
  // Between two stores no store file is written, so a journey that the player starts saves first.
  static void SaveAndSwitchTo(const LevelMapperConfig& store);
  static void SwitchToDeleteSave();

 private:
  void OnStart() override;
  // Answers with its index.
  static int PrepareNextStore();
  static void DeleteLocalSave();

  engine::Ref<Utils::StoreIndexSwitchObjects> _storeIndexSwitchObjects;
};

}  // namespace Tolvane
