/*
 * Answers requests for flying rewards, which arrive over the event bus, with one particle emitter
 * for each kind of reward. OnWake gathers emitter, sounds and pending callback into lanes,
 * OnEnable aims the emitters at their targets, and a request picks its lane by the number of its
 * type. On a capable device Launch plays the emitter and the first landing runs the callback; on a
 * weak one a timer does. kKinds, lanes and the TinyAttractionType enum share one order, so a new
 * kind must take the same place in all three.
 */
#include "game/interface/hud/TinyAttraction.h"

#include "engine/core/EventBus.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScreenParticles.h"
#include "game/boot/PerformanceManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/interface/sound/SoundManager.h"
#include "game/services/Haptics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/IdentityTransform.h"

namespace Tolvane::UI::ParticleSystems {
namespace {

// Longer than the default delayFlyingSeconds of 0.4, so with that default the flying sound still
// comes before the landing one.
constexpr float kWeakDeviceDelay = 0.5f;

struct Kind {
  const char* targetId;
  const char* rewardIconId;
  float iconSize;
};

// Money and stars have no icon id because SpriteOf finds their sprites elsewhere and does not read
// that column for them.
constexpr Kind kKinds[] = {
    {"TopUICash", nullptr, 100},
    {"TopUIStar", nullptr, 150},
    {"TopUIDiamond", "Diamond", 150},
    {"TopUISkillCoin", "SkillCoin", 150},
    {"MoveBuff", "MoveBuff", 100},
    {"CarryBuff", "CarryBuff", 100},
    {"TempUnlockManagerVoucher", "TempUnlockManagerVoucher", 100},
    {"UnlockManagerVoucher", "UnlockManagerVoucher", 100},
};

// These kinds may launch again while their emitter is still playing; for the others a busy emitter
// turns the new flight down.
bool IsBoost(TinyAttractionType type) {
  return type == TinyAttractionType::MoveBuff || type == TinyAttractionType::CarryBuff;
}

void PlaySound(const std::string& name) { SoundManager::Instance()->Play2DRandomSound(name, false); }

// A request may carry no callback, and calling an empty std::function throws.
void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

// Shared by both endings, the real landing and the weak device's timer, so that they feel the same
// to the player.
void Land(const std::string& sound, const std::function<void()>& callback) {
  PlaySound(sound);
  LightHaptic();
  Run(callback);
}

}  // namespace

void TinyAttraction::Describe(engine::Fields<TinyAttraction>& fields) {
  ENGINE_FIELDS(fields, particleImage_money, particleImage_Star, particleImage_Diamond, particleImage_SkillCoin,
                particleImage_MoveBuff, particleImage_CarryBuff, particleImage_TempUnlockManagerVoucher,
                particleImage_UnlockManagerVoucher, star, thisRectTransform, delayFlyingSeconds);
  ENGINE_FIELDS(fields, startMoneySoundName, flyingMoneySoundName, endMoneySoundName, startStarSoundName,
                flyingStarSoundName, endStarSoundNamd, startDiamondSoundName, flyingDiamondSoundName,
                endDiamondSoundNamd, startSkillCoinSoundName, flyingSkillCoinSoundName, endSkillCoinySoundNamd,
                startBuffSoundName, flyingBuffSoundName, endBuffSoundNamd, startVoucherSoundName,
                flyingVoucherSoundName, endVoucherSoundNamd);
}
ENGINE_REGISTER(TinyAttraction);

void TinyAttraction::OnWake() {
  const Sounds boost{startBuffSoundName, flyingBuffSoundName, endBuffSoundNamd};
  const Sounds voucher{startVoucherSoundName, flyingVoucherSoundName, endVoucherSoundNamd};
  // Listed in the order of TinyAttractionType, because requests index it by that number: CarryBuff
  // is 5, the sixth entry. The sound names are copied, so a later change to the fields does not
  // reach the lanes.
  lanes = {{
      {particleImage_money, {startMoneySoundName, flyingMoneySoundName, endMoneySoundName}},
      {particleImage_Star, {startStarSoundName, flyingStarSoundName, endStarSoundNamd}},
      {particleImage_Diamond, {startDiamondSoundName, flyingDiamondSoundName, endDiamondSoundNamd}},
      {particleImage_SkillCoin, {startSkillCoinSoundName, flyingSkillCoinSoundName, endSkillCoinySoundNamd}},
      {particleImage_MoveBuff, boost},
      {particleImage_CarryBuff, boost},
      {particleImage_TempUnlockManagerVoucher, voucher},
      {particleImage_UnlockManagerVoucher, voucher},
  }};
}

void TinyAttraction::OnEnable() {
  engine::EventBus::Subscribe<TinyAttractionPayload>(*this, &TinyAttraction::OnTinyAttractionRequest);
  for (std::size_t kind = 0; kind < lanes.size(); ++kind) {
    ui::ScreenParticles& emitter = *lanes[kind].emitter;
    emitter.attractor = Quenby::TUTORIAL_SYSTEM::Utilities::GetTransformByID(kKinds[kind].targetId);
    emitter.size = kKinds[kind].iconSize;
    // The request handler makes the same test, so it does not launch an emitter that was switched
    // off here.
    if (!PerformanceManager::IsMiddleOrHigh()) emitter.GetObject().SetActive(false);
  }
}

void TinyAttraction::OnDisable() { engine::EventBus::Unsubscribe<TinyAttractionPayload>(*this); }

void TinyAttraction::OnTinyAttractionRequest(const TinyAttractionPayload& payload) {
  const auto kind = static_cast<std::size_t>(payload.AttractionType);
  // A negative type turns into a huge unsigned number, so this one test rejects values on both
  // sides of 0 to 7.
  if (kind >= lanes.size()) return;
  Lane& lane = lanes[kind];
  // If diamonds are still flying, a second diamond request starts no flight and its callback runs
  // right away, so the new amount does not wait for the old icons.
  const bool busy = lane.emitter->IsPlaying() && !IsBoost(payload.AttractionType);
  if (busy || payload.ImageCount <= 0) return Run(payload.OnDelayCallback);

  PlaySound(lane.sounds.start);
  // The lane can be captured by reference because lanes is a fixed array inside the component, so
  // its elements do not move.
  After(delayFlyingSeconds, [&lane] { PlaySound(lane.sounds.flying); });
  if (PerformanceManager::IsMiddleOrHigh()) {
    Launch(lane, payload);
  } else {
    // The callback is copied into the timer instead of being parked in lane.onLanding, so two
    // requests within the half second both get theirs run.
    After(kWeakDeviceDelay, [&lane, callback = payload.OnDelayCallback] { Land(lane.sounds.end, callback); });
  }
}

void TinyAttraction::Launch(Lane& lane, const TinyAttractionPayload& payload) {
  ui::ScreenParticles& emitter = *lane.emitter;
  emitter.sprite = SpriteOf(payload);
  emitter.count = payload.ImageCount;
  // The parent moves before Play, so that the emitter under it starts from the point the request
  // gave.
  thisRectTransform->MoveTo(payload.StartScreenPoints);
  emitter.Play();
  // The exchange empties onLanding as it hands the callback over, so one landing cannot run it a
  // second time.
  emitter.onFirstParticleFinished.Replace(*this, [&lane] {
    lane.emitter->onFirstParticleFinished.Clear();
    Land(lane.sounds.end, std::exchange(lane.onLanding, nullptr));
  });
  // A boost's callback is its grant, so one that is still in the air is granted now.
  Run(std::exchange(lane.onLanding, payload.OnDelayCallback));
}

ui::Sprite TinyAttraction::SpriteOf(const TinyAttractionPayload& payload) const {
  const InstanceManager& store = *InstanceManager::Instance();
  if (payload.AttractionType == TinyAttractionType::Star) return star;
  if (payload.AttractionType != TinyAttractionType::Money) {
    return store.RewardIconSo->GetIconById(kKinds[static_cast<int>(payload.AttractionType)].rewardIconId);
  }
  const int storeIndex = payload.StoreIndx == -1 ? ConfigManager::CurrentStoreIndex() : payload.StoreIndx;
  return store.CurrencyIconSo->GetCurrencyIcon(storeIndex).SmallIcon;
}

}  // namespace Tolvane::UI::ParticleSystems
