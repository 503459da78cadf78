#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ParticleEmitter;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// A store's landmark on the map, and the label over it.
class ChoseSceneBase final : public engine::Component {
 public:
  static constexpr char kTappableLayer[] = "ClickObject";

  static void Describe(engine::Fields<ChoseSceneBase>& fields);

  int Idx() const { return _idx; }
  void SetInfo(std::string name, int level, std::string country, int idx);
  // Taps pass through a locked one.
  void SetChoseSceneBase(bool isLock);
  void SetAsCurrentStore();
  engine::Routine PlayUnlockVfx();

  // From the start of the unlock effect to the unlocked look.
  float DelayTime = 1.5f;

 private:
  void OnWake() override;

  ui::Sprite NormalShowIcon;
  ui::Sprite SelectShowIcon;
  ui::Sprite NormalBackground;
  ui::Sprite SelectBackground;

  engine::Ref<ui::Text> _name;
  engine::Ref<ui::Text> _level;
  engine::Ref<ui::Text> _country;
  engine::Ref<ui::Image> _showImg;
  engine::Ref<ui::Image> _background;
  engine::Ref<engine::Object> _activeObj;
  engine::Ref<engine::Object> _lockObj;
  engine::Ref<engine::ParticleEmitter> _vfx;
  int _idx = 0;
};

}  // namespace Tolvane
