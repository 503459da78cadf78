/*
 * Adds console commands for trying the game's outside services by hand: adverts, push and tracking
 * identity, and the cloud save. The advert commands flip shared switches in DebuggerOpen and set
 * the banner's visibility through AdManager. The identity commands copy a value to the clipboard
 * or pass on the conversion data held by GlobalInstanceManager, and the cloud save ones go
 * straight to CloudSaveManager.
 */
#include "game/boot/GlobalInstanceManager.h"
#include "game/debug/Console.h"
#include "game/debug/DebuggerOpen.h"
#include "game/services/Platform.h"
#include "game/services/PushMessageHelper.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/TrackingSdkHelper.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/services/cloud_save/CloudSaveUI.h"
#include "platform/Device.h"
#include "platform/Tracking.h"

namespace Tolvane {
namespace {

void AddAdvertCommands(Console& console) {
  console.Add("DisableBIAD", "Turns the banner and interstitials off", [] {
    DebuggerOpen::Switches().IsDisableBannerAndInterAD = true;
    AdManager::SetBannerVisibility(false);
  });
  console.Add("EnableBIAD", "Turns the banner and interstitials on", [] {
    DebuggerOpen::Switches().IsDisableBannerAndInterAD = false;
    AdManager::SetBannerVisibility(true);
  });
  console.Add("DisableRewardAD", "Makes rewarded adverts pay unseen", [] {
    AdManager::SetBannerVisibility(false);
    DebuggerOpen::Switches().IsDisableRewardAD = true;
  });
  console.Add("EnableRewardAD", "Shows rewarded adverts again",
              [] { DebuggerOpen::Switches().IsDisableRewardAD = false; });
  console.Add("PlayRewardAd", "Plays a rewarded advert", [] { AdManager::Instance()->ShowReward("TestAD", nullptr); });
  console.Add("DebugAdCreativeSuite", "Opens the advert service's test suite", &AdManager::OpenTestSuite);
  console.Add("DebugAdMediationSuite", "Opens the advert service's test suite", &AdManager::OpenTestSuite);
}

void AddIdentityCommands(Console& console) {
  console.Add("GetPushToken", "Copies the push token", [] {
    if (const auto push = PushMessageHelper::Instance()) Platform().shell.CopyToClipboard(push->cachedToken);
  });
  // Nothing is copied when there is no tracking instance or the id is still empty, so the
  // clipboard keeps what it held.
  console.Add("GetUserId", "Copies the tracking user id", [] {
    const auto tracking = TrackingSdkHelper::Instance();
    if (tracking && !tracking->UserId().empty()) Platform().shell.CopyToClipboard(tracking->UserId());
  });
  // Without conversion data there is nothing to classify and no label is set. The label arrives
  // through the first callback, which hands it to SetUserOnce; the text given to the second
  // callback is dropped.
  console.Add("GetPlayerLabel", "Labels the player by the conversion data", [] {
    const GlobalInstanceManager& holder = *GlobalInstanceManager::Instance();
    if (holder.conversionData.empty()) return;
    const auto label = [](const std::string& text) { Analytics::SetUserOnce("Player_Label", text); };
    Platform().tracking.ClassifyConversionData(holder.conversionData, Answer(holder, label), [](const std::string&) {});
  });
}

void AddCloudSaveCommands(Console& console) {
  console.Add("OpenCloudSaveDebug", "Opens the cloud save's developer panel",
              [] { CloudSaveManager::Instance()->cloudSaveUI->ShowDebug(); });
  console.Add("DeleteCloudSave", "Deletes the cloud save and stops uploading", [] {
    // Uploading stops first: were the save deleted while uploading was still on, a later upload
    // could put it back.
    CloudSaveManager::DisableCloudSave();
    CloudSaveManager::Instance()->DeleteSave();
  });
}

}  // namespace

CONSOLE_COMMANDS(console) {
  AddAdvertCommands(console);
  AddIdentityCommands(console);
  AddCloudSaveCommands(console);
}

}  // namespace Tolvane
