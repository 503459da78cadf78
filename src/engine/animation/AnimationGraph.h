#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Asset.h"

namespace engine {

// An animation file: clips, and layers of states that parameters steer between.
class AnimationGraph final : public Asset {
 public:
  static constexpr std::string_view kFolder = "animations";
  static constexpr int kNone = -1;

  struct State {
    static void Describe(Fields<State>& fields);

    std::string clip, blend, speed;
    std::vector<std::string> clips;

    std::vector<const Clip*> motions;
    int blendParameter = kNone;
    int speedParameter = kNone;
  };

  struct Transition {
    static void Describe(Fields<Transition>& fields);

    std::vector<std::string> from;
    std::string to, when, unless;
    std::optional<float> atLeast;
    bool after = false;
    float fade = 0.15f;

    uint64_t sources = ~0ull;  // A bit for each state that it may leave.
    int target = 0;
    int whenParameter = kNone;
    int unlessParameter = kNone;
  };

  struct Layer {
    static void Describe(Fields<Layer>& fields);
    // kNone when there is no such state.
    int IndexOf(const std::string& state) const;
    const State& At(int index) const { return states.begin()[index].second; }

    OrderedMap<std::string, State> states;
    std::string start;
    std::vector<Transition> transitions;
  };

  static void Describe(Fields<AnimationGraph>& fields);

  const std::vector<Layer>& Layers() const { return layers; }
  // kNone when nothing in the graph names it.
  int ParameterIndex(int32_t hashedName) const;
  const OrderedMap<std::string, float>& Parameters() const { return parameters; }

 private:
  void OnLoaded() override;
  void Link(State& state);
  void Link(Transition& transition, const Layer& layer);
  int Declare(const std::string& parameter);

  OrderedMap<std::string, float> parameters;
  OrderedMap<std::string, Clip> clips;
  std::vector<Layer> layers;
  std::vector<int32_t> parameterNames;
};

}  // namespace engine
