/*
 * Runs three independent effects: one turns its object every frame, one throws out physical goods
 * from a timed routine, and one switches an animator on for a while when something enters its
 * trigger.
 */
#include "game/util/Decorations.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"

namespace Tolvane {

void ImageLoopRoate::Describe(engine::Fields<ImageLoopRoate>& fields) { ENGINE_FIELDS(fields, RotateSpeed); }
ENGINE_REGISTER(ImageLoopRoate);

void ImageLoopRoate::OnUpdate() {
  const engine::Quat turn = engine::FromEuler({0, 0, RotateSpeed * engine::Time::Delta()});
  // Normalizing each time keeps rounding errors from building up in the stored rotation.
  GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * turn));
}

void RigidProductGenerator::Describe(engine::Fields<RigidProductGenerator>& fields) {
  ENGINE_FIELDS(fields, productTemplate, generateInterval, duration, minSpeed, maxSpeed);
}
ENGINE_REGISTER(RigidProductGenerator);

engine::Routine RigidProductGenerator::Generate() {
  float timer = duration;
  // The first copy goes out before the timer is checked, so even a duration of 0 throws one; 10
  // seconds at an interval of 1 throws ten.
  do {
    ThrowOne();
    co_await engine::Seconds(generateInterval);
    timer -= generateInterval;
  } while (timer > 0);
}

void RigidProductGenerator::ThrowOne() const {
  auto* body = productTemplate.Instantiate(GetObject().Position(), {}).Get<engine::Body>();
  if (!body) return;
  engine::Random& random = engine::Random::Instance();
  const engine::Vec3 outwards{random.Range(-0.5f, 0.5f), 0, random.Range(-0.5f, 0.5f)};
  // Up and outwards each have length 1, so goods leave at 45 degrees, at about 1.41 times the
  // drawn speed.
  body->velocity = random.Range(minSpeed, maxSpeed) * (engine::kUp + engine::Normalized(outwards));
}

void TriggerCutscenePlayer::Describe(engine::Fields<TriggerCutscenePlayer>& fields) { ENGINE_FIELDS(fields, director); }
ENGINE_REGISTER(TriggerCutscenePlayer);

void TriggerCutscenePlayer::OnTriggerEnter(engine::Collider& /*other*/) {
  director->SetEnabled(true);
  After(10, [this] {
    director->SetEnabled(false);
    director->Rebind();
  });
}

}  // namespace Tolvane
