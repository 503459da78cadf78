/*
 * Plays an AnimationGraph for one object. BindOnce sets up `values` and `layers` in the order of
 * the graph's parameters and layers, so an index from the graph fits them too. Each update follows
 * at most one transition per layer, moves that layer's clocks on and then moves objects. Pose
 * stands apart: it only reads the clocks and values, and works through the layers for each joint.
 * Setting a parameter binds first if needed, so it may come before OnEnable.
 */
#include "engine/animation/Animator.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/animation/AnimationGraph.h"
#include "engine/assets/Geometry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Content.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kNone = AnimationGraph::kNone;

// The two clips that a state stands between, and how far it is towards the second.
struct ClipPair {
  const Clip& from;
  const Clip& to;
  float weight;
};

// Needs at least one clip. With three clips, position 1.25 gives clips 1 and 2 at weight 0.25.
// Positions past the end pair the last clip with itself, and those below 0 give the first alone.
ClipPair BlendAt(const AnimationGraph::State& state, float position) {
  const int last = static_cast<int>(state.motions.size()) - 1;
  const int index = std::clamp(FloorToInt(position), 0, last);
  return {*state.motions[index], *state.motions[std::min(index + 1, last)], Clamp01(position - index)};
}

// Leaves a margin of half a screen on each side: x and y may run from -0.5 to 1.5. Without a
// camera, nothing counts as near.
bool IsNearTheScreen(const Object& object) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 place = camera->WorldToViewport(object.Position());
  return place.z > 0 && std::abs(place.x - 0.5f) < 1 && std::abs(place.y - 0.5f) < 1;
}

}  // namespace

ENGINE_REGISTER(Animator);

void Animator::Describe(Fields<Animator>& fields) {
  ENGINE_FIELDS(fields, graph, parameters);
  fields.Operation<&Animator::Play>("Play");
}

int32_t Animator::Hash(std::string_view name) { return HashName(name); }

void Animator::SetGraph(std::string_view path) {
  graph = Content::Load<AnimationGraph>(path);
  layers.clear();
  BindOnce();
}

void Animator::Validate() const {
  if (!graph) throw ArgumentError("expected a graph");
  for (const auto& [name, value] : parameters) {
    if (!graph->Parameters().contains(name)) throw ArgumentError(graph->Name() + " has no parameter \"" + name + "\"");
  }
}

void Animator::BindOnce() {
  // Having layers is the mark of being bound, so SetGraph and Rebind clear them to start afresh.
  if (!graph || !layers.empty()) return;
  values.clear();
  for (const auto& [name, first] : graph->Parameters()) {
    values.push_back({parameters.contains(name) ? parameters.at(name) : first});
  }
  for (const AnimationGraph::Layer& layer : graph->Layers()) {
    const int start = layer.IndexOf(layer.start);
    const std::vector<const Clip*>& motions = layer.At(start).motions;
    // Loops start out of step with their neighbours', or a crowd would breathe as one.
    const bool loops = !motions.empty() && motions[0]->loop;
    layers.emplace_back().current = {start, loops ? static_cast<float>(GetObject().Id() % 17) / 17 : 0};
  }
}

void Animator::Rebind() {
  // BindOnce refills `values` with the first ones, so the current ones are put back afterwards.
  std::vector<Value> kept = values;
  layers.clear();
  BindOnce();
  if (!kept.empty()) values = std::move(kept);
}

void Animator::OnDisable() {
  for (Value& value : values) {
    if (value.kind != Kind::Number) value.number = 0;
  }
  Rebind();
}

void Animator::Set(Parameter parameter, float number, Kind kind) {
  BindOnce();
  if (const int index = graph ? graph->ParameterIndex(parameter.id) : kNone; index != kNone)
    values[index] = {number, kind};
}

float Animator::GetFloat(Parameter parameter) const {
  const int index = values.empty() ? kNone : graph->ParameterIndex(parameter.id);
  return index == kNone ? 0 : values[index].number;
}

void Animator::Play(const std::string& state) {
  BindOnce();
  bool found = false;
  for (size_t i = 0; i < layers.size(); ++i) {
    if (const int index = graph->Layers()[i].IndexOf(state); index != kNone) {
      // The default fade of 1 makes this a cut, with no blending from the old state.
      layers[i] = {.current = {index, 0}, .previous = {}};
      found = true;
    }
  }
  if (!found) throw ArgumentError(ToString() + " has no state \"" + state + "\"");
}

const std::string& Animator::StateName(int layer) const {
  const AnimationGraph::Layer& spec = graph->Layers().at(layer);
  return layers.empty() ? spec.start : spec.states.begin()[layers[layer].current.state].first;
}

void Animator::OnUpdate() {
  const float seconds = Time::Delta();
  for (int i = 0; i < std::ssize(layers); ++i) {
    // Transitions come first, so they judge the phase as the last frame left it, and a new state
    // gets this frame's time at once.
    FollowTransitions(i);
    LayerState& layer = layers[i];
    Advance(i, layer.current, seconds);
    if (layer.fade < 1) {
      Advance(i, layer.previous, seconds);
      // A fade of 0.15 seconds grows by 0.1 in a frame of 0.015. fadeSeconds is above 0 here,
      // because a transition without a fade starts at 1.
      layer.fade = std::min(layer.fade + seconds / layer.fadeSeconds, 1.f);
    }
    MoveObjects(i);
  }
}

