/*
 * Covers what tutorials remember and how they find things: published ids, completion flags and
 * objects tagged with an identity. Ids differ in how long they last, some in the save, some until
 * a restart and some not at all. Tags are tested in small scenes with active and inactive objects.
 */
#include "engine/core/EventBus.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "support/SaveTest.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using TutorialIdsTest = SaveTest;
using Trigger = TutorialCommonTrigger;

TEST_F(TutorialIdsTest, EachKindOfIdIsRememberedForItsOwnTime) {
  EnterStore(0);
  engine::Tracked listener;
  std::string heard;
  engine::EventBus::Subscribe<TutorialCommonPayload>(
      listener, [&](const TutorialCommonPayload& payload) { heard += payload.eventID; });
  // The second round shows the difference: the saved id is not heard again, while the other two
  // are, which gives srw and then rw.
  for (int time = 0; time < 2; ++time) {
    Trigger::PublishAndSave("s");
    Trigger::PublishNotSave("r");
    Trigger::PublishNotSaveInSession("w");
  }
  EXPECT_EQ(heard, "srwrw");
  EXPECT_TRUE(Trigger::IsPublished("r"));
  EXPECT_FALSE(Trigger::IsPublished("w"));
  Restart();
  EXPECT_TRUE(Trigger::IsPublished("s"));
  EXPECT_FALSE(Trigger::IsPublished("r"));
  Data().DeleteSaveInMemory();
  EXPECT_FALSE(Trigger::IsPublished("s"));
}

TEST_F(TutorialIdsTest, FlagsAreNumbersAndTestModeLeavesTheSaveAlone) {
  TutorialSave::SetTutorialStageComplete("", "Intro", "Walk");
  TutorialSave::SetInt("two", 2);
  EXPECT_EQ(TutorialSave::GetInt("qy_savedTutorialStageName__Intro_Walk"), 1);
  // The stored 2 does not read as true, and the default of true does not step in because the key
  // exists.
  EXPECT_FALSE(TutorialSave::GetBool("two", true));
  EXPECT_THROW(TutorialSave::SetSaveData({}), engine::InvalidOperation);

  TutorialSave::SetIsTest(true);
  // In test mode the deletion misses the real save, so the key is still there afterwards.
  TutorialSave::DeleteAll();
  TutorialSave::SetIsTest(false);
  EXPECT_TRUE(TutorialSave::HasKey("two"));
}

TEST_F(TutorialIdsTest, TheLatestTagWinsAndOnlyTheWiderSearchFindsSleepingOnes) {
  LoadScene(R"([{"name": "First", "IdentityTransform": "guest"}, {"name": "Second", "IdentityTransform": "guest"},
                {"name": "Hidden", "active": false, "IdentityTransform": "badge"}])");
  EXPECT_EQ(IdentityTransform::GetTransformByIdentity("badge"), nullptr);
  EXPECT_EQ(Utilities::GetTransformByID("badge"), &At("Hidden"));

  At("Second").SetActive(false);
  At<IdentityTransform>("First").SetID("");
  // Second was active once and is still found while inactive; Hidden never was, so the lookup by
  // identity misses it.
  EXPECT_EQ(IdentityTransform::GetTransformByIdentity("guest"), &At("Second"));
  EXPECT_EQ(IdentityTransform::GetTransformByIdentity(""), nullptr);
  LoadScene("[]");
  EXPECT_EQ(Utilities::GetTransformByID("guest"), nullptr);
}

}  // namespace

}  // namespace Quenby::TUTORIAL_SYSTEM
