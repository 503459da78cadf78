#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/tutorial/TutorialModule.h"
#include "game/tutorial/TutorialModule_DynamicHand.h"

namespace ui {
class Image;
}

namespace Quenby::TUTORIAL_SYSTEM {

// The tutorial's gliding hand on its own, to try by hand: it goes to the points as placed, without tutorial ids or
// projection, and starts over each time it is switched on.
class TestDynamicHand final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestDynamicHand>& fields);

  TransformSpaceType TransformSpace = TransformSpaceType::UI;
  std::vector<HandPointStruct> Points;
  float speed = 1;
  float waitingTime = 0.5f;
  float waitTimeForReplay = 1;
  ui::Sprite normalHand;
  ui::Sprite clickHand;
  engine::Ref<ui::Image> handImage;
  engine::Ref<engine::Object> hand;

 private:
  void OnEnable() override;
  engine::Routine Loop();
  engine::Routine Grow(engine::Vec3 full, float toward);
  engine::Routine Gesture(HandEventType gesture);
  engine::Vec3 PointAt(std::size_t index) const;
  engine::Object* Visual() const;
  void MoveTo(engine::Vec3 place);
  engine::Vec3 Place() const;
  void Show(const ui::Sprite& look);

  engine::Task loop;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
