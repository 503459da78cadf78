#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class AnimationGraph;
struct Joint;
struct JointPose;
template <class T>
class Fields;

// Moves the jointed models on and below its object, as its parameters say. A frame only moves its clocks on; the joints
// are worked out when a model is drawn, so a model can be swapped at any time and unseen people cost next to nothing.
class Animator final : public Component {
 public:
  // Whether clips go on moving child objects while the camera cannot see this one.
  enum class CullingMode { Always, WhenVisible };

  // A parameter, by its name or by the hash of it. One that the graph does not have is ignored.
  struct Parameter {
    Parameter(int32_t id) : id(id) {}
    Parameter(const char* name) : id(Hash(name)) {}
    Parameter(std::string_view name) : id(Hash(name)) {}
    Parameter(const std::string& name) : id(Hash(name)) {}
    int32_t id;
  };

  static void Describe(Fields<Animator>& fields);
  // The empty name gives 0, which is no parameter.
  static int32_t Hash(std::string_view name);

  void SetGraph(std::string_view path);
  void SetCullingMode(CullingMode mode) { cullingMode = mode; }

  void SetFloat(Parameter parameter, float value) { Set(parameter, value, Kind::Number); }
  void SetInt(Parameter parameter, int value) { Set(parameter, static_cast<float>(value), Kind::Number); }
  // Bools and triggers are forgotten when the animator is disabled; numbers are kept.
  void SetBool(Parameter parameter, bool value) { Set(parameter, value, Kind::Bool); }
  // Stays set until a transition uses it.
  void SetTrigger(Parameter parameter) { Set(parameter, 1, Kind::Trigger); }
  float GetFloat(Parameter parameter) const;
  bool GetBool(Parameter parameter) const { return GetFloat(parameter) > 0; }

  // Starts that state from its beginning, in every layer that has it.
  void Play(const std::string& state);
  // Back to the first states. The parameters stay.
  void Rebind();
  const std::string& StateName(int layer = 0) const;

  // Writes each joint's matrix, which takes the model as built to the model as posed.
  void Pose(std::span<const Joint> joints, std::span<Mat4> matrices) const;

 private:
  enum class Kind : uint8_t { Number, Bool, Trigger };

  struct Value {
    float number = 0;
    Kind kind = Kind::Number;
  };

  struct Playback {
    int state = 0;
    float phase = 0;  // In plays of the clip.
  };

  struct LayerState {
    Playback current, previous;
    float fade = 1;
    float fadeSeconds = 0;
  };

  void Validate() const override;
  void OnEnable() override { BindOnce(); }
  void OnUpdate() override;
  void OnDisable() override;

  void BindOnce();
  void Set(Parameter parameter, float number, Kind kind);
  void FollowTransitions(int layer);
  void Advance(int layer, Playback& playback, float seconds) const;
  JointPose Sample(int layer, const Playback& playback, int32_t joint, const JointPose& below) const;
  void MoveObjects(int layer) const;

  Ref<AnimationGraph> graph;
  OrderedMap<std::string, float> parameters;

  CullingMode cullingMode = CullingMode::Always;
  std::vector<Value> values;
  std::vector<LayerState> layers;
};

}  // namespace engine
