
#include <fmt/format.h>

#include "engine/assets/Model.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/gameplay/actors/PlayerHelpers.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/gameplay/zones/InventoryZone.h"
#include "game/interface/hud/UIManager.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/adverts/AdManager.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/Shelf.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialModule_Arrow.h"
#include "game/tutorial/TutorialModule_Hint.h"
#include "game/tutorial/TutorialModule_PadWants.h"
#include "game/tutorial/TutorialStage.h"
#include "play/PlayTest.h"
#include "play/ShippedStores.h"

namespace Tolvane {
namespace {

using Brimwork::Interactables::Unlocker;
using engine::Vec2;
using Quenby::TUTORIAL_SYSTEM::TutorialManager;
using Quenby::TUTORIAL_SYSTEM::TutorialStage;

// Where an element lies on screen, in pixels.
struct Bounds {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest()};

  static Bounds Of(const engine::Object& element) {
    const ui::Placement place = ui::PlacementOf(element);
    Bounds bounds;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) bounds.Add(place.ScreenPoint(corner));
    return bounds;
  }
  // Of a thing in the store, as the camera sees its models.
  static Bounds OfModels(const engine::Object& thing) {
    const engine::Camera& camera = *engine::Camera::Main();
    Bounds bounds;
    for (const engine::Model* model : thing.GetAllInChildren<engine::Model>()) {
      const engine::Bounds box = model->WorldBounds();
      if (box.IsEmpty()) continue;
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z);
        bounds.Add(Vec2(camera.WorldToScreen(at)));
      }
    }
    return bounds;
  }
  void Add(Vec2 point) { min = glm::min(min, point), max = glm::max(max, point); }
  std::string Text() const { return fmt::format("{:.0f}, {:.0f} to {:.0f}, {:.0f}", min.x, min.y, max.x, max.y); }
  bool Within(const Bounds& other) const {
    return min.x >= other.min.x && min.y >= other.min.y && max.x <= other.max.x && max.y <= other.max.y;
  }
  // By more than half a pixel.
  bool Overlaps(const Bounds& other) const {
    constexpr float kEdge = 0.5f;
    return min.x + kEdge < other.max.x && max.x - kEdge > other.min.x && min.y + kEdge < other.max.y &&
           max.y - kEdge > other.min.y;
  }
};

// The HUD's buttons that can stand round the world together: a main store's, and a festival store's.
const std::vector<std::string> kMainButtons = {
    "FestivalEntrance", "DailyTaskButton", "StorePassButton", "PassDiscountButton", "AllManagersButton",
    "SleeperButton",    "ShopButton",      "MapButton",       "PlayerLevelButton",  "CompassButton",
    "Packs/Starter",    "Packs/NewArea",   "Packs/Default1",  "Packs/Default2",     "Packs/Default3"};
const std::vector<std::string> kFestivalButtons = {
    "FestivalBackButton",    "DailyTaskButton",   "StorePassButton", "PassDiscountButton",
    "AllManagersButton",     "RankButton",        "SleeperButton",   "ShopButton",
    "FestivalRebirthButton", "PlayerLevelButton", "CompassButton",   "Packs/Starter",
    "Packs/NewArea",         "Packs/Default1",    "Packs/Default2",  "Packs/Default3"};

// What must be read on screen, and where it stands.
struct Seen {
  std::string name;
  Bounds bounds;
};

// QUIB_PADS_IN_SIGHT_EVERY=1 stands the player on the pads of every row; by default he stands on those of every
// third, and of every row that a lesson names.
int RowsApart() {
  const char* every = std::getenv("QUIB_PADS_IN_SIGHT_EVERY");
  return every ? std::max(std::atoi(every), 1) : 3;
}
// And on the way to a pad that a lesson names, a stop every metre with it, and every four by default.
float MetresApart() { return std::getenv("QUIB_PADS_IN_SIGHT_EVERY") ? 1 : 4; }
// The pads, locks and boost circles within this many metres of the player are those that he works beside and could step
// onto next: their plates, prices and names are read as he works. A pad's middle this far to his side stands at the
// edge of the clear between the buttons while he stands in its middle.
constexpr float kWorkingReach = 4;
// How far from the clear's edge the player's middle may stand, in metres, where the view has gone as far as it may: he
// is seen whole, his arms and what he carries with him, with a little room to spare.
constexpr float kEdgeRoom = 0.95f;
// A player this near a pad's middle stands on it.
constexpr float kOnAPad = 1.5f;
// Where he stops on a pad that he walks onto from the camera's side: his figure is over its middle, his feet this far
// short of it.
constexpr float kNearRim = 1.1f;

