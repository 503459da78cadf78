#pragma once

#include "game/boot/SceneLoader.h"

namespace ui {
class Image;
}

namespace Tolvane::Brimwork {

namespace Data {
class IntVariable;
}

namespace Booting {

// The gameplay layer's own last step: opens the level that its saved variable names, counting from 1.
class GameBooter final : public SceneLoader {
 public:
  static void Describe(engine::Fields<GameBooter>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLoadStart() override { StartLoadRoutine(LoadSavedLevel()); }
  engine::Routine LoadSavedLevel();

  engine::Ref<Data::IntVariable> _currentLevel;
  engine::Ref<ui::Image> _progressBarImage;
  bool _saveFileRestored = false;
};

// Only holds the rate: the device tier decides which one is used.
class FrameRateUnlocker final : public engine::Component {
 public:
  static void Describe(engine::Fields<FrameRateUnlocker>& fields);

  int _targetFrameRate = 60;
};

}  // namespace Booting

}  // namespace Tolvane::Brimwork
