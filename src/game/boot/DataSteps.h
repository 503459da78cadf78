#pragma once

#include "game/boot/LoadableBehaviourBase.h"

// The steps that prepare what every later step and every store reads.
namespace Tolvane {

class PersistenceDataLoader final : public LoadableBehaviourBase {
  void OnLoadStart() override;
};

// The tables that all stores share.
class ConfigsLoader final : public LoadableBehaviourBase {
  void OnLoadStart() override;
};

// Every store's tables, in the tier of the version the player began with. Needs the two steps above.
class ConfigStoresManagerLoader final : public LoadableBehaviourBase {
  void OnLoadStart() override;
};

// The purchase manager. It does not wait for the app store to be ready.
class IAPLoader final : public LoadableBehaviourBase {
  void OnLoadStart() override;
};

}  // namespace Tolvane
