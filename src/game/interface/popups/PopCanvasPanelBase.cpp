/*
 * Takes a popup through opening and closing, at once or with a fade, and reports each show and
 * hide to PopPanelManager. Two flags tell which fade runs: starting one stops the other. An
 * opening panel is shown and stacked before its fade, while a closing one is hidden and unstacked
 * only after it.
 */
#include "game/interface/popups/PopCanvasPanelBase.h"

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/util/CanvasPanel.h"

namespace Tolvane {

void PopCanvasPanelBase::Describe(engine::Fields<PopCanvasPanelBase>& fields) {
  ENGINE_FIELDS(fields, _moveRect, _moveInDirection, _isBlock3D, _isFadeEnable, _disablePlayerMovementWhenOpen,
                IsFixSortLayer);
}

void PopCanvasPanelBase::OnWake() {
  _canvasGroup = GetObject().Require<ui::Group>();
  _canvasPanel = GetObject().Get<Pendrel::Util::CanvasPanel>();
  // Read once, before any fade moves the rect, so that repeated slides cannot shift the resting
  // place.
  if (_moveRect) _originalMoveRectPos = _moveRect->at;
  if (PopPanelManager* manager = PopPanelManager::Instance()) manager->AddPopPanelItem(*this);
}

void PopCanvasPanelBase::OnStart() { InternalHide(); }

void PopCanvasPanelBase::OnDestroy() {
  if (PopPanelManager* manager = PopPanelManager::Instance()) manager->RemovePopPanelItem(*this);
}

int PopCanvasPanelBase::GetSortLayer() const { return GetObject().Require<ui::Canvas>().sortOrder; }

void PopCanvasPanelBase::SetSortLayer(int layer) {
  if (!IsFixSortLayer) GetObject().Require<ui::Canvas>().sortOrder = layer;
}

bool PopCanvasPanelBase::IsShowing() const {
  return _canvasPanel ? _canvasPanel->IsShowing() : GetObject().ActiveSelf();
}

void PopCanvasPanelBase::Open() {
  if (!_isFadeEnable) return InternalShow();
  // A second Open during the fade in changes nothing. One during the fade out stops it and fades
  // in from presence 0.
  if (_isPlayingShowAnim) return;
  _isPlayingShowAnim = true;
  _isPlayingHideAnim = false;
  fade.Stop();
  InternalShow();
  fade = StartLastingRoutine(FadeIn());
}

void PopCanvasPanelBase::Close() {
  if (!_isFadeEnable) {
    InternalHide();
  } else if (!_isPlayingHideAnim) {
    _isPlayingShowAnim = false;
    _isPlayingHideAnim = true;
    fade.Stop();
    fade = StartLastingRoutine(FadeOut());
  }
  PersistenceData::Instance().Save(PersistenceData::OnSaveState::UIClose);
}

void PopCanvasPanelBase::InternalShow() {
  if (_canvasPanel) {
    _canvasPanel->Show();
  } else {
    // The last fade out left the presence at 0, which would keep a panel shown without a fade
    // invisible.
    SetPresence(1);
    GetObject().SetActive(true);
  }
  PopPanelManager::Instance()->OnPopPanelOpen(*this);
}

void PopCanvasPanelBase::InternalHide() {
  if (_canvasPanel) {
    _canvasPanel->Hide();
  } else {
    GetObject().SetActive(false);
  }
  PopPanelManager::Instance()->OnPopPanelClose(*this);
}

void PopCanvasPanelBase::Withdraw() {
  fade.Stop();
  // A stopped fade never reaches the line that clears its own flag, and a flag left set would make
  // the next Open or Close do nothing.
  _isPlayingShowAnim = _isPlayingHideAnim = false;
  InternalHide();
}

engine::Routine PopCanvasPanelBase::FadeIn() {
  co_await Appear(fadeDuration, [this](float presence) { SetPresence(presence); });
  _isPlayingShowAnim = false;
}

engine::Routine PopCanvasPanelBase::FadeOut() {
  co_await Vanish(fadeDuration, [this](float presence) { SetPresence(presence); });
  _isPlayingHideAnim = false;
  InternalHide();
}

void PopCanvasPanelBase::SetPresence(float presence) {
  _canvasGroup->alpha = presence;
  // For FromDown, presence 0 puts the rect 80 below its resting place on the y axis, 0.5 puts it
  // 40 below, and 1 puts it in place.
  if (_moveRect)
    _moveRect->at = _originalMoveRectPos + GetFadeInDirection(_moveInDirection) * (1 - presence) * moveDistance;
}

void PopCanvasPanelBase::OnClick() { PlayClickFeedback(); }

}  // namespace Tolvane
