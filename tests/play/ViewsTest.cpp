/*
 * Drives alerts, the reward card and the settings as a player would, through key presses and taps,
 * and checks which answer each window gives. Callbacks leave their mark in one shared string,
 * which shows what ran, in what order and how often. Many checks also read whether the joystick is
 * enabled, since an open window takes it away and closing has to give it back. The settings tests
 * go on to see what a restart keeps and what deleting the data resets.
 */
#include "engine/core/EventBus.h"
#include "engine/ui/Inspection.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/RewardData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/popups/NewItemCanvas.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/SoundManager.h"
#include "game/interface/views/AlertView.h"
#include "game/services/Platform.h"
#include "platform/local/LocalDevice.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using Brimwork::UIJoystick;
using engine::EventBus;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ViewsTest : public PlayTest {
 protected:
  // Each test starts after six seconds of play.
  ViewsTest() { Run("wait 6"); }

  static bool AlertShows() { return ui::Views::Find<AlertView>()->IsVisible(); }
  static NewItemCanvas& Card() { return PopPanelManager::Instance()->GetPopPanel<NewItemCanvas>(); }
  // The text is copied into the callback, which may run long after this call. The fixture is held
  // by pointer and has to outlive it. Text is appended, so a callback that runs twice shows up as
  // a repeat.
  std::function<void()> Note(std::string what) {
    return [this, what] { notes += what; };
  }

  std::string notes;
};

TEST_F(ViewsTest, TheBackKeyCancelsAnAlertOrElseConfirmsIt) {
  const std::tuple<AlertPayload, const char*, bool> cases[] = {
      {{.OnOK = Note("ok"), .OnCancel = Note("cancel")}, "cancel", false},
      {{.OnOK = Note("ok")}, "ok", false},
      {{}, "", true},
  };
  for (const auto& [alert, answer, stays] : cases) {
    // Notes pile up, so each case has to start from an empty string.
    notes.clear();
    EventBus::Publish(alert);
    // No frame has run since the alert was published, so the joystick has to be off at once.
    EXPECT_FALSE(UIJoystick::IsJoystickEnable());
    Run("wait 0.6\nkey escape\nwait 0.3");
    EXPECT_EQ(notes, answer);
    EXPECT_EQ(AlertShows(), stays);
  }
  // Relies on the case without callbacks coming last: the back key leaves that alert up, and its
  // only button is then tapped to close it.
  EXPECT_THAT(ui::TappableNames(), ElementsAre("OK"));
  Run("tap OK");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

TEST_F(ViewsTest, ACountdownAnswersItselfUnlessAnotherAlertReplacesIt) {
  const AlertPayload countdown{.Description = "Closing in {0}", .OnOK = Note("ok"), .CountDownSeconds = 3};
  EventBus::Publish(countdown);
  // After 2.5 of 3 seconds half a second is left, which is shown as 1. At 3.2 seconds the alert
  // has answered itself.
  Run("wait 2.5\nexpect-text Closing in 1\nwait 0.7");
  EXPECT_EQ(notes, "ok");
  EXPECT_FALSE(AlertShows());

  EventBus::Publish(countdown);
  EventBus::Publish(AlertPayload{.Description = "Stay"});
  // Four seconds would be enough for the replaced countdown to run out. The note is still the one
  // from above; a second answer would make it "okok".
  Run("wait 4\nexpect-text Stay\ntap OK");
  EXPECT_EQ(notes, "ok");
}

TEST_F(ViewsTest, AnAlertRaisedByAnAnswerStaysUp) {
  // The second alert is raised while the first is still being answered. If closing the first also
  // took down the second, the next tap would find no button.
  EventBus::Publish(AlertPayload{.OnOK = [this] { EventBus::Publish(AlertPayload{.OnOK = Note("second")}); }});
  Run("wait 0.3\ntap OK\nwait 0.3\ntap OK");
  EXPECT_EQ(notes, "second");
}

TEST_F(ViewsTest, TheRewardCardPaysOnceHoweverOftenItIsClosed) {
  Card().Show({}, "Old", "", Note("replaced"));
  Card().Show({}, "New", "", Note("paid"));
  Run("wait 0.3");
  EXPECT_THAT(ui::VisibleTexts(), Not(Contains("Garden Shop")));
  Run("tap Collect");
  // Closes again with no wait after the tap, and once more below when the card has gone. A second
  // payment would read "paidpaid", and the replaced card must not pay either.
  Card().Close();
  Run("wait 0.3\nexpect-text Garden Shop");
  Card().Close();
  EXPECT_EQ(notes, "paid");
}

TEST_F(ViewsTest, TheRewardCardShowsAsManyRewardsAsItHasSlots) {
  std::vector<Daily::RewardData> rewards(8, {Daily::RewardType::Item, "Diamond", 1500});
  Card().Show("Gifts", rewards, nullptr);
  Run("wait 0.3");
  // Eight rewards are given and six amounts are shown; the other two get no text.
  EXPECT_EQ(std::ranges::count(ui::VisibleTexts(), "1.5K"), 6);

  rewards = {{Daily::RewardType::Buff, "MoveBuff", 90}, {Daily::RewardType::Item, "TempUnlockManagerVoucher_5min"}};
  Card().Show("Gifts", rewards, nullptr);
  Run("wait 0.3\nexpect-text 1.5m\nexpect-text 5m");
  // Only two rewards are shown now, so the slots filled by the earlier call must not keep their
  // old amounts.
  EXPECT_THAT(ui::VisibleTexts(), Not(Contains("1.5K")));
}

TEST_F(ViewsTest, SwitchesActAtOnceAndAfterARestartWithoutOpeningTheSettings) {
  // Looks at the sound manager, the saved data and the device rather than at the switches on
  // screen. Sound stays on, as muting the music must not touch it. Everything is fetched afresh,
  // so the check also holds after the restart.
  const auto expectQuiet = [] {
    EXPECT_TRUE(SoundManager::Instance()->IsMuteBGM());
    EXPECT_TRUE(Data().GlobalData.IsSoundOn);
    EXPECT_FALSE(dynamic_cast<platform::local::LocalHaptics&>(Platform().haptics).enabled);
  };
  Run("tap SettingsButton\nwait 0.3\ntap Music\ntap Haptics");
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
  // Checked while the settings are still open, so the switches cannot be waiting for the window to
  // close.
  expectQuiet();
  Run("tap Close\nwait 0.3");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
  Run("restart\nwait 0.1");
  expectQuiet();
}

TEST_F(ViewsTest, DeletingTheDataAsksFirstAndThenStartsANewGame) {
  const double startingMoney = Reading("money");
  Run("console AddMoney 500\ntap SettingsButton\nwait 0.3\ntap DeleteData\ntap Cancel\nwait 1");
  EXPECT_EQ(Reading("money"), startingMoney + 500);
  // Cancelling left the settings open, so the button can be tapped again directly. The six seconds
  // match the wait at the start of the test, where the starting money was read.
  Run("tap DeleteData\ntap ConfirmDelete\nwait 6");
  EXPECT_EQ(Reading("money"), startingMoney);
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

}  // namespace
}  // namespace Tolvane
