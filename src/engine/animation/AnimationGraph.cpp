/*
 * Resolves a loaded animation file into pointers and indexes, so that animators can follow states
 * and transitions without looking names up. OnLoaded checks each layer, links its states and
 * transitions, and hashes the parameter names last. A name that leads to no state or clip throws,
 * while an unknown parameter is added instead.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/assets/Geometry.h"

namespace engine {
namespace {

// Transition::sources holds one bit for each state, in 64 bits.
constexpr size_t kMostStates = 64;

int RequireState(const AnimationGraph::Layer& layer, const std::string& name) {
  const int index = layer.IndexOf(name);
  if (index == AnimationGraph::kNone) throw ArgumentError("there is no state \"" + name + "\"");
  return index;
}

}  // namespace

void AnimationGraph::State::Describe(Fields<State>& fields) { ENGINE_FIELDS(fields, clip, blend, clips, speed); }

void AnimationGraph::Transition::Describe(Fields<Transition>& fields) {
  ENGINE_FIELDS(fields, from, to, unless, atLeast, after, fade);
  fields.Add<&Transition::when>("if");
}

void AnimationGraph::Layer::Describe(Fields<Layer>& fields) { ENGINE_FIELDS(fields, states, start, transitions); }
void AnimationGraph::Describe(Fields<AnimationGraph>& fields) { ENGINE_FIELDS(fields, parameters, clips, layers); }

int AnimationGraph::Layer::IndexOf(const std::string& state) const {
  const auto found = states.find(state);
  return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

int AnimationGraph::ParameterIndex(int32_t hashedName) const {
  const auto found = std::ranges::find(parameterNames, hashedName);
  return found == parameterNames.end() ? kNone : static_cast<int>(found - parameterNames.begin());
}

void AnimationGraph::OnLoaded() {
  for (Layer& layer : layers) {
    if (layer.states.size() > kMostStates) throw ArgumentError("expected at most 64 states in a layer");
    RequireState(layer, layer.start);
    for (auto& [name, state] : layer.states) Link(state);
    for (Transition& transition : layer.transitions) Link(transition, layer);
  }
  // Comes last because Link may still add parameters, and an index into this list must also fit
  // the map.
  for (const auto& [name, value] : parameters) parameterNames.push_back(HashName(name));
}

void AnimationGraph::Link(State& state) {
  // A single clip replaces the list. With neither, `motions` stays empty, and the animator then
  // leaves the pose as it was.
  if (!state.clip.empty()) state.clips = {state.clip};
  for (const std::string& name : state.clips) {
    if (!clips.contains(name)) throw ArgumentError("there is no clip \"" + name + "\"");
    // Points into `clips`, which must not change after this.
    state.motions.push_back(&clips.at(name));
  }
  state.blendParameter = Declare(state.blend);
  state.speedParameter = Declare(state.speed);
}

void AnimationGraph::Link(Transition& transition, const Layer& layer) {
  // Without `from`, every bit stays set and any state may be left. Leaving from states 0 and 2
  // gives 1 + 4 = 5.
  if (!transition.from.empty()) transition.sources = 0;
  for (const std::string& name : transition.from) transition.sources |= 1ull << RequireState(layer, name);
  transition.target = RequireState(layer, transition.to);
  transition.whenParameter = Declare(transition.when);
  transition.unlessParameter = Declare(transition.unless);
}

int AnimationGraph::Declare(const std::string& parameter) {
  if (parameter.empty()) return kNone;
  // A parameter that is only mentioned starts at 0.
  if (!parameters.contains(parameter)) parameters[parameter] = 0;
  return static_cast<int>(parameters.find(parameter) - parameters.begin());
}

}  // namespace engine
