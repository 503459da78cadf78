/*
 * Covers sound from the written score through the synthesised samples to the voices that sources
 * keep in Audio. Most tests need no sound device: they let time pass with Step or Play and then
 * read the voices. The fixture supplies a plain instrument and a one-note clip that the tests
 * share.
 */
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    Content::Instance().Put("sounds/instruments/sine.json", R"({"overtones": [[1, 1, 99]]})");
    Content::Instance().Put("sounds/tone.json",
                            R"({"tracks": [{"instrument": "sine", "step": 0.9, "notes": ["A4"]}]})");
  }

  static const std::vector<Voice>& Heard() { return Audio::Instance().Voices(); }
};

TEST(ScoreTest, ReadsNotesChordsHoldsAndRests) {
  const Score score = ParseScore("A4 - | . - A3+A5 -");
  // The bar line is not a step, and a hold after a rest only lengthens the rest. The notes of the
  // chord share their start, 4, and their length, 2.
  EXPECT_EQ(score.steps, 6);
  EXPECT_THAT(score.notes, testing::ElementsAre(Note{440, 0, 2}, Note{220, 4, 2}, Note{880, 4, 2}));
  EXPECT_EQ(ParseScore("F#4").notes, ParseScore("Gb4").notes);
  for (const char* wrong : {"H4", "C", "C#", "C44", "C4++E4", "c4"})
    EXPECT_THROW(ParseScore(wrong), FormatError) << wrong;
}

TEST_F(AudioTest, ANoteHasItsPitchAndLength) {
  const std::vector<float> samples = Synthesise(Content::Load<AudioClip>("tone"));
  ASSERT_EQ(samples.size(), kSampleRate);
  int cycles = 0;
  // Counts falls through zero, of which a plain tone has one in each cycle. One more or less is
  // allowed for the cut at either end.
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] > 0 && samples[i] <= 0;
  EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(AudioTest, NoShippedSoundClipsOrClicks) {
  for (const std::string& path : Content::Instance().List("sounds")) {
    // These are the instruments that clips refer to, not clips themselves.
    if (path.starts_with("instruments/")) continue;
    SCOPED_TRACE(path);
    const AudioClip& clip = Content::Load<AudioClip>(path);
    const std::vector<float> samples = Synthesise(clip);
    // The first bound keeps loud clips below full scale, the second catches a silent one.
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 0.6f; }));
    EXPECT_TRUE(std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.1f; }));
    // Loops too, since they also start and may be played once.
    EXPECT_NEAR(samples.front(), 0, 0.01f);
    // Ending far from zero would be heard as a click.
    EXPECT_NEAR(samples.back(), 0, 0.01f);
  }
}

TEST_F(AudioTest, ABadRecipeIsRefusedWithItsPlace) {
  Content::Instance().Put("sounds/bad.json", R"({"tracks": [{"instrument": "sine", "notes": ["C4 X9"]}]})");
  EXPECT_THAT([] { Content::Load<AudioClip>("bad"); },
              testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("sounds/bad.json"), HasSubstr("X9"))));
}

TEST_F(AudioTest, ASourceKeepsTimeWithoutADevice) {
  auto& source = Spawn(R"({"AudioSource": {"clip": "tone", "pitch": 2, "playOnEnable": true}})").Require<AudioSource>();
  // At double pitch the one-second tone lasts 0.5, so 0.4 leaves it playing. The pause of 2 must
  // not count; the next 0.2 then takes it past its end.
  Play(0.4);
  Audio::Instance().SetPaused(true);
  Play(2);
  EXPECT_TRUE(source.IsPlaying());
  Audio::Instance().SetPaused(false);
  Play(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  // A one-shot gets a voice of its own beside the looping one, and is gone after 3 while the loop
  // goes on.
  source.PlayOneShot(*source.clip);
  Step();
  EXPECT_EQ(Heard().size(), 2);
  Play(3);
  EXPECT_EQ(Heard().size(), 1);
  source.GetObject().SetActive(false);
  // Play on an inactive object must not give it a voice.
  source.Play();
  Step();
  EXPECT_TRUE(Heard().empty());
}

TEST_F(AudioTest, APlacedSoundFadesWithItsDistanceFromTheListener) {
  Spawn(R"({"at": [10, 0, 0], "AudioListener": {}})");
  Object& speaker = Spawn(R"({"AudioSource": {"clip": "tone", "loop": true, "playOnEnable": true, "spatialBlend": 1,
                                              "minDistance": 1, "maxDistance": 5}})");
  // The listener is at 10, so the distances are 0.5, 3, 4 and 10. Between 1 and 5 the gain falls
  // in a straight line: at 3 it is 1 - 2/4, or 0.5. Beyond that the voice stays in the list,
  // silent.
  for (const auto& [x, gain] : {std::pair{10.5f, 1.0f}, {13, 0.5f}, {6, 0.25f}, {20, 0}}) {
    speaker.SetPosition({x, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(Heard().at(0).gain, gain) << x;
    EXPECT_EQ(Heard().at(0).pan > 0, x > 10);
  }
}

TEST_F(AudioTest, TheDeviceOutlastsItsSourcesAndAClipStillBeingMade) {
  // Selects OpenAL Soft's null output, so no sound hardware is needed. It must be set before the
  // device is opened.
  setenv("ALSOFT_DRIVERS", "null", 1);
  auto device = OpenSoundDevice();
  ASSERT_TRUE(device);
  Audio::Instance().SetOutput(std::move(device));
  Spawn(R"({"AudioSource": {"clip": "music/garden", "playOnEnable": true}})");
  Object& speaker = Spawn(R"({"AudioSource": {"clip": "tone", "playOnEnable": true}})");
  Step();
  speaker.Destroy();
  Step(2);
  // The destroyed speaker's voice is gone and the music's remains, so the test ends with a sound
  // still in progress on the device.
  EXPECT_EQ(Heard().size(), 1);
}

}  // namespace
}  // namespace engine
