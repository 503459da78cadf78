#include "game/util/TranslateUtil.h"

#include "engine/ui/Localization.h"

namespace Tolvane::TranslateUtil {

// The merged tables stay in memory for the whole run, so they are their own cache.
std::string GetTranslationByKey(std::string_view key) { return ui::Localization::Instance().Translate(key); }

}  // namespace Tolvane::TranslateUtil
