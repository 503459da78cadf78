/*
 * Runs a card with a countdown in place of a full-screen advert and sizes the strip that stands in
 * for the banner. Showing the card holds the world and Close releases it, so each showing has to
 * end in Close.
 */
#include "game/services/adverts/FullScreenAdCanvas.h"

#include <cmath>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/adverts/AdManager.h"

namespace Tolvane {

void FullScreenAdCanvas::Describe(engine::Fields<FullScreenAdCanvas>& fields) {
  ENGINE_FIELDS(fields, gainButton, gainLabel, countdown, countdownRing, seconds);
  fields.Operation<&FullScreenAdCanvas::Gain>("Gain");
  fields.Operation<&FullScreenAdCanvas::Close>("Close");
}
ENGINE_REGISTER(FullScreenAdCanvas);
ENGINE_REGISTER(AdBannerStrip);

// The card is reused, so everything left from the last showing is reset before it appears. An
// empty `onGain` marks an interstitial.
void FullScreenAdCanvas::ShowRewardAd(std::function<void()> onGain, std::function<void()> onClose) {
  gainHandler = std::move(onGain);
  closeHandler = std::move(onClose);
  gainButton->GetObject().SetActive(gainHandler != nullptr);
  SetGained(false);
  secondsLeft = seconds;
  ShowCountdown();
  GetObject().SetActive(true);
  engine::World::Instance().SetHeld(true);
}

void FullScreenAdCanvas::OnUpdate() {
  // Time spent away from the game is not time spent watching.
  constexpr float kLongestFrame = 0.25f;
  // After ten seconds away, one frame still takes off only 0.25.
  secondsLeft = std::max(secondsLeft - std::min(engine::Time::UnscaledDelta(), kLongestFrame), 0.f);
  ShowCountdown();
  // A rewarded card stays open once earned and waits for Close; repeating Gain on later frames
  // changes nothing.
  if (secondsLeft == 0) gainHandler ? Gain() : Close();
}

void FullScreenAdCanvas::ShowCountdown() {
  // Rounded up, so 4.2 reads 5 and 0 appears only when the time is up.
  countdown->SetText(engine::ToText(std::ceil(secondsLeft)));
  countdownRing->SetFill(secondsLeft / seconds);
}

void FullScreenAdCanvas::SetGained(bool now) {
  gained = now;
  gainButton->interactable = !gained;
  gainLabel->SetKey(gained ? "Advert_Gained" : "Advert_Gain");
}

// The world is released before the handlers run. Closing before the reward is gained runs
// closeHandler alone.
void FullScreenAdCanvas::Close() {
  GetObject().SetActive(false);
  engine::World::Instance().SetHeld(false);
  if (gained && gainHandler) gainHandler();
  if (closeHandler) closeHandler();
}

void AdBannerStrip::OnLateUpdate() {
  const float pixelsPerUnit = GetObject().GetInParents<ui::Canvas>()->ScaleFactor();
  // Screen pixels become canvas units: 150 pixels at a scale factor of 2 make 75. A hidden banner
  // has height 0, which flattens the strip.
  ui::Rect::Of(GetObject()).size.y = AdManager::Instance()->bannerOffsetY / pixelsPerUnit;
}

}  // namespace Tolvane
