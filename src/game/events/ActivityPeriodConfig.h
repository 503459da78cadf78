#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/TypeInfo.h"

namespace Tolvane {

class LevelMapperConfigDatabase;

// When the festivals and the seasonal events take place.
struct ActivityPeriodConfig {
  // It repeats for ever, forwards and backwards, and its windows with it.
  struct Period {
    struct Activity {
      static void Describe(engine::Fields<Activity>& fields);

      std::string ToString() const;

      engine::DateTime StartTime;
      engine::DateTime EndTime;
      int StoreIdx = 0;
    };

    static void Describe(engine::Fields<Period>& fields);

    engine::DateTime StartTime;
    engine::DateTime EndTime;
    std::vector<Activity> Activities;
  };

  enum class SpecialEventType { Halloween = 0, Christmas = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(SpecialEventType, Halloween, Christmas)

  // It happens once.
  struct SpecialEventPeriod {
    static void Describe(engine::Fields<SpecialEventPeriod>& fields);

    bool IsInPeriod() const;
    int GetEndRemainTime() const;  // seconds

    SpecialEventType type = SpecialEventType::Halloween;
    engine::DateTime StartTime;
    engine::DateTime EndTime;
  };

  static void Describe(engine::Fields<ActivityPeriodConfig>& fields);

  // Throws for a text that is no sound schedule of the catalogue's festival stores.
  static ActivityPeriodConfig CreateFromJson(const std::string& json);
  std::string GetJson() const;
  // The end of a festival deletes its store's save, so a window must never name a main store. Throws.
  void Validate(const LevelMapperConfigDatabase& catalogue) const;

  engine::TimeSpan PeriodTimeSpan() const;
  // The window that is open now, or else the next one, in UTC.
  Period::Activity GetActivityConfig() const;
  Period::Activity GetActivityConfigAt(engine::DateTime utcNow) const;

  Period period;
  std::vector<SpecialEventPeriod> specialEventPeriods;
};

}  // namespace Tolvane
