/*
 * Tests one sound player on its own audio engine, without the service or its frames. The volume
 * and pitch formulas are checked first as static functions, then through playbacks whose state is
 * read back after a setting changes. Time moves only through audio.Update(), given in seconds, so
 * the play times can be worked out exactly.
 */
#include "content/SoundPlayer.h"

#include "SoundFixture.h"
#include "content/AcbResource.h"
#include "platform/Audio.h"

#include <memory>

namespace {

struct VolumeCase {
    bool mute;
    float option, fade, script, volume;
};

class SoundPlayerVolume : public testing::TestWithParam<VolumeCase> {};

// A mute gives 0 whatever the other factors are. The script factor counts squared, so 0.5 × 1 ×
// 0.5² is 0.125, while a fade of 0.5 simply halves 0.8 to 0.4.
TEST_P(SoundPlayerVolume, IsOptionTimesFadeTimesScriptSquaredOrZeroWhenMuted) {
    const VolumeCase& c = GetParam();
    EXPECT_FLOAT_EQ(SoundPlayer::Volume(c.mute, c.option, c.fade, c.script), c.volume);
}

INSTANTIATE_TEST_SUITE_P(Factors, SoundPlayerVolume,
                         testing::Values(VolumeCase{false, 0.5f, 1, 0.5f, 0.125f}, VolumeCase{false, 1, 1, 1, 1},
                                         VolumeCase{false, 0.8f, 0.5f, 1, 0.4f}, VolumeCase{true, 1, 1, 1, 0},
                                         VolumeCase{true, 0.5f, 0.3f, 0.7f, 0}));

struct PitchCase {
    float ratio, cents;
};

class SoundPlayerPitch : public testing::TestWithParam<PitchCase> {};

TEST_P(SoundPlayerPitch, IsTwelveHundredCentsPerOctaveOfTheFrequencyRatio) {
    EXPECT_NEAR(SoundPlayer::PitchCents(GetParam().ratio), GetParam().cents, 1e-3);
}

// The pitch is 1200 times the base-two logarithm of the ratio, so 4 gives 2400. A ratio of 0 has
// no finite logarithm and is held at -4800, the value for one sixteenth.
INSTANTIATE_TEST_SUITE_P(Ratios, SoundPlayerPitch,
                         testing::Values(PitchCase{2, 1200}, PitchCase{1, 0}, PitchCase{0.5f, -1200},
                                         PitchCase{4, 2400}, PitchCase{0, -4800}));

struct SoundPlayerTest : SoundFixture {
    void SetUp() override {
        SoundFixture::SetUp();
        // The looping cue keeps sounding however far time moves, which suits tests that change a
        // setting during playback. The sheet must be written before the resource below is created
        // from it.
        WriteBuiltinSheet("Download/Se/common.acb.bytes", {{"se_cmn_ok", 0.1}, {"se_cmn_loop", 1.0, true}});
        sheet = std::make_shared<AcbResource>("Download/Se/common.acb.bytes", audio);
        player.AttachAcbResource(sheet);
    }
    static float VolumeOf(const platform::Playback& playback) { return playback.Info().value().volume; }

