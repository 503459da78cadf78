#pragma once

// The main stores open one after another. A festival store stands outside their chain.
namespace Tolvane {

// Of the store being played.
bool IsNextStoreLocked();
// False when no store follows that one.
bool UnlockStoreAfter(int storeIdx);

}  // namespace Tolvane
