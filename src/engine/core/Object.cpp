/*
 * Builds, copies, moves and searches the tree of objects, and keeps activity and world poses in
 * step with it. Link and Unlink change only the tree and the pose; the public methods follow them
 * with RefreshActivity, which wakes and reconciles the components affected. World poses are worked
 * out on demand: a change marks a subtree stale through MarkMoved, and the next read runs
 * RefreshPose. Roots hang under the World's stage, which Parent() hides.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct ObjectIds {
  int last = 0;
};

struct MovesOfWatched {
  std::uint64_t count = 0;
};

// Where the divisor is 0 every answer is as good as another, and `fallback` is given.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
  // Each axis stands alone: (6, 5, 8) by (2, 0, 4) gives 3, the fallback's y, and 2.
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > 1e-6f) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)), id(++State<ObjectIds>().last) {}

// Deletes the whole subtree but leaves the parent's list alone, so an object deleted on its own
// must be unlinked first.
Object::~Object() {
  for (Object* child : children) delete child;
}

Object& Object::Create(std::string name, Object* parent) {
  auto* object = new Object(std::move(name));
  object->Link(parent ? *parent : World::Instance().Stage());
  object->RefreshActivity();
  return *object;
}

Object& Object::Clone(Object* newParent) const {
  Object& copy = CopyUnder(newParent);
  copy.RefreshActivity();
  return copy;
}

Object& Object::Clone(Vec3 position, Quat rotation, Object* newParent) const {
  Object& copy = CopyUnder(newParent);
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.RefreshActivity();
  return copy;
}

// Works in two passes, because a reference may point to an object that is copied later: the first
// copies the tree and maps each original to its twin, the second relinks the fields. No component
// wakes here; Clone sees to that once the pose is set.
Object& Object::CopyUnder(Object* newParent) const {
  Relinker relinker;
  std::vector<Component*> copied;
  const auto copyTree = [&](const auto& self, const Object& original) -> Object& {
    auto* copy = new Object(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->local = original.local;
    copy->activeSelf = original.activeSelf;
    relinker.Map(original, *copy);
    for (const auto& component : original.components) {
      Component& twin = *copied.emplace_back(&copy->Attach(component->GetType()));
      twin.Set(Component::kEnabled, component->Enabled());
      // The cast to void* gives the address of the complete object, whatever base class the
      // pointer has.
      twin.GetType().fields().Copy(dynamic_cast<void*>(&twin), dynamic_cast<void*>(component.get()));
      relinker.Map(*component, twin);
    }
    for (const Object* child : original.children) self(self, *child).Link(*copy);
    return *copy;
  };
  Object& root = copyTree(copyTree, *this);
  for (Component* twin : copied) twin->GetType().fields().Relink(dynamic_cast<void*>(twin), relinker);
  // Linked last, so that a `newParent` within the original does not gain a child while its
  // children are being copied.
  root.Link(newParent ? *newParent : World::Instance().Stage());
  return root;
}

void Object::Destroy() { World::Instance().doomedObjects.emplace_back(this); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  // Must follow SetParent, which overwrites `kept` with the value of the old root.
  kept = true;
}

std::string Object::Path() const { return Parent() && !parent->name.empty() ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool on) {
  if (activeSelf == on) return;
  activeSelf = on;
  RefreshActivity();
}

// Activity is settled for the whole subtree before any component hears of it, and all affected
// components wake before the first is reconciled. The stable sort keeps tree order among
// components of equal order.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  const auto order = [](const Component* component) { return component->GetType().order; };
  if (!std::ranges::is_sorted(affected, {}, order)) std::ranges::stable_sort(affected, {}, order);
  for (Component* component : affected) component->WakeIfActive();
  for (Component* component : affected) component->Reconcile();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool shouldBeActive = isStage || (activeSelf && parent && parent->active);
  // Activity below depends on this object, so an unchanged one ends the descent. The stage goes on
  // regardless, to reach roots that have yet to become active.
  if (active == shouldBeActive && !isStage) return;
  active = shouldBeActive;
  if (active) ++activations;
  for (const auto& component : components) affected.push_back(component.get());
  for (Object* child : children) child->SpreadActivity(affected);
}

Object& Object::Root() { return Parent() ? parent->Root() : *this; }

bool Object::IsUnder(const Object& ancestor) const {
  return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

// Expects an object without a parent; one still listed elsewhere would end up with two owners.
void Object::Link(Object& newParent) {
  parent = &newParent;
  newParent.children.push_back(this);
  MarkMoved();
}

void Object::Unlink() {
  if (!parent) return;
  // Stacks give up their newest child first, so the search starts there.
  auto& siblings = std::exchange(parent, nullptr)->children;
  // The base of a reverse iterator lies one element further on, so next() is needed to erase the
  // one found.
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
  // Parent() is null both for a root and for an object linked nowhere; the second test lets the
  // latter through to be linked.
  if (newParent == Parent() && parent) return;
  if (newParent && (newParent == this || newParent->IsUnder(*this))) {
    throw InvalidOperation(Path() + " cannot be put under itself");
  }
  // A copy, since the setters below refresh the world pose in place.
  const Pose before = WorldPose();
  // What is taken out of a kept object stays kept.
  kept = !newParent && Root().kept;
  Unlink();
  Link(newParent ? *newParent : World::Instance().Stage());
  if (keepWorldPose) {
    SetPosition(before.position);
    SetRotation(before.rotation);
    // A world scale of 6 under a parent of scale 2 becomes 3; where the parent's is 0, the local
    // scale stays as it was.
    SetLocalScale(Divide(before.scale, parent->WorldScale(), local.scale));
  }
  RefreshActivity();
}

// The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
// Values out of range go to the nearer end.
void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::Find(std::string_view path) const {
  auto* at = const_cast<Object*>(this);
  if (path.starts_with('/')) {
    while (at->parent) at = at->parent;
  }
  while (at && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // Drops the step and its slash; the last step has no slash, hence the min.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      at = at->parent;
    } else if (step.starts_with('#')) {
      at = at->FindNearest(step.substr(1));
    } else if (!step.empty() && step != ".") {
      const auto child = std::ranges::find(at->children, step, &Object::name);
      at = child == at->children.end() ? nullptr : *child;
    }
  }
  return at;
}

// Searches breadth first from this object, itself included, then from each ancestor in turn.
// `searched` is the branch already covered by the previous round, which is skipped.
Object* Object::FindNearest(std::string_view wanted) const {
  const Object* searched = nullptr;
  for (auto* scope = const_cast<Object*>(this); scope; searched = scope, scope = scope->parent) {
    std::vector<Object*> queue{scope};
    for (std::size_t next = 0; next < queue.size(); ++next) {
      Object* candidate = queue[next];
      if (candidate == searched) continue;
      if (candidate->name == wanted) return candidate;
      queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
  }
  return nullptr;
}

Component& Object::Attach(const TypeInfo& type) {
  if (!type.create) throw InvalidOperation(type.name + " cannot be made");
  Component& component = *components.emplace_back(static_cast<Component*>(type.create()));
  // Set only after create() has returned, so a component's constructor cannot use its host. The
  // type is kept by address and must outlive the component.
  component.hostObject = this;
  component.typeInfo = &type;
  return component;
}

Component& Object::Add(const TypeInfo& type) {
  Component& component = Attach(type);
  component.WakeIfActive();
  component.Reconcile();
  return component;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw NullReference(Path() + " has no " + ShortTypeName(type));
}

void Object::NotifyTrigger(TriggerPhase phase, Collider& other) {
  const auto hook = phase == TriggerPhase::Enter  ? &Component::OnTriggerEnter
                    : phase == TriggerPhase::Stay ? &Component::OnTriggerStay
                                                  : &Component::OnTriggerExit;
  // A hook may add components, which can move the list: hence the index, and a count taken
  // beforehand that leaves newcomers out of this contact.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.Has(Component::kAwake)) Guarded([&] { (component.*hook)(other); });
  }
}

void Object::SetLocalPosition(Vec3 position) {
  // Writing the same value again marks nothing stale.
  if (std::exchange(local.position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(local.rotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(local.scale, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's turn, as it is the inverse of a unit quaternion; normalizing
  // stops rounding errors from piling up.
  SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

Vec3 Object::TransformPoint(Vec3 localPoint) const {
  const Pose& pose = WorldPose();
  return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
  const Pose& pose = WorldPose();
  // Undoes TransformPoint in reverse order: move, turn, scale. An axis of scale 0 gives 0.
  return Divide(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale, Vec3(0));
}

Mat4 Object::Matrix() const {
  const Pose& pose = WorldPose();
  Mat4 matrix = glm::mat4_cast(pose.rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
  matrix[3] = Vec4(pose.position, 1);
  return matrix;
}

void Object::RefreshPose() const {
  world = local;
  if (parent) {
    // Must come first: TransformPoint refreshes the parent's pose, which the next two lines read
    // directly. It also means that a fresh object has fresh ancestors, which MarkMoved relies on
    // when it stops early.
    world.position = parent->TransformPoint(local.position);
    world.rotation = parent->world.rotation * local.rotation;
    world.scale = parent->world.scale * local.scale;
  }
  poseStale = false;
  ++poseVersion;
}

std::uint64_t Object::WatchedMoves() { return State<MovesOfWatched>().count; }

void Object::MarkMoved() {
  // Everything below a stale object is stale already, and a watched one among them was counted as it went stale.
  if (std::exchange(poseStale, true)) return;
  if (watched) ++State<MovesOfWatched>().count;
  for (Object* child : children) child->MarkMoved();
}

}  // namespace engine
