#pragma once

#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Color.h"

namespace tween {

// Values keyed by time, joined by straight lines and level beyond the first and last key. In content:
// [[0, 0], [0.7, 0.9], [1, 1]] for a curve, [[0, "red"], [1, "green"]] for a gradient.
template <class Value>
struct Keyed {
  struct Key {
    float time;
    Value value;
  };

  Value Evaluate(float time) const {
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key& before = keys[i - 1];
      const Key& after = keys[i];
      if (time >= after.time) continue;
      return engine::Lerp(before.value, after.value, engine::InverseLerp(before.time, after.time, time));
    }
    return keys.back().value;
  }

  // Never empty, and in order of time.
  std::vector<Key> keys{{0, Value{}}, {1, Value{1}}};
};

// Unless authored, a curve rises from 0 to 1 and a gradient is white.
using Curve = Keyed<float>;
using Gradient = Keyed<engine::Color>;

}  // namespace tween

template <class Value>
struct engine::Codec<tween::Keyed<Value>> {
  static void Read(const Reader& from, tween::Keyed<Value>& keyed) {
    if (from.ListSize() == 0) from.Expected("at least one key");
    keyed.keys.clear();
    for (size_t i = 0; i < from.ListSize(); ++i) {
      const Reader key = from.Item(i);
      if (key.ListSize() != 2) key.Expected("a time and a value");
      const float time = key.Item(0).As<float>();
      if (i > 0 && time < keyed.keys.back().time) key.Expected("keys in order of time");
      keyed.keys.push_back({time, key.Item(1).As<Value>()});
    }
  }
};
