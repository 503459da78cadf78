/*
 * Varies the appearance of objects by random draws. One component shows a single set of objects
 * out of several when it starts; the other colours models when it wakes, from two lists drawn
 * separately. Empty lists leave things as they are.
 */
#include "game/gameplay/pickables/RandomLooks.h"

#include "engine/assets/Model.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace Tolvane {

void PickableRandomModel::ObjectSet::Describe(engine::Fields<ObjectSet>& fields) { ENGINE_FIELDS(fields, items); }

void PickableRandomModel::ObjectSet::SetActive(bool active) const {
  for (engine::Object* item : items) {
    // Entries may be unset; the rest of the set is still switched.
    if (item) item->SetActive(active);
  }
}

void PickableRandomModel::Describe(engine::Fields<PickableRandomModel>& fields) {
  ENGINE_FIELDS(fields, setsOfPickables);
}
ENGINE_REGISTER(PickableRandomModel);

void PickableRandomModel::OnStart() {
  // All sets go off before one comes on, so an object that belongs to several sets stays visible
  // if the drawn set has it.
  DeactivateAllSets();
  ActivateRandomSet();
}

void PickableRandomModel::DeactivateAllSets() const {
  for (const ObjectSet& set : setsOfPickables) set.SetActive(false);
}

void PickableRandomModel::ActivateRandomSet() const {
  if (!setsOfPickables.empty()) engine::Random::Instance().Pick(setsOfPickables).SetActive(true);
}

void PickableRandomOutlook::RenderAndMats::Describe(engine::Fields<RenderAndMats>& fields) {
  ENGINE_FIELDS(fields, meshRenderer, materials);
}

void PickableRandomOutlook::Config::Describe(engine::Fields<Config>& fields) {
  ENGINE_FIELDS(fields, RenderAndMatsList);
}

void PickableRandomOutlook::MatAndRenders::Describe(engine::Fields<MatAndRenders>& fields) {
  ENGINE_FIELDS(fields, material, meshRenderers);
}

void PickableRandomOutlook::Config2::Describe(engine::Fields<Config2>& fields) {
  ENGINE_FIELDS(fields, MatAndRendersList);
}

void PickableRandomOutlook::Describe(engine::Fields<PickableRandomOutlook>& fields) {
  ENGINE_FIELDS(fields, configs, config2s);
  fields.Operation<&PickableRandomOutlook::Test>("Test");
}
ENGINE_REGISTER(PickableRandomOutlook);

void PickableRandomOutlook::OnWake() {
  engine::Random& random = engine::Random::Instance();
  if (!configs.empty()) ApplyConfig(random.Range(0, static_cast<int>(configs.size())));
  // Applied second, so where both schemes colour the first slot of the same model, this one stays.
  if (!config2s.empty()) ApplyConfig2(random.Range(0, static_cast<int>(config2s.size())));
}

void PickableRandomOutlook::ApplyConfig(int index) const {
  for (const auto& [model, colors] : configs.at(index).RenderAndMatsList) {
    // The list of colours sets the count: two colours paint slots 0 and 1, and further slots keep
    // what they had.
    for (int slot = 0; slot < std::ssize(colors); ++slot) model->SetColor(slot, colors[slot]);
  }
}

void PickableRandomOutlook::ApplyConfig2(int index) const {
  for (const auto& [color, models] : config2s.at(index).MatAndRendersList) {
    for (const auto& model : models) model->SetColor(0, color);
  }
}

void PickableRandomOutlook::Test(int index) {
  // Both lookups use at(), so the index must exist in both lists; one past the end of configs
  // throws before config2s is applied.
  ApplyConfig(index);
  ApplyConfig2(index);
}

}  // namespace Tolvane