// Every store bought row by row with its lessons running, the player standing on each pad on show in turn, with every
// button that the HUD can stand round the world and the banner advert showing, on a phone, a tall phone and a tablet.
class PadsInSightTest : public PlayTest, public testing::WithParamInterface<std::tuple<int, engine::Screen>> {
 protected:
  PadsInSightTest() : PlayTest(std::get<1>(GetParam())) {}

  void SetUp() override {
    if (Store() != 0) Run(GoToShopSteps(Store()));
    rig.Wait(4);
    start = Player().Position();
    AdManager::SetBannerVisibility(true);
    const bool festival = ConfigManager::LevelMapperConfigDatabase().GetConfigByLevelID(Store())->IsActivity();
    for (const std::string& name : festival ? kFestivalButtons : kMainButtons) {
      buttons.emplace_back(UIManager::Instance()->GetObject().Find("#" + name));
    }
  }

  static int Store() { return std::get<0>(GetParam()); }
  static UnlockManager& Manager() { return *Glances::Store().unlockManager; }

  // Backs out of what a row brought (the camera's tour, a popup, a lesson that holds the player to a button) until
  // the player has the store back.
  void BackToTheStore() {
    const engine::Object& tour = *Manager().GetObject().Find("FocusCamera");
    for (int seconds = 0; seconds < 60; ++seconds) {
      rig.Wait(1);
      const bool masked = UIManager::Instance()->TutorialHasAnyOpenMask();
      if (masked) EndTheLesson();
      if (!masked && AnswerTheWindows(0).empty() && !tour.IsActive()) return;
    }
    FAIL() << "the store never came back";
  }

  // Lessons of different tutorials may run side by side, such as one that waits for an upgrade and one that sends the
  // player to a new shelf meanwhile.
  static std::vector<TutorialStage*> RunningLessons() {
    std::vector<TutorialStage*> running;
    const auto tutorials = TutorialManager::Instance();
    if (!tutorials || !tutorials->GetObject().IsActive()) return running;
    for (const auto& tutorial : tutorials->Tutorials) {
      for (const auto& stage : tutorial->Stages) {
        if (stage->HasStarted() && !stage->StageIsCompleted) running.push_back(stage.Get());
      }
    }
    return running;
  }
  static TutorialStage* RunningLesson() {
    const std::vector<TutorialStage*> running = RunningLessons();
    return running.empty() ? nullptr : running.front();
  }
  static void EndTheLesson() {
    if (TutorialStage* stage = RunningLesson()) {
      TutorialManager::Instance()->CompleteTheTutorialStage(stage->TutorialIndex, stage->StageIndex);
    }
  }

  void ShowEveryButton() {
    for (const engine::Ref<engine::Object>& button : buttons) button->SetActive(true);
  }

  // He goes about with a few bags of rubbish in his hands, which no pad, shelf or rack takes, so that the badge over
  // his head that tells what he carries shows wherever he stands.
  static void KeepCarrying() {
    auto& hands = Player().Require<Brimwork::InventoryManager>();
    const PickableDefinition& rubbish = *Player().Require<PlayerInventoryHelper>().GarbageDefinition;
    while (hands.GetAllVisiblePickableCount() < 3) hands.AddPickable(rubbish.Pool->TakeAt(Player().Position()));
  }
  static const engine::Object& CarriedBadge() { return *Player().Find("Carrying"); }

  // Stands the player there, holding this much money, and lets the camera settle, with every button out meanwhile.
  // Whatever comes up meanwhile, such as a tour of the camera, is seen out first.
  void StandAt(engine::Vec3 place, const std::string& name, int money = 0) {
    const engine::VirtualCamera& follow = Player().Find("FollowCamera")->Require<engine::VirtualCamera>();
    for (int tries = 0; tries < 3; ++tries) {
      Data().SetMoney(money);
      // Off the last pad first, so that its bubble goes.
      Player().SetPosition(start);
      rig.Wait(0.2);
      Player().SetPosition(place);
      for (int frame = 0; frame < 90; ++frame) {
        ShowEveryButton();
        KeepCarrying();
        rig.Frame();
      }
      // The badge over his head glides to its place once the view has come to rest.
      for (int frame = 0; frame < 60; ++frame) {
        const Vec2 was = Bounds::Of(CarriedBadge()).min;
        ShowEveryButton();
        KeepCarrying();
        rig.Frame();
        if (glm::distance(was, Bounds::Of(CarriedBadge()).min) < 0.2f) break;
      }
      // An offer that comes up where he stands, such as a manager's by his post, is turned down with whatever follows
      // it, and he stays.
      if (follow.IsLive() && !drive::WindowsUp().empty()) {
        AnswerTheWindows();
        for (int frame = 0; frame < 30; ++frame) {
          ShowEveryButton();
          KeepCarrying();
          rig.Frame();
        }
      }
      if (follow.IsLive() && PopPanelManager::Instance()->OpenPanels().empty()) return;
      BackToTheStore();
    }
    ADD_FAILURE() << "the follow camera never came back to " << name << ": "
                  << engine::VirtualCamera::Live()->GetObject().Path();
  }

