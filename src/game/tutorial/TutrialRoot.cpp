/*
 * Prepares a store's tutorial on waking and later decides whether it may run. Waking collects the
 * masks, checks the stages against the loaded store, and hands the root and its canvas to the
 * store and the HUD, with the object switched off meanwhile. `Init` is then the step that switches
 * it on, unless the account, a rebirth or the version of the last save rules it out. The small
 * components at the end are operations and events for content to bind.
 */
#include "game/tutorial/TutrialRoot.h"

#include <array>
#include <charconv>

#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/UIManager.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"
#include "game/tutorial/TutorialStage.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

using Quenby::TUTORIAL_SYSTEM::TutorialModule_CutOutMask;
using Quenby::TUTORIAL_SYSTEM::TutorialStage;
using Quenby::TUTORIAL_SYSTEM::TutorialUnlockerTrigger;

// Major, minor, build and revision; a part that is not written sorts before any that is.
using Version = std::array<int, 4>;

// Reads `1.0.2` as {1, 0, 2, -1}. Since a missing part is -1, `1.0` sorts before `1.0.0`. Signs,
// letters, empty parts and a fifth part are refused with a `FormatError`.
Version ParseVersion(const std::string& text) {
  Version version{-1, -1, -1, -1};
  std::size_t parts = 0, at = 0;
  // The bound includes the end of the text so that an empty text or a trailing dot, as in `1.`,
  // yields an empty part and is refused. After a proper last part, `at` is one past the size and
  // the loop ends.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('.', at), text.size());
    int value = 0;
    const auto [stop, failure] = std::from_chars(text.data() + at, text.data() + end, value);
    // The count is tested before the write below, which keeps a fifth part from landing outside
    // the array.
    if (parts == version.size() || failure != std::errc() || stop != text.data() + end || end == at || value < 0) {
      throw engine::FormatError("\"" + text + "\" is no version of two to four numbers");
    }
    version[parts++] = value;
    at = end + 1;
  }
  if (parts < 2) throw engine::FormatError("\"" + text + "\" is no version of two to four numbers");
  return version;
}

// Inactive objects count too, since something that carries the tag may be switched on only later
// in play.
bool IsCarriedByAnything(const std::string& tag) {
  for (const engine::Object* root : engine::World::Instance().Roots()) {
    bool found = false;
    root->Walk(engine::Inactive::Include, [&](const engine::Object& object) { found |= object.Tag() == tag; });
    if (found) return true;
  }
  return false;
}

bool IsRowOfThisStore(const TutorialUnlockerTrigger& row) {
  const auto* group = ConfigManager::UnlockConfigDB().FindGroup(row.branch, row.order);
  return group && std::ranges::any_of(*group, [&](const auto* config) { return config->ID == row.ID; });
}

// What can only be told once the whole store is there: the tags that collisions wait for, and the rows of the pads.
void CheckAgainstTheStore(const TutorialStage& stage) {
  const auto refuse = [&](const std::string& what) {
    throw engine::ContentError(stage.GetObject().Path() + ": " + what);
  };
  using Quenby::TUTORIAL_SYSTEM::TriggerType;
  const std::pair<TriggerType, const Quenby::TUTORIAL_SYSTEM::TutorialColliderTrigger*> collisions[] = {
      {stage.StageStartTrigger, &stage.StartCollisionTarget},
      {stage.StageEndTrigger, &stage.EndCollisionTarget},
      {stage.StageEndAlternativeTrigger, &stage.EndCollisionAlternativeTarget}};
  // Tags are checked only for roles whose kind is `Collision`; a tag left in an unused target does
  // no harm.
  for (const auto& [kind, trigger] : collisions) {
    if (kind == TriggerType::Collision && !IsCarriedByAnything(trigger->CollisionTag)) {
      refuse("no object carries the tag \"" + trigger->CollisionTag + "\"");
    }
  }
  const std::pair<TriggerType, const TutorialUnlockerTrigger*> rows[] = {
      {stage.StageStartTrigger, &stage.StartUnlockerTarget},
      {stage.StageEndTrigger, &stage.EndUnlockerTarget},
      {stage.StageEndAlternativeTrigger, &stage.EndUnlockerAlternativeTarget}};
  for (const auto& [kind, row] : rows) {
    // A row without an ID is passed over here, so it is not compared with the store's
    // configuration.
    if (kind != TriggerType::Unlocker || row->ID.empty() || IsRowOfThisStore(*row)) continue;
    refuse(engine::Format("the store has no unlock row {0}_{1} {2}", row->branch, row->order, row->ID));
  }
}

}  // namespace

