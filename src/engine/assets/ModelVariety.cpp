/*
 * Each enabling draws one model and one colour per slot for the Model beside it, from a generator
 * seeded for that activation.
 */
#include "engine/assets/ModelVariety.h"

#include "engine/assets/ModelAsset.h"
#include "engine/core/Random.h"

namespace engine {

ENGINE_REGISTER(ModelVariety);

void ModelVariety::Describe(Fields<ModelVariety>& fields) { ENGINE_FIELDS(fields, models, colors); }

void ModelVariety::Validate() const { GetObject().Require<Model>(); }

void ModelVariety::OnEnable() {
  const Object& object = GetObject();
  Model& model = object.Require<Model>();
  // The id is shifted above the activation count, so another activation of the same object changes
  // the seed.
  Random random(static_cast<uint64_t>(object.Id()) << 32 | static_cast<uint32_t>(object.Activations()));
  if (!models.empty()) model.SetModel(random.Pick(models));
  for (const auto& [slot, choices] : colors) {
    if (!choices.empty()) model.SetColor(slot, random.Pick(choices));
  }
}

}  // namespace engine
