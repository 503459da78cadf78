#pragma once

#include <vector>

#include "engine/core/Component.h"

// Components with which content switches objects on and off.
namespace Tolvane {

// Switches a target a while after this is enabled.
class AutoSetActiveAfterSeconds final : public engine::Component {
 public:
  static void Describe(engine::Fields<AutoSetActiveAfterSeconds>& fields);

 private:
  void OnEnable() override;

  engine::Ref<engine::Object> target;
  float seconds = 2;
  bool active = true;
};

// Switches a list of objects whenever this is enabled.
class ToggleObjects final : public engine::Component {
 public:
  static void Describe(engine::Fields<ToggleObjects>& fields);

  void Toggle(bool show);

 private:
  void OnEnable() override { Toggle(showWhenEnabled); }

  std::vector<engine::Ref<engine::Object>> objects;
  bool showWhenEnabled = false;
};

namespace UIUtils {

// Keeps its object on one platform only.
class EnableByPlatform final : public engine::Component {
 public:
  enum class RuntimePlatform { Android, Desktop };

  static void Describe(engine::Fields<EnableByPlatform>& fields);

 private:
  void OnStart() override;

  RuntimePlatform platform = RuntimePlatform::Android;
};

}  // namespace UIUtils
}  // namespace Tolvane
