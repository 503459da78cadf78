/*
 * Finds the windows that keep the player from walking and taps a way out of them. Both ways of
 * answering first let the player read for a moment, then pick a button by rank from a list of
 * names. AnswerInterruption tries that once with the shorter list, while BackOutToTheStore goes on
 * until CanWalk holds, turning to the lesson's button and at last to the back key.
 */
#include "drive/Popups.h"

#include <span>

#include <fmt/format.h>

#include "drive/Lessons.h"
#include "engine/ui/Inspection.h"
#include "game/events/pass/HotelPassCollectPanel.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/progression/unlocks/SceneEventManager.h"
#include "game/services/adverts/AdManager.h"
#include "game/shop/PackPanels.h"
#include "game/store/staff/AreaManagerStaffCanvas.h"

namespace drive {
namespace {

// The names of the buttons that lead out for nothing, the better ones first.
constexpr std::string_view kWaysOut[] = {"Cancel",  "StoreCancel", "Free",         "Normal", "Claim",
                                         "Collect", "Close",       "NotNow",       "Later",  "CloseAll",
                                         "OK",      "CloseAdvert", "SelectDevice", "Yes"};
// Those of the popups that come up by themselves: the pass's reminder and the daily gift among them.
// A pack on offer and the store's question about a purchase, too.
constexpr std::string_view kWaysOutOfInterruptions[] = {"Normal", "Collect", "Claim",      "CloseAdvert",
                                                        "NotNow", "Later",   "StoreCancel"};

constexpr double kReadingSeconds = 0.6;
constexpr double kSecondsBeforeBackKey = 12;
constexpr double kMostSeconds = 90;

// Ends early once the joystick works, so the callers must ask CanWalk again before they tap.
void Read(const Rig& rig, Hand& hand) {
  for (const double end = rig.Seconds() + kReadingSeconds; rig.Seconds() < end && !CanWalk();) hand.Rest();
}

bool TapWayOut(Hand& hand, std::span<const std::string_view> waysOut) {
  const std::vector<std::string> names = ui::TappableNames();
  // The list's order decides, not the screen's: with "Close" and "Cancel" both up, "Cancel" is
  // tapped.
  for (const std::string_view wanted : waysOut) {
    for (const std::string& name : names) {
      // Only the part after the last slash counts, so "DeleteDataPanel/Cancel" matches "Cancel".
      // Without a slash, rfind gives npos, which wraps round to 0 when 1 is added, and the whole
      // name is compared.
      if (std::string_view(name).substr(name.rfind('/') + 1) != wanted) continue;
      hand.Tap(name);
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> WindowsUp() {
  std::vector<std::string> up;
  if (const auto scene = Tolvane::SceneEventManager::Instance()) {
    if (scene->offlineRewardCollectPanel && scene->offlineRewardCollectPanel->IsOpen()) {
      up.push_back(scene->offlineRewardCollectPanel->GetObject().Name());
    }
    if (scene->hotelPassCollectPanel && scene->hotelPassCollectPanel->IsOpen()) {
      up.push_back(scene->hotelPassCollectPanel->GetObject().Name());
    }
  }
  if (const auto adverts = Tolvane::AdManager::Instance(); adverts && adverts->IsPlaying()) up.emplace_back("Advert");
  if (const auto popups = Tolvane::PopPanelManager::Instance()) {
    for (const auto& panel : popups->OpenPanels()) {
      // The list holds panels by another type, and only a component leads to the window's object
      // and its name.
      const auto* component = dynamic_cast<const engine::Component*>(panel.Get());
      if (!component) continue;
      const engine::Object& window = component->GetObject();
      const engine::Component* offer = window.GetInChildren<Tolvane::PackPanelBase>();
      if (!offer) offer = window.GetInChildren<Tolvane::AreaManagerStaffCanvas>();
      up.push_back(offer ? offer->GetObject().Name() : window.Name());
    }
  }
  return up;
}

void AnswerInterruption(const Rig& rig, Hand& hand) {
  Read(rig, hand);
  if (!CanWalk()) TapWayOut(hand, kWaysOutOfInterruptions);
}

void BackOutToTheStore(const Rig& rig, Hand& hand) {
  const double start = rig.Seconds();
  // Two clocks run here: lastAnswer starts again with each tap or back key, start does not.
  for (double lastAnswer = start; !CanWalk();) {
    Read(rig, hand);
    if (CanWalk()) return;
    if (TapWayOut(hand, kWaysOut)) {
      lastAnswer = rig.Seconds();
    } else if (const std::optional<engine::Vec2> button = ButtonTheLessonPointsAt()) {
      // A lesson's mask holds the stick until its button is pressed, and nothing else leads out of it.
      hand.Tap(*button);
      lastAnswer = rig.Seconds();
    } else if (rig.Seconds() - lastAnswer > kSecondsBeforeBackKey) {
      // Pressed only after 12 seconds without anything to tap, and then again after 12 more.
      hand.PressBack();
      lastAnswer = rig.Seconds();
    }
    // Counted from the start, so windows that keep coming back end in a failure too, even though
    // each one was answered.
    if (rig.Seconds() - start > kMostSeconds) {
      throw Failure(fmt::format("the joystick stays dead; on offer: {}", fmt::join(ui::TappableNames(), ", ")));
    }
  }
}

}  // namespace drive