// Takes the first transition in file order that fits. A threshold in `atLeast` applies to both
// `when` and `unless`.
void Animator::FollowTransitions(int index) {
  LayerState& layer = layers[index];
  for (const AnimationGraph::Transition& transition : graph->Layers()[index].transitions) {
    const auto isOn = [&](int parameter) {
      return transition.atLeast ? values[parameter].number >= *transition.atLeast : values[parameter].number > 0;
    };
    const int when = transition.whenParameter, unless = transition.unlessParameter;
    if (!(transition.sources >> layer.current.state & 1) || (transition.after && layer.current.phase < 1)) continue;
    if ((when != kNone && !isOn(when)) || (unless != kNone && isOn(unless))) continue;

    // Layers share the values, so a trigger used here is gone for the later ones. It is used up
    // even when the target is already playing, which is not restarted.
    if (when != kNone && values[when].kind == Kind::Trigger) values[when].number = 0;
    if (transition.target != layer.current.state) {
      layer = {{transition.target, 0}, layer.current, transition.fade > 0 ? 0.f : 1.f, transition.fade};
    }
    return;
  }
}

void Animator::Advance(int layer, Playback& playback, float seconds) const {
  const AnimationGraph::State& state = graph->Layers()[layer].At(playback.state);
  if (state.motions.empty()) return;
  const ClipPair blend = BlendAt(state, state.blendParameter == kNone ? 0 : values[state.blendParameter].number);
  const float speed = state.speedParameter == kNone ? 1 : values[state.speedParameter].number;
  // Mixes rates, not lengths: clips of 1 and 0.5 seconds at weight 0.5 run at 1.5 plays a second.
  // Both share one phase and so stay in step.
  playback.phase += seconds * speed * Lerp(1 / blend.from.seconds, 1 / blend.to.seconds, blend.weight);
  // Kept small for precision, and at 1 or more once played through.
  if (playback.phase >= 2) playback.phase = 1 + Repeat(playback.phase, 1);
}

JointPose Animator::Sample(int layer, const Playback& playback, int32_t joint, const JointPose& below) const {
  const AnimationGraph::State& state = graph->Layers()[layer].At(playback.state);
  if (state.motions.empty()) return below;
  const ClipPair blend = BlendAt(state, state.blendParameter == kNone ? 0 : values[state.blendParameter].number);
  const JointPose from = blend.from.Over(below, joint, playback.phase);
  return blend.weight > 0 ? JointPose::Mix(from, blend.to.Over(below, joint, playback.phase), blend.weight) : from;
}

void Animator::MoveObjects(int layer) const {
  const Playback& playback = layers[layer].current;
  const AnimationGraph::State& state = graph->Layers()[layer].At(playback.state);
  if (state.motions.empty() || state.motions[0]->objects.empty()) return;
  if (cullingMode == CullingMode::WhenVisible && !IsNearTheScreen(GetObject())) return;

  // Objects follow only the first clip of the current state, with neither blend nor fade.
  const Clip& clip = *state.motions[0];
  for (const auto& [path, track] : clip.objects) {
    Object* object = path.empty() ? &GetObject() : GetObject().Find(path);
    if (!object) continue;
    const JointPose pose = track.Over({}, playback.phase, clip.loop);
    if (!track.move.empty()) object->SetLocalPosition(pose.move);
    if (!track.turn.empty()) object->SetLocalEuler(pose.turn);
    if (!track.scale.empty()) object->SetLocalScale(pose.scale);
  }
}

// Parents must come before their children, as their matrices are read here, and `matrices` needs
// room for all joints. Each layer's pose is what the next one lies over; during a fade, both
// states are sampled over the same pose.
void Animator::Pose(std::span<const Joint> joints, std::span<Mat4> matrices) const {
  for (size_t j = 0; j < joints.size(); ++j) {
    const Joint& joint = joints[j];
    JointPose pose;
    for (int i = 0; i < std::ssize(layers); ++i) {
      const LayerState& layer = layers[i];
      const JointPose current = Sample(i, layer.current, joint.name, pose);
      pose = layer.fade < 1 ? JointPose::Mix(Sample(i, layer.previous, joint.name, pose), current,
                                             glm::smoothstep(0.f, 1.f, layer.fade))
                            : current;
    }
    // Turns and scales about the pivot: that point goes to pivot + pose.move, and the parent's
    // matrix then carries it along.
    const Mat4 hinge = glm::translate(joint.parent < 0 ? Mat4(1) : matrices[joint.parent], joint.pivot + pose.move);
    matrices[j] = glm::translate(glm::scale(hinge * glm::mat4_cast(FromEuler(pose.turn)), pose.scale), -joint.pivot);
  }
}

}  // namespace engine
