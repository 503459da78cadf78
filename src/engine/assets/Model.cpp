/*
 * Connects the model and theme components to the content system, and answers questions about slots
 * and bounds through the model asset.
 */
#include "engine/assets/Model.h"

#include "engine/assets/ModelAsset.h"
#include "engine/core/Content.h"

namespace engine {

ENGINE_REGISTER(Model);
ENGINE_REGISTER(Theme);

void Model::Describe(Fields<Model>& fields) { ENGINE_FIELDS(fields, model, colors, tint, overlay, castShadows, onTop); }

void Model::SetModel(std::string_view path) { model = Content::Load<ModelAsset>(path); }

void Model::SetColor(int slotIndex, Color color) {
  // Without a model, or with a number outside its slots, nothing changes.
  if (!model || slotIndex < 0 || slotIndex >= std::ssize(model->Slots())) return;
  SetColor(model->Slots().begin()[slotIndex].first, color);
}

Bounds Model::WorldBounds() const {
  // The first call may have to build the geometry.
  return model ? model->GetGeometry().bounds.Transformed(GetObject().Matrix()) : Bounds();
}

void Model::Validate() const {
  for (const auto& [slot, color] : colors) {
    // Without a model any slot name passes, since there is nothing to check it against.
    if (model && !model->Slots().contains(slot)) throw ArgumentError(model->Name() + " has no slot \"" + slot + "\"");
  }
}

void Theme::Describe(Fields<Theme>& fields) { ENGINE_FIELDS(fields, colors); }

}  // namespace engine
