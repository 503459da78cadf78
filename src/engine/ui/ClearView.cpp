#include "engine/ui/ClearView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {

// How close, as a fraction of the screen, a covering may come to what it must keep uncovered.
constexpr float kBreathingRoom = 0.01f;

struct Bounds {
  engine::Vec2 min;
  engine::Vec2 max;
};

// Where a thing was last measured on screen, and what that followed from.
struct Measured {
  int id = 0;
  bool inWorld = false;
  std::uint64_t basis = 0;
  Bounds bounds;
};

struct Coverings {
  std::vector<engine::Ref<CoversWorld>> showing;
  std::vector<engine::Ref<KeepUncovered>> keptUncovered;
  // The newest last. The few things measured each frame are measured again only once what they stand on has changed.
  std::vector<Measured> measured;
};

constexpr std::size_t kMostMeasured = 32;

// Folds values into one number that changes whenever any of them does.
class Basis {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)> words;
    std::memcpy(words.data(), &value, sizeof(T));
    for (const std::uint32_t word : words) hash = (hash ^ word) * 0x100000001b3u;
  }
  void Add(bool value) { Add(std::uint32_t{value}); }
  void Add(const Rect& rect) {
    Add(rect.anchor), Add(rect.at), Add(rect.size), Add(rect.margin.left), Add(rect.margin.top);
    Add(rect.margin.right), Add(rect.margin.bottom), Add(rect.fit), Add(rect.pivot), Add(rect.ignoreLayout);
  }
  std::uint64_t Value() const { return hash; }

 private:
  std::uint64_t hash = 0xcbf29ce484222325u;
};

// All that a thing's bounds on screen follow from: the screen; the camera, unless it lies on an overlay; the rectangles
// of the elements above it up to its canvas, and that canvas's size; and of the thing and all within it that shows,
// the pose, the rectangle, the size of its words and the bounds of its model. How a layout shares its room among other
// cells than these is left out.
std::uint64_t BasisOf(const engine::Object& thing) {
  Basis basis;
  basis.Add(engine::Screen::Instance().Size());
  bool onOverlay = false;
  for (const engine::Object* above = thing.Parent(); above; above = above->Parent()) {
    if (const Rect* rect = above->Get<Rect>()) basis.Add(*rect);
    if (const Canvas* canvas = above->Get<Canvas>(); canvas && canvas->IsRoot()) {
      onOverlay = canvas->mode == Canvas::Mode::Overlay;
      basis.Add(canvas->Size());
      break;
    }
  }
  if (const engine::Camera* camera = engine::Camera::Main().Get(); camera && !onOverlay) {
    const engine::Lens& lens = camera->lens;
    basis.Add(camera->GetObject().Position()), basis.Add(camera->GetObject().Rotation());
    basis.Add(lens.fieldOfView), basis.Add(lens.orthographic), basis.Add(lens.orthographicSize);
    basis.Add(lens.nearClip), basis.Add(lens.farClip);
  }
  thing.Walk(engine::Inactive::Skip, [&](const engine::Object& part) {
    basis.Add(part.Id()), basis.Add(part.PoseVersion());
    for (const auto& component : part.Components()) {
      if (const auto* rect = dynamic_cast<const Rect*>(component.get())) {
        basis.Add(*rect);
      } else if (const auto* words = dynamic_cast<const Text*>(component.get())) {
        basis.Add(words->PreferredSize());
      } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
        basis.Add(canvas->mode), basis.Add(canvas->size), basis.Add(canvas->unitsPerMetre),
            basis.Add(canvas->faceCamera);
      } else if (const auto* model = dynamic_cast<const engine::Model*>(component.get())) {
        basis.Add(model->WorldBounds());
      }
    }
  });
  return basis.Value();
}