  // What a pad shows that the player must read: its plate and what it asks for, and with its name where that is asked.
  static std::vector<Seen> Readable(const Unlocker& pad, bool named = false) {
    std::vector<Seen> parts;
    std::vector<const char*> names = {"Face/Plate", "Labels/MoneyOnly/Cost", "Labels/WithGoods/Needs"};
    if (named) names.insert(names.end(), {"Labels/MoneyOnly/Caption", "Labels/WithGoods/Caption"});
    for (const char* name : names) {
      const engine::Object* part = pad.GetObject().Find(name);
      if (part && part->IsActive()) parts.push_back({part->Name() + " of " + pad.ID(), Bounds::Of(*part)});
    }
    return parts;
  }

  // What the running lesson sends the player to: the pad or the thing that each of its arrows on show points at.
  static std::vector<Seen> Named(const TutorialStage& lesson) {
    std::vector<Seen> named;
    const auto name = [&](const engine::Object& thing) {
      if (const auto* pad = thing.Get<Unlocker>(); pad && pad->GetObject().Find("Face/Plate")->IsActive()) {
        for (Seen& part : Readable(*pad)) named.push_back(std::move(part));
      } else {
        named.push_back({thing.Name(), Bounds::OfModels(thing)});
      }
    };
    for (const auto& module : lesson.MyModules) {
      const auto* arrow = dynamic_cast<const Quenby::TUTORIAL_SYSTEM::TutorialModule_Arrow*>(module.Get());
      if (arrow && arrow->IsActive && arrow->GetObject().IsActive() && arrow->Target) name(*arrow->Target);
    }
    return named;
  }

  // The pad on show that the running lesson's arrow points at while it shows.
  static const Unlocker* PadThatItNames(const TutorialStage& lesson) {
    for (const auto& module : lesson.MyModules) {
      const auto* arrow = dynamic_cast<const Quenby::TUTORIAL_SYSTEM::TutorialModule_Arrow*>(module.Get());
      if (!arrow || !arrow->IsActive || !arrow->GetObject().IsActive() || !arrow->Target) continue;
      if (const auto* pad = arrow->Target->Get<Unlocker>(); pad && pad->GetObject().Find("Face/Plate")->IsActive()) {
        return pad;
      }
    }
    return nullptr;
  }

  // Where the player works while a lesson sends him elsewhere: behind each open counter, and where each open shelf and
  // stock gives and takes goods.
  static std::vector<engine::Vec3> WorkPlaces() {
    std::vector<engine::Vec3> places;
    const auto add = [&](const engine::Object& zone) {
      const auto floor = engine::Navigation::Instance().NearestPoint(zone.Position(), 2);
      if (!floor ||
          std::ranges::any_of(places, [&](engine::Vec3 other) { return engine::Distance(other, *floor) < 1; }))
        return;
      places.push_back(*floor);
    };
    for (const Unlockable* station : engine::World::Instance().FindAll<Unlockable>()) {
      if (!station->HasUnlocked()) continue;
      if (const auto* counter = dynamic_cast<const Counter*>(station)) {
        if (counter->DetectingZoneForPlayerOrEmplyee) add(counter->DetectingZoneForPlayerOrEmplyee->GetObject());
        continue;
      }
      for (const auto* zone : station->GetObject().GetAllInChildren<Brimwork::InventoryZone>()) add(zone->GetObject());
    }
    return places;
  }

  // The pad that the lesson is about, whether or not it points at it yet: a stage that ends on a pad begins once that
  // pad shows, and holds it from then on.
  static const Unlocker* PadOfTheLesson(const TutorialStage& lesson) {
    const engine::Object* shown = lesson.StartUnlockerTarget.target.Get();
    const Unlocker* pad = shown ? shown->Get<Unlocker>() : nullptr;
    return pad && pad->GetObject().Find("Face/Plate")->IsActive() ? pad : nullptr;
  }

