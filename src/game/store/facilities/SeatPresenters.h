#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}

// What makes a couch look alive. None of it changes the game.
namespace Tolvane {

class Couch;

// Follows one seat of the couch that it stands under.
class SeatPresenter : public engine::Component {
 public:
  static void Describe(engine::Fields<SeatPresenter>& fields);

 protected:
  int index = 0;
  engine::Ref<Couch> couch;

 private:
  void OnStart() final;
  virtual void OnAttached() {}
  virtual void OnGuestArrives() = 0;
  virtual void OnGuestGetsUp() = 0;
};

// Is drawn shut round a guest.
class CouchCurtainAnim final : public SeatPresenter {
 public:
  static void Describe(engine::Fields<CouchCurtainAnim>& fields);

 private:
  void OnAttached() override;
  void OnGuestArrives() override { Draw(openScale, closeScale); }
  void OnGuestGetsUp() override { Draw(closeScale, openScale); }
  void Draw(engine::Vec3 from, engine::Vec3 to);

  engine::Vec3 closeScale{1};
  engine::Vec3 openScale{1};
};

// Has an attendant work while the seat has a guest.
class CouchEmployeeAnim final : public SeatPresenter {
 public:
  static void Describe(engine::Fields<CouchEmployeeAnim>& fields);

 private:
  void OnAttached() override;
  void OnGuestArrives() override;
  void OnGuestGetsUp() override;
  void SetServing(bool serving);

  engine::Ref<engine::Animator> animator;
  std::string _interactionName;
  float beginServiceDelay = 0;
  float endServiceDelay = 0;
};

// Moves a prop between its place for a guest and its place for an empty seat.
class CouchObjectAnim final : public SeatPresenter {
 public:
  static void Describe(engine::Fields<CouchObjectAnim>& fields);

 private:
  void OnGuestArrives() override;
  void OnGuestGetsUp() override;
  void Place(engine::Vec3 position, engine::Vec3 euler);
  void Glide(engine::Vec3 position, engine::Vec3 euler, float delay);

  float OnEnterDelay = 0;
  engine::Vec3 OnCustomerEnterlocalPosition;
  engine::Vec3 OnCustomerEnterlocalRotation;
  float OnLeaveDelay = 0;
  engine::Vec3 OnCustomerLeavelocalPosition;
  engine::Vec3 OnCustomerLeavelocalRotation;
};

// Switches between what belongs to a taken seat and what belongs to an empty one.
class VipAnimHelper final : public SeatPresenter {
 public:
  // One component of an object, by the name of its type.
  struct Part {
    static void Describe(engine::Fields<Part>& fields);
    engine::Component* Find() const;

    engine::Ref<engine::Object> on;
    std::string component;
  };

  static void Describe(engine::Fields<VipAnimHelper>& fields);

 private:
  void Validate() const override;
  void OnAttached() override { Show(false); }
  void OnGuestArrives() override { Show(true); }
  void OnGuestGetsUp() override { Show(false); }
  void Show(bool taken);

  std::vector<Part> onEnterActiveComponents;
  std::vector<Part> onLeaveActiveComponents;
  std::vector<engine::Ref<engine::Object>> onEnterActiveObjects;
  std::vector<engine::Ref<engine::Object>> onLeaveActiveObjects;
};

}  // namespace Tolvane
