#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tolvane {

class Patrol;
struct ShopItem;

// Hires the store's guard, draws his round past its couches and shelves, and puts him on and off duty as the guard's
// purchase and the security boost say.
class PatrolAssigner final : public engine::Component {
 public:
  enum class LastAdBuffPayType { None = 0, Ad = 1, Gem = 2 };

  static void Describe(engine::Fields<PatrolAssigner>& fields);

  // Visits the points nearest first, from the first one on. Empty when there are none.
  static std::vector<engine::Vec3> FindGreedyPath(const std::vector<engine::Vec3>& points);

  void AddtoAssginer(Patrol& patrol);
  void RemoveFromAssginer(Patrol& patrol);
  void GeneratePoints();
  void ReGeneratePoints();
  void SetPatrolActive();
  // Sends every guard home, unless the store has bought him.
  void SetPatrolDeactive();
  bool IsActive() const;
  bool IsPatrolAtStandingPoint() const;
  void CameraFoucsAndPlayEffect(const ShopItem& shopItem);

  // As theft reports give it: 3 for a bought guard, else how the running security boost was taken, else 0.
  int HireMethod() const;
  const std::vector<engine::Ref<Patrol>>& ActivePatrols() const { return _activePatrols; }

  std::vector<engine::Vec3> defaultPatrolPointList;
  std::vector<engine::Vec3> patrolPointList;
  LastAdBuffPayType lastAdBuffPayType = LastAdBuffPayType::None;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSecurityActivate() { SetPatrolActive(); }
  void OnSecurityDeactivate() { SetPatrolDeactive(); }

  std::vector<engine::Ref<Patrol>> _activePatrols;
  std::vector<engine::Ref<Patrol>> _deactivePatrols;
  std::vector<engine::Vec3> tempPoints1;
};

}  // namespace Tolvane
