#pragma once

#include <string>
#include <vector>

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

// A hand that glides over its points and shows taps, double taps and holds there, over and over.
class TutorialModule_DynamicHand final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_DynamicHand>& fields);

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
  void OnWake() override;
  engine::Routine ActiveTheModuleEnum() override;
  engine::Routine StartLoop();
  engine::Routine Grow(float toward);
  engine::Routine Gesture(HandEventType gesture);
  engine::Vec3 PointAt(std::size_t index) const;
  engine::Object* Visual() const;
  void MoveTo(engine::Vec3 place);
  engine::Vec3 Place() const;
  void Show(const ui::Sprite& look);

  engine::Vec3 handScale{1};
  engine::Task loop;
  std::vector<bool> inWorld;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
