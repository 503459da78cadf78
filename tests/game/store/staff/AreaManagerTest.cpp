/*
 * Drives the area manager popup through its buttons and checks the effect on the saved level and
 * the voucher counts. The manager's configuration is registered before the popup is spawned, and
 * the popup is shown for an area before a button is tapped.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/store/staff/AreaManagerStaffCanvas.h"
#include "support/StaffTest.h"

namespace Tolvane {
namespace {

constexpr const char* kArea = "Tills";

class AreaManagerTest : public StaffTest {
 protected:
  AreaManagerTest() {
    OpenStore();
    AreaManagerStaffConfig manager;
    manager.AreaID = kArea;
    // A single multiplier makes level 1 the top level, so a manager hired once has nothing left to
    // gain.
    manager.ExtraCashMultiply = {0.5f};
    manager.UpgradeCosts = {0};
    ConfigManager::AreaManagerStaffDataBase().Add(manager);
    Spawn(R"({"template": "interface/area_manager_popup"})");
    Spawn(R"({"template": "services/ad_manager"})");
  }

  // Invokes the handler directly, whatever state the button is in, so whether a player could tap
  // it has to be checked separately.
  static void Tap(const char* button) { At<ui::Button>(std::string("#") + button).onClick.Invoke(); }
  // Returns a reference into the save, so a test can set the level as well as read it.
  static int& Level() { return Data().CurrentStoreDataGlobal().SceneShopSaveData.AreaManagerData[kArea]; }
  static int Vouchers(const std::string& id) { return Data().GetGlobalPlayerItem(id); }
};

// A voucher or an advert that would give a manager nothing is not spent.
TEST_F(AreaManagerTest, AVoucherThatCannotHelpIsKept) {
  Data().AddGlobalPlayerItem("UnlockManagerVoucher", 1, "test");
  Data().AddGlobalPlayerItem("TempUnlockManagerVoucher_10min", 1, "test");
  Level() = 1;  // hired for good, and at his top level
  AreaManagerStaffCanvas::Instance()->Show(kArea);
  Tap("ForeverVoucher");
  Tap("TimedVoucher");
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Vouchers("UnlockManagerVoucher"), 1);
  EXPECT_EQ(Vouchers("TempUnlockManagerVoucher_10min"), 1);

  Level() = 0;
  AreaManagerStaffCanvas::Instance()->Show(kArea);
  Tap("TimedVoucher");
  EXPECT_EQ(Vouchers("TempUnlockManagerVoucher_10min"), 0);
  EXPECT_GT(Data().CurrentStoreDataGlobal().AreaManagerBufferMaxTimeDic[kArea], 0);
  AreaManagerStaffCanvas::Instance()->Show(kArea);
  // The timed hire is still running here and does not count as a permanent one, so the permanent
  // voucher has something to give and is spent.
  Tap("ForeverVoucher");
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Vouchers("UnlockManagerVoucher"), 0);
}

// Without a voucher its button still takes a tap, and says what is missing rather than doing nothing.
TEST_F(AreaManagerTest, AMissingVoucherIsNamed) {
  AreaManagerStaffCanvas::Instance()->Show(kArea);
  EXPECT_TRUE(At<ui::Button>("#ForeverVoucher").IsUsable());
  // The message has to be hidden at first, or finding it active after the tap would prove nothing.
  EXPECT_FALSE(At("#VoucherMessage").ActiveSelf());
  Tap("ForeverVoucher");
  EXPECT_EQ(Level(), 0);
  EXPECT_TRUE(At("#VoucherMessage").ActiveSelf());
  EXPECT_EQ(At<ui::Text>("#VoucherMessage").GetText(), "You have no manager ticket");
}

}  // namespace
}  // namespace Tolvane
