/*
 * Checks that an audio source keeps its time by game frames, with or without a sound device, and
 * which clips count as heard. The list of heard clips is shared, so the fixture empties it before
 * each test.
 */
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "support/engine_fixture.h"

namespace Quorvel {
namespace {

using Clips = std::vector<std::string>;

class AudioTest : public EngineTest {
protected:
    AudioTest() { AudioSource::Heard().clear(); }

    AudioSource& m_source = Build().AddChild("Sound").Add<AudioSource>("ui/win");
    const float m_length = AudioSource::ClipLength("ui/win");
};

TEST_F(AudioTest, PlayingFollowsFrameTimePitchAndPauses) {
    m_source.Play();
    Run(m_length / 2);
    m_source.Pause();
    EXPECT_FALSE(m_source.IsPlaying());
    Run(m_length);
    m_source.Resume();
    m_source.SetPitch(2);
    // Half the clip was played before the pause, which must not count; at pitch 2 the other half
    // takes a quarter of the length.
    Run(m_length / 4 - 0.1f);
    EXPECT_TRUE(m_source.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioTest, ALoopFinishesItsRoundWhenSwitchedOffAndStopsWithItsObject) {
    m_source.SetLoop(true);
    m_source.Play();
    // This ends in the middle of the third round, so half a length is left to play.
    Run(m_length * 2.5f);
    m_source.SetLoop(false);
    EXPECT_TRUE(m_source.IsPlaying());
    Run(m_length * 0.6f);
    EXPECT_FALSE(m_source.IsPlaying());

    m_source.Play();
    m_source.Owner().SetActive(false);
    m_source.PlayOneShot("ui/win");
    m_source.Owner().SetActive(true);
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioTest, NothingIsHeardFromAHiddenSceneOrAtNoVolume) {
    m_source.PlayOneShot("ui/click");
    m_source.PlayOneShot("ui/pop", 0);
    m_source.Owner().GetScene().SetHidden(true);
    m_source.PlayOneShot("ui/tick");
    m_source.Play();
    Run(0.5f);
    EXPECT_EQ(AudioSource::Heard(), Clips{"ui/click"});
    m_source.Owner().GetScene().SetHidden(false);
    // The clip begun while hidden is heard once the scene shows; the one-shot is not made up for.
    Step(2);
    EXPECT_EQ(AudioSource::Heard(), (Clips{"ui/click", "ui/win"}));
}

TEST_F(AudioTest, AnUnknownClipIsAnError) {
    m_source.PlayOneShot("ui/nothing");
    m_source.SetClip("nothing");
    m_source.Play();
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(AudioTest, PlayIsTheSameWithNoSoundDevice) {
    // OpenAL Soft finds no driver of this name and so has no device to open.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    Device::Simulated().reset();
    m_source.Play();
    Run(m_length - 0.1f);
    EXPECT_TRUE(m_source.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(m_source.IsPlaying());
}

} // namespace
} // namespace Quorvel
