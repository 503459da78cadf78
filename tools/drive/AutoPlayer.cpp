#include "drive/AutoPlayer.h"

#include <algorithm>
#include <map>

#include "drive/Chores.h"
#include "drive/Hand.h"
#include "drive/Lessons.h"
#include "drive/Popups.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "game/data/config/ConfigManager.h"
#include "game/events/festival/ActivityFsmManager.h"
#include "game/events/festival/EntranceButton.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/map/ChoseSceneBase.h"
#include "game/store/facilities/InstanceManager.h"

namespace drive {
namespace {

using engine::Vec3;

constexpr int kFramesBetweenChecks = 6;
constexpr int kFramesToLook = 36;
// Every chore costs this much on top of the walk to it.
constexpr float kSettlingMetres = 5;
constexpr float kApproachMetres = 1.7f;
constexpr double kSecondsToLeaveAlone = 6;
constexpr int kLessonTaps = 3;
// Walking where the tutorial points is worth about as much as stocking a shelf.
constexpr float kLessonWorth = 30;

// Leaves whatever the player is in the middle of.
struct Finished {};

// Always does the chore that is worth most for the walk it takes.
class AutoPlayer {
 public:
  AutoPlayer(Rig& rig, const std::function<bool()>& done) : rig(rig), done(done) {}

  void Play() {
    try {
      while (!done()) TakeTurn();
    } catch (const Finished&) {
      finished = true;
      hand.Lift();
    }
  }

 private:
  using ChoreName = std::pair<int, std::string_view>;
  static ChoreName NameOf(const Chore& chore) { return {chore.subject->Id(), chore.verb}; }

  void Frame() {
    rig.Frame();
    if (!finished && engine::Time::Frame() % kFramesBetweenChecks == 0 && done()) throw Finished();
  }

  void TakeTurn() {
    TravelOn();
    PressWhatTheLessonAsks();
    RebirthWhenTheLessonAsks();
    BackOutToTheStore(rig, hand);
    TakePartInFestival();
    const std::optional<Chore> chore = Choose();
    if (chore && !Do(*chore) && CanWalk()) leftAloneUntil[NameOf(*chore)] = rig.Seconds() + kSecondsToLeaveAlone;
    for (int frames = chore ? 1 : 20; frames > 0; --frames) Frame();
  }

  // When the journey to a new store was cut short, the way out only opens the map. A store reborn on the lessons' word
  // is left for the one the career had got to.
  void TravelOn() {
    const int current = Tolvane::ConfigManager::CurrentStoreIndex();
    const std::optional<int> back = StoreToGoBackTo();
    const int goal = back.value_or(current + 1);
    if (!back && !IsNextStoreUntouched()) return;
    for (const auto* landmark : engine::World::Instance().FindAll<Tolvane::ChoseSceneBase>()) {
      if (landmark->Idx() != goal) continue;
      for (const std::string& name : {landmark->GetObject().Name(), std::string("Go")}) {
        for (int frames = 0; frames < kFramesToLook; ++frames) Frame();
        if (std::ranges::count(TappableNames(), name) == 0) return;
        hand.Tap(name);
      }
      for (int frames = 0; frames < kFramesToLook; ++frames) Frame();
      return;
    }
  }

  // A lesson that darkens the screen round a button, or taps one with its hand, waits for that button.
  void PressWhatTheLessonAsks() {
    for (int attempts = 0; attempts < kLessonTaps; ++attempts) {
      const std::optional<engine::Vec2> button = ButtonTheLessonPointsAt();
      if (!button) return;
      hand.Tap(*button);
      for (int frames = 0; frames < kFramesToLook; ++frames) Frame();
    }
  }

  // On the map, the bakery's tutorial has the garden shop reborn.
  void RebirthWhenTheLessonAsks() {
    const std::string waitsFor = IdTheLessonWaitsFor();
    if (waitsFor != "RebirthPanelOpened" && waitsFor != "Rebirthed") return;
    const auto map = Tolvane::ChoseScenceManager::Instance();
    if (!map || !map->IsOpen()) return;
    for (const auto* landmark : engine::World::Instance().FindAll<Tolvane::ChoseSceneBase>()) {
      if (landmark->Idx() != 0) continue;
      for (const std::string& name : {landmark->GetObject().Name(), std::string("Rebirth"), std::string("GoRebirth")}) {
        for (int frames = 0; frames < kFramesToLook; ++frames) Frame();
        if (std::ranges::count(TappableNames(), name) == 0) continue;
        hand.Tap(name);
      }
      for (int frames = 0; frames < kFramesToLook; ++frames) Frame();
      return;
    }
  }

