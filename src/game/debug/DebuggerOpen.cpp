#include "game/debug/DebuggerOpen.h"

#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/services/ServerTimeLoader.h"

namespace Tolvane {

std::string DebuggerOpen::GetDebugTime() {
  constexpr std::string_view kPattern = "yyyy/MM/dd HH:mm:ss";
  const LevelMapperConfigDatabase& catalogue = ConfigManager::LevelMapperConfigDatabase();
  return engine::Format("DebugAddTime={0}, StartRemain[{3}], EndRemain[{4}], ServerUTCTime={1}, ServerLocalTime={2}",
                        engine::TimeSpan::FromSeconds(ServerTimeLoader::DebugAddSeconds()).ToString(),
                        ServerTimeLoader::NowUtcDateTime().ToString(kPattern),
                        ServerTimeLoader::NowLocalDateTime().ToString(kPattern),
                        catalogue.GetStartRemainSpan().ToString(), catalogue.GetEndRemainSpan().ToString());
}

}  // namespace Tolvane
