/*
 * Plays the part of an advert service on a stage lent by the caller. Showing a card marks it as up
 * at once, then posts the opening report and the card itself; the stage's callbacks post the
 * reward and the closing, and delivery of the closing frees the place for the next card.
 */
#include "platform/local/PlaceholderAdverts.h"

namespace platform::local {

void PlaceholderAdverts::Start(AdStage lentStage, Done success, TextAnswer failure) {
  stage = std::move(lentStage);
  switchboard.Post(Line::Adverts, [this, success, failure](bool reached) {
    // Once started, it stays so: a later Start on a failing line still answers with success.
    started = started || reached;
    started ? success() : failure("the advert service cannot be reached");
  });
}

void PlaceholderAdverts::ShowBanner(const std::string& placement) {
  if (!started) return;
  stage.showBanner(true);
  Report(AdKind::Banner, AdEvent::Opened, placement);
}

void PlaceholderAdverts::HideBanner() {
  if (started) stage.showBanner(false);
}

void PlaceholderAdverts::ShowCard(AdKind kind, const std::string& placement) {
  const Done close = [=, this] { Report(kind, AdEvent::Closed, placement); };
  // A caller that waits for the card to close gets that report even though none opened.
  if (!started) return close();

  cardIsUp = true;
  // Posted before the card, so the listener hears of the opening before the stage shows anything.
  Report(kind, AdEvent::Opened, placement);
  switchboard.Post(Line::Adverts, [=, this](bool) {
    if (kind == AdKind::Interstitial) return stage.showInterstitial(close);
    stage.showRewarded([=, this] { Report(kind, AdEvent::Rewarded, placement); }, close);
  });
}

void PlaceholderAdverts::Report(AdKind kind, AdEvent event, const std::string& placement) {
  switchboard.Post(Line::Adverts, [=, this](bool) {
    // Cleared on delivery, not when the stage closes the card, so a hanging line keeps further
    // cards from being ready. It comes before the listener, which may then ask for readiness
    // again.
    if (event == AdEvent::Closed) cardIsUp = false;
    if (const Listener& listener = listeners[kind]) listener(event, placement);
  });
}

void PlaceholderAdverts::OpenTestSuite(TextAnswer unavailable) {
  switchboard.Post(Line::Adverts, [unavailable](bool) { unavailable("The placeholder adverts have no test suite"); });
}

}  // namespace platform::local
