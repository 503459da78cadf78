#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/interface/hud/TinyAttractionPayload.h"

namespace ui {
class Rect;
class ScreenParticles;
}  // namespace ui

namespace Tolvane::UI::ParticleSystems {

// Flies rewards to their counters. On a weak device nothing flies, and the counter catches up a moment later.
class TinyAttraction final : public engine::Component {
 public:
  // The counters give themselves their ids as they wake.
  static constexpr int kOrder = 10;

  static void Describe(engine::Fields<TinyAttraction>& fields);

 private:
  struct Sounds {
    std::string start;
    std::string flying;
    std::string end;
  };
  // All that belongs to one kind of reward.
  struct Lane {
    engine::Ref<ui::ScreenParticles> emitter;
    Sounds sounds;
    std::function<void()> onLanding;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnTinyAttractionRequest(const TinyAttractionPayload& payload);
  void Launch(Lane& lane, const TinyAttractionPayload& payload);
  ui::Sprite SpriteOf(const TinyAttractionPayload& payload) const;

  engine::Ref<ui::ScreenParticles> particleImage_money, particleImage_Star, particleImage_Diamond,
      particleImage_SkillCoin, particleImage_MoveBuff, particleImage_CarryBuff, particleImage_TempUnlockManagerVoucher,
      particleImage_UnlockManagerVoucher;
  ui::Sprite star;
  // The emitters' parent.
  engine::Ref<ui::Rect> thisRectTransform;

  std::string startMoneySoundName, flyingMoneySoundName, endMoneySoundName;
  std::string startStarSoundName, flyingStarSoundName, endStarSoundNamd;
  std::string startDiamondSoundName, flyingDiamondSoundName, endDiamondSoundNamd;
  std::string startSkillCoinSoundName, flyingSkillCoinSoundName, endSkillCoinySoundNamd;
  std::string startBuffSoundName, flyingBuffSoundName, endBuffSoundNamd;
  std::string startVoucherSoundName, flyingVoucherSoundName, endVoucherSoundNamd;
  float delayFlyingSeconds = 0.4f;

  // By kind.
  std::array<Lane, 8> lanes;
};

}  // namespace Tolvane::UI::ParticleSystems
