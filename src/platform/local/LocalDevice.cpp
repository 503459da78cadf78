/*
 * Answers requests through the switchboard and records shell calls and cleared bundle names,
 * reaching the real desktop only when attended.
 */
#include "platform/local/LocalDevice.h"

#include <iostream>

#include <SDL.h>

namespace platform::local {

void LocalDevice::RequestAdvertisingId(std::function<void(const std::string&, bool)> answer) {
  // The id is looked up when the callback runs, not when it is requested, so the line's mode at
  // that moment decides; an empty id is answered with false.
  switchboard.Post(Line::AdvertisingId, [this, answer](bool) { answer(AdvertisingId(), !AdvertisingId().empty()); });
}

void LocalShell::CopyToClipboard(const std::string& text) {
  clipboard = text;
  if (attended) SDL_SetClipboardText(text.c_str());
}

void LocalShell::OpenUrl(const std::string& url) {
  lastUrl = url;
  if (attended && !url.empty()) SDL_OpenURL(url.c_str());
}

void LocalShell::ShowDialog(const std::string& title, const std::string& message) {
  lastDialog = title + ": " + message;
  std::clog << lastDialog << '\n';
}

void LocalReview::RequestFlow(Answer answer) {
  switchboard.Post(Line::Review, [answer](bool reached) { answer(reached ? 0 : 1); });
}

bool LocalBundleCache::ClearAllVersions(const std::string& name) {
  cleared.push_back(name);
  return true;
}

}  // namespace platform::local
