#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace drive {

// How far the store's tutorial has come: stages done and stages still to do.
struct LessonCount {
  int done = 0;
  int left = 0;
};
LessonCount CountLessons();

// The button that the tutorial has the player press now, in screen pixels, once its aids are up.
std::optional<engine::Vec2> ButtonTheLessonPointsAt();
// The tutorial id that the running stage waits for, when it waits for one.
std::string IdTheLessonWaitsFor();
// What the tutorial's arrow hovers over now, if it shows one.
engine::Object* ThingTheLessonPointsAt();

// The way that the lesson's arrow on the ground tells the player to go, read as a player reads it: along the arrow
// while it shows, else straight at what it points to. None while no lesson shows one.
struct LessonWay {
  engine::Vec3 heading;
  // Whether the arrow shows it, rather than the target in sight.
  bool shown = false;
  // What the arrow leads to.
  engine::Ref<engine::Object> target;
};
std::optional<LessonWay> WayTheLessonShows();

}  // namespace drive
