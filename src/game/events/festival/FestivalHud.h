#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "game/events/ActivityModeData.h"

namespace ui {
class Text;
}

// The pieces of a festival store's HUD. Each hides itself in a main store.
namespace Tolvane {

// Takes the player back to the main store they came from, and keeps the festival's play time and reports.
class ActivityBackMainModeButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<ActivityBackMainModeButton>& fields);

  void OnClick();

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
  engine::Routine CountPlayTime();
  void ReportRank();

  float _lastReportRankTime = -1;
  bool isInFestival = false;
};

// The time left in the festival.
class ActivityModeCountDownUI final : public engine::Component {
 public:
  static void Describe(engine::Fields<ActivityModeCountDownUI>& fields);

 private:
  // The HUD goes away under full-screen popups, and each return starts the count anew.
  void OnEnable() override;
  engine::Routine Tick();

  engine::Ref<ui::Text> countDownText;
};

// The rank that the player's income reaches, as the leaderboard shows it.
class RankTextUI final : public engine::Component {
 public:
  static void Describe(engine::Fields<RankTextUI>& fields);

 private:
  void OnEnable() override;
  engine::Routine Follow();

  engine::Ref<ui::Text> rankText;
};

// Opens the map on the festival store's own panel, where it can be reborn.
class ActivityModeRebirthBtn final : public engine::Component {
 public:
  static void Describe(engine::Fields<ActivityModeRebirthBtn>& fields);

  void OnClick();
};

// Sends the player home once the festival is over: an alert counts down and then leaves by itself.
class ActivityGameManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<ActivityGameManager>& fields);

  int CountDownSeconds = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ApplyState(ActivityStates state);

  bool isLeaving = false;
};

// A button that shows a tip, which the next touch hides.
class BubbleUI final : public engine::Component {
 public:
  static void Describe(engine::Fields<BubbleUI>& fields);

  void OnClick();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  engine::Ref<engine::Object> _bubble;
  float lastActivateTime = std::numeric_limits<float>::lowest();
};

// Leaves for the main store that the player came from.
void GoBackToMainStore();

}  // namespace Tolvane
