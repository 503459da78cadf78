#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tolvane::Misc {

// Gives a store's camera its finish on devices that can afford it, and lets the console try others.
class CameraPostProcessManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraPostProcessManager>& fields);

  void SetDebugProfiles(int index) const;
  int DebugProfileCount() const { return static_cast<int>(debugProfiles.size()); }
  static void SetRenderScale(float scale);

 private:
  // Render features by name, each on or off.
  using Profile = std::map<std::string, bool>;

  void OnEnable() override;

  Profile defaultProfile;
  Profile alternateProfile;
  std::vector<Profile> debugProfiles;
};

// Holds no behaviour: the game has one language.
class LanguageInitialize final : public engine::Component {};

}  // namespace Tolvane::Misc
