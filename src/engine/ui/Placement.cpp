/*
 * Works out where elements lie by going from a root canvas down, each child starting from a copy
 * of its parent's Placement. PlaceRoot and PlaceChild build the placements; Survey walks whole
 * trees with them, while PlacementOf climbs to the root for a single element. Sizes are in an
 * element's own units, `context.toCanvas` leads from there to the canvas, and CanvasToScreen leads
 * on to pixels. Points on screen are taken back along the same path for hit tests.
 */
#include "engine/ui/Placement.h"

#include <tuple>
#include <unordered_map>

#include "engine/camera/Camera.h"
#include "engine/core/Registry.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {

using engine::Mat4;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Serves both as the least determinant that can be inverted and as the least divisor in a
// perspective division.
constexpr float kLeastArea = 1e-12f;

template <class T>
const T* EnabledOn(const Object& object) {
  const T* component = object.Get<T>();
  return component && component->Enabled() ? component : nullptr;
}

// An enabled layout takes precedence over a text on the same element. With neither, the element
// asks for no room.
Vec2 PreferredSize(const Object& element, std::optional<float> width) {
  if (const Layout* layout = EnabledOn<Layout>(element)) return layout->PreferredSize(width);
  if (const Text* text = element.Get<Text>()) return text->PreferredSize(width);
  return {0, 0};
}

Box BoxWithin(const Object& element, const Box& room) {
  const Rect* rect = element.Get<Rect>();
  if (!rect) return room;
  const Box inside = rect->margin.Inside(room.Size()).Moved(room.min);
  const Vec2 point = AnchorPoint(rect->anchor), size = SizeWithin(element, room.Size());
  // The same fraction of the element is laid on that fraction of the room. In a room 100 wide
  // without margins, an element 20 wide starts at 40 when centred and at 80 when anchored right,
  // before `at` shifts it.
  const Vec2 corner = inside.At(point) - point * size + rect->at;
  return {corner, corner + size};
}

std::vector<Layout::Cell> CellsOf(const Placement& parent) {
  const Layout* layout = EnabledOn<Layout>(*parent.object);
  return layout ? layout->Arrange(parent.size) : std::vector<Layout::Cell>();
}

// The button and the mask of an element, where it has them, in one look at its components. Asking the language
// whether a component is of a class that others derive from is slow, so the answer is kept for each type.
struct Pressable {
  const Button* button = nullptr;
  const Mask* mask = nullptr;
};

// Keyed by the component's type, so each type goes through dynamic_cast once. The answer also
// makes the static_cast in PressableOf valid, so an entry must hold for every component of its
// type.
struct KindsOfComponent {
  struct Kinds {
    bool button;
    bool mask;
  };
  std::unordered_map<const engine::TypeInfo*, Kinds> known;
};

Pressable PressableOf(const Object& element) {
  auto& known = engine::State<KindsOfComponent>().known;
  Pressable found;
  for (const auto& component : element.Components()) {
    auto kinds = known.find(&component->GetType());
    if (kinds == known.end()) {
      const bool button = dynamic_cast<const Button*>(component.get()),
                 mask = dynamic_cast<const Mask*>(component.get());
      kinds = known.emplace(&component->GetType(), KindsOfComponent::Kinds{button, mask}).first;
    }
    // The first of each kind wins, whether it is enabled or not; ApplyOwnComponents asks a mask
    // about that itself.
    if (kinds->second.button && !found.button) found.button = static_cast<const Button*>(component.get());
    if (kinds->second.mask && !found.mask) found.mask = static_cast<const Mask*>(component.get());
  }
  return found;
}

// From the element's own units to its parent's.
glm::mat3 PoseOf(const Object& element, const Button* button, const Box& box) {
  const Rect* rect = element.Get<Rect>();
  const Vec2 scale = Vec2(element.LocalScale()) * (button ? button->PressScale() : 1.f);
  const glm::mat3 turn = glm::mat3_cast(element.LocalRotation());
  // Only x and y of the turned axes are kept, so an element tilted out of the plane is drawn
  // narrower or lower.
  const Vec2 x = Vec2(turn[0]) * scale.x, y = Vec2(turn[1]) * scale.y;
  const Vec2 pivot = box.Size() * (rect ? rect->pivot : Vec2(0.5f));
  // Places the origin so that the pivot stays put while the element turns and scales about it. At
  // scale 2, a box from 0 to 100 with its pivot in the middle gets the origin -50 and reaches to
  // 150, still centred on 50.
  const Vec2 origin = box.min + Vec2(element.LocalPosition()) + pivot - x * pivot.x - y * pivot.y;
  return {Vec3(x, 0), Vec3(y, 0), Vec3(origin, 1)};
}

