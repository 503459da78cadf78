#include "game/gameplay/actors/PlayerHelpers.h"

#include <limits>

#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/pickables/PickableDefinition.h"

namespace Tolvane {

ENGINE_REGISTER(JoystickWithCameraFocus);

void JoystickWithCameraFocus::OnWake() { playerCamera = GetObject().Require<engine::VirtualCamera>(); }

void JoystickWithCameraFocus::OnUpdate() {
  if (engine::Camera::Main()) UIJoystick::Flags().EnableForCameraFocus = playerCamera->IsLive();
}

void PlayerAnimation::Describe(engine::Fields<PlayerAnimation>& fields) {
  ENGINE_FIELDS(fields, humanoidAnimationManager, inventoryManager);
}
ENGINE_REGISTER(PlayerAnimation);

void PlayerAnimation::OnUpdate() { humanoidAnimationManager->PlayHandHold(inventoryManager->HasAnyVisiblePickable()); }

void CarriedBadge::Describe(engine::Fields<CarriedBadge>& fields) {
  ENGINE_FIELDS(fields, inventoryManager, badge, icon, count, fullKey, handsFull, handsFullWords, goodsFirstKey,
                rubbishFirstKey, punch, places, reach, glideSeconds);
}
ENGINE_REGISTER(CarriedBadge);

void CarriedBadge::HeldBackByFullHands() { heldBackFrame = engine::Time::Frame(); }

void CarriedBadge::OnLateUpdate() {
  const Brimwork::PickableList& held = inventoryManager->GetInventoryBase(true).GetPickables();
  const int carried = inventoryManager->GetAllVisiblePickableCount();
  badge->SetActive(carried > 0 && held.back());
  if (!badge->ActiveSelf()) {
    shownCount = 0;
    shownPlace.reset();
    return;
  }
  Place();
  PickableDefinition& kind = held.back()->Definition();
  const bool full = inventoryManager->IsFull();
  // The rack speaks from where his routine runs, which may come after this in the frame.
  if (handsFull) {
    handsFull->SetActive(full && engine::Time::Frame() - heldBackFrame <= 1);
    if (handsFull->ActiveSelf()) SayWhatComesFirst();
  }
  if (shownKind.Get() == &kind && carried == shownCount && full == shownFull) return;
  if (shownKind.Get() != &kind) {
    icon->SetSprite(kind.Sprite);
    icon->GetObject().SetActive(kind.HasSprite);
  }
  if (full) {
    count->SetKey(fullKey);
  } else {
    count->SetText(std::to_string(carried));
  }
  // Each change gives it a nudge, from its resting size.
  nudge.Complete();
  if (shownCount > 0) nudge = tween::PunchScale(*badge, engine::Vec3(punch), 0.3f, 6, 0.5f);
  shownKind = &kind;
  shownCount = carried;
  shownFull = full;
}

void CarriedBadge::SayWhatComesFirst() {
  if (!handsFullWords) return;
  const std::string& key = inventoryManager->HasGarbageOnly() ? rubbishFirstKey : goodsFirstKey;
  if (!key.empty() && handsFullWords->Key() != key) handsFullWords->SetKey(key);
}

namespace {

ui::Box OnScreen(const engine::Object& element) {
  const ui::Placement place = ui::PlacementOf(element);
  ui::Box box{engine::Vec2(std::numeric_limits<float>::max()), engine::Vec2(std::numeric_limits<float>::lowest())};
  for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(0, 1), engine::Vec2(1, 1), engine::Vec2(1, 0)}) {
    box.min = glm::min(box.min, place.ScreenPoint(corner)), box.max = glm::max(box.max, place.ScreenPoint(corner));
  }
  return box;
}

// What is written on the floor near him: the plates, prices and names of the pads and locks that the camera keeps in
// view, where they are seen, and how much each counts. What he stands on counts far more than the rest, since he reads
// it as he pays, and words and figures more than pictures.
std::vector<std::pair<ui::Box, float>> WrittenAround(engine::Vec3 feet, float reach) {
  std::vector<std::pair<ui::Box, float>> written;
  for (const engine::KeepInView* kept : engine::KeepInView::All()) {
    const engine::Object& thing = kept->GetObject();
    const float apart = engine::Distance(engine::Flat(thing.Position()), engine::Flat(feet));
    if (apart > reach) continue;
    const float weight = apart < kept->radius * thing.WorldScale().x ? 1000 : 1;
    for (const ui::Rect* part : thing.GetAllInChildren<ui::Rect>()) {
      const engine::Object& element = part->GetObject();
      if (element.Get<ui::Text>()) {
        written.emplace_back(OnScreen(element), weight * 10);
      } else if (element.Get<ui::Image>()) {
        written.emplace_back(OnScreen(element), weight);
      }
    }
  }
  return written;
}

