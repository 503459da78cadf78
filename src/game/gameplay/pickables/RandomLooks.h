#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class Model;
}

namespace Tolvane {

// Shows one of several sets of objects, drawn when it starts.
class PickableRandomModel final : public engine::Component {
 public:
  struct ObjectSet {
    static void Describe(engine::Fields<ObjectSet>& fields);
    void SetActive(bool active) const;

    std::vector<engine::Ref<engine::Object>> items;
  };

  static void Describe(engine::Fields<PickableRandomModel>& fields);

  void DeactivateAllSets() const;
  void ActivateRandomSet() const;

 private:
  void OnStart() override;

  std::vector<ObjectSet> setsOfPickables;
};

// Paints its models from two lists of colour schemes, with a draw of its own for each list.
class PickableRandomOutlook final : public engine::Component {
 public:
  // A colour for every slot of one model.
  struct RenderAndMats {
    static void Describe(engine::Fields<RenderAndMats>& fields);
    engine::Ref<engine::Model> meshRenderer;
    std::vector<engine::Color> materials;
  };
  struct Config {
    static void Describe(engine::Fields<Config>& fields);
    std::vector<RenderAndMats> RenderAndMatsList;
  };

  // One colour for the first slot of several models.
  struct MatAndRenders {
    static void Describe(engine::Fields<MatAndRenders>& fields);
    engine::Color material;
    std::vector<engine::Ref<engine::Model>> meshRenderers;
  };
  struct Config2 {
    static void Describe(engine::Fields<Config2>& fields);
    std::vector<MatAndRenders> MatAndRendersList;
  };

  static void Describe(engine::Fields<PickableRandomOutlook>& fields);

  void ApplyConfig(int index) const;
  void ApplyConfig2(int index) const;
  // For developers: that index of both lists.
  void Test(int index);

 private:
  void OnWake() override;

  std::vector<Config> configs;
  std::vector<Config2> config2s;
};

}  // namespace Tolvane