void TutrialRoot::Describe(engine::Fields<TutrialRoot>& fields) { ENGINE_FIELDS(fields, disableTutorialVersion); }
ENGINE_REGISTER(TutrialRoot);

void TutrialRoot::OnWake() {
  if (engine::Object* canvas = GetObject().Find("TutorialCanvas")) Canvas_TutrialHint = canvas->Get<ui::Canvas>();
  GetObject().SetActive(false);
  masks.clear();
  // The root has just been switched off, so the search has to include inactive objects or it would
  // miss what lies beneath it.
  for (auto* mask : GetObject().GetAllInChildren<TutorialModule_CutOutMask>(engine::Inactive::Include)) {
    masks.emplace_back(mask);
  }
  // A stage that does not fit the store throws here, before the root is made known to the store or
  // the HUD.
  for (const auto* stage : GetObject().GetAllInChildren<TutorialStage>(engine::Inactive::Include)) {
    CheckAgainstTheStore(*stage);
  }
  if (const auto store = InstanceManager::Instance()) store->TutrialRoot = this;
  if (const auto hud = UIManager::Instance()) {
    hud->tutorialHintCanvas = Canvas_TutrialHint;
    // The HUD may keep this callback longer than the root lives. It holds a `Ref` instead of
    // `this`, and answers that no mask is open once the root is gone.
    hud->isTutorialMaskOpen = [root = engine::Ref<TutrialRoot>(this)] { return root && root->HasAnyOpenMask(); };
  }
}

bool TutrialRoot::IsDisabledByVersion(const std::string& savedVersion, const std::string& disableVersion) {
  return ParseVersion(savedVersion) <= ParseVersion(disableVersion);
}

void TutrialRoot::Init() {
  PersistenceData& save = PersistenceData::Instance();
  globalData& account = save.GlobalData;
  // Either condition leaves the object as `OnWake` left it, switched off.
  if (account.IsDisableTutorial || save.CurrentRebirthCount() > 0) return;
  // With no recorded version there is nothing to compare, and the tutorial runs.
  if (account.LastSaveAppVersion.empty()) return GetObject().SetActive(true);
  try {
    if (IsDisabledByVersion(account.LastSaveAppVersion, disableTutorialVersion)) {
      // Noting it on the account makes the decision last: later calls stop at the first check,
      // even after the save carries a newer version.
      account.IsDisableTutorial = true;
      return;
    }
  } catch (const std::exception& failure) {
    // A version that cannot be read is logged and does not count against the player, so the
    // tutorial is switched on below.
    Debug::LogError(std::string("Error: ") + failure.what());
  }
  GetObject().SetActive(true);
}

bool TutrialRoot::HasAnyOpenMask() const {
  // Masks are held as `Ref`s, so one that has been destroyed is skipped.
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
  // Sets the flag and leaves it set; nothing in this component takes it back.
  if (const auto hud = UIManager::Instance()) hud->isForceEnableTutorialCanvas = true;
}

void MapCameraGotoShop::Describe(engine::Fields<MapCameraGotoShop>& fields) {
  fields.Operation<&MapCameraGotoShop::CameraGoToShop>("CameraGoToShop");
}
ENGINE_REGISTER(MapCameraGotoShop);

void MapCameraGotoShop::CameraGoToShop(int storeIdx) {
  // The camera is not touched here: the store's index goes out on the event bus for whoever
  // handles the payload.
  engine::EventBus::Publish(ChoseScenceManager::CameraToStorePayload{storeIdx});
}

}  // namespace Tutorials
}  // namespace Tolvane