// What the badge would hide there, and what of it the buttons and bars round the screen would hide.
float AreaHidden(const ui::Box& over, const std::vector<std::pair<ui::Box, float>>& written) {
  const engine::ClearArea& clear = engine::ClearArea::Instance();
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const ui::Box inClear = over.Within({clear.min * screen, clear.max * screen});
  float area = over.Size().x * over.Size().y;
  if (!inClear.IsEmpty()) area -= inClear.Size().x * inClear.Size().y;
  for (const auto& [part, weight] : written) {
    const ui::Box both = over.Within(part);
    if (!both.IsEmpty()) area += both.Size().x * both.Size().y * weight;
  }
  return area;
}

}  // namespace

void CarriedBadge::Place() {
  const engine::Camera* camera = engine::Camera::Main().Get();
  if (!camera) return;
  const engine::Vec3 feet = GetObject().Position();
  const engine::Vec3 across = camera->GetObject().Rotation() * engine::kRight;
  const auto at = [&](engine::Vec2 place) { return feet + across * place.x + engine::kUp * place.y; };
  const auto written = WrittenAround(feet, reach);
  badge->SetPosition(at(places.front()));
  // As large as it swells at a change of what he carries, with a little room round it, so that it stands clear of what
  // it leaves to be read however often that changes, as it does while he pays goods in. The words over it, while they
  // show, are to be read as much as the count.
  ui::Box now = OnScreen(*badge);
  if (handsFull && handsFull->IsActive()) {
    const ui::Box words = OnScreen(*handsFull);
    now = {glm::min(now.min, words.min), glm::max(now.max, words.max)};
  }
  const ui::Box fullest =
      ui::Box::Around(now.Centre(), now.Size() * (1 + punch) / std::max(badge->LocalScale().x, 0.01f));
  const ui::Box first = fullest.Grown(fullest.Size().y * 0.1f);
  const engine::Vec2 firstSeen(camera->WorldToScreen(at(places.front())));
  const float pixelsAcross = glm::length(engine::Vec2(camera->WorldToScreen(at(places.front()) + across)) - firstSeen);
  const engine::ClearArea& clear = engine::ClearArea::Instance();
  const float screen = engine::Screen::Instance().Size().x;
  engine::Vec2 best = places.front();
  float least = std::numeric_limits<float>::max();
  for (engine::Vec2 place : places) {
    ui::Box over = first.Moved(engine::Vec2(camera->WorldToScreen(at(place))) - firstSeen);
    // It slides in from the side of the screen into the clear of the buttons, as the names on the floor do.
    const float slide =
        std::max(clear.min.x * screen - over.min.x, 0.f) - std::max(over.max.x - clear.max.x * screen, 0.f);
    if (over.Size().x < (clear.max.x - clear.min.x) * screen && pixelsAcross > 0) {
      over = over.Moved({slide, 0});
      place.x += slide / pixelsAcross;
    }
    const float hidden = AreaHidden(over, written);
    if (hidden < least) least = hidden, best = place;
    if (hidden <= 0) break;
  }
  const float follow = 1 - std::exp(-engine::Time::Delta() / std::max(glideSeconds, 1e-3f));
  shownPlace = shownPlace ? *shownPlace + (best - *shownPlace) * follow : best;
  badge->SetPosition(at(*shownPlace));
}

void PlayerInventoryHelper::Describe(engine::Fields<PlayerInventoryHelper>& fields) {
  ENGINE_FIELDS(fields, GarbageDefinition);
}
ENGINE_REGISTER(PlayerInventoryHelper);

bool PlayerInventoryHelper::isContainGarbage() const {
  return GetObject().Require<InventoryManager>().HasThisTypePickable(*GarbageDefinition);
}

}  // namespace Tolvane
