#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/interface/popups/WindowFade.h"

namespace ui {
class Button;
class Group;
class Image;
class Rect;
}  // namespace ui

namespace Tolvane {

class OfflineRewardPanel;

// The panel that the map shows for one store, and the overlay that covers the journey to it. It stands apart from the
// map's own object, so that both can still be seen to fade once the map has gone.
class ChoseSceneCanvas final : public engine::Component {
 public:
  using FadeInDirection = Tolvane::FadeInDirection;

  static void Describe(engine::Fields<ChoseSceneCanvas>& fields);

  void Show(int selectStoreIdx);
  void Open();
  void Close();
  // Opens it again after a detour, with its money up to date.
  // For a player who lacks the diamonds: the shop, and back here when it closes.
  void JumpToShop();
  void ReShow();
  // Without a fade.
  void InternalShow();
  void InternalHide();
  void Hide() { InternalHide(); }
  // Leaves the rebirth window, or else the panel. False when neither is up.
  bool StepBack();

  // True until it has faded out.
  bool IsShowing() const;
  // No longer once it has been told to close.
  bool IsOpenFor(int storeIdx) const { return IsShowing() && !_isPlayingHideAnim && _selectStoreIdx == storeIdx; }
  bool IsLoading() const { return isLoading || _isPlayingLoadShowAnim; }

  void OnChangeScene();
  void OpenLoadingPanel();
  void CloseLoadingPanel();
  void RebirthScene();

  // The overlay has hidden everything.
  engine::Signal<> OnChangeSceneAction;
  // From a rebirth until the switch. The store's record is wiped by then, so there is no way but forward.
  bool isRebirthClicked = false;

  engine::Ref<OfflineRewardPanel> offlineRewardPanel;
  engine::Ref<ui::Button> CloseAllBtn;
  engine::Ref<engine::Object> RebirthPanel;

 private:
  void OnWake() override;
  void OnUpdate() override;

  void HideSelectPanelByOpenRebirthPanel();
  void ReloadFestivalStore();
  // 1 is at rest and opaque, 0 away and unseen.
  void SetPresence(float presence) const;
  void SlideCloseAllButton(float fromOffset, float toOffset) const;
  engine::Routine FadeIn();
  engine::Routine FadeOut();
  engine::Routine FadeLoadingIn();
  engine::Routine FadeLoadingOut();

  bool _isFadeEnable = true;
  FadeInDirection _moveInDirection = FadeInDirection::FromDown;
  engine::Ref<ui::Rect> _moveRect;
  engine::Ref<engine::Object> OnSelectPanelRoot;
  engine::Ref<ui::Image> OnSelectPanelBG;
  engine::Ref<ui::Button> ClosePanelBtn;
  engine::Ref<ui::Button> ChangeSceneBtn;
  engine::Ref<ui::Button> GoRebirthBtn;
  engine::Ref<engine::Object> LoadingImage;
  engine::Ref<ui::Group> LoadImage;
  float RotateSpeed = 10;  // degrees a second

  engine::Ref<ui::Group> _canvasGroup;
  engine::Vec2 restPosition;
  engine::Vec3 closeAllBtnPos;
  int _selectStoreIdx = 0;
  bool isLoading = false;
  bool _isPlayingShowAnim = false;
  bool _isPlayingHideAnim = false;
  bool _isPlayingLoadShowAnim = false;
  bool _isPlayingLoadHideAnim = false;
  engine::Task panelFade;
  engine::Task loadingFade;
  engine::Subscription backFromShop;
};

}  // namespace Tolvane
