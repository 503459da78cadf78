/*
 * Drives animators through parameters, triggers and direct play, then checks the state they reach
 * or where the pose puts a point of the body. The fixture spawns one person for each test, and
 * time passes only through Step, which counts frames, and Play, which takes a duration.
 */
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ModelAsset.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  // Where a point of the person as built now is, given the joint that carries it.
  Vec3 Posed(const char* joint, Vec3 point) const {
    const std::vector<Joint>& joints = Content::Load<ModelAsset>("people/player").GetGeometry().joints;
    std::vector<Mat4> matrices(joints.size());
    person.Pose(joints, matrices);
    // A joint's matrix takes a point from where it was built to where it is now. The joint must
    // exist in the model, since the index is used unchecked.
    return matrices[std::ranges::find(joints, HashName(joint), &Joint::name) - joints.begin()] * Vec4(point, 1);
  }

  Animator& person = Spawn(R"({"name": "Person", "Animator": "humanoid"})").Require<Animator>();
};

TEST_F(AnimatorTest, ParametersSteerAPersonThroughItsStates) {
  // The rows build on each other: each starts in the state that the one before it left. Fight, for
  // instance, ends by itself within the 1.5 that the next row plays.
  const std::pair<std::function<void()>, std::string> steps[] = {
      {[&] { person.SetTrigger(""), person.SetBool("Unknown", true); }, "move"},
      // A trigger that leads to where the person already is must not lie in wait.
      {[&] { person.SetTrigger("Leave"); }, "move"},
      {[&] { person.SetTrigger(Animator::Hash("Enter")); }, "sit"},
      {[&] { person.SetTrigger("SpecialMove"); }, "sleep"},
      {[&] { person.SetTrigger("Leave"); }, "move"},
      {[&] { person.SetInt("Interaction", 0); }, "interact"},
      {[&] { person.SetInt("Interaction", -1); }, "move"},
      {[&] { person.SetTrigger("Fight"); }, "fight"},
      {[&] { Play(1.5); }, "move"},
      {[&] { person.SetBool("Fall", true); }, "fall"},
  };
  for (const auto& [act, state] : steps) {
    act();
    Step(3);
    // An assertion, not an expectation, because the rows after a wrong state would mean nothing.
    ASSERT_EQ(person.StateName(), state);
  }
  EXPECT_EQ(Animator::Hash(""), 0);
}

TEST_F(AnimatorTest, CarryingHoldsTheArmsOutWhileTheLegsWalk) {
  person.SetFloat("Move", 1);
  person.SetBool("HandHold", true);
  // Lets the arms come up before anything is measured.
  Play(0.3);
  Bounds hand, foot;
  for (int frame = 0; frame < 60; ++frame, Step()) {
    hand.Add(Posed("armR", {0.32f, 0.47f, 0}));
    foot.Add(Posed("legR", {0.11f, 0, 0}));
  }
  // The bounds gather all 60 frames, so the hand's lowest z shows that it did not swing back even
  // once, while the foot's extent shows a full stride.
  EXPECT_GT(hand.min.z, 0.3f);
  EXPECT_GT(foot.Size().z, 0.4f);
}

TEST_F(AnimatorTest, APooledPersonComesBackStandingWithItsOwnPace) {
  person.SetFloat("locomotionSpeed", 0.9f);
  person.SetBool("Fall", true);
  Play(1);
  EXPECT_LT(Posed("head", {0, 1.13f, 0}).y, 0.5f);
  // Going inactive and back must undo the fall within two frames, yet keep the speed that was set
  // before it.
  person.GetObject().SetActive(false);
  person.GetObject().SetActive(true);
  Step(2);
  EXPECT_GT(Posed("head", {0, 1.13f, 0}).y, 1);
  EXPECT_EQ(person.GetFloat("locomotionSpeed"), 0.9f);
}

TEST_F(AnimatorTest, AClipMovesChildObjectsAndHoldsItsLastKey) {
  Spawn(R"({"name": "Car", "children": [{"name": "Body", "scale": 2}], "Animator": {"graph": {
    "clips": {"arrive": {"loop": false, "objects": {"Body": {"move": [[0, 0, 0], [8, 0, 0]]}}}},
    "layers": [{"start": "away", "states": {"away": {}, "arrive": {"clip": "arrive"}}}]}}})");
  At<Animator>("Car").Play("arrive");
  Step(30);
  // Thirty frames cover about half of the way from 0 to 8, or some 0.13 a frame, so the tolerance
  // leaves room for one frame more or less.
  EXPECT_NEAR(At("Car/Body").Position().x, 4, 0.2f);
  Play(3);
  EXPECT_EQ(At("Car/Body").Position().x, 8);
  // The clip has keys for the move alone, so the scale from the scene must survive it.
  EXPECT_EQ(At("Car/Body").LocalScale(), Vec3(2));
  EXPECT_THROW(At<Animator>("Car").Play("fly"), ArgumentError);
}

TEST_F(AnimatorTest, RefusesNamesThatLeadNowhere) {
  // In each row "gone" is the name that does not resolve: a start state, a clip, a transition's
  // target, then a parameter that the graph does not know. The error has to quote it.
  for (const std::string animator : {
           R"({"graph": {"layers": [{"start": "gone", "states": {"a": {}}}]}})",
           R"({"graph": {"layers": [{"start": "a", "states": {"a": {"clip": "gone"}}}]}})",
           R"({"graph": {"layers": [{"start": "a", "states": {"a": {}}, "transitions": [{"to": "gone"}]}]}})",
           R"({"graph": "door", "parameters": {"gone": 1}})",
       }) {
    EXPECT_THAT([&] { Spawn(R"({"name": "Bad", "Animator": )" + animator + "}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("gone")));
  }
}

}  // namespace
}  // namespace engine
