#pragma once

#include "game/store/staff/Worker.h"

namespace Tolvane::Brimwork::Workers {

// The porter, who shuttles between the delivery point and the storage shelves. It is enabled while it walks and
// disabled while it stands at either end, and only then do zones load and unload it.
class StorageEmployee final : public Worker {
 public:
  static void Describe(engine::Fields<StorageEmployee>& fields);

  // It compares its arrive distance with the squared distance.
  StorageEmployee() : Worker(0.1f) {}

  void Initialize(engine::Vec3 loadPoint, engine::Vec3 unloadPoint, float loadTime, float unloadTime);
  void Resume();
  void Pause();

  bool IsInteractable() const override { return !Enabled(); }
  InteractorType CanInteractorType() const override { return InteractorType::Courier; }
  bool IsDoingUnloading() const { return !Enabled() && _hasUnloaded; }

 private:
  void OnWake() override;
  void OnUpdate() override;
  void ShowLoad() override;

  engine::Vec3 Destination() const { return _isCurrentDestinationLoad ? _loadPoint : _unloadPoint; }
  void ResumeAfter(float seconds);
  void OnItemLoaded(const Pickable& item);
  void OnItemTaken();
  void FaceNearestStorage();
  void Face(engine::Vec3 point);

  // Stands for the goods, which it keeps out of sight.
  engine::Ref<engine::Object> crate;

  engine::Vec3 _loadPoint;
  engine::Vec3 _unloadPoint;
  float _loadTime = 0;
  float _unloadTime = 0;
  bool _isCurrentDestinationLoad = true;
  // The first item of this stop has been taken.
  bool _hasUnloaded = false;
  bool facesLoad = false;
};

}  // namespace Tolvane::Brimwork::Workers
