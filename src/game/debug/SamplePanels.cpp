/*
 * Holds hand-operated test components for adverts, purchases, dialogs, tutorials and flying stars.
 * Their operations are registered by name for buttons to call, and they reach the game through its
 * managers or by publishing payloads on the event bus. The results of adverts and purchases are
 * seen only in the log. The tutorial save component differs: it swaps in progress from its own
 * file on waking and writes it back at quit.
 */
#include "game/debug/SamplePanels.h"

#include "engine/core/EventBus.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Rect.h"
#include "engine/ui/View.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/ShopTables.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/views/Payloads.h"
#include "game/interface/views/SettingsView.h"
#include "game/services/Platform.h"
#include "game/services/adverts/AdManager.h"
#include "game/shop/IAPManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialSave.h"
#include "game/util/UICanvasCheck.h"
#include "platform/SaveFileStore.h"

namespace TEST {
namespace {

using engine::Log;
using Tolvane::IAPManager;

constexpr float kCheckSeconds = 0.3f;

// Sends a purchase to the store and logs one of the two texts when the answer comes. Both
// callbacks hold copies of their text, since the answer may arrive after this function has
// returned.
void BuyLogging(const std::string& product, std::string success, std::string failure) {
  const engine::Ref<IAPManager> store = IAPManager::Instance();
  // A missing store is logged as an error, while a purchase that fails is logged as plain
  // information, so the two can be told apart although the text is the same.
  if (!store) return Log::Error(failure);
  store->PurchaseProduct(product, [success] { Log::Info(success); }, [failure] { Log::Info(failure); });
}

}  // namespace

void TestButtonTester::Describe(engine::Fields<TestButtonTester>& fields) {
  ENGINE_FIELDS(fields, isIapInitialized);
  // The quoted names are what a button refers to, so they have to stay as they are when a method
  // is renamed.
  fields.Operation<&TestButtonTester::OnCreativeClick>("OnCreativeClick");
  fields.Operation<&TestButtonTester::OnMediationClick>("OnMediationClick");
  fields.Operation<&TestButtonTester::PlayRewardAd>("PlayRewardAd");
  fields.Operation<&TestButtonTester::OneButtonModal>("OneButtonModal");
  fields.Operation<&TestButtonTester::OnClickSettings>("OnClickSettings");
  fields.Operation<&TestButtonTester::OnOpenAlertView>("OnOpenAlertView");
  fields.Operation<&TestButtonTester::BuyGem>("BuyGem");
  fields.Operation<&TestButtonTester::BuyNoAd>("BuyNoAd");
}
ENGINE_REGISTER(TestButtonTester);

void TestButtonTester::PlayRewardAd() {
  Tolvane::AdManager::Instance()->ShowReward(
      "TestAD", [](float) { Log::Info("Reward Ad success"); }, [] { Log::Info("Reward Ad failed"); });
}

void TestButtonTester::OneButtonModal() {
  ui::Dialog& dialog = ui::Dialog::Open("I am Title", "I am Body", {{"OK", [] { Log::Info("OK button clicked"); }}});
  dialog.GetObject().SetName("OneButtonModal");
}

void TestButtonTester::OnClickSettings() {
  // Does nothing when no settings view can be found.
  if (auto* settings = ui::Views::Find<Tolvane::SettingsView>()) settings->Show(true);
}

void TestButtonTester::OnOpenAlertView() {
  engine::EventBus::Publish(Tolvane::AlertPayload{
      .Title = "I am Title", .Description = "I am Description", .OnOK = [] { Log::Info("OnOk"); }});
}

void TestButtonTester::BuyGem() { BuyLogging("quib.gem.20", "IAP Gem Success", "IAP Gem Error"); }

void TestButtonTester::BuyNoAd() { BuyLogging("quib.pack.noads.20", "IAP NoAD Success", "IAP NoAD Error"); }

void TestButtonTester::OnStart() {
  // Announces the product ids from the configuration, consumable and non-consumable apart, as the
  // game's tables list them. The outcome is not awaited here; OnUpdate watches for the store to be
  // ready.
  const Tolvane::IAPConfigDatabase& products = Tolvane::GlobalConfigManager::Instance()->IAPConfigDatabase();
  engine::EventBus::Publish(
      Tolvane::IAPConfigsPayload{products.GetAllConsumableStoreIDs(), products.GetAllNonConsumableStoreIDs(), {}});
}

void TestButtonTester::OnUpdate() {
  if (isIapInitialized) return;
  const engine::Ref<IAPManager> store = IAPManager::Instance();
  // The store may appear, or finish its start, many frames later, so both are asked again each
  // frame until they hold.
  if (!store || !store->IsIAPinitialized()) return;
  Log::Info("IAP initialized");
  Log::Info(engine::Format("IAP quib.gem.330={0}", store->FetchProductPrice("quib.gem.330")));
  // Ends the polling, so that the price is logged once and not in each frame.
  isIapInitialized = true;
}

void TestPublishCommon::Describe(engine::Fields<TestPublishCommon>& fields) {
  ENGINE_FIELDS(fields, PublishName);
  fields.Operation<&TestPublishCommon::OnClick>("OnClick");
}
ENGINE_REGISTER(TestPublishCommon);

void TestPublishCommon::OnClick() {
  // The id comes from the component's field, so one class serves any tutorial step.
  Quenby::TUTORIAL_SYSTEM::TutorialCommonTrigger::PublishNotSaveInSession(PublishName);
}

ENGINE_REGISTER(TestTurorialSave);

// Puts the tutorial into test mode and replaces its progress with the record kept in this
// component's file.
void TestTurorialSave::OnWake() {
  using Quenby::TUTORIAL_SYSTEM::TutorialSave;
  using Quenby::TUTORIAL_SYSTEM::TutorialSaveData;
  TutorialSave::SetIsTest(true);
  // Starts from the defaults, which stay in force when the file has no entry under the key.
  // SetSaveData is called in either case, so progress held before does not carry over.
  TutorialSaveData record;
  Tolvane::Platform().saveFiles.Read(kFile, [&record](const std::string& bytes) {
    const engine::Json file = engine::Json::Parse(bytes);
    if (const engine::Json* kept = file.Find(kKey)) engine::FromJson(*kept, record, kKey);
  });
  TutorialSave::SetSaveData(std::move(record));
}

void TestTurorialSave::OnQuit() {
  using Quenby::TUTORIAL_SYSTEM::TutorialSave;
  // Takes the progress as it stands at quit and wraps it under the same key that OnWake looks for;
  // the two must stay in step or the next run starts from defaults.
  const std::string bytes = engine::Json::Object({{kKey, engine::ToJson(TutorialSave::SaveData())}}).Dump();
  Tolvane::Platform().saveFiles.Write({{kFile, bytes}});
}

void UICanvasCheckTest::Describe(engine::Fields<UICanvasCheckTest>& fields) { ENGINE_FIELDS(fields, rectTransform); }
ENGINE_REGISTER(UICanvasCheckTest);

void UICanvasCheckTest::OnEnable() {
  // The task is kept so that OnDisable can stop it. Without that, switching the component off and
  // on would leave two checks running side by side.
  check = StartRoutine(Tolvane::Utils::UICanvasCheck::CheckClickable(rectTransform, kCheckSeconds));
}

void UICanvasCheckTest::OnDisable() { check.Stop(); }

}  // namespace TEST

namespace Tolvane::Test::TestTinyAttraction {

using Type = TinyAttractionPayload::TinyAttractionType;

void TestTinyAttraction::Describe(engine::Fields<TestTinyAttraction>& fields) {
  ENGINE_FIELDS(fields, fromTransform, fromRectTransform);
  fields.Operation<&TestTinyAttraction::Test>("Test");
  fields.Operation<&TestTinyAttraction::TestRectTransform>("TestRectTransform");
}
ENGINE_REGISTER(TestTinyAttraction);

// Expects fromTransform to refer to a living object, whose position becomes the place the stars
// set out from.
void TestTinyAttraction::Test() {
  engine::EventBus::Publish(TinyAttractionPayload(fromTransform->Position(), Type::Star, 20, nullptr));
}

// The same for an element of the interface, whose position comes from its rectangle and not from
// an object in the world.
void TestTinyAttraction::TestRectTransform() {
  engine::EventBus::Publish(TinyAttractionPayload(fromRectTransform->Position(), Type::Star, 5, nullptr));
}

}  // namespace Tolvane::Test::TestTinyAttraction

namespace Tolvane::Plyview {
// The type has no fields and no behaviour; registering it is what makes it known to the engine.
ENGINE_REGISTER(TestPlyview);
}
