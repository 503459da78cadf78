/*
 * Holds the data that describes a tool and the component that swings it. A definition names its
 * type, its template and the sources it fits; an instance of the template carries a GatheringTool,
 * which reads damage and pace back from its definition. Sources are added and removed from
 * outside, and the timer in OnUpdate decides when they are hit.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"
#include "game/data/variables/ObjectDatabase.h"
#include "game/gameplay/gathering/GatherableSource.h"

namespace Tolvane::Brimwork::Gathering {

// A family of tools that are swung alike, such as axes.
class GatheringToolType final : public engine::Asset {
 public:
  static void Describe(engine::Fields<GatheringToolType>& fields);

  int InteractionAnimationId() const { return _interactionAnimationId; }

  std::string TypeName;

 private:
  int _interactionAnimationId = 0;
};

// One tool as data. Its DatabaseIndex is what a seller writes into the list of owned tools.
class GatheringToolDefinition final : public engine::Asset, public Data::IDatabaseEntry {
 public:
  static void Describe(engine::Fields<GatheringToolDefinition>& fields);

  bool CanGather(const GatherableDefinition& gatherable) const;

  engine::Ref<GatheringToolType> gatheringToolType;
  ui::Sprite _toolSprite;
  // Its instance must carry a GatheringTool, which the gatherer requires as soon as it has made
  // one.
  engine::Template _gatheringToolTemplate;
  // Among the owned tools that fit a source the highest tier wins; on a tie the one found first
  // stays.
  int _tier = 0;
  int _baseDamage = 1;
  // Seconds between hits. It must be above zero, since the gatherer divides by it for the swing
  // animation.
  float _useInterval = 1;
  std::vector<engine::Ref<GatherableDefinition>> _gatherables;
};

using GatheringToolDatabase = Data::ObjectDatabase<GatheringToolDefinition>;
using GatheringToolDefinitionLookup = Data::IndexLookup<GatheringToolDefinition>;

// The tool in the player's hand. While enabled it hits every source that it has been given, at its own pace.
class GatheringTool final : public engine::Component {
 public:
  static void Describe(engine::Fields<GatheringTool>& fields);

  const GatheringToolDefinition& Definition() const { return *_gatheringToolDefinition; }
  void AddGatherable(GatherableSource& source) { GatherableSources.emplace_back(source); }
  void RemoveGatherable(const GatherableSource& source);
  // Depleted sources count as well, because they stay listed while they grow back.
  bool HasInteractableGatherable() const { return !GatherableSources.empty(); }

  std::vector<engine::Ref<GatherableSource>> GatherableSources;

 private:
  void OnUpdate() override;

  engine::Ref<GatheringToolDefinition> _gatheringToolDefinition;
  float _timer = 0;
};

}  // namespace Tolvane::Brimwork::Gathering
