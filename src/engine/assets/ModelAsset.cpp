/*
 * Completes and checks a model once its file is read, and builds its geometry on the first
 * request. Loading merges in the base, then checks limits, joint order and names, and marks the
 * model complete last. Models based on this one and parts that include it test that mark, which is
 * how a circle of files is refused.
 */
#include "engine/assets/ModelAsset.h"

#include <fmt/core.h>

#include "engine/assets/GeometryBuilder.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr size_t kMostJoints = 64;

template <class Map>
void LayOver(const Map& inherited, Map& own) {
  // Starting from the inherited entries keeps them in front, so the base's joints have the same
  // indices in both models. An own entry of the same name replaces the value.
  Map merged = inherited;
  for (const auto& [name, value] : own) merged[name] = value;
  own = std::move(merged);
}

}  // namespace

void ModelAsset::JointSpec::Describe(Fields<JointSpec>& fields) { ENGINE_FIELDS(fields, at, parent); }
void ModelAsset::Describe(Fields<ModelAsset>& fields) {
  ENGINE_FIELDS(fields, base, sharesShadow, slots, joints, parts);
}

const Geometry& ModelAsset::GetGeometry() const {
  // Kept from then on, so the returned reference stays good as long as the asset does.
  if (!geometry) geometry = BuildGeometry(*this);
  return *geometry;
}

const ModelAsset* ModelAsset::ShadowBase() const {
  // Starts at the base: a model's own `sharesShadow` matters only to the models built on it.
  for (const ModelAsset* model = base.Get(); model; model = model->base.Get()) {
    if (model->sharesShadow) return model;
  }
  return nullptr;
}

void ModelAsset::OnLoaded() {
  if (base) InheritFromBase();
  // Checked after the merge, so inherited slots and joints count too.
  if (slots.size() > kMaxColorSlots || joints.size() > kMostJoints) {
    throw ArgumentError(fmt::format("expected at most {} slots and {} joints", kMaxColorSlots, kMostJoints));
  }
  for (auto joint = joints.begin(); joint != joints.end(); ++joint) {
    const std::string& parent = joint->second.parent;
    // An unknown parent gives `end()`, so this one comparison catches a parent that is missing,
    // comes later or is the joint itself.
    if (parent != "root" && joints.find(parent) >= joint) {
      throw ArgumentError(fmt::format("joint \"{}\": expected its parent \"{}\" before it", joint->first, parent));
    }
  }
  CheckNames(parts);
  complete = true;
}

void ModelAsset::InheritFromBase() {
  if (!base->complete) throw ArgumentError("expected a base that is not based on this model");
  LayOver(base->slots, slots);
  LayOver(base->joints, joints);
  parts.insert(parts.begin(), base->parts.begin(), base->parts.end());
}

void ModelAsset::CheckNames(const std::vector<ModelPart>& group) const {
  const auto require = [](bool known, std::string_view kind, const std::string& name) {
    if (!known) throw ArgumentError(fmt::format("there is no {} \"{}\"", kind, name));
  };
  const auto checkPaint = [&](const Paint& paint) {
    require(paint.slot.empty() || slots.contains(paint.slot), "slot", paint.slot);
  };
  for (const ModelPart& part : group) {
    require(part.joint.empty() || part.joint == "root" || joints.contains(part.joint), "joint", part.joint);
    std::ranges::for_each(part.color, checkPaint);
    for (const auto& [slot, paint] : part.colors) {
      // The key names a slot of the included model, whereas its paint may name only a slot of this
      // one.
      require(part.model && part.model->slots.contains(slot), "included slot", slot);
      checkPaint(paint);
    }
    CheckNames(part.parts);
  }
}

}  // namespace engine
