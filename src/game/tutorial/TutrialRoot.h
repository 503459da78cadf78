#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ui {
class Canvas;
}

namespace Quenby::TUTORIAL_SYSTEM {
class TutorialModule_CutOutMask;
}

namespace Tolvane {

// Holds a store's tutorial: its manager, its tutorials and the canvas of its aids. It stays switched off until the
// store's opening is over, and then runs only for a player who needs it.
class TutrialRoot final : public engine::Component {
 public:
  // The HUD and the store's register wake first, so that this can make itself known to them.
  static constexpr int kOrder = 100;

  static void Describe(engine::Fields<TutrialRoot>& fields);

  // Decides, once a store load, whether the tutorial runs.
  void Init();
  bool HasAnyOpenMask() const;

  // Whether a save written by that version keeps the tutorial off for good.
  static bool IsDisabledByVersion(const std::string& savedVersion, const std::string& disableVersion);

  std::string disableTutorialVersion = "1.0.2";
  engine::Ref<ui::Canvas> Canvas_TutrialHint;
  std::vector<engine::Ref<Quenby::TUTORIAL_SYSTEM::TutorialModule_CutOutMask>> masks;

 private:
  void OnWake() override;
};

namespace Tutorials {

// Stage events that content may bind; they do nothing.
class TutorialReport final : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialReport>& fields);
  void StageStartReport(const std::string& stageName, int tutorialIndex, int stageIndex) const;
  void StageEndReport(const std::string& stageName, int tutorialIndex, int stageIndex) const;
};

class TutorialOn3DArrow final : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialOn3DArrow>& fields);
  void OnUpdate3DArrow() const {}
};

class ForceEnableTutorialCanvas final : public engine::Component {
 public:
  static void Describe(engine::Fields<ForceEnableTutorialCanvas>& fields);
  void ForceEnable() const;
};

// Lets a stage fly the map's camera to a store.
class MapCameraGotoShop final : public engine::Component {
 public:
  static void Describe(engine::Fields<MapCameraGotoShop>& fields);
  void CameraGoToShop(int storeIdx);
};

}  // namespace Tutorials
}  // namespace Tolvane