  // What the lesson points at while the player is short of what its pad wants, such as the stock that he gets it from.
  static std::vector<const engine::Object*> NamedWhileShort(const TutorialStage& lesson) {
    std::vector<const engine::Object*> named;
    for (const auto& module : lesson.MyModules) {
      const auto* wants = dynamic_cast<const Quenby::TUTORIAL_SYSTEM::TutorialModule_PadWants*>(module.Get());
      if (!wants) continue;
      for (const engine::Ref<engine::Object>& mark : wants->whileShort) {
        const auto* arrow = mark ? mark->Get<Quenby::TUTORIAL_SYSTEM::TutorialModule_Arrow>() : nullptr;
        if (arrow && arrow->Target) named.push_back(arrow->Target.Get());
      }
    }
    return named;
  }

  // Stands the player on the way from where he starts to the pad that the lesson is about, every few metres, with the
  // money that it still wants in hand, as he goes there once he has it; on the way to what it names meanwhile, and
  // where he works meanwhile, with none. From each, whatever the lesson names then is looked at. Places on another
  // pad, which would take his money, are seen from that pad.
  void FollowThePadThatItNames(const TutorialStage& lesson) {
    const Unlocker* pad = lesson.StageIsCompleted ? nullptr : PadOfTheLesson(lesson);
    if (!pad) return;
    const int owed = pad->RequiredResource() - pad->CollectedResource();
    const bool wantsGoods = std::ranges::any_of(pad->RequiredPickableDefinitions,
                                                [&](const auto& kind) { return pad->MissingAmount(*kind) > 0; });
    struct Stop {
      engine::Vec3 place;
      std::string words;
      int money;
      bool onTheWay;
    };
    std::vector<Stop> stops;
    const auto onAPad = [&](engine::Vec3 place) {
      return std::ranges::any_of(Manager().ShowingUnlockers(), [&](const Unlocker* other) {
        return engine::Distance(engine::Flat(other->GetObject().Position()), engine::Flat(place)) < kOnAPad;
      });
    };
    const auto walk = [&](const engine::Object& to, int money, bool towardsThePad) {
      const engine::Path way = engine::Navigation::Instance().FindPath(start, to.Position());
      float walked = 0;
      for (std::size_t leg = 1; leg < way.corners.size(); ++leg) {
        const engine::Vec3 from = way.corners[leg - 1], next = way.corners[leg];
        for (; walked < engine::Distance(from, next); walked += MetresApart()) {
          const engine::Vec3 place = from + engine::Normalized(next - from) * walked;
          const std::string words =
              towardsThePad ? fmt::format("{:.1f} {:.1f} on the way to", place.x, place.z)
                            : fmt::format("{:.1f} {:.1f} on the way to {}, away from", place.x, place.z, to.Name());
          if (!onAPad(place)) stops.push_back({place, words, money, towardsThePad});
        }
        walked -= engine::Distance(from, next);
      }
    };
    walk(pad->GetObject(), owed, true);
    // Short of it, he goes to what the lesson names meanwhile, and short of money to the stocks that fill the shelves,
    // as its words tell him.
    for (const engine::Object* meanwhile : NamedWhileShort(lesson)) walk(*meanwhile, 0, false);
    if (owed > 0) {
      for (const engine::Object* stock : OpenStocks()) walk(*stock, 0, false);
    }
    for (const engine::Vec3 place : WorkPlaces()) {
      stops.push_back({place, fmt::format("{:.1f} {:.1f}, where he works, away from", place.x, place.z), 0, false});
    }
    for (const auto& [place, words, money, onTheWay] : stops) {
      const std::string where = fmt::format("{} {} in the lesson {}", words, pad->ID(), lesson.TutorialStageName);
      StandAt(place, where, money);
      // What he picks up where he works may be what the lesson waited for.
      if (lesson.StageIsCompleted || PadOfTheLesson(lesson) != pad) break;
      if (money > 0 && !wantsGoods) {
        EXPECT_EQ(PadThatItNames(lesson), pad)
            << "no arrow over " << pad->ID() << " with its price in hand at " << where;
      }
      if (PadThatItNames(lesson) == pad) SeeThePadFromWhereHeStands(*pad, where, onTheWay);
      SeeWhatIsWithinHisReach(where, ThePlayerAndWhatHeStandsOn());
      SeeTheLessonsWordsLeaveWhatItNamesBe(lesson, where);
      if (money < owed) SeeTheWordsToEarnMoreLeaveTheStocksBe(where);
    }
  }

  // The stocks open in the store, where the goods that fill the shelves come from.
  static std::vector<const engine::Object*> OpenStocks() {
    std::vector<const engine::Object*> stocks;
    for (const StorageShelf* stock : engine::World::Instance().FindAll<StorageShelf>()) {
      if (stock->HasUnlocked()) stocks.push_back(&stock->GetObject());
    }
    return stocks;
  }

