/*
 * Dresses one store marker on the map. SetInfo gives it the ordinary look, SetChoseSceneBase then
 * chooses between locked and open, and SetAsCurrentStore overrides name and pictures for the store
 * the player is in, so it must come last.
 */
#include "game/progression/map/ChoseSceneBase.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PerformanceManager.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {

void ChoseSceneBase::Describe(engine::Fields<ChoseSceneBase>& fields) {
  ENGINE_FIELDS(fields, NormalShowIcon, SelectShowIcon, NormalBackground, SelectBackground, DelayTime);
}
ENGINE_REGISTER(ChoseSceneBase);

void ChoseSceneBase::OnWake() {
  // The parts are found by path, so renaming or moving a child in the scene breaks the lookup.
  const auto part = [this](std::string_view path) -> engine::Ref<engine::Object> { return GetObject().Find(path); };
  _name = part("Active/Canvas/Name")->Require<ui::Text>();
  _level = part("Active/Canvas/Level")->Require<ui::Text>();
  _showImg = part("Active/Canvas/Icon")->Require<ui::Image>();
  _background = part("Active/Canvas/Background")->Require<ui::Image>();
  _country = part("Country")->Require<ui::Text>();
  _activeObj = part("Active");
  _lockObj = part("Locked");
  // On weaker devices _vfx stays empty, and PlayUnlockVfx has to test it.
  if (PerformanceManager::IsMiddleOrHigh()) _vfx = part("Vfx")->Require<engine::ParticleEmitter>();
}

void ChoseSceneBase::SetInfo(std::string name, int level, std::string country, int idx) {
  _idx = idx;
  _name->SetText(std::move(name));
  _level->SetText(engine::ToText(level));
  _country->SetText(std::move(country));
  _showImg->SetSprite(NormalShowIcon);
  _background->SetSprite(NormalBackground);
}

void ChoseSceneBase::SetChoseSceneBase(bool isLock) {
  _lockObj->SetActive(isLock);
  _activeObj->SetActive(!isLock);
  // The map's tap ray meets only kTappableLayer, so the layer decides whether the marker can be
  // chosen.
  engine::SetCollisionLayer(GetObject(), isLock ? "Default" : kTappableLayer);
}

void ChoseSceneBase::SetAsCurrentStore() {
  _name->SetText(TranslateUtil::GetTranslationByKey("CurrentStoreTip"));
  _showImg->SetSprite(SelectShowIcon);
  _background->SetSprite(SelectBackground);
}

engine::Routine ChoseSceneBase::PlayUnlockVfx() {
  if (_vfx) _vfx->Play();
  // Waits even without an effect, so a reveal takes equally long on weaker devices.
  co_await engine::Seconds(DelayTime);
  SetChoseSceneBase(false);
}

}  // namespace Tolvane
