/*
 * Turns changes in the saving state into alerts: one when trouble starts and one when saving works
 * again. isTold remembers which of the two the player heard last. TellPurchaseRefused stands apart
 * from this and raises its alert on each call.
 */
#include "game/interface/views/SavingNotice.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/views/Payloads.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Plyview {
namespace {

// Returns a localisation key, not text; a value without a case of its own gets "Saving_Other".
const char* ReasonKey(platform::SaveTrouble trouble) {
  switch (trouble) {
    case platform::SaveTrouble::NoRoom:
      return "Saving_NoRoom";
    case platform::SaveTrouble::NoPermission:
      return "Saving_NoPermission";
    case platform::SaveTrouble::FolderGone:
      return "Saving_FolderGone";
    case platform::SaveTrouble::Other:
      break;
  }
  return "Saving_Other";
}

}  // namespace

void SavingNotice::Describe(engine::Fields<SavingNotice>&) {}
ENGINE_REGISTER(SavingNotice);

void SavingNotice::OnWake() {
  PersistenceData::Instance().OnSavingTroubleChange.Add(*this, &SavingNotice::OnSavingTroubleChange);
}

void SavingNotice::OnSavingTroubleChange() {
  const std::optional<platform::SaveTrouble> trouble = PersistenceData::Instance().SavingTrouble();
  // If NoRoom turns into FolderGone, isTold is already true and no second alert appears.
  if (trouble && !isTold) {
    engine::EventBus::Publish(AlertPayload{.Title = "Saving_Title", .Description = ReasonKey(*trouble)});
  } else if (!trouble && isTold) {
    engine::EventBus::Publish(AlertPayload{.Title = "Saving_ResumedTitle", .Description = "Saving_Resumed"});
  }
  isTold = trouble.has_value();
}

void SavingNotice::TellPurchaseRefused() {
  // There may be no trouble on record at this moment; the reason is then the one for Other.
  const platform::SaveTrouble trouble =
      PersistenceData::Instance().SavingTrouble().value_or(platform::SaveTrouble::Other);
  // The reason is translated first and put into the translated sentence. The result is no longer a
  // key, so the alert shows it as it is.
  engine::EventBus::Publish(
      AlertPayload{.Title = "Purchase_NotSavedTitle",
                   .Description = engine::Format(TranslateUtil::GetTranslationByKey("Purchase_NotSaved"),
                                                 TranslateUtil::GetTranslationByKey(ReasonKey(trouble)))});
}

}  // namespace Tolvane::Plyview
