#pragma once

namespace engine {
class Object;
}

namespace Tolvane {

// One rung of the player's ladder, as its popup sees it.
class IPlayerLevelReward {
 public:
  virtual ~IPlayerLevelReward() = default;

  virtual const engine::Object& Element() const = 0;
  // `idx` is its row of the level table.
  virtual void Init(int idx) = 0;
  virtual void SetInfo() = 0;
  virtual void FadeIn() = 0;
  virtual void SetVisible(bool isShow) = 0;
  virtual void OnUpgrade() = 0;
  virtual void SetUpgradeState(bool isUpgraded) = 0;
  // Marks the rung that the buy button stands for.
  virtual void SetNext(bool isNext) = 0;
};

}  // namespace Tolvane
