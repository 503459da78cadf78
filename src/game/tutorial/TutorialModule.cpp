/*
 * Plays looping effects on an object and gives tutorial modules their shared on and off cycle.
 * TweenAnimation starts one routine per chosen effect on a host component, and the loops run frame
 * by frame until the object has gone or they are stopped. A module raises IsActive and starts its
 * virtual switch-on routine when enabled; when disabled it lowers the flag and stops its routines,
 * which ends effects hosted on it as well.
 */
#include "game/tutorial/TutorialModule.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using engine::Vec3;

constexpr float kPulseShrink = 0.75f;
constexpr float kPulseRate = 0.01f;
constexpr float kBobHeight = 0.5f;
constexpr float kBobFollow = 10;
constexpr float kLeastTurnDegrees = 1e-4f;

// Turns `from` toward `to` by `t`, lengths and directions alike; between parallel vectors only the length changes.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  // A vector of almost no length has no direction to turn, so the two are blended straight.
  if (fromLength < 1e-6f || toLength < 1e-6f) return glm::mix(from, to, t);
  const Vec3 a = from / fromLength, b = to / toLength;
  // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
  const float length = glm::mix(fromLength, toLength, t);
  if (angle < kLeastTurnDegrees) return a * length;
  const Vec3 direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
  return glm::normalize(direction) * length;
}

// The wave that climbs from 0 to `top` and back, once every 2 × `top`.
float Triangle(float t, float top) {
  // fmod by 0 would give NaN. For a top of 2, t = 3 gives r = 3 and a height of 1 on the way down.
  if (top <= 0) return 0;
  const float r = std::fmod(t, 2 * top);
  return top - std::abs(r - top);
}

}  // namespace

void TweenData::Describe(engine::Fields<TweenData>& fields) {
  ENGINE_FIELDS(fields, Obj, rotate, scale, yoyo, lookAtCamera, Speed);
}

void TweenData::TweenAnimation(engine::Component& host) {
  // Old loops stop first, or a second call would leave two routines driving the same effect.
  for (engine::Task* task : {&rotateTask, &scaleTask, &yoyoTask, &lookTask}) task->Stop();
  if (!Obj) return;
  if (rotate) rotateTask = host.StartRoutine(Rotate());
  if (scale) scaleTask = host.StartRoutine(Scale());
  if (yoyo) yoyoTask = host.StartRoutine(Yoyo());
  if (lookAtCamera) lookTask = host.StartRoutine(LookAtTheCamera());
}

engine::Routine TweenData::Rotate() {
  while (Obj) {
    Obj->SetLocalRotation(Obj->LocalRotation() * engine::FromEuler({0, engine::Time::Delta() * 360 * Speed, 0}));
    co_await engine::NextFrame();
  }
}

engine::Routine TweenData::Scale() {
  const Vec3 rest = Obj->LocalScale();
  while (Obj) {
    for (const Vec3 goal : {rest * kPulseShrink, rest}) {
      for (float t = 0; t < 1 && Obj;) {
        t += engine::Time::Delta();
        // The share of the remaining gap grows with t: at Speed 0.5 it is 0.005 a frame as t nears
        // 1.
        Obj->SetLocalScale(Slerp(Obj->LocalScale(), goal, t * Speed * kPulseRate));
        co_await engine::NextFrame();
      }
    }
    co_await engine::NextFrame();
  }
}

engine::Routine TweenData::Yoyo() {
  const Vec3 start = Obj->LocalPosition();
  const float top = start.y + kBobHeight;
  float t = 0;
  while (Obj) {
    const float dt = engine::Time::Delta();
    t += dt * Speed;
    // A start height of 1.5 makes the top 2, so at Speed 0.5 one climb and fall takes 8 seconds.
    const Vec3 goal(start.x, Triangle(t, top), start.z);
    // A frame longer than 0.1 s would give a share above 1 and overshoot the goal, hence the
    // clamp.
    Obj->SetLocalPosition(glm::mix(Obj->LocalPosition(), goal, engine::Clamp01(dt * kBobFollow)));
    co_await engine::NextFrame();
  }
}

engine::Routine TweenData::LookAtTheCamera() {
  // Both effects write the object's rotation, so the spin wins.
  if (rotate) co_return;
  while (Obj) {
    if (const engine::Camera* camera = engine::Camera::Main()) {
      const Vec3 toCamera = camera->GetObject().Position() - Obj->Position();
      if (glm::length(toCamera) > 1e-4f) {
        const engine::Quat facing = engine::LookRotation(toCamera);
        const float t = engine::Clamp01(engine::Time::Delta() * Speed);
        // A blend of two unit quaternions is shorter than 1, so it is normalised before it serves
        // as a rotation.
        Obj->SetRotation(glm::normalize(glm::lerp(Obj->Rotation(), facing, t)));
      }
    }
    co_await engine::NextFrame();
  }
}

void TutorialModule::Describe(engine::Fields<TutorialModule>& fields) {
  fields.Operation<&TutorialModule::ActiveTheModule>("ActiveTheModule");
}

engine::Routine TutorialModule::ActiveTheModuleEnum() { co_await engine::Seconds(0.01); }

void TutorialModule::OnEnable() {
  // Raised before the routine starts, so that an override which switches its object off leaves the
  // flag lowered.
  IsActive = true;
  StartRoutine(ActiveTheModuleEnum());
}

void TutorialModule::OnDisable() {
  IsActive = false;
  StopRoutines();
}

}  // namespace Quenby::TUTORIAL_SYSTEM
