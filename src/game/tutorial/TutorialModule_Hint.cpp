/*
 * Opens and closes hint boxes, and runs a few other panels: a popup built on the hint, an animated
 * text and a picture sequence with a delayed button. A hint hides its first child, waits, fits the
 * words and plays the opening that popUpType selects; CloseMe plays the same movement backwards.
 * Animated openings and closings end in Arrived, which tells the listeners and, after a closing,
 * switches the object off. Callers can swap the words for others and back at any time, since the
 * authored key is remembered.
 */
#include "game/tutorial/TutorialModule_Hint.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/util/TextAutoSize.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using engine::Vec3;

constexpr float kSlideUnits = 1920;
constexpr float kScaleRate = 0.1f;
// Easing towards a goal slows down as it gets near, so the last small step is taken at once.
constexpr float kCloseEnough = 0.05f;

template <class Graphic>
void CollectInto(engine::Object& root, std::vector<engine::Ref<Graphic>>& into) {
  // Held as references because a graphic may vanish while a fade is still running.
  for (Graphic* graphic : root.GetAllInChildren<Graphic>()) into.emplace_back(graphic);
}

}  // namespace

void TutorialModule_Hint::Describe(engine::Fields<TutorialModule_Hint>& fields) {
  fields.Inherit<TutorialModule>();
  fields.Add<&TutorialModule_Hint::popUpType>("PopUpType");
  ENGINE_FIELDS(fields, startDelay, speed, OnPopUpOpened, OnPopUpClosed);
  fields.Operation<&TutorialModule_Hint::CloseMe>("CloseMe");
}
ENGINE_REGISTER(TutorialModule_Hint);

ui::Text* TutorialModule_Hint::Words() {
  if (!words) {
    words = GetObject().GetInChildren<ui::Text>(engine::Inactive::Include);
    // The authored key is noted at the first lookup. SayInstead and SayOwnWords both come through
    // here before they set a key, so it cannot be a replacement.
    if (words) ownKey = words->Key();
  }
  return words.Get();
}

void TutorialModule_Hint::SayInstead(const std::string& key, const std::string& name, const std::string& value) {
  ui::Text* text = Words();
  // Callers may repeat the same words often; the early return spares setting and fitting them
  // again. The parameter's name is not compared, only the key and the value.
  if (!text || (text->Key() == key && saidValue == value)) return;
  saidValue = value;
  text->SetKey(key);
  text->SetParameter(name, value);
  FitWords();
}

void TutorialModule_Hint::SayOwnWords() {
  ui::Text* text = Words();
  // The authored words already stand, so there is nothing to restore or refit.
  if (!text || text->Key() == ownKey) return;
  saidValue.clear();
  text->SetKey(ownKey);
  FitWords();
}

void TutorialModule_Hint::FitWords() {
  if (auto* fit = GetObject().GetInChildren<Tolvane::Utils::TextAutoSize>(engine::Inactive::Include))
    fit->UpdateTextPrefered();
}

engine::Routine TutorialModule_Hint::ActiveTheModuleEnum() {
  const auto& children = GetObject().Children();
  child = children.empty() ? nullptr : children.front();
  if (!child) co_return;
  // Only the box is hidden during the delay. The hint's own object has to stay active, as
  // switching it off would stop this routine.
  child->SetActive(false);
  co_await engine::Seconds(startDelay);
  // Its box opens with its words already fitted, so that however its opening ends they stand as they should.
  child->SetActive(true);
  FitWords();
  co_await Open();
}

engine::Routine TutorialModule_Hint::Open() {
  switch (popUpType) {
    case PopUpType::Scale:
      co_await Scale(0, 1);
      break;
    case PopUpType::Fade:
      co_await Fade(0, 1);
      break;
    case PopUpType::SlideToBottom:
      co_await Slide(false, 1);
      break;
    case PopUpType::SlideToTop:
      co_await Slide(true, 1);
      break;
    case PopUpType::None:
      // The box is simply there, and since Arrived is not reached, OnPopUpOpened is not raised.
      break;
  }
}

void TutorialModule_Hint::CloseMe() {
  // An opening still under way would pull against the closing, and one still in its delay would
  // bring the box back afterwards.
  StopRoutines();
  switch (popUpType) {
    case PopUpType::None:
      GetObject().SetActive(false);
      break;
    case PopUpType::Scale:
      StartRoutine(Scale(1, 0));
      break;
    case PopUpType::Fade:
      StartRoutine(Fade(1, 0));
      break;
    case PopUpType::SlideToBottom:
      StartRoutine(Slide(false, 0));
      break;
    case PopUpType::SlideToTop:
      StartRoutine(Slide(true, 0));
      break;
  }
  // Called as soon as the closing has been started, without waiting for its animation to end.
  AnnounceNext();
}

void TutorialModule_Hint::Closed() {
  // Listeners are told first, while the object is still active; switching it off also stops the
  // routine that led here.
  OnPopUpClosed.Invoke();
  GetObject().SetActive(false);
}

void TutorialModule_Hint::Arrived(float endValue) {
  // The animations pass their end value, so 0 means closed and anything else open.
  if (endValue != 0) {
    OnPopUpOpened.Invoke();
  } else {
    Closed();
  }
}

