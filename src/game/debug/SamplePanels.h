#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace ui {
class Rect;
}

// Small pieces that a developer puts into a scene, or whose operations a button calls, to try one feature by hand.
// Nothing in the game refers to them.
namespace TEST {

// Buttons for adverts, the dialog, the alert, the settings and store purchases; it logs each outcome.
class TestButtonTester final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestButtonTester>& fields);

  void OnCreativeClick() {}
  void OnMediationClick() {}
  void PlayRewardAd();
  void OneButtonModal();
  void OnClickSettings();
  void OnOpenAlertView();
  void BuyGem();
  void BuyNoAd();

  // The price line has been logged.
  bool isIapInitialized = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

// Publishes one tutorial id for this moment: stages waiting for it react, and nothing is remembered.
class TestPublishCommon final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestPublishCommon>& fields);

  void OnClick();

  std::string PublishName;
};

// Keeps the tutorial's progress in a file of its own for as long as it is in the scene, and writes it there at quit.
class TestTurorialSave final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestTurorialSave>&) {}

  static constexpr char kFile[] = "default";
  static constexpr char kKey[] = "TutorialSave";

 private:
  void OnWake() override;
  void OnQuit() override;
};

// Watches, while on, whether a tap could reach the rectangle.
class UICanvasCheckTest final : public engine::Component {
 public:
  static void Describe(engine::Fields<UICanvasCheckTest>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<ui::Rect> rectTransform;
  engine::Task check;
};

}  // namespace TEST

namespace Tolvane::Test::TestTinyAttraction {

// Sends stars flying to the HUD, from a thing in the world or from an element of the interface.
class TestTinyAttraction final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestTinyAttraction>& fields);

  void Test();
  void TestRectTransform();

 private:
  engine::Ref<engine::Object> fromTransform;
  engine::Ref<ui::Rect> fromRectTransform;
};

}  // namespace Tolvane::Test::TestTinyAttraction

namespace Tolvane::Plyview {

class TestPlyview final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestPlyview>&) {}
};

}  // namespace Tolvane::Plyview
