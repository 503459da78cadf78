#pragma once

#include <cstdint>
#include <string>

#include "game/data/service/ServiceBase.h"
#include "game/services/analytics/Analytics.h"

namespace Ovra::DataBase {

// What analytics knows about this device. The file is written only when the user id is made: start-up sets the rest
// anew on every run.
class ReportService final : public ServiceSingletonBase<ReportService> {
 public:
  using Level = Tolvane::Analytics::ReportLevel;

  // Made on first use, and the same for the life of the installation.
  static std::string UserId();

  Level ReportLevel() const;
  void SetReportLevel(Level level);
  std::string ReportLevelUserPropertyTag() const;
  void SetReportLevelUserPropertyTag(const std::string& tag);
  // Whether the developer tools are allowed.
  bool DebugEnable() const;
  void SetDebugEnable(bool enable);

  bool IsReviewRated() const;
  void SetIsReviewRated(bool rated);
  bool UsedBluetooth() const;
  void SetUsedBluetooth(bool used);
  int64_t SavedTotalPlaySec() const;
  void SetSavedTotalPlaySec(int64_t seconds);
  int64_t GetCurTotalPlaySec() const;
  // Counts today as a day played when it is a new one. Days turn at four in the morning.
  int GetCurPlayDays();

  // Test groups.
  bool ExtendLibInGroupA() const;
  void SetExtendLibInGroupA(bool inGroup);
  bool ShowNoAdFreePopBeforeInterAd() const;
  void SetShowNoAdFreePopBeforeInterAd(bool show);
  bool NewbiePackageInGroupB() const;
  void SetNewbiePackageInGroupB(bool inGroup);
  // Written for the record only: no device is ever in that group.
  bool PackageRefreshInGroupB() const { return false; }
  void SetPackageRefreshInGroupB(bool inGroup);

  bool SyncsOnLeaving() const override { return false; }
};

}  // namespace Ovra::DataBase