// A box of the interface comes and goes on the player's time: it finishes opening while the game's time stands still,
// and it ends exactly where it was going.
engine::Routine TutorialModule_Hint::Scale(float startScale, float endScale) {
  if (!child) co_return;
  child->SetLocalScale(Vec3(startScale));
  for (float t = 0; child;) {
    t += engine::Time::UnscaledDelta() * speed * kScaleRate;
    // t is the share of the remaining gap covered in this frame. Once it reaches 1, after 10 /
    // speed seconds at the latest, the scale lands on its goal and the loop breaks.
    child->SetLocalScale(glm::mix(child->LocalScale(), Vec3(endScale), engine::Clamp01(t)));
    // Measured over three axes together, so the box stops about 0.03 short on each before it is
    // set to its exact end.
    if (engine::Distance(child->LocalScale(), Vec3(endScale)) < kCloseEnough) break;
    co_await engine::NextFrame();
  }
  if (child) child->SetLocalScale(Vec3(endScale));
  // Reached even if the box vanished on the way, so a closing still switches the hint off.
  Arrived(endScale);
}

// Alpha is clamped where it is drawn, so the last step's overshoot does no harm.
engine::Routine TutorialModule_Hint::Fade(float startAlpha, float endAlpha) {
  std::vector<engine::Ref<ui::Image>> images;
  std::vector<engine::Ref<ui::Text>> texts;
  CollectInto(GetObject(), images);
  CollectInto(GetObject(), texts);
  const auto setAlpha = [&](float alpha) {
    for (const auto& image : images) {
      if (image) image->color.a = alpha;
    }
    for (const auto& text : texts) {
      if (text) text->color.a = alpha;
    }
  };
  setAlpha(startAlpha);
  for (float t = 0; t < 1;) {
    t += engine::Time::UnscaledDelta() * speed;
    // An opening runs as t and a closing as 1 - t: at t = 0.25 the alpha is 0.25 or 0.75. The last
    // pass has t at 1 or more, so no final setting is needed.
    setAlpha(endAlpha != 0 ? endAlpha * t : 1 - startAlpha * t);
    co_await engine::NextFrame();
  }
  Arrived(endAlpha);
}

engine::Routine TutorialModule_Hint::Slide(bool top, float direction) {
  if (!child) co_return;
  // The box leaves to the same side it came from: with `top` it rises from 1920 units below its
  // place and sinks back there.
  const Vec3 away(0, top ? -kSlideUnits : kSlideUnits, 0);
  // The box's resting place is taken to be local position 0, so any other authored position is
  // lost on opening.
  const Vec3 goal = direction != 0 ? Vec3(0) : away;
  child->SetLocalPosition(direction != 0 ? away : Vec3(0));
  for (float t = 0; t < 1 && child;) {
    t += engine::Time::UnscaledDelta() * speed * kScaleRate;
    child->SetLocalPosition(glm::mix(child->LocalPosition(), goal, engine::Clamp01(t)));
    if (engine::Distance(child->LocalPosition(), goal) < kCloseEnough) break;
    co_await engine::NextFrame();
  }
  if (child) child->SetLocalPosition(goal);
  Arrived(direction);
}

void TutorialModule_PopUp::Describe(engine::Fields<TutorialModule_PopUp>& fields) {
  fields.Inherit<TutorialModule_Hint>();
  ENGINE_FIELDS(fields, OnNextButtonClicked, content, button, contentText, buttonText);
}
ENGINE_REGISTER(TutorialModule_PopUp);

void TutorialModule_Text3D::Describe(engine::Fields<TutorialModule_Text3D>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, text, textContent);
  fields.Add<&TutorialModule_Text3D::tweenData>("TweenData");
}
ENGINE_REGISTER(TutorialModule_Text3D);

// Only the effects are started here; they run on this module and stop when it is switched off.
engine::Routine TutorialModule_Text3D::ActiveTheModuleEnum() {
  tweenData.TweenAnimation(*this);
  co_await engine::EndOfFrame();
}

void TutorialModule_VideoPanel::Describe(engine::Fields<TutorialModule_VideoPanel>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, buttonActivationDelay, videoSize, videoDepth, videoClip, framesPerSecond, videoImage, timeBar,
                okButton);
}
ENGINE_REGISTER(TutorialModule_VideoPanel);

// The picture it plays into is made once and kept for every later showing.
void TutorialModule_VideoPanel::Init() {
  if (prepared) return;
  prepared = true;
  // The first picture is set ahead of Play, and only on the first showing.
  if (videoImage && !videoClip.empty()) videoImage->SetSprite(videoClip.front());
}

engine::Routine TutorialModule_VideoPanel::Play() {
  for (std::size_t frame = 0; videoImage && !videoClip.empty(); frame = (frame + 1) % videoClip.size()) {
    videoImage->SetSprite(videoClip[frame]);
    // The floor of 0.1 keeps a rate of 0 or less from dividing badly; the slowest pace is thus one
    // picture every 10 seconds.
    co_await engine::Seconds(1 / std::max(framesPerSecond, 0.1f));
  }
}

engine::Routine TutorialModule_VideoPanel::ActiveTheModuleEnum() {
  Init();
  const auto& children = GetObject().Children();
  // The panel is expected as the second child; with fewer children nothing is switched on here.
  if (children.size() > 1) children[1]->SetActive(true);
  if (okButton) okButton->SetActive(false);
  // Runs beside the countdown below, so the pictures move while the button is still held back.
  StartRoutine(Play());
  // Counts in game time, unlike the hint boxes, so it stands still when the game does. A delay of
  // 0 skips the loop, and with it the division by the delay, and shows the button at once.
  for (float t = 0; t < buttonActivationDelay;) {
    t += engine::Time::Delta();
    if (timeBar) timeBar->SetFill(t / buttonActivationDelay);
    co_await engine::NextFrame();
  }
  if (!okButton) co_return;
  okButton->SetActive(true);
  pulse = TweenData{};
  pulse.Obj = okButton;
  pulse.scale = true;
  pulse.Speed = 0.5f;
  // Started after the button is active, and hosted here so that the pulse ends with the panel.
  pulse.TweenAnimation(*this);
}

}  // namespace Quenby::TUTORIAL_SYSTEM