// What a layout that shrinks its children does to one of them.
glm::mat3 ScaledAbout(Vec2 centre, float scale) {
  // The shift brings the centre back to itself: with centre 50 and scale 0.8, 40 + 10 is 50 again.
  return {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(centre * (1 - scale), 1)};
}

Vec2 CanvasPoint(const Placement& place, Vec2 local) { return place.context.toCanvas * Vec3(local, 1); }

// Needs the final `size` and `toCanvas`, because the mask is measured with them. What is inherited
// can only be tightened: alphas multiply, so 0.5 within 0.5 gives 0.25, a raycast once turned off
// stays off, and grey is not taken back further down. A sort order of 0 means that the parent's is
// kept.
void ApplyOwnComponents(Placement& place, const Pressable& pressable) {
  const Object& element = *place.object;
  if (const Canvas* canvas = element.Get<Canvas>()) {
    if (canvas->sortOrder != 0) place.sortOrder = canvas->sortOrder;
    place.blocksRaycasts &= canvas->raycaster;
  }
  if (const Group* group = EnabledOn<Group>(element)) {
    place.context.alpha *= engine::Clamp01(group->alpha);
    place.blocksRaycasts &= group->blocksRaycasts;
  }
  if (pressable.button && pressable.button->LooksDisabled()) place.context.grey = 1;
  if (pressable.mask && pressable.mask->Enabled()) {
    const Vec2 a = CanvasPoint(place, {0, 0}), b = CanvasPoint(place, place.size);
    // A pose can mirror the element, so the two corners are put in order first. The box is then
    // narrowed to the inherited mask, or to itself if there is none.
    const Box own{glm::min(a, b), glm::max(a, b)};
    place.context.mask = own.Within(place.context.mask.value_or(own));
  }
}

// The canvas's own units are the canvas units, so `toCanvas` stays the identity. Its place in the
// world or on screen is added only by CanvasToScreen and WorldPoint.
Placement PlaceRoot(const Canvas& canvas) {
  Placement place{.object = &canvas.GetObject(), .root = &canvas, .size = canvas.Size()};
  ApplyOwnComponents(place, PressableOf(canvas.GetObject()));
  return place;
}

Placement PlaceChild(const Placement& parent, const std::vector<Layout::Cell>& cells, const Object& child) {
  const auto cell = std::ranges::find(cells, &child, &Layout::Cell::child);
  const Box box = BoxWithin(child, cell == cells.end() ? Box{{0, 0}, parent.size} : cell->box);
  // Copying the parent hands down root, context, sort order and raycast flag in one go; object and
  // size are then replaced.
  Placement place = parent;
  place.object = const_cast<Object*>(&child);
  place.size = box.Size();
  // Comes before the pose, because the cell is given in the parent's units. Multiplied in after
  // it, the scale would apply in the child's units and about the wrong point.
  if (cell != cells.end() && cell->scale != 1) place.context.toCanvas *= ScaledAbout(cell->box.Centre(), cell->scale);
  const Pressable pressable = PressableOf(child);
  place.context.toCanvas *= PoseOf(child, pressable.button, box);
  ApplyOwnComponents(place, pressable);
  return place;
}

void SurveyFrom(const Placement& place, std::vector<Placement>& found) {
  // The parent goes in ahead of its children, which puts it beneath them in the drawing order.
  found.push_back(place);
  const std::vector<Layout::Cell> cells = CellsOf(place);
  for (const Object* child : place.object->Children()) {
    if (!child->ActiveSelf()) continue;
    const Canvas* canvas = child->Get<Canvas>();
    // Leaves out the whole branch below such a canvas, not just the canvas itself.
    if (canvas && (!canvas->Enabled() || canvas->mode == Canvas::Mode::World)) continue;
    SurveyFrom(PlaceChild(place, cells, *child), found);
  }
}

