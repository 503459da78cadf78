#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class ModelAsset;
template <class T>
class Fields;

// Colours by the name of the slot that they fill.
using SlotColors = OrderedMap<std::string, Color>;

// Shows a model at its object, while it is enabled.
class Model final : public Component {
 public:
  static void Describe(Fields<Model>& fields);

  // Null when it shows nothing.
  const ModelAsset* GetModel() const { return model; }
  void SetModel(Ref<ModelAsset> newModel) { model = std::move(newModel); }
  // A path under content/models.
  void SetModel(std::string_view path);

  // Recolours a slot of this copy. A slot that the model lacks is ignored.
  void SetColor(const std::string& slot, Color color) { colors[slot] = color; }
  void SetColor(int slotIndex, Color color);
  const SlotColors& Colors() const { return colors; }

  // The box round the model as built, also while it is inactive.
  Bounds WorldBounds() const;

  // Multiplies every colour: grey dims the model, and an alpha below 1 fades it.
  Color tint = kWhite;
  // Covers every colour by its alpha: a flash, or a statue's stone.
  Color overlay = kClear;
  bool castShadows = true;
  // Shows through whatever stands in front of it: a guide on the floor that must be seen from wherever it is looked at.
  bool onTop = false;

 private:
  void Validate() const override;

  Ref<ModelAsset> model;
  SlotColors colors;
};

// Fills the slots that the scene's models leave open, so one set of furniture suits every scene.
class Theme final : public Component {
 public:
  static void Describe(Fields<Theme>& fields);

  SlotColors colors;
};

}  // namespace engine
