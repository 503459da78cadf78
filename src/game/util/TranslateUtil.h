#pragma once

#include <string>
#include <string_view>

namespace Tolvane::TranslateUtil {

// The text of a key in the game's language, or the key itself when there is none.
std::string GetTranslationByKey(std::string_view key);

}  // namespace Tolvane::TranslateUtil
