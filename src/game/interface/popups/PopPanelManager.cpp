/*
 * Keeps two lists of popups: the registered ones, one for each exact class, and the open ones in
 * stacking order. Panels report their own opening and closing, and opening one assigns sort
 * layers. Lookups and the movement and camera checks walk the first list, while the back key acts
 * on the end of the second.
 */
#include "game/interface/popups/PopPanelManager.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"

namespace Tolvane {

ENGINE_REGISTER(PopPanelManager);

void PopPanelManager::AddPopPanelItem(IPopPanel& popPanelItem) {
  if (!GetPopPanel(typeid(popPanelItem))) registered.emplace_back(popPanelItem);
}

void PopPanelManager::RemovePopPanelItem(IPopPanel& popPanelItem) {
  // The open stack must let go of the panel too, since it is removed when it is destroyed.
  OnPopPanelClose(popPanelItem);
  std::erase(registered, &popPanelItem);
}

void PopPanelManager::OnPopPanelOpen(IPopPanel& popPanel) {
  const int topLayer = AnyPopPanelOpen() ? _popPanelOrderList.back()->GetSortLayer() : PopPanelBaseLayer;
  std::erase(_popPanelOrderList, &popPanel);
  _popPanelOrderList.emplace_back(popPanel);

  // Over a top layer of 1001, the new panel gets 1002. When the top has reached 5000, or the panel
  // is alone, the stack is renumbered from 1000 upwards, which keeps its order.
  if (topLayer < PopPanelMaxLayer && _popPanelOrderList.size() > 1) return popPanel.SetSortLayer(topLayer + 1);
  int layer = PopPanelBaseLayer;
  for (IPopPanel* panel : _popPanelOrderList) panel->SetSortLayer(layer++);
}

void PopPanelManager::OnPopPanelClose(IPopPanel& popPanel) { std::erase(_popPanelOrderList, &popPanel); }

IPopPanel* PopPanelManager::GetPopPanel(const std::type_info& type) const {
  for (IPopPanel* panel : registered) {
    if (typeid(*panel) == type) return panel;
  }
  return nullptr;
}

IPopPanel& PopPanelManager::RequirePopPanel(const std::type_info& type) const {
  IPopPanel* panel = GetPopPanel(type);
  if (!panel) throw engine::KeyNotFound("no popup " + engine::ShortTypeName(type) + " is registered");
  return *panel;
}

bool PopPanelManager::CloseTopPanel() {
  if (!AnyPopPanelOpen()) return false;
  IPopPanel& top = *_popPanelOrderList.back();
  if (top.ClosesOnBackKey()) top.Close();
  return true;
}

void PopPanelManager::CloseAll() {
  if (!AnyPopPanelOpen()) return;
  // Walks a copy, because a Close may run a callback that registers or removes popups.
  for (IPopPanel* panel : std::vector(registered)) panel->Close();
}

bool PopPanelManager::GetUIJoystickEnable() const {
  return std::ranges::none_of(registered, [](const IPopPanel* panel) {
    return panel->GetDisablePlayerMovementWhenOpen() && panel->IsShowing();
  });
}

bool PopPanelManager::IsCameraFocusPaused() const {
  return std::ranges::any_of(registered,
                             [](const IPopPanel* panel) { return panel->PausesCameraFocus() && panel->IsShowing(); });
}

}  // namespace Tolvane
