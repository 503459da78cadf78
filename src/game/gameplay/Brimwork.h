/*
 * Forward-declares the gameplay classes and enums of Tolvane::Brimwork and its nested namespaces,
 * so that a header can name them in an engine::Ref, a pointer or a reference without including
 * their definitions. Using-declarations then lift most of them into Tolvane. A source file that
 * calls into one of these types still has to include that type's own header.
 */
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Object;
// Enough for a header to declare its Describe; the source that lists the fields includes
// engine/core/Fields.h.
template <class T>
class Fields;
}  // namespace engine

// The gameplay types that the rest of the game works with, declared once and offered under their short names.
namespace Tolvane {
namespace Brimwork {

class CouchGarbageInventoryFeedingZone;
class CustomerDetectingZone;
class DetectingZone;
class HumanoidAnimationManager;
class IInteractor;
class InputChannel;
class InventoryCollectingZone;
class InventoryFeedingZone;
class InventoryManager;
class MarlowMover;
class Pickable;
class PickableDefinition;
class PickablePool;
class UIJoystick;
// With no underlying type given, these enums are int, and the full definitions must agree or the
// two declarations conflict.
enum class InteractorType;
enum class PickableType;

namespace Data {
// This one and InputChannel have no using-declaration below, so code outside Brimwork must qualify
// them.
class IntVariable;
}
namespace Economy {
class ResourceSpender;
}
namespace Interactables {
class Unlocker;
}
namespace Processors::Sellers {
class TrashBin;
}
namespace Processors::Spawners {
class CouchMoneySpawner;
class GarbageSpawner;
class MoneySpawner;
class PickableSpawner;
}  // namespace Processors::Spawners
namespace Processors::Transformers {
class PickableStockpiler;
class StockpilerDefinition;
}  // namespace Processors::Transformers

}  // namespace Brimwork

using Brimwork::CouchGarbageInventoryFeedingZone;
using Brimwork::CustomerDetectingZone;
using Brimwork::DetectingZone;
using Brimwork::HumanoidAnimationManager;
using Brimwork::IInteractor;
using Brimwork::InteractorType;
using Brimwork::InventoryCollectingZone;
using Brimwork::InventoryFeedingZone;
using Brimwork::InventoryManager;
using Brimwork::MarlowMover;
using Brimwork::Pickable;
using Brimwork::PickableDefinition;
using Brimwork::PickablePool;
using Brimwork::PickableType;
using Brimwork::UIJoystick;
using Brimwork::Economy::ResourceSpender;
using Brimwork::Interactables::Unlocker;
using Brimwork::Processors::Sellers::TrashBin;
using Brimwork::Processors::Spawners::CouchMoneySpawner;
using Brimwork::Processors::Spawners::GarbageSpawner;
using Brimwork::Processors::Spawners::MoneySpawner;
using Brimwork::Processors::Spawners::PickableSpawner;
using Brimwork::Processors::Transformers::PickableStockpiler;
using Brimwork::Processors::Transformers::StockpilerDefinition;

}  // namespace Tolvane
