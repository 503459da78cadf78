#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/TypeInfo.h"

namespace Tolvane {

struct StoreDataGlobal;

// Windows in which a store's paid pass tracks are on offer, until both are bought. The first opens some hours after
// the first look; each then lasts a while and the next follows a wait. A seasonal event holds one open to its end.
struct PassDiscountSchedule {
  // Whole hours drawn evenly from min to max, both included.
  struct Hours {
    static void Describe(engine::Fields<Hours>& fields);
    int min = 1;
    int max = 1;
  };

  static void Describe(engine::Fields<PassDiscountSchedule>& fields);

  // Whether a window is open now. It moves the store's stamps on as the windows come and go.
  bool CheckDiscount(StoreDataGlobal& store, std::optional<int64_t> specialEventEndSeconds) const;
  // Opens a window now, whatever the stamps said.
  void StartDiscount(StoreDataGlobal& store) const;

  float InitialDiscountDelay = 10;
  Hours DiscountDuration;
  Hours DiscountWaitTime;
};

}  // namespace Tolvane
