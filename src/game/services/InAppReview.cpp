/*
 * Asks for a store rating when the configured pad is paid. The service works in two steps, first
 * preparing a review flow and then launching it, and each step answers through a callback.
 */
#include "game/services/InAppReview.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "platform/Review.h"

namespace Tolvane {

void InAppReview::Describe(engine::Fields<InAppReview>& fields) {
  ENGINE_FIELDS(fields, storeIndex, branch, order, Id);
}
ENGINE_REGISTER(InAppReview);

void InAppReview::RequestReview() {
  Platform().review.RequestFlow(Answer(*this, [this](int error) {
    if (error != 0) return Debug::LogErrorFormat("InAppReview: RequestReviewFlow Error: {0}", error);
    Launch();
  }));
}

void InAppReview::OnStart() {
  engine::EventBus::Subscribe<TutorialUnlockerPayload>(*this, &InAppReview::ProcessUnlocker);
}

void InAppReview::ProcessUnlocker(const TutorialUnlockerPayload& paid) {
  // All four values must match, as an order or an ID alone may recur in another store or branch.
  const bool isTrigger =
      ConfigManager::CurrentStoreIndex() == storeIndex && paid.branch == branch && paid.order == order && paid.ID == Id;
  if (isTrigger && !Account().IsStoreReviewed) RequestReview();
}

void InAppReview::Launch() {
  Platform().review.LaunchFlow(Answer(*this, [](int error) {
    if (error != 0) return Debug::LogErrorFormat("InAppReview: LaunchReviewFlow Error: {0}", error);
    // Set only after a launch without an error, so a failure in either step leaves the next
    // trigger free to ask again.
    Account().IsStoreReviewed = true;
  }));
}

}  // namespace Tolvane