// Of an element on any canvas, so that a world canvas is measured where it is seen.
Bounds OnScreen(const engine::Object& element) {
  const Placement place = PlacementOf(element);
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  Bounds bounds{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
  for (const engine::Vec2 corner : place.ScreenPoints({{{0, 0}, {0, 1}, {1, 1}, {1, 0}}})) {
    const engine::Vec2 seen = corner / screen;
    bounds = {glm::min(bounds.min, seen), glm::max(bounds.max, seen)};
  }
  return bounds;
}

void Add(Bounds& bounds, const Bounds& more) {
  bounds = {glm::min(bounds.min, more.min), glm::max(bounds.max, more.max)};
}

// A piece of an overlay where it is laid out, or a thing in the world as the camera sees it.
Bounds Seen(const engine::Object& thing) {
  if (thing.Get<Rect>()) return OnScreen(thing);
  Bounds bounds{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
  for (const Rect* part : thing.GetAllInChildren<Rect>()) Add(bounds, OnScreen(part->GetObject()));
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return bounds;
  for (const engine::Model* model : thing.GetAllInChildren<engine::Model>()) {
    const engine::Bounds box = model->WorldBounds();
    if (box.IsEmpty()) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 seen = camera->WorldToViewport(
          {corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y, corner & 4 ? box.max.z : box.min.z});
      if (seen.z > 0) Add(bounds, {engine::Vec2(seen), engine::Vec2(seen)});
    }
  }
  return bounds;
}

// As measured last, unless what that followed from has changed since.
Bounds BoundsOf(const engine::Object& thing, bool inWorld) {
  std::vector<Measured>& measured = engine::State<Coverings>().measured;
  const std::uint64_t basis = BasisOf(thing);
  auto last =
      std::ranges::find_if(measured, [&](const Measured& m) { return m.id == thing.Id() && m.inWorld == inWorld; });
  if (last != measured.end() && last->basis == basis) return last->bounds;
  const Bounds bounds = inWorld ? Seen(thing) : OnScreen(thing);
  if (last == measured.end()) {
    if (measured.size() == kMostMeasured) measured.erase(measured.begin());
    measured.push_back({thing.Id(), inWorld, basis, bounds});
  } else {
    last->basis = basis;
    last->bounds = bounds;
  }
  return bounds;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

// Takes from the area the band that a covering stands in, above or below the area's middle.
void LeaveOut(const Bounds& covering, engine::ClearArea& area) {
  const bool across = covering.min.x < area.max.x && covering.max.x > area.min.x;
  const bool within = covering.min.y < area.max.y && covering.max.y > area.min.y;
  if (!across || !within) return;
  const float middle = (area.min.y + area.max.y) / 2;
  if ((covering.min.y + covering.max.y) / 2 >= middle) {
    area.max.y = std::max(covering.min.y, middle);
  } else {
    area.min.y = std::min(covering.max.y, middle);
  }
}

}  // namespace

Box ClearFor(const engine::Object& element) {
  const engine::Vec2 pivot = ScreenPoint(element);
  float reach = 0;
  for (const Rect* part : element.GetAllInChildren<Rect>()) {
    for (const engine::Vec3& corner : part->Corners())
      reach = std::max(reach, glm::distance(engine::Vec2(corner), pivot));
  }
  const engine::ClearArea& area = engine::ClearArea::Instance();
  const engine::Vec2 screen = engine::Screen::Instance().Size();
  const Box clear{area.min * screen, area.max * screen}, room = clear.Grown(-reach);
  return {glm::min(room.min, clear.Centre()), glm::max(room.max, clear.Centre())};
}

void SlidesIntoClear::Describe(engine::Fields<SlidesIntoClear>& fields) {
  ENGINE_FIELDS(fields, tail, tailReach, vertical, over);
}

ENGINE_REGISTER(ClearView);
ENGINE_REGISTER(CoversWorld);
ENGINE_REGISTER(KeepUncovered);
ENGINE_REGISTER(SlidesIntoClear);

void ClearView::OnLateUpdate() {
  const Bounds own = BoundsOf(GetObject(), false);
  engine::ClearArea area{own.min, own.max, own.max.y};
  for (const auto& covering : engine::State<Coverings>().showing) {
    if (covering) LeaveOut(BoundsOf(covering->GetObject(), false), area);
  }
  engine::ClearArea::Instance() = area;
}

void ClearView::OnDisable() { engine::ClearArea::Instance() = {}; }

void CoversWorld::OnEnable() { engine::State<Coverings>().showing.emplace_back(this); }

void CoversWorld::OnDisable() { std::erase(engine::State<Coverings>().showing, this); }

void KeepUncovered::OnEnable() { engine::State<Coverings>().keptUncovered.emplace_back(this); }

void KeepUncovered::OnDisable() { std::erase(engine::State<Coverings>().keptUncovered, this); }

void SlidesIntoClear::OnEnable() {
  rect = &Rect::Of(GetObject());
  home = rect->at;
  if (tail) tailHome = tail->at;
  placed.reset();
}

// All that where it slides to follows from.
SlidesIntoClear::Sight SlidesIntoClear::Seen() const {
  Sight sight{.screen = engine::Screen::Instance().Size(),
              .clear = engine::ClearArea::Instance(),
              .pose = GetObject().PoseVersion(),
              .size = rect->size,
              .margin = rect->margin,
              .anchor = rect->anchor,
              .tailReach = tailReach,
              .vertical = vertical};
  if (over) sight.overPose = over->PoseVersion();
  if (const engine::Camera* camera = engine::Camera::Main().Get()) {
    sight.eye = camera->GetObject().Position();
    sight.look = camera->GetObject().Rotation();
    sight.lens = camera->lens;
  }
  return sight;
}

// How far a label that runs from `from` to `to` along one of the screen's axes must move to stand whole between `low`
// and `high`. One longer than that room stands in its middle.
float IntoRoom(float from, float to, float low, float high) {
  if (to - from > high - low) return (low + high - from - to) / 2;
  return std::max(low - from, 0.f) - std::max(to - high, 0.f);
}

// Measured where it would stand unmoved, so that where it stood the frame before counts for nothing.
void SlidesIntoClear::OnLateUpdate() {
  if (!rect) return;
  const Sight sight = Seen();
  if (placed == sight) return;
  placed = sight;
  Rect& rect = *this->rect;
  rect.at = home;
  if (tail) tail->at = tailHome;
  const Placement place = PlacementOf(GetObject());
  const auto [left, right, bottom, top] = place.ScreenPoints({{{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 1}}});
  const float width = right.x - left.x, height = top.y - bottom.y;
  if (width <= 0 || place.size.x <= 0) return;
  const engine::Vec2 perUnit = engine::Vec2(width, height) / glm::max(place.size, engine::Vec2(1e-6f));
  const engine::ClearArea& area = engine::ClearArea::Instance();
  const engine::Vec2 screen = engine::Screen::Instance().Size();

  const float low = (area.min.x + kBreathingRoom) * screen.x, high = (area.max.x - kBreathingRoom) * screen.x;
  const float wanted = IntoRoom(left.x, right.x, low, high);
  // The tail stays over the bubble's own spot as far as it can stay on the bubble.
  const float most = std::max(place.size.x / 2 - tailReach, 0.f) * perUnit.x;
  const float held = std::clamp(wanted, -most, most);
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const std::optional<engine::Vec2> speaker =
      over && camera ? std::optional(engine::Vec2(camera->WorldToScreen(over->Position()))) : std::nullopt;
  if (speaker && !Box{{0, 0}, screen}.Contains(*speaker)) {
    // Off the screen on the side that what it speaks for has left by, until that comes back.
    const engine::Vec2 out(speaker->x < 0          ? -right.x
                           : speaker->x > screen.x ? screen.x - left.x
                                                   : 0,
                           speaker->y < 0          ? -top.y
                           : speaker->y > screen.y ? screen.y - bottom.y
                                                   : 0);
    rect.at += out / perUnit;
    return;
  }
  // Beyond that, while the spot is on screen, the bubble leaves it behind by no more than the spot lies in from the
  // screen's edge, so that the bubble goes out with its spot; one that speaks for something apart from it comes in
  // whole while that is on screen.
  const float spot = (left.x + right.x) / 2;
  const float room = speaker ? std::abs(wanted - held) : std::max(wanted < 0 ? screen.x - spot : spot, 0.f);
  const float slide = held + std::clamp(wanted - held, -room, room);
  rect.at.x += slide / perUnit.x;
  if (tail) tail->at.x -= held / perUnit.x;

  if (!vertical || height <= 0 || place.size.y <= 0) return;
  // Up and down it comes out from under the top bar and what else covers the world along the top, such as a box of
  // words, with its tail, and up from below the screen's foot. It comes into the clear as it comes onto the screen,
  // wholly once all of it would be there, or while what it speaks for is on screen, so that at the edge it goes out
  // with what it stands by. Below, the screen's foot bounds it rather than the clear, whose lower corners it leaves
  // sideways.
  const float floor = kBreathingRoom * screen.y, ceiling = (area.max.y - kBreathingRoom) * screen.y;
  const float rise = IntoRoom(bottom.y, top.y, floor, ceiling);
  const float onScreen = speaker ? height : rise < 0 ? screen.y - bottom.y : top.y;
  rect.at.y += rise * std::clamp(onScreen / height, 0.f, 1.f) / perUnit.y;
}

void SlidesIntoClear::OnDisable() {
  if (rect) rect->at = home;
  if (tail) tail->at = tailHome;
}

bool HidesWhatMustShow(const engine::Object& element) {
  Bounds covering = BoundsOf(element, false);
  covering = {covering.min - kBreathingRoom, covering.max + kBreathingRoom};
  return std::ranges::any_of(engine::State<Coverings>().keptUncovered, [&](const engine::Ref<KeepUncovered>& shown) {
    if (!shown) return false;
    return Overlap(covering, BoundsOf(shown->GetObject(), true)) ||
           (shown->along && Overlap(covering, BoundsOf(*shown->along, true)));
  });
}

}  // namespace ui
