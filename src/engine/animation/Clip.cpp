/*
 * Samples the keys of a clip and lays what it has over a given pose, so parts without keys keep
 * what they had.
 */
#include "engine/animation/Clip.h"

#include "engine/assets/Geometry.h"

namespace engine {

// Angles mix number by number, not the shorter way round: halfway from 350 to 10 is 180.
JointPose JointPose::Mix(const JointPose& from, const JointPose& to, float t) {
  return {Lerp(from.move, to.move, t), Lerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t)};
}

// A Catmull-Rom curve through evenly spaced keys, of which there must be at least one. A loop also
// has a stretch from the last key back to the first: with 4 keys, phase 0.9 gives place 3.6,
// between keys 3 and 0. Otherwise phase 0.5 gives 1.5, between keys 1 and 2.
Vec3 SampleKeys(std::span<const Vec3> keys, float phase, bool loop) {
  const int count = static_cast<int>(keys.size());
  const float place = loop ? Repeat(phase, 1) * count : Clamp01(phase) * (count - 1);
  const int index = FloorToInt(place);
  const auto key = [&](int i) { return keys[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const Vec3 a = key(index - 1), b = key(index), c = key(index + 1), d = key(index + 2);
  const float t = place - index;
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

void Track::Describe(Fields<Track>& fields) { ENGINE_FIELDS(fields, move, turn, scale); }

JointPose Track::Over(JointPose pose, float phase, bool loop) const {
  if (!move.empty()) pose.move = SampleKeys(move, phase, loop);
  if (!turn.empty()) pose.turn = SampleKeys(turn, phase, loop);
  if (!scale.empty()) pose.scale = SampleKeys(scale, phase, loop);
  return pose;
}

void Clip::Describe(Fields<Clip>& fields) { ENGINE_FIELDS(fields, seconds, loop, joints, objects); }

void Clip::OnLoaded() {
  // Written this way, it refuses NaN too. Animator::Advance divides by this number.
  if (!(seconds > 0)) throw ArgumentError("expected seconds above 0");
  for (const auto& [name, track] : joints) jointNames.push_back(HashName(name));
}

JointPose Clip::Over(const JointPose& below, int32_t joint, float phase) const {
  const auto found = std::ranges::find(jointNames, joint);
  if (found == jointNames.end()) return below;
  // `jointNames` keeps the order of `joints`, so a position in one fits the other.
  return joints.begin()[found - jointNames.begin()].second.Over(below, phase, loop);
}

}  // namespace engine
