#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Geometry.h"
#include "engine/assets/ModelPart.h"
#include "engine/core/Asset.h"

namespace engine {

// A model file. It is checked when it is loaded, but its triangles are built only when someone asks for them.
class ModelAsset final : public Asset {
 public:
  static constexpr std::string_view kFolder = "models";

  struct JointSpec {
    static void Describe(Fields<JointSpec>& fields);
    Vec3 at{0};
    std::string parent = "root";
  };

  static void Describe(Fields<ModelAsset>& fields);

  const Geometry& GetGeometry() const;
  // False while the file is still being read.
  bool IsComplete() const { return complete; }

  // These include what comes from the base model.
  const OrderedMap<std::string, Color>& Slots() const { return slots; }
  const OrderedMap<std::string, JointSpec>& Joints() const { return joints; }
  const std::vector<ModelPart>& Parts() const { return parts; }
  // The nearest model that this one is based on and that casts the shadow of every model based on it.
  const ModelAsset* ShadowBase() const;

 private:
  void OnLoaded() override;
  void InheritFromBase();
  void CheckNames(const std::vector<ModelPart>& group) const;

  Ref<ModelAsset> base;
  bool sharesShadow = false;
  OrderedMap<std::string, Color> slots;
  OrderedMap<std::string, JointSpec> joints;
  std::vector<ModelPart> parts;

  bool complete = false;
  mutable std::shared_ptr<const Geometry> geometry;
};

}  // namespace engine
