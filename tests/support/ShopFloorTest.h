#pragma once

#include <string>
#include <vector>

#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CustomerAssignerManager.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/Shelf.h"
#include "support/SaveTest.h"

// A shop of the shipped templates, all locked, with no pads and no staff: Shelf_1 (seed bags), Shelf_2 (potted
// flowers), Counter_1, Counter_2 and Vip_Table_1. Its VIP guests pay 30 and always fall asleep.
class ShopFloorTest : public SaveTest {
 protected:
  struct Plan {
    // Left empty, guests come only when they are sent in.
    std::string intervals = "[]";
    std::string vipWants = "";
  };

  void EnterShop() { EnterShop({}); }
  void EnterShop(const Plan& plan);
  // Unlocks facilities, with the shelves among them full.
  void Open(const std::vector<std::string>& ids);

  static Tolvane::CustomerAssignerManager& Area();
  static std::vector<Tolvane::Customer*> Guests();
  static Tolvane::Customer& SendShopper();
  static Tolvane::CouchCustomer& SendVip();

  static void StandAt(std::string_view path);
  static void StepAside();
  static int PileOf(std::string_view facility);
};
