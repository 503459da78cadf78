#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace engine {

struct JointPose {
  Vec3 move{0};
  Vec3 turn{0};
  Vec3 scale{1};

  static JointPose Mix(const JointPose& from, const JointPose& to, float t);
};

// A smooth curve through evenly spaced keys. `phase` counts plays: a loop wraps, anything else holds its last key.
Vec3 SampleKeys(std::span<const Vec3> keys, float phase, bool loop);

struct Track {
  static void Describe(Fields<Track>& fields);

  // Replaces the channels that have keys.
  JointPose Over(JointPose pose, float phase, bool loop) const;

  std::vector<Vec3> move, turn, scale;
};

struct Clip {
  static void Describe(Fields<Clip>& fields);
  void OnLoaded();

  // The pose of the joint with that hashed name; `below` where the clip leaves it alone.
  JointPose Over(const JointPose& below, int32_t joint, float phase) const;

  float seconds = 1;
  bool loop = true;
  OrderedMap<std::string, Track> joints;
  OrderedMap<std::string, Track> objects;
  std::vector<int32_t> jointNames;
};

}  // namespace engine
