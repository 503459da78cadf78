#include "drive/Script.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "drive/ArrowWatch.h"
#include "drive/AutoPlayer.h"
#include "drive/Bench.h"
#include "drive/Lessons.h"
#include "drive/Monkey.h"
#include "drive/Popups.h"
#include "drive/Readings.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/ShopTables.h"
#include "game/debug/Console.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"

namespace drive {

// The words of one step, taken from the left.
class Line {
 public:
  explicit Line(const std::string& text) : words(WithoutComment(text)) {}

  bool Empty() { return (words >> std::ws).eof(); }

  std::string Word(std::string_view what) {
    std::string word;
    if (!(words >> word)) throw Failure(fmt::format("expected {}", what));
    return word;
  }
  // Takes the next word if it is that one.
  bool Takes(std::string_view keyword) {
    if (Empty()) return false;
    if (Word(keyword) != keyword) throw Failure(fmt::format("expected \"{}\"", keyword));
    return true;
  }
  double Number(std::string_view what) {
    const auto number = engine::TryParseDouble(Word(what));
    if (!number || !std::isfinite(*number)) throw Failure(fmt::format("expected {} as a number", what));
    return *number;
  }
  double Seconds() {
    constexpr double kCentury = 3.2e9;
    const double seconds = Number("seconds");
    if (seconds < 0 || seconds > kCentury) throw Failure("expected seconds between 0 and a century");
    return seconds;
  }
  double OptionalSeconds() { return Empty() ? 0 : Seconds(); }
  engine::Vec2 Point() { return engine::Vec2{Number("x"), Number("y")}; }
  Condition Test() { return Condition{Word("a state key"), Word("a comparison"), Number("a value")}; }
  std::string Rest(std::string_view what) {
    std::string rest;
    if (Empty()) throw Failure(fmt::format("expected {}", what));
    std::getline(words, rest);
    return engine::Trim(rest);
  }
  void End() {
    if (!Empty()) throw Failure(fmt::format("did not expect \"{}\"", Rest("")));
  }

 private:
  static std::string WithoutComment(const std::string& text) { return text.substr(0, text.find('#')); }

  std::istringstream words;
};

namespace {

constexpr double kLongestWalk = 120;
constexpr double kLongestOpening = 15;
// As close as a player who follows an arrow comes to the end of its way.
constexpr float kArrivalRadius = 0.6f;
// How much longer than the way a walk along an arrow may be, for the bends that a thumb rounds wide.
constexpr float kStraying = 1.3f;

void Print(const engine::Json& json) {
  fmt::print("{}\n", json.Dump());
  std::fflush(stdout);
}

engine::Json ListOf(const std::vector<std::string>& texts) { return engine::Json::Array({texts.begin(), texts.end()}); }

// A pad on show goes by the id of its row, which is often also the name of what it will open.
engine::Vec3 PlaceNamed(const std::string& name) {
  std::vector<std::string> pads;
  if (const auto store = Tolvane::InstanceManager::Instance()) {
    for (const auto* pad : store->unlockManager->ShowingUnlockers()) {
      if (pad->ID() == name) return pad->GetObject().Position();
      pads.push_back(pad->ID());
    }
  }
  const engine::Object* object = engine::World::Instance().Find("#" + name);
  if (!object)
    throw Failure(fmt::format("nothing is named \"{}\"; the pads on show are {}", name, ListOf(pads).Dump()));
  // The floor nearest to a piece of furniture may be a pocket behind it.
  const bool isWalledIn = !engine::Navigation::Instance().FindPath(PlayerPosition(), object->Position()).complete;
  return isWalledIn ? object->Position() + object->Forward() : object->Position();
}

engine::Vec3 Goal(const std::string& words) {
  const std::vector<std::string> parts = engine::Split(words, ' ');
  const auto x = engine::TryParseFloat(parts.front());
  const auto z = engine::TryParseFloat(parts.back());
  return parts.size() > 1 && x && z ? engine::Vec3(*x, 0, *z) : PlaceNamed(words);
}

// The buttons and the stick are deaf during the camera's tour, so a touch would be lost without a word.
void SitOutOpening(Rig& rig) {
  if (Tolvane::UIJoystick::Flags().EnableColdOpenUI) return;
  const Condition noPopup("popups", "==", 0);
  const double end = rig.Seconds() + kLongestOpening;
  while (!CanWalk() && noPopup.Holds(rig) && rig.Seconds() < end) rig.Frame();
}

engine::Key KeyNamed(const std::string& name) {
  using engine::Key;
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"escape", Key::Escape}, {"grave", Key::Grave}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},
      {"down", Key::Down},     {"home", Key::Home},   {"end", Key::End},     {"tab", Key::Tab}};
  for (const auto& [word, key] : kKeys) {
    if (word == name) return key;
  }
  throw Failure("expected escape, grave, enter, backspace, delete, left, right, up, down, home, end or tab");
}

}  // namespace

