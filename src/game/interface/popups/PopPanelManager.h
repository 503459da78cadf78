#pragma once

#include <typeinfo>
#include <vector>

#include "game/interface/popups/IPopPanel.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Knows one popup of each class, and stacks those that are open.
class PopPanelManager final : public Ovra::Util::DontDestroySingleton<PopPanelManager> {
 public:
  // Awake before any popup that would register.
  static constexpr int kOrder = -900;
  static constexpr int PopPanelBaseLayer = 1000;
  static constexpr int PopPanelMaxLayer = 5000;

  // The first popup of a class stays the registered one.
  void AddPopPanelItem(IPopPanel& popPanelItem);
  void RemovePopPanelItem(IPopPanel& popPanelItem);
  void OnPopPanelOpen(IPopPanel& popPanel);
  void OnPopPanelClose(IPopPanel& popPanel);

  // The popup of exactly that class. The first throws when there is none, the second gives null.
  template <class T>
  T& GetPopPanel() const {
    return static_cast<T&>(RequirePopPanel(typeid(T)));
  }
  IPopPanel* GetPopPanel(const std::type_info& type) const;
  // For a popup that some scenes lack.
  template <class T>
  T* FindPopPanel() const {
    return dynamic_cast<T*>(GetPopPanel(typeid(T)));
  }

  bool AnyPopPanelOpen() const { return !_popPanelOrderList.empty(); }
  const std::vector<engine::Ref<IPopPanel>>& OpenPanels() const { return _popPanelOrderList; }
  // For the back key: false when no popup was there to take it.
  bool CloseTopPanel();
  // Closes every registered popup, hidden ones too, provided that one is open.
  void CloseAll();

  bool GetUIJoystickEnable() const;
  bool IsCameraFocusPaused() const;

 private:
  IPopPanel& RequirePopPanel(const std::type_info& type) const;

  std::vector<engine::Ref<IPopPanel>> registered;
  // Bottom first.
  std::vector<engine::Ref<IPopPanel>> _popPanelOrderList;
};

}  // namespace Tolvane
