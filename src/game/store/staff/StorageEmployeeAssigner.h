#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Template.h"

namespace Tolvane::Brimwork::Workers {

class StorageEmployee;

// Says what a porter is made from.
class StorageEmployeeManager final : public engine::Asset {
 public:
  static void Describe(engine::Fields<StorageEmployeeManager>& fields);

  // The new porter sets off for the load point at once.
  StorageEmployee& AssignEmployee(engine::Vec3 loadPoint, engine::Vec3 unloadPoint, float loadTime, float unloadTime,
                                  engine::Vec3 instantiatingPoint) const;

 private:
  engine::Template storageEmployeeTemplate;
};

// Hires the porter who keeps the storage shelves supplied.
class StorageEmployeeAssigner final : public engine::Component {
 public:
  static void Describe(engine::Fields<StorageEmployeeAssigner>& fields);

  // Each call adds a porter, but the save remembers only one.
  void Assign();
  bool HasAnyOneDoingUnloading() const;

 private:
  void OnStart() override;

  engine::Ref<StorageEmployeeManager> _storageEmployeeManager;
  engine::Ref<engine::Object> _instantiatingPoint;
  engine::Vec3 _loadPoint;
  engine::Vec3 _unloadTarget;
  float _loadTime = 2;
  float _unloadTime = 2;

  std::vector<engine::Ref<StorageEmployee>> _activeEmployees;
};

}  // namespace Tolvane::Brimwork::Workers
