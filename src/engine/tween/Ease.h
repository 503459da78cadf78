#pragma once

#include <boost/describe/enum.hpp>

namespace tween {

// After Linear, each family comes as In, Out, InOut.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                    OutBounce, InOutBounce)

// Makes a back ease swing a tenth of the way past its end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Exactly 0 at or below progress 0, and exactly 1 at or above 1. Only the back eases use the overshoot.
float Evaluate(Ease ease, float progress, float overshoot = kDefaultOvershoot);

}  // namespace tween

using tween::Ease;