  // Short of a pad's price, the lesson's words send him to fill the shelves and serve: they stand over no stock within
  // his reach, that he fills them from.
  void SeeTheWordsToEarnMoreLeaveTheStocksBe(const std::string& where) {
    std::vector<Seen> stocks;
    for (const engine::Object* stock : OpenStocks()) {
      if (engine::Distance(engine::Flat(stock->Position()), engine::Flat(Player().Position())) < kWorkingReach)
        stocks.push_back({stock->Name(), Bounds::OfModels(*stock)});
    }
    for (const std::string& covering : WhatCovers(stocks, Hints())) {
      ADD_FAILURE() << covering << " short of money at " << where;
    }
  }

  // The lesson's words stand over nothing that it names while the player goes about it.
  void SeeTheLessonsWordsLeaveWhatItNamesBe(const TutorialStage& lesson, const std::string& where) {
    for (const std::string& covering : WhatCovers(Named(lesson), Hints())) ADD_FAILURE() << covering << " at " << where;
  }

  // No button of the HUD is over the player, nor over the pad that the lesson points at, its name or its price, while
  // some of it is on screen. Where he stands on something that is read with him, that comes first. On his way to it
  // from afar, where the two do not fit across the clear between the buttons together, he stands at the clear's edge
  // on the far side from the pad, so that as much of it as may be shows. Where he works the lesson points at it only
  // once he can pay it, and it is then never under a button.
  void SeeThePadFromWhereHeStands(const Unlocker& pad, const std::string& where, bool onTheWay) {
    std::vector<const engine::Object*> around;
    for (const engine::Ref<engine::Object>& button : buttons) around.push_back(button.Get());
    const Seen him{"the player", Bounds::OfModels(*Player().Find("Look"))};
    for (const std::string& covering : WhatCovers({him}, around)) ADD_FAILURE() << covering << " at " << where;
    const std::vector<Seen> parts = Readable(pad, true);
    const Bounds screen{Vec2(0), engine::Screen::Instance().Size()};
    if (std::ranges::none_of(parts, [&](const Seen& part) { return part.bounds.Overlaps(screen); })) return;
    const std::vector<std::string> coverings = WhatCovers(parts, around);
    if (coverings.empty() || StandsOnSomethingKeptInView()) return;
    Bounds seen;
    for (const Seen& part : parts) seen.Add(part.bounds.min), seen.Add(part.bounds.max);
    const Bounds clear = Clear();
    const bool fit =
        std::max(seen.max.x, him.bounds.max.x) - std::min(seen.min.x, him.bounds.min.x) <= clear.max.x - clear.min.x;
    const float hisMiddle = engine::Camera::Main()->WorldToScreen(Player().Position()).x;
    const bool padLeft = seen.min.x + seen.max.x < 2 * hisMiddle;
    const float room = (padLeft ? clear.max.x - hisMiddle : hisMiddle - clear.min.x) / PixelsToAMetre();
    if (onTheWay && !fit && room <= kEdgeRoom) return;
    for (const std::string& covering : coverings) {
      ADD_FAILURE() << covering << " at " << where << ", with " << room << " m between the player, at "
                    << him.bounds.Text() << ", and the clear's edge, " << clear.Text()
                    << (fit ? ", where both fit" : "");
    }
  }

  // What is read of something that the camera keeps in view: of a pad its plate, what it asks for and its name; of
  // anything else, such as a lock or a boost circle, all that is drawn of it.
  static std::vector<Seen> ReadableOf(const engine::KeepInView& kept) {
    const engine::Object& thing = kept.GetObject();
    if (const auto* pad = thing.Get<Unlocker>()) {
      const auto& showing = Manager().ShowingUnlockers();
      if (std::ranges::find(showing, pad) == showing.end()) return {};
      return Readable(*pad, true);
    }
    std::vector<Seen> parts;
    if (const Bounds models = Bounds::OfModels(thing); models.min.x <= models.max.x)
      parts.push_back({"the models of " + thing.Path(), models});
    for (const ui::Canvas* canvas : thing.GetAllInChildren<ui::Canvas>()) {
      if (canvas->mode == ui::Canvas::Mode::World)
        parts.push_back({canvas->GetObject().Name() + " of " + thing.Path(), Bounds::Of(canvas->GetObject())});
    }
    return parts;
  }

  // As the camera is asked to keep it: as far as its keep-in-view radius reaches across the screen and up it.
  static Bounds Kept(const engine::KeepInView& kept) {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Object& thing = kept.GetObject();
    const float reach = kept.radius * thing.WorldScale().x;
    const engine::Quat turn = camera.GetObject().Rotation();
    Bounds bounds;
    for (const engine::Vec3 side : {turn * engine::kRight, turn * engine::kUp}) {
      for (const float sign : {-1.f, 1.f})
        bounds.Add(Vec2(camera.WorldToScreen(thing.Position() + side * sign * reach)));
    }
    return bounds;
  }

