#pragma once

#include <functional>
#include <string>

// The records that open the views over the event bus.
namespace Tolvane::Plyview::Payloads {

struct AlertPayload {
  // Localisation keys; any other text is shown as it is.
  std::string Title;
  std::string Description;
  std::function<void()> OnOK;
  // Without one there is no Cancel button.
  std::function<void()> OnCancel;
  // Above 0, the description's "{0}" counts down from this, and then the alert answers itself.
  int CountDownSeconds = -1;
};

struct SettingPayload {};

struct TutorialPayload {
  std::string infoKey;
};

struct TutorialHidePayload {};

}  // namespace Tolvane::Plyview::Payloads

namespace Tolvane {
using Plyview::Payloads::AlertPayload;
using Plyview::Payloads::SettingPayload;
using Plyview::Payloads::TutorialHidePayload;
using Plyview::Payloads::TutorialPayload;
}  // namespace Tolvane