    // The player takes the audio in its initializer, so the audio must be declared before it.
    // Being declared first, it is also destroyed last.
    platform::Audio audio;
    std::shared_ptr<AcbResource> sheet;
    // Unmuted, with option 0.5, fade 1 and script 0.5, this player starts at a volume of 0.125.
    SoundPlayer player{audio, false, 0.5f, 1, 0.5f, 0};
};

TEST_F(SoundPlayerTest, MutingSilencesSoundingCuesAndUnmutingRestoresTheirVolume) {
    const platform::Playback playback = player.Play("se_cmn_loop", 0);
    EXPECT_FLOAT_EQ(VolumeOf(playback), 0.125f);
    player.SetOptionSettingMute(true);
    EXPECT_FLOAT_EQ(VolumeOf(playback), 0);
    // Muting leaves the stored option volume alone, so unmuting can return to 0.125 without being
    // given a volume again.
    player.SetOptionSettingMute(false);
    EXPECT_FLOAT_EQ(VolumeOf(playback), 0.125f);
}

TEST_F(SoundPlayerTest, ClampsLaterFactorsToZeroThroughOne) {
    player.SetFadeVolume(1.3f);
    EXPECT_FLOAT_EQ(player.FadeVolume(), 1);
    player.SetFadeVolume(-0.2f);
    EXPECT_FLOAT_EQ(player.FadeVolume(), 0);
    // The fade was left at 0 above and would silence the last check.
    player.SetFadeVolume(1);
    player.SetOptionSettingVolume(1.5f);
    player.SetScenarioScriptVolume(2);
    // The option 1.5 and the script factor 2 are each held at 1. Unclamped they would give 1.5 ×
    // 2², which is 6.
    EXPECT_FLOAT_EQ(VolumeOf(player.Play("se_cmn_loop", 0)), 1);
}

TEST_F(SoundPlayerTest, FrequencyRatioChangesThePitchOfCuesAlreadySounding) {
    const platform::Playback playback = player.Play("se_cmn_loop", 0);
    player.SetFrequencyRatio(2);
    EXPECT_NEAR(playback.Info().value().pitchCents, 1200, 1e-3);
}

TEST_F(SoundPlayerTest, CueThatEndedOrWasStoppedNoLongerPlays) {
    player.Play("se_cmn_ok", 0);
    player.Play("se_cmn_loop", 0);
    audio.Update(0.05);
    EXPECT_TRUE(player.IsPlaying("se_cmn_ok"));
    // At 0.15 seconds the 0.1 second cue is over, but the loop goes on. Asked without a name, the
    // player still counts as playing while one cue sounds.
    audio.Update(0.1);
    EXPECT_FALSE(player.IsPlaying("se_cmn_ok"));
    EXPECT_TRUE(player.IsPlaying("se_cmn_loop"));
    EXPECT_TRUE(player.IsPlaying());

    player.Stop();
    EXPECT_FALSE(player.IsPlaying("se_cmn_loop"));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, MissingCueIsLoggedAndPlaysNothing) {
    EXPECT_TRUE(player.Play("se_cmn_none", 0).Empty());
    EXPECT_EQ(Logged("Cue Not Found: cue name = se_cmn_none, acb = Download/Se/common.acb.bytes"), 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, SheetThatFailedToLoadPlaysNothing) {
    player.AttachAcbResource(std::make_shared<AcbResource>("Download/Se/nothing.acb.bytes", audio));
    EXPECT_TRUE(player.Play("se_cmn_ok", 0).Empty());
    // A sheet that failed to load can still be attached. A request then ends like a missing cue,
    // and the log names the sheet's path.
    EXPECT_EQ(Logged("Cue Not Found: cue name = se_cmn_ok, acb = Download/Se/nothing.acb.bytes"), 1);
}

TEST_F(SoundPlayerTest, PauseHoldsThePlayTimeUntilResume) {
    player.Play("se_cmn_loop", 0);
    audio.Update(0.2);
    player.onPause();
    audio.Update(0.3);
    EXPECT_NEAR(static_cast<double>(player.PlayingTimeMs()), 200, 1);
    player.onResume();
    audio.Update(0.3);
    // The 0.3 seconds under pause do not count: 200 ms before and 300 ms after make 500, not 800.
    EXPECT_NEAR(static_cast<double>(player.PlayingTimeMs()), 500, 1);
}

TEST_F(SoundPlayerTest, PlayerWithoutSheetAnswersSafely) {
    SoundPlayer bare(audio, false, 1, 1, 1, 0);
    EXPECT_FALSE(bare.HasPlayer());
    EXPECT_TRUE(bare.Play("se_cmn_ok", 0).Empty());
    EXPECT_FALSE(bare.IsPlaying());
    EXPECT_EQ(bare.PlayingTimeMs(), 0);
    // These two calls have nothing to check; the test is that they return without a player behind
    // them.
    bare.onPause();
    bare.Stop();
}

}  // namespace
