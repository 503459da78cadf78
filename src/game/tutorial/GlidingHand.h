#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/tutorial/TutorialModule.h"

namespace ui {
class Image;
}

namespace Quenby::TUTORIAL_SYSTEM {

enum class HandEventType { Normal = 0, Holding = 1, Click = 2, DoubleClick = 3 };
BOOST_DESCRIBE_ENUM(HandEventType, Normal, Holding, Click, DoubleClick)

// One place the hand goes to, and what it does there.
struct HandPointStruct {
  static void Describe(engine::Fields<HandPointStruct>& fields);

  bool IsDynamicTargetUI = false;
  std::string dynamicTargetID;
  engine::Ref<engine::Object> Point;
  engine::Vec3 Offset{0};
  HandEventType handEventType = HandEventType::Normal;
};

// A hand that glides over its points and shows there what a finger does: a tap, a double tap or a hold, over and over.
// The component that moves it says where its points stand.
class GlidingHand {
 public:
  static void Describe(engine::Fields<GlidingHand>& fields);

  TransformSpaceType TransformSpace = TransformSpaceType::UI;
  std::vector<HandPointStruct> Points;
  float speed = 1;
  float waitingTime = 0.5f;
  float waitTimeForReplay = 1;
  ui::Sprite normalHand;
  ui::Sprite clickHand;
  engine::Ref<ui::Image> handImage;
  engine::Ref<engine::Object> hand;

 protected:
  virtual ~GlidingHand() = default;

  // Where a point stands now, in the space that the hand moves in.
  virtual engine::Vec3 PointAt(std::size_t index) const = 0;
  // The picture that grows, shrinks and is put away between rounds.
  engine::Object* Visual() const;
  // Grows in at the first point to `full`, then goes round the points for as long as it runs. `self` is what moves.
  engine::Routine Glide(engine::Object& self, engine::Vec3 full);

 private:
  engine::Routine Grow(engine::Vec3 full, float toward);
  engine::Routine Gesture(HandEventType gesture);
  engine::Vec3 Place(const engine::Object& self) const;
  void MoveTo(engine::Object& self, engine::Vec3 place) const;
  void Show(const ui::Sprite& look) const;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
