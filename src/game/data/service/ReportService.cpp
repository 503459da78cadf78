/*
 * Keeps the analytics facts of this device as records by key, held in memory by ServiceBase. The
 * setters change only that memory; making the user id is the one step here that calls Sync, which
 * writes all the records out. Plain getters fall back to a default when their key is missing,
 * while play time combines a saved value with a running clock.
 */
#include "game/data/service/ReportService.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/services/analytics/AnalyticsHelper.h"
#include "game/util/Debug.h"

namespace Ovra::DataBase {
namespace {

// These strings are the keys inside the stored file, so renaming one leaves the value saved under
// the old name unread.
constexpr char kUserId[] = "report_service:user_id";
constexpr char kReportLevel[] = "report_service:report_level";
constexpr char kReportLevelTag[] = "report_service:report_level_user_property_tag";
constexpr char kDebugEnable[] = "report_service:debug_enable";
constexpr char kIsReviewRated[] = "report_service:is_review_rated";
constexpr char kUsedBluetooth[] = "report_service:used_bluetooth";
constexpr char kTotalPlaySeconds[] = "report_service:total_play_seconds";
constexpr char kExtendLibGroup[] = "report_service:extend_lib_in_a_group";
constexpr char kAdFreePopGroup[] = "report_service:show_ad_inter_free_pop";
constexpr char kNewbiePackageGroup[] = "report_service:newbie_package_in_group_b";
constexpr char kPackageRefreshGroup[] = "report_service:package_refresh_in_group_b";
constexpr char kLastPlay[] = "report_service:last_play_datetime";
constexpr char kPlayDays[] = "report_service:play_days";

constexpr int kPlayDayTurnsAt = 4;

std::string GenerateId() {
  return engine::DateTime::UtcNow().ToString("yyyyMMddHHmmssffff") + engine::Random::Instance().Guid();
}

bool IsNewPlayDay(engine::DateTime last, engine::DateTime now) {
  const int days = (now - last).Days();
  return days >= 2 || (now.Hour() >= kPlayDayTurnsAt && (days == 1 || last.Hour() < kPlayDayTurnsAt));
}

}  // namespace

std::string ReportService::UserId() {
  ReportService& service = Instance();
  if (!service.HasKey(kUserId)) {
    service.SaveWithCache(kUserId, GenerateId());
    // Stored at once because this service is skipped when the player leaves. An id held only in
    // memory could be lost, and the next run would make a different one.
    service.Sync();
  }
  const auto id = service.LoadWithCache<std::string>(kUserId);
  DEBUG_LOG("UserId={0}", id);
  return id;
}

ReportService::Level ReportService::ReportLevel() const { return LoadWithCache(kReportLevel, Level::Basic); }
void ReportService::SetReportLevel(Level level) { SaveWithCache(kReportLevel, level); }

std::string ReportService::ReportLevelUserPropertyTag() const {
  return LoadWithCache<std::string>(kReportLevelTag, "1");
}

void ReportService::SetReportLevelUserPropertyTag(const std::string& tag) {
  Tolvane::Analytics::SetUserOnce("user_report_level", tag);
  SaveWithCache(kReportLevelTag, tag);
}

bool ReportService::DebugEnable() const { return LoadWithCache(kDebugEnable, false); }

void ReportService::SetDebugEnable(bool enable) {
  // Only switching it on is reported; switching it off changes just the record.
  if (enable) Tolvane::Analytics::SetUserOnce("open_debug", true);
  SaveWithCache(kDebugEnable, enable);
}

bool ReportService::IsReviewRated() const { return LoadWithCache(kIsReviewRated, false); }
void ReportService::SetIsReviewRated(bool rated) { SaveWithCache(kIsReviewRated, rated); }

bool ReportService::UsedBluetooth() const { return LoadWithCache(kUsedBluetooth, false); }
void ReportService::SetUsedBluetooth(bool used) { SaveWithCache(kUsedBluetooth, used); }

int64_t ReportService::SavedTotalPlaySec() const { return LoadWithCache<int64_t>(kTotalPlaySeconds, 0); }
void ReportService::SetSavedTotalPlaySec(int64_t seconds) { SaveWithCache(kTotalPlaySeconds, seconds); }

int64_t ReportService::GetCurTotalPlaySec() const {
  // With 100 seconds saved, the last focus at 30 and the clock at 50, the result is 120. Nothing
  // is stored, so repeated calls do not add the same stretch twice.
  return SavedTotalPlaySec() +
         static_cast<int64_t>(engine::Time::Real() - Tolvane::AnalyticsBehaviour::LastFocusTimeInSec);
}

int ReportService::GetCurPlayDays() {
  const engine::DateTime now = engine::DateTime::Now();
  // The missing key is tested first, because loading it without a default would throw. On a fresh
  // record this makes the first call count day 1.
  if (!HasKey(kLastPlay) || IsNewPlayDay(LoadWithCache<engine::DateTime>(kLastPlay), now)) {
    SaveWithCache(kPlayDays, LoadWithCache(kPlayDays, 0) + 1);
    // Saved together with the count, so a last-play time implies that the count exists and the
    // load below, which has no default, finds it.
    SaveWithCache(kLastPlay, now);
  }
  return LoadWithCache<int>(kPlayDays);
}

// Group A is the answer until something is stored, unlike the other test groups, which start as
// false.
bool ReportService::ExtendLibInGroupA() const { return LoadWithCache(kExtendLibGroup, true); }
void ReportService::SetExtendLibInGroupA(bool inGroup) { SaveWithCache(kExtendLibGroup, inGroup); }

bool ReportService::ShowNoAdFreePopBeforeInterAd() const { return LoadWithCache(kAdFreePopGroup, false); }
void ReportService::SetShowNoAdFreePopBeforeInterAd(bool show) { SaveWithCache(kAdFreePopGroup, show); }

bool ReportService::NewbiePackageInGroupB() const { return LoadWithCache(kNewbiePackageGroup, false); }
void ReportService::SetNewbiePackageInGroupB(bool inGroup) { SaveWithCache(kNewbiePackageGroup, inGroup); }

void ReportService::SetPackageRefreshInGroupB(bool inGroup) { SaveWithCache(kPackageRefreshGroup, inGroup); }

}  // namespace Ovra::DataBase
