/*
 * Fills one card in two layouts, a single item or a group of rewards. Both Show overloads go
 * through Present, which opens the card, switches the layout, covers the HUD and starts the
 * effects. Close uncovers the HUD and hands over the stored callback.
 */
#include "game/interface/popups/NewItemCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/RewardData.h"
#include "game/interface/hud/UIManager.h"

namespace Tolvane {
namespace {

void CoverHud(const NewItemCanvas& card, bool isCovered) {
  if (UIManager* hud = UIManager::Instance()) hud->SetCoveredBy(card, isCovered);
}

}  // namespace

void NewItemCanvas::Describe(engine::Fields<NewItemCanvas>& fields) {
  fields.Inherit<PopCanvasPanelBase>();
  ENGINE_FIELDS(fields, _title, _des, _icon, _singleRoot, _groupRoot, _closeBtn, _vfx, _vfxPlayDelatTime, _groupItems,
                _groupVfx, _groupInfo, _groupIcon);
}
ENGINE_REGISTER(NewItemCanvas);

void NewItemCanvas::OnWake() {
  PopCanvasPanelBase::OnWake();
  _closeBtn->onClick.Add(*this, &NewItemCanvas::Close);
  GetObject().KeepAcrossScenes();
}

void NewItemCanvas::Show(ui::Sprite icon, const std::string& nameLocKey, const std::string& desLocKey,
                         std::function<void()> onClose) {
  Present(true, nameLocKey, std::move(onClose));
  _icon->SetSprite(std::move(icon));
  _des->SetKey(desLocKey);
}

void NewItemCanvas::Show(const std::string& titleLocKey, std::span<const Daily::RewardData> rewardData,
                         std::function<void()> onClose) {
  Present(false, titleLocKey, std::move(onClose));
  // The lists may differ in length: 5 rewards with 4 icons and 3 texts fill 3 slots, and the items
  // after them are switched off.
  const std::size_t filled = std::min({rewardData.size(), _groupIcon.size(), _groupInfo.size()});
  for (std::size_t slot = 0; slot < _groupItems.size(); ++slot) {
    _groupItems[slot]->SetActive(slot < filled);
    if (slot >= filled) continue;
    _groupIcon[slot]->SetSprite(rewardData[slot].GetRewardIcon());
    _groupInfo[slot]->SetText(rewardData[slot].GetRewardCountString());
  }
}

void NewItemCanvas::Close() {
  OnClick();
  // Uncovering comes before the callback, so a callback that shows this card again leaves the HUD
  // covered.
  CoverHud(*this, false);
  PopCanvasPanelBase::Close();
  // It may pay a reward, and a popup can be closed again while it fades or is hidden.
  if (const auto onClose = std::exchange(_onClose, nullptr)) onClose();
}

void NewItemCanvas::Present(bool single, const std::string& titleLocKey, std::function<void()> onClose) {
  Open();
  _onClose = std::move(onClose);
  _title->SetKey(titleLocKey);
  _singleRoot->SetActive(single);
  _groupRoot->SetActive(!single);
  CoverHud(*this, true);
  StartLastingRoutine(PlayEffects(single ? Objects{_vfx} : _groupVfx));
}

// Takes the list by value: the routine outlives the call in Present, and with it the temporary
// list built there.
engine::Routine NewItemCanvas::PlayEffects(Objects effects) {
  // Switched off first, so that effects still on from the last showing are activated anew.
  for (const auto& effect : effects) effect->SetActive(false);
  co_await engine::Seconds(_vfxPlayDelatTime);
  for (const auto& effect : effects) effect->SetActive(true);
}

}  // namespace Tolvane