void Script::Run(std::istream& lines, const std::string& name) {
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    ++number;
    try {
      Line line(text);
      if (line.Empty()) continue;
      Step(line);
      line.End();
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}: {}", name, number, engine::Trim(text), error.what()));
    }
  }
}

void Script::Step(Line& line) {
  const std::string step = line.Word("a step");
  if (step == "wait") {
    rig.Wait(line.Seconds());
  } else if (step == "walk-to") {
    WalkTo(line);
  } else if (step == "follow-arrow") {
    FollowArrow(line);
  } else if (step == "tap") {
    SitOutOpening(rig);
    hand.Tap(line.Rest("a name"));
  } else if (step == "drag") {
    Drag(line);
  } else if (step == "key") {
    hand.Press(KeyNamed(line.Word("a key")));
  } else if (step == "type") {
    hand.Type(line.Rest("a text"));
  } else if (step == "console") {
    if (const auto refusal = Tolvane::Console::Instance().Submit(line.Rest("a command"))) throw Failure(*refusal);
    rig.Frame();
  } else if (step == "autoplay") {
    Autoplay(line);
  } else if (step == "monkey") {
    Monkey(rig, random, line.Seconds());
  } else if (step == "away") {
    rig.Away(line.Seconds());
  } else if (step == "service") {
    const std::string service = line.Word("a service");
    rig.SetServiceMode(service, line.Word("succeed, fail or hang"));
  } else if (step == "restart") {
    rig.Restart(line.OptionalSeconds());
  } else if (step == "crash") {
    rig.Crash(line.OptionalSeconds());
  } else if (step == "expect") {
    if (const Condition condition = line.Test(); !condition.Holds(rig)) throw Failure(condition.Complaint(rig));
  } else if (step == "expect-text") {
    ExpectText(line);
  } else if (step == "buy") {
    Buy(line.Word("a shop item or store product id"));
  } else if (step == "state") {
    Print(ReadState(rig));
  } else if (step == "screen") {
    Print(engine::Json::Object({{"texts", ListOf(ui::VisibleTexts())}, {"tappable", ListOf(TappableNames())}}));
  } else if (step == "screenshot") {
    rig.Screenshot().SavePng(line.Rest("a file"));
  } else if (step == "bench") {
    Bench(line);
  } else {
    throw Failure("there is no such step");
  }
}

void Script::WalkTo(Line& line) {
  const engine::Vec3 goal = Goal(line.Rest("a name, or x and z"));
  const double deadline = rig.Seconds() + kLongestWalk;
  const auto late = [&] { return rig.Seconds() > deadline; };
  for (;;) {
    while (!CanWalk() && !late()) AnswerInterruption(rig, hand);
    if (late()) throw Failure(CanWalk() ? "the player did not get there in time" : "the joystick stays dead");
    const Hand::Walk outcome = hand.WalkTo(goal, late);
    if (outcome == Hand::Walk::Arrived) return;
    const engine::Vec3 here = PlayerPosition();
    if (outcome == Hand::Walk::Stuck)
      throw Failure(fmt::format("no way leads there from {:.1f} {:.1f}", here.x, here.z));
  }
}

