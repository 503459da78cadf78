/*
 * Sets up the attribution service during boot and routes its answers to the log and to
 * GlobalInstanceManager. The step sets debug logging, initialises, names the user and starts the
 * service, in that order. It then waits one frame and reports success without waiting for an
 * answer.
 */
#include "game/boot/AttributionInit.h"

#include "engine/core/Fields.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/services/Platform.h"
#include "platform/Attribution.h"
#include "platform/Settings.h"
#include "platform/Tracking.h"

namespace Tolvane::Misc {
namespace {

// The topic is captured by value because the callback outlives this call.
platform::TextAnswer LogAs(std::string topic) {
  return [topic](const std::string& text) { Platform().attribution.Log(topic, text); };
}

// It may arrive long after the boot scene has gone.
platform::Attribution::Receiver ConversionReceiver() {
  // The callback holds the manager, which survives scene changes, and not the step. The manager
  // must exist by now.
  GlobalInstanceManager& holder = *GlobalInstanceManager::Instance();
  const auto keep = [&holder](const std::string& data) {
    holder.conversionData = data;
    Platform().attribution.Log("conversion data", data);
  };
  return {Answer(holder, keep), LogAs("conversion data failed"), LogAs("app open"), LogAs("app open failed")};
}

}  // namespace

void AttributionInit::Describe(engine::Fields<AttributionInit>& fields) {
  fields.Inherit<LoadableBehaviourBase>();
  ENGINE_FIELDS(fields, isDebug, getConversionData);
}
ENGINE_REGISTER(AttributionInit);

engine::Routine AttributionInit::StartService() {
  platform::Attribution& attribution = Platform().attribution;
  attribution.SetDebugLog(isDebug);
  // Without getConversionData the receiver is empty, so neither conversion nor app-open answers
  // are logged.
  attribution.Init(Platform().settings.attributionDeveloperKey, Platform().settings.attributionAppId,
                   getConversionData ? ConversionReceiver() : platform::Attribution::Receiver{});
  attribution.SetCustomerUserId(Platform().tracking.OpenId());
  attribution.Start();
  co_await engine::NextFrame();
  SetLoadSuccess();
}

}  // namespace Tolvane::Misc
