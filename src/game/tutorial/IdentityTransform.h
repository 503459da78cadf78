#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Quenby::TUTORIAL_SYSTEM {

// Gives its object an id by which the tutorial and the flying icons find it.
class IdentityTransform final : public engine::Component {
 public:
  static void Describe(engine::Fields<IdentityTransform>& fields);

  // The registered object, or else an active one that carries the id; null when there is neither.
  static engine::Object* GetTransformByIdentity(const std::string& id);

  const std::string& ID() const { return id; }
  void SetID(std::string newId);
  void Register();
  void UnRegister();

 private:
  void OnWake() override { Register(); }
  void OnDestroy() override { UnRegister(); }

  std::string id;
};

namespace Utilities {

// As GetTransformByIdentity, but inactive objects are found too.
engine::Object* GetTransformByID(const std::string& id);

}  // namespace Utilities
}  // namespace Quenby::TUTORIAL_SYSTEM

namespace Tolvane {
using Quenby::TUTORIAL_SYSTEM::IdentityTransform;
}