// As a newcomer does: steers where the lesson's arrow on the ground points, without a look at any map, until the
// lesson puts it away or the player stands at the end of the way that it shows. A walk much longer than that way
// means that the arrow led him astray, and an arrow that sends him one way round and then back the other way has
// turned on him.
void Script::FollowArrow(Line& line) {
  const double deadline = rig.Seconds() + line.Seconds();
  const bool byEye = line.Takes("by-eye");
  const auto late = [&] { return rig.Seconds() > deadline; };
  const auto wayEnd = []() -> std::optional<engine::Vec3> {
    const std::optional<LessonWay> way = WayTheLessonShows();
    if (!way || !way->target) return std::nullopt;
    const engine::Path path = engine::Navigation::Instance().FindPath(PlayerPosition(), way->target->Position());
    return path.corners.empty() ? std::nullopt : std::optional(engine::Flat(path.corners.back()));
  };
  const auto start = wayEnd();
  if (!start) return;
  const float wayLength = engine::Navigation::Instance().FindPath(PlayerPosition(), *start).Length();
  engine::Vec3 last = PlayerPosition();
  float walked = 0;
  ArrowWatch watch;
  const auto heading = [&]() -> std::optional<engine::Vec3> {
    const engine::Vec3 here = PlayerPosition();
    walked += engine::Distance(here, std::exchange(last, here));
    const auto end = wayEnd();
    if (!end || engine::Distance(here, *end) < kArrivalRadius) return std::nullopt;
    const LessonWay way = *WayTheLessonShows();
    watch.See(rig.Seconds(), here, way.shown ? std::optional(way.heading) : std::nullopt);
    return way.heading;
  };
  while (heading()) {
    // What the way leads over, such as a boost's circle, may open a window, which he closes to walk on.
    if (!CanWalk()) BackOutToTheStore(rig, hand);
    last = PlayerPosition();
    if (late()) throw Failure("the player did not get there in time");
    const Hand::Walk outcome = byEye ? hand.FollowByEye(heading, late, random) : hand.Follow(heading, late);
    const engine::Vec3 here = PlayerPosition();
    if (outcome == Hand::Walk::Stuck)
      throw Failure(fmt::format("the arrow leaves the player stuck at {:.1f} {:.1f}", here.x, here.z));
    if (outcome == Hand::Walk::Arrived) break;
  }
  if (watch.Flip()) throw Failure(*watch.Flip());
  if (walked > wayLength * kStraying + 1)
    throw Failure(fmt::format("the player walked {:.1f} m along the arrow for a way of {:.1f} m", walked, wayLength));
}

void Script::Drag(Line& line) {
  const engine::Vec2 from = rig.ToGameArea(line.Point());
  const engine::Vec2 to = rig.ToGameArea(line.Point());
  SitOutOpening(rig);
  hand.Drag(from, to, line.Seconds());
}

void Script::Autoplay(Line& line) {
  const double end = rig.Seconds() + line.Seconds();
  const std::optional<Condition> goal = line.Takes("until") ? std::optional(line.Test()) : std::nullopt;
  line.End();
  AutoPlay(rig, [&] { return rig.Seconds() >= end || (goal && goal->Holds(rig)); });
  if (goal && !goal->Holds(rig)) throw Failure(goal->Complaint(rig));
}

// Opens the shop, finds the offer on its page and taps its button, as a player would.
void Script::Buy(const std::string& id) {
  SitOutOpening(rig);
  Tolvane::ShopPanel* shop = Tolvane::ShopPanel::Find();
  if (!shop) throw Failure("there is no shop here");
  // A store product id names the entry that sells that product.
  const auto& products = Tolvane::GlobalConfigManager::Instance()->IAPConfigDatabase();
  const Tolvane::IAPConfig* product = products.GetIAPConfigByStoreID(id);
  std::string itemId = id;
  for (const Tolvane::ShopItem& item : Tolvane::ShopItemManager::Instance()->ShopItems()) {
    if (item.id == id) break;
    if (item.iapID == id || (product && item.iapID == product->ID)) itemId = item.id;
  }
  if (!shop->IsShowing()) shop->OpenWithEntrance("TopUIShopButton");
  rig.Wait(0.3);
  const ui::Button* button = shop->ShowBuyButton(itemId);
  if (!button) throw Failure("the shop does not offer it now");
  rig.Frame();
  hand.Tap(ui::ScreenPoint(button->GetObject()));
}

void Script::ExpectText(Line& line) {
  std::string wanted = line.Rest("a text");
  if (wanted.size() > 1 && wanted.front() == '"' && wanted.back() == '"') wanted = wanted.substr(1, wanted.size() - 2);
  const std::vector<std::string> texts = ui::VisibleTexts();
  if (std::ranges::none_of(texts, [&](const std::string& text) { return engine::Contains(text, wanted); })) {
    throw Failure("the screen shows only " + ListOf(texts).Dump());
  }
}

void Script::Bench(Line& line) {
  const int frames = engine::Saturate(line.Number("frames"));
  if (frames < 1) throw Failure("expected at least one frame");
  Print(drive::Bench(rig, frames, line.Takes("draw")));
}

}  // namespace drive
