/*
 * Shows the panel of the chosen store, with its offline reward, rebirth and travel buttons, and
 * the loading cover that hides a change of scene. Panel and cover each have one fade routine and a
 * pair of flags: starting one direction stops the other, and asking again for the direction
 * already running does not restart it. Travel and rebirth both go through OnChangeScene, and the
 * scene is switched by whoever listens to OnChangeSceneAction.
 */
#include "game/progression/map/ChoseSceneCanvas.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/MoneyVeiw.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/progression/map/Rebirth.h"
#include "game/progression/map/RebirthPanel.h"
#include "game/progression/offline/OfflineRewardPanel.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/shop/ShopPanel.h"
#include "game/tutorial/TutorialCommonTrigger.h"

namespace Tolvane {
namespace {

constexpr float fadeDuration = 0.3f;
// The panel's offset at the start of the fade, measured along the direction it moves in. Being
// negative, it starts the panel behind its resting place.
constexpr float moveDistance = -300;

// The close-all button makes way for the currency bar.
constexpr float kCloseAllAside = 200;
constexpr float kCloseAllSeconds = 0.5f;

}  // namespace

void ChoseSceneCanvas::Describe(engine::Fields<ChoseSceneCanvas>& fields) {
  ENGINE_FIELDS(fields, offlineRewardPanel, OnSelectPanelRoot, OnSelectPanelBG, RebirthPanel, CloseAllBtn,
                ClosePanelBtn, ChangeSceneBtn, GoRebirthBtn);
  ENGINE_FIELDS(fields, _isFadeEnable, _moveInDirection, _moveRect, LoadingImage, LoadImage, RotateSpeed);
}
ENGINE_REGISTER(ChoseSceneCanvas);

void ChoseSceneCanvas::OnWake() {
  GetObject().KeepAcrossScenes();
  // Taken before any fade shifts the panel, as later positions are counted from it.
  if (_moveRect) restPosition = _moveRect->at;
  _canvasGroup = OnSelectPanelRoot->Require<ui::Group>();
  closeAllBtnPos = CloseAllBtn->GetObject().LocalPosition();
  ChangeSceneBtn->onClick.Add(*this, &ChoseSceneCanvas::OnChangeScene);
  GoRebirthBtn->onClick.Add(*this, &ChoseSceneCanvas::RebirthScene);
  ClosePanelBtn->onClick.Add(*this, &ChoseSceneCanvas::Close);
}

void ChoseSceneCanvas::OnUpdate() {
  if (!isLoading) return;
  // Scaled by the frame time, so RotateSpeed is a turn per second.
  const engine::Quat turn = engine::FromEuler({0, 0, RotateSpeed * engine::Time::Delta()});
  LoadingImage->SetLocalRotation(LoadingImage->LocalRotation() * turn);
}

void ChoseSceneCanvas::Show(int selectStoreIdx) {
  _selectStoreIdx = selectStoreIdx;
  Open();
  if (offlineRewardPanel->IsTutorialRebirthOpen()) {
    TutorialCommonTrigger::PublishNotSave("OpenChoseSceneCanvasAndCouldRebirth");
  }
  offlineRewardPanel->Init(selectStoreIdx);
}

void ChoseSceneCanvas::JumpToShop() {
  // Without a shop the panel stays open, so the player is not left with neither.
  if (!ShopPanel::Find()) return;
  backFromShop = LeaveForDiamonds("CostDiamondToCollectStorageAndOfflineMoney", *this, [this] { ReShow(); });
  Close();
}

void ChoseSceneCanvas::ReShow() {
  // Drops the subscription that led here. The chosen store is unchanged, so the reward is only
  // refreshed and not set up again.
  backFromShop.Cancel();
  Open();
  offlineRewardPanel->RefreshOfflineRewardInfo();
}

void ChoseSceneCanvas::Open() {
  if (!_isFadeEnable) {
    InternalShow();
  } else if (!std::exchange(_isPlayingShowAnim, true)) {
    _isPlayingHideAnim = false;
    // A fade-out left running would end in InternalHide and take away the panel that has just been
    // opened.
    panelFade.Stop();
    InternalShow();
    panelFade = StartLastingRoutine(FadeIn());
  }
  UIManager::Instance()->EnableTopCurrencyBar(true, true);
  UIManager::Instance()->SetAddButton(false);
  ChangeSceneBtn->GetObject().SetActive(true);
  ClosePanelBtn->GetObject().SetActive(true);
  OnSelectPanelBG->SetEnabled(true);
  SlideCloseAllButton(0, kCloseAllAside);
}

void ChoseSceneCanvas::Close() {
  // The rebirth has already happened, and the scene change it needs must not be called off.
  if (isRebirthClicked) return;
  // Stops the panel's buttons at once, although it stays visible while it fades.
  _canvasGroup->interactable = false;
  if (!_isFadeEnable) {
    InternalHide();
  } else if (!std::exchange(_isPlayingHideAnim, true)) {
    _isPlayingShowAnim = false;
    panelFade.Stop();
    panelFade = StartLastingRoutine(FadeOut());
  }
  UIManager& hud = *UIManager::Instance();
  if (IsInFestivalStore()) {
    // ActivityShow turned this off without marking the map as open, so the map's own Close would
    // return early and not turn it on again.
    UIJoystick::Flags().EnableForScene = true;
    hud.EnableTopCurrencyBar(true, false);
  } else {
    hud.EnableTopCurrencyBar(false, true);
  }
  RebirthPanel->SetActive(false);
  SlideCloseAllButton(kCloseAllAside, 0);
  hud.SetAddButton(true);
  hud.MoneyView->ChangeMoneyType(ConfigManager::CurrentStoreIndex());
  PlayClickFeedback();
  CloseLoadingPanel();
}

bool ChoseSceneCanvas::StepBack() {
  if (!IsOpenFor(_selectStoreIdx)) return false;
  if (RebirthPanel->ActiveSelf()) {
    // The namespace is needed because the member of the same name hides the type.
    RebirthPanel->Require<Tolvane::RebirthPanel>().OnCloseClick();
  } else {
    Close();
  }
  return true;
}

void ChoseSceneCanvas::InternalShow() {
  SetPresence(1);
  _canvasGroup->interactable = true;
  OnSelectPanelRoot->SetActive(true);
  UIJoystick::Flags().EnableChooseSceneCanvas = false;
}

// Unlike HideSelectPanelByOpenRebirthPanel, this also gives the joystick back, so it is meant for
// when the panel is really left.
void ChoseSceneCanvas::InternalHide() {
  UIJoystick::Flags().EnableChooseSceneCanvas = true;
  HideSelectPanelByOpenRebirthPanel();
}

void ChoseSceneCanvas::HideSelectPanelByOpenRebirthPanel() {
  OnSelectPanelRoot->SetActive(false);
  OnSelectPanelBG->SetEnabled(false);
  ChangeSceneBtn->GetObject().SetActive(false);
  ClosePanelBtn->GetObject().SetActive(false);
}

// Stays true during a fade-out, so the map ignores touches until the panel is gone.
bool ChoseSceneCanvas::IsShowing() const { return OnSelectPanelRoot->ActiveSelf(); }

void ChoseSceneCanvas::SetPresence(float presence) const {
  _canvasGroup->alpha = presence;
  const engine::Vec2 direction = GetFadeInDirection(_moveInDirection);
  // At a presence of 0.5 the panel stands -150 along its direction from the resting place; at 1 it
  // is exactly there.
  if (_moveRect) _moveRect->at = restPosition + direction * (1 - presence) * moveDistance;
}

void ChoseSceneCanvas::SlideCloseAllButton(float fromOffset, float toOffset) const {
  engine::Object& button = CloseAllBtn->GetObject();
  // The running slide is stopped, and both ends are counted from the stored position, so quick
  // opening and closing cannot make the button drift.
  tween::Kill(button);
  button.SetLocalPosition(closeAllBtnPos + engine::kRight * fromOffset);
  tween::MoveLocal(button, closeAllBtnPos + engine::kRight * toOffset, kCloseAllSeconds);
}

engine::Routine ChoseSceneCanvas::FadeIn() {
  co_await Appear(fadeDuration, [this](float presence) { SetPresence(presence); });
  _isPlayingShowAnim = false;
}

engine::Routine ChoseSceneCanvas::FadeOut() {
  co_await Vanish(fadeDuration, [this](float presence) { SetPresence(presence); });
  _isPlayingHideAnim = false;
  // Comes last, since a hidden panel could not be seen fading.
  InternalHide();
}

void ChoseSceneCanvas::OnChangeScene() {
  PlayClickFeedback();
  // The banner goes only when another store is loaded; a rebirth in the current one leaves it
  // alone.
  if (_selectStoreIdx != ConfigManager::CurrentStoreIndex()) AdManager::SetBannerVisibility(false);
  UIManager::Instance()->EnableAllUI(false);
  OpenLoadingPanel();
}

void ChoseSceneCanvas::OpenLoadingPanel() {
  if (std::exchange(_isPlayingLoadShowAnim, true)) return;
  _isPlayingLoadHideAnim = false;
  loadingFade.Stop();
  LoadImage->GetObject().SetActive(true);
  loadingFade = StartLastingRoutine(FadeLoadingIn());
}

void ChoseSceneCanvas::CloseLoadingPanel() {
  if (std::exchange(_isPlayingLoadHideAnim, true)) return;
  _isPlayingLoadShowAnim = false;
  loadingFade.Stop();
  loadingFade = StartLastingRoutine(FadeLoadingOut());
}

engine::Routine ChoseSceneCanvas::FadeLoadingIn() {
  co_await Appear(fadeDuration, [this](float presence) { LoadImage->alpha = presence; });
  // The state is settled before the event, because a listener may close the canvas again and so
  // start CloseLoadingPanel. The event waits for the full fade so that the switch happens behind
  // the cover.
  isLoading = true;
  _isPlayingLoadShowAnim = false;
  OnChangeSceneAction.Emit();
}

engine::Routine ChoseSceneCanvas::FadeLoadingOut() {
  co_await Vanish(fadeDuration, [this](float presence) { LoadImage->alpha = presence; });
  isLoading = false;
  _isPlayingLoadHideAnim = false;
  // Switched off only after the fade, when the cover has become invisible.
  LoadImage->GetObject().SetActive(false);
}

void ChoseSceneCanvas::RebirthScene() {
  if (isRebirthClicked || engine::World::Instance().IsLoadingScene()) return;
  // If no rebirth takes place, nothing is closed or loaded.
  if (!PerformRebirth(_selectStoreIdx)) return;
  if (IsInFestivalStore()) return ReloadFestivalStore();
  // Set before the cover opens. Until GoToSelectScene takes it, it blocks a second rebirth and any
  // closing, and it makes the current store load again.
  isRebirthClicked = true;
  OnChangeScene();
}

// Saves and switches directly, without the loading cover or the map. The rebirth flag is not set
// on this path, so Close does its work here.
void ChoseSceneCanvas::ReloadFestivalStore() {
  InternalHide();
  Close();
  PersistenceData::Instance().Save(PersistenceData::OnSaveState::OnSwitchScene);
  OnSwitchSceneLoad::SwitchTo(ConfigManager::CurrentStoreLevelConfig());
}

}  // namespace Tolvane
