/*
 * Plays sounds and music through the sound manager and reads the result from the voices of the
 * audio engine. One-off sounds borrow pooled sources, which are added as children, while the
 * pitched series and the music each have a fixed source. Every test calls Enter first, because the
 * manager exists only in a store.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "game/interface/sound/SoundManager.h"
#include "support/SaveTest.h"

namespace Tolvane {
namespace {

class SoundManagerTest : public SaveTest {
 protected:
  // The tune must be in the content before the store loads, since the scene refers to it by name.
  // The argument goes into a JSON array as it stands, so callers pass the name with its quotes.
  void Enter(const std::string& music = "") {
    engine::Content::Instance().Put("sounds/tune.json",
                                    R"({"tracks": [{"instrument": "bass", "step": 10, "notes": ["C3"]}]})");
    EnterStore(0, R"({"InstanceManager": {}}, {"name": "Sound", "SoundManager": {
      "_repeatSoundSource": "Repeat", "_musicSource": "Music", "BGM": {"clips": [)" +
                      music + R"(]}, "sounds": [
        {"name": "Plain", "clips": ["click"]},
        {"name": "Quiet", "clips": ["click"], "controlVolume": true, "volume": 0.25},
        {"name": "Empty"}]},
      "children": [{"name": "Repeat", "AudioSource": {}}, {"name": "Music", "AudioSource": {}}]})");
  }

  static SoundManager& Player() { return *SoundManager::Instance(); }
  // Repeat and Music are children too and are not part of the pool.
  static std::size_t PooledSources() { return At("Sound").Children().size() - 2; }

  // Steps one frame so that changes made just before show up in the voices. Each call therefore
  // moves time on.
  const std::vector<engine::Voice>& Heard() {
    Step();
    return engine::Audio::Instance().Voices();
  }
};

TEST_F(SoundManagerTest, ASourceForgetsTheVolumeOfItsLastSound) {
  Enter();
  for (const auto play : {&SoundManager::Play2DRandomSound, &SoundManager::PlayRandomSoundWithPitch}) {
    // Quiet comes first, so a volume of 0.25 left on the source would spoil Plain. The half second
    // lets each click end, and the source is used again: one is enough for the whole test.
    for (const auto& [name, gain] : {std::pair{"Quiet", 0.25f}, {"Plain", 1}}) {
      (Player().*play)(name, true);
      EXPECT_EQ(Heard().at(0).gain, gain);
      Play(0.5);
    }
  }
  EXPECT_EQ(PooledSources(), 1);
}

TEST_F(SoundManagerTest, OnlyRealSoundsTakeASourceAndTwentyAreKept) {
  Enter();
  // Names are case-sensitive, so this one is unknown, and Empty has no clips. Neither may take a
  // source.
  Player().Play2DRandomSound("plain");
  Player().Play2DRandomSound("Empty");
  EXPECT_EQ(PooledSources(), 0);
  for (int i = 0; i < 25; ++i) Player().Play3DRandomSound("Plain", At("Sound"));
  EXPECT_EQ(Heard().size(), 25);
  Play(0.5);
  // All 25 were heard at once, but only 20 sources stay once they have finished.
  EXPECT_EQ(PooledSources(), 20);
}

TEST_F(SoundManagerTest, ASeriesClimbsToAnOctaveDropsHastyCallsAndStartsAgainAfterAPause) {
  Enter();
  Play(2);
  for (int i = 0; i < 13; ++i) {
    Player().PlayRandomSoundWithPitch("Plain");
    Step();
    Player().PlayRandomSoundWithPitch("Quiet");
    ASSERT_EQ(Heard().size(), 1);
    // The pitch rises by 0.1 a call and reaches 2, an octave, at i = 10, where it stays. The call
    // one frame after the first is dropped and does not count as a step.
    EXPECT_NEAR(At<engine::AudioSource>("Sound/Repeat").pitch, std::min(1 + 0.1 * i, 2.0), 1e-4);
    Play(0.3);
  }
  Play(1.2);
  Player().PlayRandomSoundWithPitch("Plain");
  EXPECT_EQ(Heard().at(0).pitch, 1);
}

TEST_F(SoundManagerTest, MusicFadesInAndOutAndComesAgainAfterAGap) {
  Enter(R"("tune")");
  const auto& music = At<engine::AudioSource>("Sound/Music");
  // The waits add up: 0.2 after 1 s, full at 0.3 after 2 s, fading out at 7.6 s, silent and
  // stopped at 11.1 s, and back at 0.3 by 14.1 s.
  for (const auto& [wait, volume] : {std::pair{1.0, 0.2}, {1, 0.3}, {5.6, 0.15}, {3.5, 0}, {3, 0.3}}) {
    Play(wait);
    EXPECT_NEAR(music.volume, volume, 0.01);
    EXPECT_EQ(music.IsPlaying(), volume > 0);
  }
}

TEST_F(SoundManagerTest, TheTwoSwitchesMuteApart) {
  Data().GlobalData.IsMusicOn = false;
  Enter(R"("tune")");
  Play(2);
  Player().Play2DRandomSound("Plain");
  EXPECT_EQ(Heard().at(0).gain, 0);
  EXPECT_EQ(Heard().at(1).gain, 1);
  // The argument of both setters means mute: false brings the music back and true silences the
  // other sounds.
  Player().SetBGM(false);
  Player().SetSound(true);
  EXPECT_GT(Heard().at(0).gain, 0);
  EXPECT_EQ(Heard().at(1).gain, 0);
}

TEST_F(SoundManagerTest, APauseNeedsAStoreAndEndsWithTheReturnOfFocus) {
  // No store has been entered yet, so there is no manager and the call must do nothing.
  SoundManager::PauseAllSoundSettingStatic();
  EXPECT_FALSE(engine::Audio::Instance().Paused());
  Enter();
  SoundManager::PauseAllSoundSettingStatic();
  engine::World::Instance().SetFocused(false);
  EXPECT_TRUE(engine::Audio::Instance().Paused());
  engine::World::Instance().SetFocused(true);
  EXPECT_FALSE(engine::Audio::Instance().Paused());
}

}  // namespace
}  // namespace Tolvane
