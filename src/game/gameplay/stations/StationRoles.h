#pragma once

#include <span>

#include <boost/describe/enum.hpp>

#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork {

// A station that gives items. A feeding zone drives it.
class IPickableProvider {
 public:
  virtual ~IPickableProvider() = default;

  // The zone's own object, round which the station lays its items out.
  virtual void SetStockpilePoint(engine::Object& point) = 0;
  virtual PickableDefinition& GetPickableDefinition() const = 0;
  virtual float InventoryFeedingInterval() const = 0;
  // Gives up the next item; null when there is none.
  virtual Pickable* GetProduct() = 0;
  virtual int GetProductCount() const = 0;
  // The cash value of what it holds.
  virtual int GetTotalValue() const = 0;
};

enum class InventoryCollectorAmountLimitType { NoLimited = 0, Limited = 1 };
BOOST_DESCRIBE_ENUM(InventoryCollectorAmountLimitType, NoLimited, Limited)

using KindBuffer = std::span<engine::Ref<PickableDefinition>>;

// A station that takes items. A collecting zone drives it.
class IInventoryCollector {
 public:
  virtual ~IInventoryCollector() = default;

  // Writes the kinds it accepts now, the most wanted first and no more than fit, and returns how many.
  virtual int GetRequiredPickableDefinition(KindBuffer results) const = 0;
  virtual void CollectFromInventory(Pickable& item) = 0;
  virtual float CollectingFromInventoryInterval() const = 0;
  virtual InventoryCollectorAmountLimitType AmountLimitType() const = 0;
  virtual bool IsFullIfLimited() const = 0;
};

// Copies as many of the kinds as fit and returns how many.
int WriteKinds(KindBuffer results, std::span<const engine::Ref<PickableDefinition>> kinds);

}  // namespace Tolvane::Brimwork