bool IsInWorld(const Canvas* root) { return root && root->mode == Canvas::Mode::World; }

// The test is generous, since elements may reach past the canvas's own size.
bool IsInView(const Canvas& canvas, const Viewpoint& viewpoint) {
  constexpr float kLeastReach = 2;
  const Object& object = canvas.GetObject();
  const float scale = std::abs(object.WorldScale().x);
  if (scale < 0.001f || !(viewpoint.layerMask & 1u << object.Layer())) return false;
  // Treats the canvas as a ball around its position, with its diagonal in metres as the radius.
  const float reach = std::max(kLeastReach, scale * glm::length(canvas.size) / canvas.unitsPerMetre);
  const Vec4 clip = viewpoint.projection * viewpoint.view * Vec4(object.Position(), 1);
  // A length in view space grows by the projection's diagonal on its way to clip space, so the
  // limits widen by that much. With w = 10, a factor of 1 and a reach of 2, x may run to 12.
  // Anything with w at or below 0 is behind the camera.
  return clip.w > 0 && std::abs(clip.x) <= clip.w + reach * viewpoint.projection[0][0] &&
         std::abs(clip.y) <= clip.w + reach * viewpoint.projection[1][1];
}

// From canvas units to screen pixels, both homogeneous.
glm::mat3 CanvasToScreen(const Canvas* root) {
  if (!IsInWorld(root)) return glm::mat3(glm::mat2(root ? root->ScaleFactor() : 1));
  const Viewpoint viewpoint = MainViewpoint().value_or(Viewpoint());
  const Mat4 toClip = viewpoint.projection * viewpoint.view * root->Matrix(viewpoint.view);
  const Vec2 half = engine::Screen::Instance().Size() / 2.f;
  // Stays multiplied by w, so that the division can wait until a point is known. With x = 0, w = 5
  // and half a width of 960, this gives 4800 over 5, which is pixel 960.
  const auto toPixels = [&](Vec4 clip) { return Vec3((Vec2(clip) + clip.w) * half, clip.w); };
  // The third column is left out because points on a canvas have z = 0, which leaves a 3 by 3
  // matrix that can be inverted.
  return {toPixels(toClip[0]), toPixels(toClip[1]), toPixels(toClip[3])};
}

}  // namespace

Vec3 Placement::WorldPoint(Vec2 fraction) const {
  // For an overlay, the world point is the screen pixel with a depth of 0.
  if (!IsInWorld(root)) return {ScreenPoint(fraction), 0};
  return root->Matrix(MainViewpoint().value_or(Viewpoint()).view) * Vec4(CanvasPoint(*this, fraction * size), 0, 1);
}

Vec2 Placement::ScreenPoint(Vec2 fraction) const {
  const Vec3 point = CanvasToScreen(root) * Vec3(CanvasPoint(*this, fraction * size), 1);
  // The floor keeps the divisor above zero for a point level with the camera or behind it.
  return Vec2(point) / std::max(point.z, kLeastArea);
}

std::array<Vec2, 4> Placement::ScreenPoints(const std::array<Vec2, 4>& fractions) const {
  const glm::mat3 toScreen = CanvasToScreen(root);
  std::array<Vec2, 4> points;
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    const Vec3 point = toScreen * Vec3(CanvasPoint(*this, fractions[i] * size), 1);
    points[i] = Vec2(point) / std::max(point.z, kLeastArea);
  }
  return points;
}

std::optional<Vec2> Placement::LocalPoint(Vec2 screenPoint) const {
  const glm::mat3 toScreen = CanvasToScreen(root) * context.toCanvas;
  if (std::abs(glm::determinant(toScreen)) < kLeastArea) return std::nullopt;
  const Vec3 point = glm::inverse(toScreen) * Vec3(screenPoint, 1);
  // The z that comes back is one over the point's w, so a value that isn't positive means that the
  // point lies behind the camera.
  return point.z > 0 ? std::optional(Vec2(point) / point.z) : std::nullopt;
}

bool Placement::Covers(Vec2 screenPoint) const {
  const std::optional<Vec2> local = LocalPoint(screenPoint);
  // The element is tested in its own units and the mask in canvas units, hence the way back
  // through CanvasPoint.
  return local && Box{{0, 0}, size}.Contains(*local) &&
         (!context.mask || context.mask->Contains(CanvasPoint(*this, *local)));
}

