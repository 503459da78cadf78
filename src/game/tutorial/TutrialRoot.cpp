#include "game/tutorial/TutrialRoot.h"

#include <array>
#include <charconv>

#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using Quenby::TUTORIAL_SYSTEM::TutorialModule_CutOutMask;

// Major, minor, build and revision; a part that is not written sorts before any that is.
using Version = std::array<int, 4>;

Version ParseVersion(const std::string& text) {
  Version version{-1, -1, -1, -1};
  std::size_t parts = 0, at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('.', at), text.size());
    int value = 0;
    const auto [stop, failure] = std::from_chars(text.data() + at, text.data() + end, value);
    if (parts == version.size() || failure != std::errc() || stop != text.data() + end || end == at || value < 0) {
      throw engine::FormatError("\"" + text + "\" is no version of two to four numbers");
    }
    version[parts++] = value;
    at = end + 1;
  }
  if (parts < 2) throw engine::FormatError("\"" + text + "\" is no version of two to four numbers");
  return version;
}

}  // namespace

void TutrialRoot::Describe(engine::Fields<TutrialRoot>& fields) { ENGINE_FIELDS(fields, disableTutorialVersion); }
ENGINE_REGISTER(TutrialRoot);

void TutrialRoot::OnWake() {
  if (engine::Object* canvas = GetObject().Find("TutorialCanvas")) Canvas_TutrialHint = canvas->Get<ui::Canvas>();
  GetObject().SetActive(false);
  masks.clear();
  for (auto* mask : GetObject().GetAllInChildren<TutorialModule_CutOutMask>(engine::Inactive::Include)) {
    masks.emplace_back(mask);
  }
  if (const auto store = InstanceManager::Instance()) store->TutrialRoot = this;
  if (const auto hud = UIManager::Instance()) {
    hud->tutorialHintCanvas = Canvas_TutrialHint;
    hud->isTutorialMaskOpen = [root = engine::Ref<TutrialRoot>(this)] { return root && root->HasAnyOpenMask(); };
  }
}

bool TutrialRoot::IsDisabledByVersion(const std::string& savedVersion, const std::string& disableVersion) {
  return ParseVersion(savedVersion) <= ParseVersion(disableVersion);
}

void TutrialRoot::Init() {
  PersistenceData& save = PersistenceData::Instance();
  globalData& account = save.GlobalData;
  if (account.IsDisableTutorial || save.CurrentRebirthCount() > 0) return;
  if (account.LastSaveAppVersion.empty()) return GetObject().SetActive(true);
  try {
    if (IsDisabledByVersion(account.LastSaveAppVersion, disableTutorialVersion)) {
      account.IsDisableTutorial = true;
      return;
    }
  } catch (const std::exception& failure) {
    Debug::LogError(std::string("Error: ") + failure.what());
  }
  GetObject().SetActive(true);
}

bool TutrialRoot::HasAnyOpenMask() const {
  return std::ranges::any_of(masks, [](const auto& mask) { return mask && mask->GetObject().ActiveSelf(); });
}

namespace Tutorials {

void TutorialReport::Describe(engine::Fields<TutorialReport>& fields) { (void)fields; }
ENGINE_REGISTER(TutorialReport);

void TutorialReport::StageStartReport(const std::string&, int, int) const {}
void TutorialReport::StageEndReport(const std::string&, int, int) const {}

void TutorialOn3DArrow::Describe(engine::Fields<TutorialOn3DArrow>& fields) {
  fields.Operation<&TutorialOn3DArrow::OnUpdate3DArrow>("OnUpdate3DArrow");
}
ENGINE_REGISTER(TutorialOn3DArrow);

void ForceEnableTutorialCanvas::Describe(engine::Fields<ForceEnableTutorialCanvas>& fields) {
  fields.Operation<&ForceEnableTutorialCanvas::ForceEnable>("ForceEnable");
}
ENGINE_REGISTER(ForceEnableTutorialCanvas);

void ForceEnableTutorialCanvas::ForceEnable() const {
  if (const auto hud = UIManager::Instance()) hud->isForceEnableTutorialCanvas = true;
}

void MapCameraGotoShop::Describe(engine::Fields<MapCameraGotoShop>& fields) {
  fields.Operation<&MapCameraGotoShop::CameraGoToShop>("CameraGoToShop");
}
ENGINE_REGISTER(MapCameraGotoShop);

void MapCameraGotoShop::CameraGoToShop(int storeIdx) {
  engine::EventBus::Publish(ChoseScenceManager::CameraToStorePayload{storeIdx});
}

}  // namespace Tutorials
}  // namespace Tolvane
