/*
 * Turns durations into countdown texts, either as plain minutes and seconds or as two neighbouring
 * units with translated words. GetTimeString chooses between a clock and the two-unit form by
 * whether a full day is left.
 */
#include "game/util/UITimeUtils.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Utils::UITimeUtils {

std::string TimeFormatToMinuteSecond(double seconds) {
  const int whole = engine::Saturate(seconds);
  // Minutes do not carry into hours: 3725 seconds give 62 and 5.
  return engine::Format("{0:00}m{1:00}s", whole / 60, whole % 60);
}

std::string GetTimeString(engine::TimeSpan timeSpan) {
  return timeSpan.Days() < 1 ? timeSpan.ToClockString() : TimeFormatFor2Element(timeSpan, true);
}

std::string TimeFormatFor2Element(engine::TimeSpan span, bool isContainZero) {
  const struct {
    int count;
    const char* word;
    const char* padded;
  } units[] = {{span.Days(), "day", "D1"},
               {span.Hours(), "hour", "D2"},
               {span.Minutes(), "minute", "D2"},
               {span.Seconds(), "second", "D2"}};
  const auto show = [&](const auto& unit) {
    return engine::ToText(unit.count, isContainZero ? unit.padded : "") + TranslateUtil::GetTranslationByKey(unit.word);
  };
  // Stops at minutes so that a next unit always exists: 45 seconds read as 0 minutes and 45
  // seconds.
  const int largest = span.Days() != 0 ? 0 : span.Hours() != 0 ? 1 : 2;
  const auto& next = units[largest + 1];
  // Without zeros, an empty second unit is dropped and smaller ones are not consulted: 3 hours, 0
  // minutes and 20 seconds show as 3 hours.
  return isContainZero || next.count != 0 ? show(units[largest]) + " " + show(next) : show(units[largest]);
}

}  // namespace Tolvane::Utils::UITimeUtils
