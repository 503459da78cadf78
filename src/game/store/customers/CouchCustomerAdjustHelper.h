#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/store/customers/Workers.h"

namespace Tolvane {

class Couch;

// One way of settling onto a seat and getting up again.
class CouchCustomerAdjustAsset final : public engine::Asset {
 public:
  enum class EnterCouchLookAtDirection { Left = 0, Right = 1, Forward = 2, Backward = 3 };

  // A wait, a turn and a move, in the couch's axes and from the seat's point.
  struct CouchCustomerAdjustData {
    static void Describe(engine::Fields<CouchCustomerAdjustData>& fields);

    EnterCouchLookAtDirection lookAtDirection = EnterCouchLookAtDirection::Left;
    float delay = 0.2f;
    engine::Vec3 posBias{0, 0.1f, 0.1f};
    engine::Vec3 angleBias;
    float moveDuration = 0.2f;
    float rotateDuration = 0.2f;
  };

  static void Describe(engine::Fields<CouchCustomerAdjustAsset>& fields);

  std::vector<CouchCustomerAdjustData> couchCustomerAdjustDatas;
  float leaveDelay = 0.1f;
  float leaveDuration = 0.1f;
  float beforeLeaveMovingWaitDuration = 0.1f;
  bool releasePickableAtAdjust = false;
  bool releasePickableAtReset = false;
  bool movePickable = false;
  // Local to the couch.
  engine::Vec3 pickableMoveToPos;
};

// Holds a VIP guest on its seat's point while its model settles into the couch.
class CouchCustomerAdjustHelper final : public engine::Component {
 public:
  static void Describe(engine::Fields<CouchCustomerAdjustHelper>& fields);

  void AdjustForCouch(const Couch& couch, CouchCustomer& customer, int index);
  void ResetFromCouch(CouchCustomer& customer);
  // From getting up to walking off.
  float GetResetDuration() const;
  // The guest still has its product when it gets up.
  bool HandHlod() const;

 private:
  void OnLateUpdate() override;
  void ChooseAsset(const Couch& couch, int index);
  engine::Object& Model() const;

  bool useCouchAdjustData = true;
  std::vector<engine::Ref<CouchCustomerAdjustAsset>> couchCustomerAdjustAssets;

  engine::Ref<CouchCustomerAdjustAsset> usingCouchCustomerAdjustAsset;
  tween::Sequence motion;
  engine::Vec3 pos;
  engine::Quat rot;
  bool isFreezing = false;
};

}  // namespace Tolvane
