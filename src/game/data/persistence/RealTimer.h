#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "game/util/Singleton.h"

namespace Tolvane::Misc {

// Runs the timed boosts on the two play clocks, so that they only wear off while the game is being played, and
// announces the daily refresh.
class RealTimer final : public Ovra::Util::DontDestroySingleton<RealTimer> {
 public:
  using Callback = std::function<void()>;
  using AreaManagerCallback = std::function<void(int storeIndex, const std::string& areaManagerID, bool isOn)>;

  static void Describe(engine::Fields<RealTimer>& fields);

  // In seconds: the account's clock and the current store's.
  static double TotalPlayTime();
  static double SceneTotalPlayTime();

  static bool IsCarryUpBufferOn();
  static bool IsCarryUpBufferTimeUp();
  static double GetRemainCarryUpTime();
  static bool IsMovementBufferOn();
  static bool IsMovementBufferTimeUp();
  static double GetRemainMovementUpTime();
  static bool IsCleanerBufferOn();
  static bool IsCleanerBufferTimeUp();
  static double GetRemainCleanerUpTime();
  static bool IsStaffBufferOn();
  static bool IsStaffBufferTimeUp();
  static double GetRemainStaffUpTime();
  static bool IsSecurityBufferOn();
  static bool IsSecurityBufferTimeUp();
  static double GetRemainSecurityUpTime();
  static bool IsAreaManagerBufferOn(int storeIndex, const std::string& areaManagerID);
  static bool IsAreaManagerBufferTimeUp(int storeIndex, const std::string& areaManagerID);
  static double GetRemainAreaManagerBufferTime(int storeIndex, const std::string& areaManagerID);

  // Each of these has one listener: registering replaces the one before.
  void RegisterCarryUpTimeUp(const engine::Tracked& owner, Callback callback);
  void RegisterMovementUpTimeUp(const engine::Tracked& owner, Callback callback);
  void RegisterCleanerUpTimeUp(const engine::Tracked& owner, Callback callback);
  void RegisterStaffUpTimeUp(const engine::Tracked& owner, Callback callback);
  // Called twice when the boost runs out: for its end, and for the change of state.
  void RegisterSecurityUpTimeUp(const engine::Tracked& owner, Callback callback);
  void RegisterSecurityActivate(const engine::Tracked& owner, Callback callback);
  void UnRegisterAllCarryUpTimeUp() { onCarryUpTimeUp.Clear(); }
  void UnRegisterAllMovementUpTimeUp() { onMovementUpTimeUp.Clear(); }
  void UnRegisterAllCleanerUpTimeUp() { onCleanerUpTimeUp.Clear(); }
  void UnRegisterAllStaffUpTimeUp() { onStaffUpTimeUp.Clear(); }
  void UnRegisterAllSecurityUpTimeUp() { onSecurityUpTimeUp.Clear(); }
  void UnRegisterAllSecurityActivate() { onSecurityUpActivate.Clear(); }

  // Starts watching that manager. Every listener hears of every watched one.
  void RegisterAreaManagerBufferChange(const engine::Tracked& owner, AreaManagerCallback onChange, int storeIndex,
                                       const std::string& areaManagerID);
  void UnRegisterAllAreaManagerBufferChange() { onAreaManagerBufferChange.Clear(); }

  // Once true, moves the refresh to tomorrow and raises OnPassDailRefreshTime.
  bool IsPastRefreshTime();
  bool IsPastDailyRefreshTime() const { return _isPastDailyRefreshTime; }

  int RefreshHour = 0;  // local
  engine::Signal<> OnPassDailRefreshTime;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void WatchSecurity();
  void WatchAreaManagers();

  bool _isPastDailyRefreshTime = false;
  bool IsSecurityBufferOnLastFrame = false;
  std::map<std::string, bool> IsAreaManagerBufferOnLastFrameDic;
  engine::Signal<> onCarryUpTimeUp;
  engine::Signal<> onMovementUpTimeUp;
  engine::Signal<> onCleanerUpTimeUp;
  engine::Signal<> onStaffUpTimeUp;
  engine::Signal<> onSecurityUpTimeUp;
  engine::Signal<> onSecurityUpActivate;
  engine::Signal<int, const std::string&, bool> onAreaManagerBufferChange;
  std::string currentSceneName;
};

}  // namespace Tolvane::Misc