  // Over the floor, away from the camera.
  static engine::Vec3 TowardsTheBack() {
    return engine::Normalized(engine::Flat(engine::Camera::Main()->GetObject().Rotation() * engine::kForward));
  }

  static bool StandsOn(const engine::KeepInView& kept) {
    const engine::Object& thing = kept.GetObject();
    return engine::Distance(engine::Flat(thing.Position()), engine::Flat(Player().Position())) <
           kept.radius * thing.WorldScale().x;
  }

  // The player as the camera keeps him, with the room over his head for what is said to him there and what he stands
  // on, and what his lessons send him to, such as a pad that an arrow points at.
  static std::vector<Bounds> ThePlayerAndWhatHeStandsOn() {
    const engine::Camera& camera = *engine::Camera::Main();
    std::vector<Bounds> first{Bounds::OfModels(*Player().Find("Look"))};
    const engine::Vec3 overHead = Player().Position() + camera.GetObject().Rotation() * engine::kUp * 3.6f;
    first.push_back({Vec2(camera.WorldToScreen(overHead)), Vec2(camera.WorldToScreen(overHead))});
    for (const engine::Ref<engine::KeepInView>& kept : engine::KeepInView::All()) {
      if (StandsOn(*kept) || kept->priority > 0) first.push_back(Kept(*kept));
      const engine::KeepInView* along = kept->along ? kept->along->Get<engine::KeepInView>() : nullptr;
      if (along && kept->priority > 0) first.push_back(Kept(*along));
    }
    return first;
  }

  // Whether all of these fit in the clear between the buttons and bars together, with the camera's room to spare.
  static bool Fit(const std::vector<Bounds>& things) {
    Bounds together;
    for (const Bounds& thing : things) together.Add(thing.min), together.Add(thing.max);
    const Bounds clear = Clear();
    const Vec2 room = 0.02f * engine::Screen::Instance().Size();
    return together.max.x - together.min.x <= clear.max.x - clear.min.x - room.x &&
           together.max.y - together.min.y <= clear.max.y - clear.min.y - room.y;
  }

  // No button of the HUD covers a pad, a lock or a boost circle within the player's reach, except one that does not fit
  // in the clear together with those that come first: him and what he stands on, and another within his reach.
  void SeeWhatIsWithinHisReach(const std::string& where, const std::vector<Bounds>& first) {
    std::vector<const engine::Object*> around;
    for (const engine::Ref<engine::Object>& button : buttons) around.push_back(button.Get());
    const Bounds screen{Vec2(0), engine::Screen::Instance().Size()};
    std::vector<std::pair<const engine::KeepInView*, std::vector<Seen>>> near;
    for (const engine::Ref<engine::KeepInView>& kept : engine::KeepInView::All()) {
      const engine::Object& thing = kept->GetObject();
      if (kept->priority > 0 || StandsOn(*kept) ||
          engine::Distance(engine::Flat(thing.Position()), engine::Flat(Player().Position())) >= kWorkingReach) {
        continue;
      }
      std::vector<Seen> parts = ReadableOf(*kept);
      if (std::ranges::any_of(parts, [&](const Seen& part) { return part.bounds.Overlaps(screen); }))
        near.emplace_back(kept.Get(), std::move(parts));
    }
    for (const auto& [kept, parts] : near) {
      const std::vector<std::string> coverings = WhatCovers(parts, around);
      if (coverings.empty()) continue;
      std::vector<Bounds> together = first;
      together.push_back(Kept(*kept));
      if (!Fit(together)) continue;
      const bool crowded = std::ranges::any_of(near, [&](const auto& other) {
        std::vector<Bounds> more = together;
        more.push_back(Kept(*other.first));
        return other.first != kept && !Fit(more);
      });
      if (crowded) continue;
      for (const std::string& covering : coverings) ADD_FAILURE() << covering << ", within his reach, at " << where;
    }
  }

