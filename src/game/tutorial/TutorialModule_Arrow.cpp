/*
 * Keeps three kinds of pointer on a target: an arrow that glides to it in the store, an arrow that
 * circles a centre and points along the walkable way, and a marker that follows it on the screen.
 * The two arrows start their looping effects in the switch-on routine and are placed in
 * OnLateUpdate, while the marker looks up its parts on its first update and is placed in OnUpdate.
 * All three do their placing only while IsActive is up.
 */
#include "game/tutorial/TutorialModule_Arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/ClearView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/tutorial/IdentityTransform.h"

namespace Quenby::TUTORIAL_SYSTEM {

using engine::Vec3;

void TutorialModule_Arrow::Describe(engine::Fields<TutorialModule_Arrow>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, ArrowType, IsDynamicTarget, dynamicTargetID, Target, followOffset, followSpeed);
  fields.Add<&TutorialModule_Arrow::tweenData>("TweenData");
}
ENGINE_REGISTER(TutorialModule_Arrow);

engine::Routine TutorialModule_Arrow::ActiveTheModuleEnum() {
  // The lookup is repeated at each switch-on, and its result replaces a target given through
  // SetTarget.
  if (IsDynamicTarget) Target = IdentityTransform::GetTransformByIdentity(dynamicTargetID);
  if (!Target) {
    // hasBeenShown stays as it was, so an arrow that has never found its target still jumps to it
    // on its first real showing.
    GetObject().SetActive(false);
    co_return;
  }
  // An arrow that has not been shown yet stands wherever its lesson was built, often across the store, so it starts
  // where it points. Once shown it always glides from where the player last saw it.
  if (ArrowType == ArrowMovementType::Follow && !hasBeenShown)
    GetObject().SetPosition(Target->Position() + followOffset);
  hasBeenShown = true;
  if (auto* uncovered = GetObject().Get<ui::KeepUncovered>()) uncovered->along = Target;
  if (auto* kept = GetObject().Get<engine::KeepInView>()) kept->along = Target;
  // Comes after the jump because Yoyo reads its object's position when it begins, and that object
  // may be the arrow itself.
  tweenData.TweenAnimation(*this);
  co_await engine::EndOfFrame();
}

void TutorialModule_Arrow::OnLateUpdate() {
  if (!IsActive || ArrowType == ArrowMovementType::Static || !Target) return;
  const Vec3 goal = Target->Position() + followOffset;
  // With a followSpeed of 10, a frame of 0.02 s closes a fifth of the gap. From 0.1 s upward the
  // clamp puts the arrow right on the goal.
  GetObject().SetPosition(glm::mix(GetObject().Position(), goal, engine::Clamp01(engine::Time::Delta() * followSpeed)));
}

void TutorialModule_PlayerArrow::Describe(engine::Fields<TutorialModule_PlayerArrow>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, Center, Target, yHeight, radius, isNotShowWhileTargetIsVisible, arrow);
  fields.Add<&TutorialModule_PlayerArrow::tweenData>("TweenData");
}
ENGINE_REGISTER(TutorialModule_PlayerArrow);

void TutorialModule_PlayerArrow::SetSpriteRendererVisible(bool visible) {
  if (sprite) sprite->SetEnabled(visible);
}

void TutorialModule_PlayerArrow::OnEnable() {
  // Inactive children are searched too, since the arrow part may still be switched off from an
  // earlier showing.
  sprite = GetObject().GetInChildren<engine::Model>(engine::Inactive::Include);
  // A way held from the last showing may start far from where the player stands now.
  way.Forget();
  TutorialModule::OnEnable();
}

engine::Routine TutorialModule_PlayerArrow::ActiveTheModuleEnum() {
  tweenData.TweenAnimation(*this);
  co_await engine::EndOfFrame();
}

