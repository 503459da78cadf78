/*
 * Plays small particle effects written as JSON and checks how many particles live, for how long
 * and where they fly. The fixture wraps one stream's settings in a spawned object, and the tests
 * then call Play, Stop or Emit and let time pass.
 */
#include "engine/core/Content.h"
#include "engine/particles/Effect.h"
#include "engine/particles/ParticleEmitter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleEmitterTest : public EngineTest {
 protected:
  ParticleEmitter& Emitter(const std::string& stream) {
    // The object's scale is 0, yet particles are expected to appear and travel normally, so flight
    // must not depend on it.
    return Spawn(
               R"({"name": "Effect", "scale": 0, "ParticleEmitter": {"effect": {"streams": [{"model": "effects/star", )" +
               stream + "}]}}}")
        .Require<ParticleEmitter>();
  }
};

TEST_F(ParticleEmitterTest, ATimedEffectBurstsFlowsAndEndsByItself) {
  ParticleEmitter& emitter = Emitter(R"("burst": 5, "rate": 10, "seconds": 1, "life": 2)");
  emitter.Play();
  EXPECT_EQ(emitter.Particles().size(), 5);
  Play(1.5);
  // Five at once plus ten a second for one second make 15, none yet older than 2 s. The last dies
  // by 3 s, and at 3.2 s the effect must have ended unaided.
  EXPECT_NEAR(emitter.Particles().size(), 15, 1);
  Play(1.7);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, StoppingLeavesWhatIsInFlightAndDeactivatingDoesNot) {
  ParticleEmitter& emitter = Emitter(R"("rate": 10, "life": 5)");
  emitter.Play();
  Play(1);
  emitter.Stop();
  Play(1);
  EXPECT_NEAR(emitter.Particles().size(), 10, 1);
  emitter.Emit(1'000'000);
  // An oversized request is cut to the limit and does not fail.
  EXPECT_EQ(emitter.Particles().size(), ParticleEmitter::kMostParticles);
  emitter.GetObject().SetActive(false);
  emitter.Play();
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, ParticlesFlyInWorldSpaceAndLeaveTheGamesLuckAlone) {
  ParticleEmitter& emitter = Emitter(R"("life": 9, "speed": 4, "gravity": 2)");
  // A copy of the shared generator. If emitting drew from the shared one, the next bits of the two
  // would differ.
  Random untouched = Random::Instance();
  emitter.Emit(1);
  emitter.GetObject().SetPosition({50, 0, 0});
  // Upward flight after 2 s: 4 * 2 - 2 * 2 * 2 / 2 = 4. The x stays 0 although the emitter has
  // moved to 50.
  EXPECT_LT(Distance(emitter.Particles()[0].PositionAt(emitter.Now() + 2), {0, 4, 0}), 1e-4f);
  EXPECT_EQ(Random::Instance().Bits(), untouched.Bits());
}

TEST_F(ParticleEmitterTest, EveryShippedEffectLoads) {
  for (const std::string& path : Content::Instance().List("effects")) EXPECT_NO_THROW(Content::Load<Effect>(path));
}

}  // namespace
}  // namespace engine