  // The badge that tells what he carries is drawn over the world: it leaves the pad that he stands on to be read whole,
  // its plate, what it asks for and its name, also while it swells at a change of what he carries, as it does with
  // each thing that he pays in.
  void SeeThatTheBadgeLeavesHisPadBe(const Unlocker& pad, const std::string& where) {
    const engine::Object& badge = CarriedBadge();
    if (!badge.IsActive()) {
      ADD_FAILURE() << "no badge over him on " << where;
      return;
    }
    const auto overAnything = [&](const std::string& when) {
      const Bounds over = Bounds::Of(badge);
      for (const Seen& part : Readable(pad, true)) {
        if (!over.Overlaps(part.bounds)) continue;
        ADD_FAILURE() << "the carried badge (" << over.Text() << ") over " << part.name << " (" << part.bounds.Text()
                      << ") on " << where << when;
        return true;
      }
      return false;
    };
    if (overAnything("")) return;
    auto& hands = Player().Require<Brimwork::InventoryManager>();
    hands.ReleasePickable(*hands.GetPickables().back());
    for (int frame = 0; frame < 20; ++frame) {
      rig.Frame();
      if (badge.LocalScale().x <= 1 && frame > 0) break;
      if (overAnything(" as it swells")) return;
    }
  }

  static bool StandsOnSomethingKeptInView() {
    return std::ranges::any_of(engine::KeepInView::All(),
                               [](const engine::Ref<engine::KeepInView>& kept) { return StandsOn(*kept); });
  }

  // Across the screen, where the player stands.
  static float PixelsToAMetre() {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec3 at = Player().Position(), across = camera.GetObject().Rotation() * engine::kRight;
    return glm::length(Vec2(camera.WorldToScreen(at + across)) - Vec2(camera.WorldToScreen(at)));
  }

  static Bounds Clear() {
    const engine::Vec2 screen = engine::Screen::Instance().Size();
    const engine::ClearArea& area = engine::ClearArea::Instance();
    return {area.min * screen, area.max * screen};
  }

  static std::vector<const engine::Object*> Hints() {
    std::vector<const engine::Object*> hints;
    for (const auto* hint : engine::World::Instance().FindAll<Quenby::TUTORIAL_SYSTEM::TutorialModule_Hint>()) {
      hints.push_back(&hint->GetObject());
    }
    return hints;
  }

  // Whatever of the HUD, the lessons' words and the banner is drawn over any of these parts. The thief's marker, which
  // follows him over the world, is let be.
  static std::vector<std::string> WhatCovers(const std::vector<Seen>& parts) {
    std::vector<const engine::Object*> coverings = Hints();
    coverings.push_back(&UIManager::Instance()->GetObject());
    coverings.push_back(engine::World::Instance().Find("#BottomBannerCanvas"));
    return WhatCovers(parts, coverings);
  }

  static std::vector<std::string> WhatCovers(const std::vector<Seen>& parts,
                                             const std::vector<const engine::Object*>& coverings) {
    const engine::Object* thief = UIManager::Instance()->GetObject().Find("#ThiefButton");
    const auto within = [](const engine::Object* element, const engine::Object* root) {
      for (; element; element = element->Parent()) {
        if (element == root) return true;
      }
      return false;
    };
    std::vector<std::string> found;
    for (const ui::Placement& place : ui::Survey(ui::MainViewpoint())) {
      if (!place.root || place.root->mode == ui::Canvas::Mode::World || place.context.alpha < 0.05f) continue;
      if (!place.object->Get<ui::Image>() && !place.object->Get<ui::Text>()) continue;
      if (within(place.object, thief) ||
          std::ranges::none_of(coverings, [&](const engine::Object* root) { return within(place.object, root); })) {
        continue;
      }
      const Bounds covering = Bounds::Of(*place.object);
      for (const Seen& part : parts) {
        if (covering.Overlaps(part.bounds)) {
          found.push_back(fmt::format("{} ({}) over {} ({})", place.object->Path(), covering.Text(), part.name,
                                      part.bounds.Text()));
        }
      }
    }
    return found;
  }

  // Stands the player at the far end of the floor that he can reach, in columns a metre and a half apart across the
  // store, and says wherever he, or the pad that he stands on there, is not wholly in the clear that the HUD leaves.
  void StandAtTheFarEnd() {
    std::vector<engine::Vec3> ends;
    for (float across = -12; across <= 12; across += 1.5f) {
      // Ways that end where no floor is near come to nothing, so the far end is felt for a metre at a time.
      std::optional<engine::Vec3> furthest;
      for (float ahead = 0; ahead < 40; ++ahead) {
        const engine::Path way = engine::Navigation::Instance().FindPath(start, start + engine::Vec3(across, 0, ahead));
        if (!way.corners.empty() && (!furthest || way.corners.back().z > furthest->z)) furthest = way.corners.back();
      }
      if (!furthest) continue;
      const engine::Vec3 end = *furthest;
      if (std::ranges::any_of(ends, [&](engine::Vec3 other) { return engine::Distance(other, end) < 0.5f; })) continue;
      ends.push_back(end);
      const std::string where = fmt::format("{:.1f} {:.1f} with {} rows done", end.x, end.z, Reading("rows_done"));
      StandAt(end, where);
      const Bounds clear = Clear();
      std::vector<Seen> seen{{"the player", Bounds::OfModels(*Player().Find("Look"))}};
      for (const Unlocker* pad : Manager().ShowingUnlockers()) {
        if (engine::Distance(engine::Flat(pad->GetObject().Position()), engine::Flat(end)) < 1) {
          for (Seen& part : Readable(*pad)) seen.push_back(std::move(part));
        }
      }
      for (const Seen& thing : seen) {
        EXPECT_TRUE(thing.bounds.Within(clear)) << thing.name << " at " << thing.bounds.Text() << ", the clear "
                                                << clear.Text() << ", standing at " << where;
      }
    }
    EXPECT_GT(ends.size(), 1);
  }

