/*
 * Names the fields of the festival's rank and prize tables for the engine, with no logic of its
 * own.
 */
#include "game/events/ActivityRankDatabase.h"

#include "engine/core/Fields.h"

namespace Tolvane {

void ActivityRankDatabase::RankLowerLimit::Describe(engine::Fields<RankLowerLimit>& fields) {
  ENGINE_FIELDS(fields, RankLowerLimits);
}

// RankLowerLimits is a list of rows here, while the field of the same name inside a row holds the
// numbers.
void ActivityRankDatabase::Describe(engine::Fields<ActivityRankDatabase>& fields) {
  ENGINE_FIELDS(fields, Ranks, PassedHours, RankLowerLimits);
}

void ActivityRewardConfig::Describe(engine::Fields<ActivityRewardConfig>& fields) {
  ENGINE_FIELDS(fields, Rank, diamondReward, coinReward, bufferSeconds, managerTicketForever, managerTicket5min,
                managerTicket10min, managerTicket30min);
}

void ActivityRankRewardDatabase::Describe(engine::Fields<ActivityRankRewardDatabase>& fields) {
  ENGINE_FIELDS(fields, ActivityRewardConfigs);
}

}  // namespace Tolvane