// The arrow shows the way that a player can walk, held steady while he walks it. It stands down only while the target
// is in sight and the way to it runs straight, so that a bend behind a shelf or round the corner of a wall is always
// shown.
void TutorialModule_PlayerArrow::OnLateUpdate() {
  if (!IsActive) return;
  // Only the sprite is hidden. Switching the whole object off would lower IsActive, and this
  // method could then never bring the arrow back.
  if (!Target || !Center || !Target->ActiveSelf() || !Center->ActiveSelf()) return SetSpriteRendererVisible(false);
  SetSpriteRendererVisible(true);
  const Vec3 centre = Center->Position() + Vec3(0, yHeight, 0);
  // The way held so far leads to the old target, so a change of target must drop it before the
  // next query.
  if (wayTarget.Get() != Target.Get()) {
    way.Forget();
    wayTarget = Target;
  }
  const engine::SteadyWay::Ahead ahead = way.From(Center->Position(), Target->Position());
  if (isNotShowWhileTargetIsVisible) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera the point counts as out of view, which keeps the arrow showing.
    const Vec3 v = camera ? camera->WorldToViewport(Target->Position()) : Vec3(-1);
    // A point behind the camera can still land between 0 and 1 in x and y, so its depth is checked
    // as well.
    const bool inView = v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= 0;
    const bool standsDown = inView && !ahead.bends;
    if (arrow) arrow->SetActive(!standsDown);
    if (standsDown) return;
  } else if (arrow) {
    arrow->SetActive(true);
  }
  // Taking the centre's height keeps the arrow level, whatever the height of the point ahead.
  const Vec3 toward(ahead.point.x, centre.y, ahead.point.z);
  const float distance = engine::Distance(toward, centre);
  // Puts the arrow on a circle round the centre, but never beyond the point ahead: a radius of 1
  // gives a share of 0.25 at distance 4, and 1 at distance 0.5.
  const float share = distance > 0 ? engine::Clamp01(radius / distance) : 0;
  GetObject().SetPosition(centre + (toward - centre) * share);
  // At no distance there is no direction to face, so the last rotation stands.
  if (distance > 1e-4f) GetObject().SetRotation(engine::LookRotation(toward - centre));
}

void TutorialModule_QuestMarker::Describe(engine::Fields<TutorialModule_QuestMarker>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, Target, Offset, ShowDistanceText, questMarkerImage, distanceText, Cam, PlayerTransform);
}
ENGINE_REGISTER(TutorialModule_QuestMarker);

void TutorialModule_QuestMarker::Init() {
  initialised = true;
  if (!questMarkerImage) questMarkerImage = GetObject().Get<ui::Image>();
  if (!distanceText) distanceText = GetObject().GetInChildren<ui::Text>(engine::Inactive::Include);
  // The camera is settled before the player, because its object stands in for a PlayerTransform
  // that was not set.
  if (!Cam) Cam = engine::Camera::Main();
  if (!PlayerTransform && Cam) PlayerTransform = &Cam->GetObject();
  if (distanceText) distanceText->SetText("");
}

void TutorialModule_QuestMarker::OnUpdate() {
  if (!initialised) Init();
  if (IsActive && questMarkerImage) UpdateMarkerPosition();
}

void TutorialModule_QuestMarker::UpdateMarkerPosition() {
  if (!Target || !Cam) return;
  auto& rect = ui::Rect::Of(questMarkerImage->GetObject());
  const auto corners = rect.Corners();
  // Half the marker's width and height, used as margins so that the whole picture stays on the
  // screen and not just its middle.
  const float hw = std::abs(corners[2].x - corners[0].x) / 2, hh = std::abs(corners[2].y - corners[0].y) / 2;
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const Vec3 projected = Cam->WorldToScreen(Target->Position() + Offset);
  float x = projected.x;
  const Vec3 toTarget = Target->Position() - Cam->GetObject().Position();
  // A target behind the camera projects mirrored, so the marker goes to the opposite edge. On a
  // screen 1000 wide with hw = 50, a projected x of 300 gives 950.
  if (glm::dot(toTarget, Cam->GetObject().Forward()) < 0) x = projected.x < screen.x / 2 ? screen.x - hw : hw;
  // std::clamp needs its upper bound at or above the lower one. The inner max ensures that even
  // when the marker is larger than the screen.
  rect.MoveTo(
      {std::clamp(x, hw, std::max(hw, screen.x - hw)), std::clamp(projected.y, hh, std::max(hh, screen.y - hh))});
  if (ShowDistanceText && distanceText && PlayerTransform) {
    const float metres = engine::Distance(PlayerTransform->Position(), Target->Position());
    // The cast drops the fraction, so 7.9 reads as "7m".
    distanceText->SetText(std::to_string(std::max(0, static_cast<int>(metres))) + "m");
  }
}

}  // namespace Quenby::TUTORIAL_SYSTEM
