#pragma once

#include <string>
#include <vector>

#include "engine/assets/Model.h"

namespace engine {

// Gives the Model beside it another look each time it is enabled, so that a pooled crowd never repeats.
class ModelVariety final : public Component {
 public:
  static void Describe(Fields<ModelVariety>& fields);

 private:
  void Validate() const override;
  void OnEnable() override;

  std::vector<Ref<ModelAsset>> models;
  OrderedMap<std::string, std::vector<Color>> colors;
};

}  // namespace engine