  // A main store's HUD has the festival's door: in while a festival runs that the player has not entered, and to the
  // prizes once it is over. Inside the market the end alert leads home by itself.
  void TakePartInFestival() {
    using States = Tolvane::ActivityStates;
    const auto festival = Tolvane::ActivityFsmManager::Instance();
    const auto store = Tolvane::InstanceManager::Instance();
    if (!festival || !store || Tolvane::IsInFestivalStore() || !CanWalk()) return;
    const States state = festival->GetCurrentState();
    if (state != States::Start && state != States::Claim) return;
    if (!store->EntranceButton || !store->EntranceButton->IsUnlocked() || !IsOnOffer("FestivalEntrance")) return;
    hand.Tap("FestivalEntrance");
    const std::vector<std::string> steps =
        state == States::Start ? std::vector<std::string>{"Enter"} : std::vector<std::string>{"CollectAll", "Claim"};
    for (const std::string& step : steps) {
      for (int frames = 0; frames < kFramesToLook && !IsOnOffer(step); ++frames) Frame();
      if (!IsOnOffer(step)) return;
      hand.Tap(step);
    }
    for (int frames = 0; frames < 3 * kFramesToLook; ++frames) Frame();
  }

  static bool IsOnOffer(const std::string& name) {
    return std::ranges::any_of(TappableNames(), [&](const std::string& each) { return each.ends_with(name); });
  }

  std::optional<Chore> Choose() {
    std::erase_if(leftAloneUntil, [this](const auto& entry) { return entry.second <= rig.Seconds(); });
    std::optional<Chore> best;
    float bestScore = 0;
    std::vector<Chore> chores = SurveyChores();
    if (const engine::Ref<engine::Object> pointed = ThingTheLessonPointsAt()) {
      const Vec3 spot =
          engine::Navigation::Instance().NearestPoint(pointed->Position(), 3).value_or(pointed->Position());
      chores.push_back({pointed, "follow the lesson", spot, kLessonWorth,
                        [pointed] { return !pointed || ThingTheLessonPointsAt() != pointed; }, 4});
    }
    for (Chore& chore : chores) {
      if (leftAloneUntil.contains(NameOf(chore))) continue;
      const engine::Path path = engine::Navigation::Instance().FindPath(PlayerPosition(), chore.spot);
      const float score = path.complete ? chore.worth / (path.Length() + kSettlingMetres) : 0;
      if (score > bestScore) bestScore = score, best = std::move(chore);
    }
    return best;
  }

  bool Do(const Chore& chore) {
    const auto over = [&] { return !CanWalk() || !chore.subject || chore.done(); };
    if (chore.needsApproach) StepBackFrom(chore.spot);
    if (over() || hand.WalkTo(chore.spot, over) == Hand::Walk::Stuck) return !chore.subject || chore.done();
    for (const double end = rig.Seconds() + chore.patienceSeconds; rig.Seconds() < end && !over();) Frame();
    return over();
  }

  void StepBackFrom(Vec3 spot) {
    const Vec3 here = PlayerPosition();
    if (engine::Distance(here, engine::Flat(spot)) > kApproachMetres - 0.3f) return;
    for (const Vec3 way : {-engine::kForward, engine::kRight, -engine::kRight, engine::kForward}) {
      const auto point = engine::Navigation::Instance().NearestPoint(spot + way * kApproachMetres, 0.2f);
      if (!point) continue;
      const engine::Path path = engine::Navigation::Instance().FindPath(here, *point);
      if (!path.complete || path.Length() > 3 * kApproachMetres) continue;
      hand.WalkTo(*point);
      return;
    }
  }

  Rig& rig;
  const std::function<bool()>& done;
  Hand hand{[this] { Frame(); }};
  // Chores that came to nothing, so that the player does not try them for ever.
  std::map<ChoreName, double> leftAloneUntil;
  bool finished = false;
};

}  // namespace

void AutoPlay(Rig& rig, const std::function<bool()>& done) { AutoPlayer(rig, done).Play(); }

}  // namespace drive
