#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

enum class TriggerPhase { Enter, Stay, Exit };

// A named thing in the world: a pose, components and children. An object owns its children and its components, and a
// plain pointer or reference to any of them is good until the end of the frame.
class Object final : public Tracked {
 public:
  // An empty, active object; with no parent it is a root of the current scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  ~Object() override;

  // A copy with the same local pose, declared fields and children. References within the original point into the copy.
  // It wakes before the call returns.
  Object& Clone(Object* parent = nullptr) const;
  Object& Clone(Vec3 position, Quat rotation, Object* parent = nullptr) const;
  // Takes effect at the end of the frame.
  void Destroy();
  // Makes this a root object that scene loads leave alone.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  const std::string& Tag() const { return tag; }
  // The bit of a camera's culling mask that shows it, from 0 to 31. An object that sets none has its parent's.
  int Layer() const { return layer != 0 || !parent ? layer : parent->Layer(); }
  void SetLayer(int newLayer) { layer = newLayer; }
  // Unique within a run, and rising with the order of creation.
  int Id() const { return id; }
  // The names from the root down, joined by "/".
  std::string Path() const;

  // Activity

  bool ActiveSelf() const { return activeSelf; }
  // Itself and all its ancestors.
  bool IsActive() const { return active; }
  // Components wake, enable and disable before the call returns.
  void SetActive(bool on);
  // How often it has become active.
  int Activations() const { return activations; }

  // The tree

  Object* Parent() const { return parent && !parent->isStage ? parent : nullptr; }
  Object& Root();
  // Copy the list before re-parenting or adding children while walking it.
  const std::vector<Object*>& Children() const { return children; }
  bool IsUnder(const Object& ancestor) const;
  void SetParent(Object* newParent, bool keepWorldPose = true);
  void SetSiblingIndex(int index);

  // Follows a path, inactive objects included; null when it leads nowhere. "A/B" goes down, ".." up, "." stays and a
  // leading "/" starts at the scene. "#Name" is the nearest object of that name: below this one, else below its parent,
  // and so on outwards.
  Object* Find(std::string_view path) const;

  // Components. T may be a base class or an interface.

  // Needs Fields.h. The component wakes before the call returns when the object is active.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  // On this object or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  // On this object or below it, in tree order.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* own = Get<T>()) return own;
    for (const Object* child : children) {
      if (inactive == Inactive::Skip && !child->activeSelf) continue;
      if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    Walk(inactive, [&](const Object& object) {
      for (const auto& component : object.components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  // Visits this object and those below it, parents first. The visitor must leave the tree as it is.
  template <class Visit>
  void Walk(Inactive inactive, Visit&& visit) const {
    visit(const_cast<Object&>(*this));
    for (const Object* child : children) {
      if (inactive == Inactive::Include || child->activeSelf) child->Walk(inactive, visit);
    }
  }

  // For physics: tells this object's components of a contact.
  void NotifyTrigger(TriggerPhase phase, Collider& other);

  // Pose. Scales multiply down the tree axis by axis, without shear; a scale of 0 is safe everywhere.

  const Vec3& LocalPosition() const { return local.position; }
  const Quat& LocalRotation() const { return local.rotation; }
  const Vec3& LocalScale() const { return local.scale; }
  Vec3 LocalEuler() const { return ToEuler(local.rotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 WorldScale() const { return WorldPose().scale; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 TransformPoint(Vec3 localPoint) const;
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;
  Mat4 Matrix() const;
  // Changes whenever the world pose may have, so that others can keep what they derive from it.
  std::uint32_t PoseVersion() const { return WorldPose(), poseVersion; }
  // Counts every later move of this object, and of anything above it, in WatchedMoves(), so that whoever keeps what
  // a few objects among many make up can tell at a glance that none of them has moved.
  void WatchMoves() { watched = true; }
  // Rises whenever a watched object moves after its pose was last read.
  static std::uint64_t WatchedMoves();

 private:
  friend class Blueprint;
  friend class World;

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
  };

  explicit Object(std::string name);

  const Pose& WorldPose() const {
    if (poseStale) RefreshPose();
    return world;
  }
  void RefreshPose() const;
  void MarkMoved();

  // Changes to the tree that tell no component.
  void Link(Object& newParent);
  void Unlink();
  Component& Attach(const TypeInfo& type);
  Object& CopyUnder(Object* newParent) const;

  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  Object* FindNearest(std::string_view wanted) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string name;
  std::string tag;
  int id;
  int layer = 0;
  int activations = 0;
  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;

  Pose local;
  mutable Pose world;
  mutable std::uint32_t poseVersion = 0;
  mutable bool poseStale = true;
  bool watched = false;

  bool activeSelf = true;
  bool active = false;
  bool kept = false;
  // The unseen parent of all root objects.
  bool isStage = false;
};

}  // namespace engine
