#include "game/util/TextAutoSize.h"

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClearView.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/tutorial/IdentityTransform.h"

namespace Tolvane::Utils {

void TextAutoSize::Describe(engine::Fields<TextAutoSize>& fields) {
  ENGINE_FIELDS(fields, text, rectTransform, hintRectTransform, TopPosTopMoneyBar, TopPosTopMoneyBarWithActivity,
                isDynamicTopPos, isDynamicWidth, pad, activityButtonRightPixelInTopUICanvas,
                normalButtonSidePixelInTopUICanvas, UpdateEveryFrameForDebug, maxHeight, BottomPos,
                bottomButtonSidePixelInTopUICanvas);
  fields.Operation<&TextAutoSize::UpdateTextPrefered>("UpdateTextPrefered");
}
ENGINE_REGISTER(TextAutoSize);

void TextAutoSize::UpdateTextPrefered() {
  hintCanvas = hintRectTransform ? hintRectTransform->GetObject().GetInParents<ui::Canvas>() : nullptr;
  if (!hintCanvas) return;
  thisCanvasWidth = hintCanvas->Size().x;
  const auto* cover = hintRectTransform->GetObject().GetInChildren<ui::CoversWorld>();
  covering = cover ? &cover->GetObject() : &hintRectTransform->GetObject();

  // Without the festival's button, the side buttons are measured on the hint's own canvas, which shares the HUD's
  // reference size.
  activityModeButton = Quenby::TUTORIAL_SYSTEM::Utilities::GetTransformByID("ActivityModeButton");
  const ui::Canvas* hud = activityModeButton ? activityModeButton->GetInParents<ui::Canvas>() : hintCanvas.Get();
  if (!hud) return;
  const float hudWidth = hud->Size().x;
  activityModeButtonRightRate = activityButtonRightPixelInTopUICanvas / hudWidth;
  normalButtonSideRate = normalButtonSidePixelInTopUICanvas / hudWidth;
  bottomButtonSideRate = bottomButtonSidePixelInTopUICanvas / hudWidth;
  // Its words may have changed within the same room.
  lastMaxWidth = 0;
  UpdateText();
}

bool TextAutoSize::IsFestivalButtonShown() const { return activityModeButton && activityModeButton->IsActive(); }

void TextAutoSize::UpdateText() {
  if (!hintCanvas || !rectTransform->GetObject().IsActive() || !text->GetObject().IsActive()) return;
  const float topSideRate =
      isDynamicWidth && IsFestivalButtonShown() ? activityModeButtonRightRate : normalButtonSideRate;
  const float sideRate = isMakingWay ? bottomButtonSideRate : topSideRate;
  const float maxWidth = thisCanvasWidth * (1 - 2 * sideRate) - 2 * pad;
  if (std::exchange(lastMaxWidth, maxWidth) == maxWidth && !UpdateEveryFrameForDebug) return;

  text->autoSize = false;
  const engine::Vec2 preferred = text->PreferredSize(maxWidth);
  rectTransform->size = {std::min(maxWidth, text->PreferredSize().x), preferred.y};
  if (text->LineCount() <= 2 && preferred.y <= maxHeight) return;
  text->autoSize = true;
  rectTransform->size.y = maxHeight;
}

void TextAutoSize::OnUpdate() {
  if (UpdateEveryFrameForDebug) UpdateTextPrefered();
  if (!hintCanvas) return;
  // Laid out in its usual place first, so that whether it makes way depends only on what lies under that place.
  const bool madeWay = std::exchange(isMakingWay, false);
  hintRectTransform->at.y =
      isDynamicTopPos && IsFestivalButtonShown() ? TopPosTopMoneyBarWithActivity : TopPosTopMoneyBar;
  if (UpdateEveryFrameForDebug || isDynamicWidth || madeWay) UpdateText();
  if (!covering || !ui::HidesWhatMustShow(*covering)) return;
  isMakingWay = true;
  const float top = hintRectTransform->at.y;
  hintRectTransform->at.y = BottomPos + hintRectTransform->Size().y - hintCanvas->Size().y;
  UpdateText();
  // Down at the foot it would hide something too: it stays where it is read first.
  if (!ui::HidesWhatMustShow(*covering)) return;
  isMakingWay = false;
  hintRectTransform->at.y = top;
  UpdateText();
}

}  // namespace Tolvane::Utils
