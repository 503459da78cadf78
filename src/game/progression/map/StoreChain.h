#pragma once

// The main stores open one after another. A festival store stands outside their chain.
namespace Tolvane {

// Of the store being played.
bool IsNextStoreLocked();
// False when no store follows that one.
bool UnlockStoreAfter(int storeIdx);

struct globalData;

// Only a main store is ever recorded as the one visited last. A record that names any other came from outside the
// game, and the player starts at home; that is logged. True when it moved him.
bool HoldLastVisitToAMainStore(globalData& account);

}  // namespace Tolvane