Vec2 SizeWithin(const Object& element, Vec2 room) {
  const Rect* rect = element.Get<Rect>();
  if (!rect) return room;
  // Chosen for each axis: a stretch of 0 takes the element's own size, a stretch of 1 the room
  // less its margins. A room of 300 with margins of 20 on both sides leaves 260; margins larger
  // than the room leave 0.
  Vec2 size = glm::mix(rect->size, glm::max(room - rect->margin.Sum(), 0.f), AnchorStretch(rect->anchor));
  const bool both = rect->fit == Rect::Fit::Both;
  // Fitting only ever enlarges. Width is settled before height, since the height that the contents
  // need depends on the width they get.
  if (both || rect->fit == Rect::Fit::Width) size.x = std::max(size.x, PreferredSize(element, std::nullopt).x);
  if (both || rect->fit == Rect::Fit::Height) size.y = std::max(size.y, PreferredSize(element, size.x).y);
  return size;
}

Placement PlacementOf(const Object& element) {
  if (const Canvas* canvas = element.Get<Canvas>(); canvas && canvas->IsRoot()) return PlaceRoot(*canvas);
  // Without a canvas above it, the element is placed straight on the screen and has a null root,
  // which CanvasToScreen takes as an overlay at scale 1.
  if (!element.Parent()) return PlaceChild({.size = engine::Screen::Instance().Size()}, {}, element);
  const Placement parent = PlacementOf(*element.Parent());
  return PlaceChild(parent, CellsOf(parent), element);
}

Vec2 SizeOf(const Object& element) {
  if (const Canvas* canvas = element.Get<Canvas>(); canvas && canvas->IsRoot()) return canvas->Size();
  const Rect* rect = element.Get<Rect>();
  // With nothing to fit or stretch, the room has no influence, so the climb through the parents
  // ends here.
  if (rect && rect->fit == Rect::Fit::None && !glm::any(AnchorStretch(rect->anchor))) return rect->size;
  const Object* parent = element.Parent();
  if (!parent) return SizeWithin(element, engine::Screen::Instance().Size());
  const Vec2 around = SizeOf(*parent);
  if (const Layout* layout = EnabledOn<Layout>(*parent)) {
    const std::vector<Layout::Cell> cells = layout->Arrange(around);
    const auto cell = std::ranges::find(cells, &element, &Layout::Cell::child);
    // A child that the layout gave no cell is measured against the whole parent, just as
    // PlaceChild does it.
    if (cell != cells.end()) return SizeWithin(element, cell->box.Size());
  }
  return SizeWithin(element, around);
}

std::vector<Placement> Survey(const std::optional<Viewpoint>& viewpoint) {
  std::vector<const Canvas*> roots = Canvas::ShowingRoots();
  // Without a viewpoint no world canvas survives this, which is what lets the sort below read the
  // viewpoint for those that remain.
  std::erase_if(roots,
                [&](const Canvas* root) { return IsInWorld(root) && !(viewpoint && IsInView(*root, *viewpoint)); });
  std::ranges::sort(roots, {}, [&](const Canvas* root) {
    // Depth is negated to put the farthest first: 10 becomes -10 and precedes -3. The Id settles
    // ties, so that the order doesn't flicker between calls.
    const float depth = IsInWorld(root) ? (viewpoint->view * Vec4(root->GetObject().Position(), 1)).z : 0;
    return std::pair(-depth, root->GetObject().Id());
  });

  std::vector<Placement> found;
  for (const Canvas* root : roots) SurveyFrom(PlaceRoot(*root), found);
  // Has to be stable: elements with equal keys keep the order of the roots and of the tree. Sort
  // orders compare across canvases, so within a group a higher one lifts an element above a nearer
  // canvas.
  std::ranges::stable_sort(found, {}, [](const Placement& place) {
    const bool overlay = !IsInWorld(place.root);
    return std::tuple(overlay, overlay || place.root->IsOnTop(), place.sortOrder);
  });
  return found;
}

// None without a main camera. WorldPoint and CanvasToScreen then fall back on a default Viewpoint,
// while Survey drops the world canvases.
std::optional<Viewpoint> MainViewpoint() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  return Viewpoint{camera->View(), camera->Projection(), camera->cullingMask};
}

}  // namespace ui