  std::vector<engine::Ref<engine::Object>> buttons;
  engine::Vec3 start;
};

// Of what a lesson names, only its hint is looked at while the player stands elsewhere: the buttons and bars are for
// the camera to keep it out from under, as far as it may move. A pad that the lesson names is kept clear of the
// buttons on the way to it and from where the player works, as far as keeping him clear of them allows.
TEST_P(PadsInSightTest, NothingCoversThePadThatThePlayerStandsOnNorWhatHisLessonNames) {
  int stands = 0;
  for (BackToTheStore(); !Manager().ShowingUnlockers().empty(); BackToTheStore()) {
    const int row = static_cast<int>(Reading("rows_done"));
    for (const TutorialStage* running : RunningLessons()) FollowThePadThatItNames(*running);
    const TutorialStage* lesson = RunningLesson();
    if (row % RowsApart() == 0 || lesson) {
      for (const Unlocker* pad : Manager().ShowingUnlockers()) {
        for (const float nearer : {0.0f, kNearRim}) {
          StandAt(pad->GetObject().Position() - TowardsTheBack() * nearer, pad->ID());
          ++stands;
          const std::string where = fmt::format("{} of row {}{}{}", pad->ID(), row, nearer > 0 ? ", near its rim" : "",
                                                lesson ? " in the lesson " + lesson->TutorialStageName : "");
          for (const std::string& covering : WhatCovers(Readable(*pad))) ADD_FAILURE() << covering << " on " << where;
          SeeThatTheBadgeLeavesHisPadBe(*pad, where);
          SeeWhatIsWithinHisReach("standing on " + where, ThePlayerAndWhatHeStandsOn());
          if (!lesson) continue;
          for (const std::string& covering : WhatCovers(Named(*lesson), Hints())) {
            ADD_FAILURE() << covering << " while standing on " << where;
          }
        }
      }
      for (const engine::Vec3 place : WorkPlaces()) {
        const std::string where = fmt::format("{:.1f} {:.1f}, where he works, in row {}", place.x, place.z, row);
        StandAt(place, where);
        SeeWhatIsWithinHisReach(where, ThePlayerAndWhatHeStandsOn());
      }
    }
    // A lesson that waits for something other than a row is done by hand; one that waits for a row is done as the
    // player does it, with the pad that it names where that is on show.
    if (lesson && lesson->StageEndTrigger != Quenby::TUTORIAL_SYSTEM::TriggerType::Unlocker) {
      EndTheLesson();
    } else {
      Unlocker* next = Manager().ShowingUnlockers().front();
      for (Unlocker* pad : Manager().ShowingUnlockers()) {
        if (lesson && pad == PadOfTheLesson(*lesson)) next = pad;
      }
      next->PerformUnlock();
    }
  }
  EXPECT_EQ(Reading("rows_done"), Reading("rows_total"));
  EXPECT_GT(stands, 0);
}

TEST_P(PadsInSightTest, ThePlayerStaysInTheClearAtTheFarEndOfTheFloor) {
  for (BackToTheStore();; BackToTheStore()) {
    const bool built = Manager().ShowingUnlockers().empty();
    if (static_cast<int>(Reading("rows_done")) % RowsApart() == 0 || built) StandAtTheFarEnd();
    if (built) break;
    EndTheLesson();
    Manager().ShowingUnlockers().front()->PerformUnlock();
  }
}

std::string Named(const testing::TestParamInfo<std::tuple<int, engine::Screen>>& info) {
  const auto& [store, screen] = info.param;
  return fmt::format("Store{}At{}x{}", store, screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Stores, PadsInSightTest,
                         testing::Combine(testing::ValuesIn(ShippedStores()),
                                          testing::Values(engine::Screen{540, 960}, engine::Screen{450, 1050},
                                                          engine::Screen{768, 1024})),
                         Named);

}  // namespace
}  // namespace Tolvane
