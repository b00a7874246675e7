// The sound commands heard through a recording middleware: the music and its scenario volume, sound
// effects once, after a delay and repeating, voices, jingles, names that try to leave the sound
// folders, and a second repeat under a name that repeats already.
#include "scenario/SoundAction.h"

#include "SoundRecordingFixture.h"
#include "content/SoundPlayer.h"
#include "scenario/ScriptAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// StartsOf tells sounds apart by the length of their wave file, to within 0.5 ms. The two samples
// therefore have to differ in length, or the starts of one would count for the other.
constexpr const char* SoundKnockWave = "Se/se_adv_knock.wav";
constexpr const char* SoundChimeWave = "Se/se_adv_chime.wav";

// The commands go straight to the sound action, without a script. A sound started before the first
// StepSound is recorded at frame 0, and 30 frames make a second.
class SoundActionTest : public scenario_testing::SoundSceneTest {
protected:
    SoundAction& Snd() const { return *Hub().SndAction; }
    void Bgm(const std::string& piece) const { Snd().DoActionBgm(piece); }
    void Se(const std::string& piece) const { Snd().DoActionSe(piece); }
    /// The music player's volume against its volume before the scene changed it.
    float BgmScript() const { return Sound().BgmPlayer(Sound().CurrentBgmPlayerIndex()).Volume() / bgmBase; }
    // Has to be taken from the player before the first volume command, or the ratio would no
    // longer show the scene's share.
    float bgmBase = 1;
    /// Frames of a repeat drawn by sums of frame times: each within one frame of the one expected.
    static void ExpectFrames(const std::vector<int>& frames, const std::vector<int>& expected) {
        // A failed assertion leaves only this helper, but it keeps the loop from indexing past the
        // shorter list.
        ASSERT_EQ(frames.size(), expected.size());
        for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], expected[i], 1) << i;
    }
};

TEST_F(SoundActionTest, TheMusicVolumeIsTheScenesUntilItsEnd) {
    bgmBase = Sound().BgmPlayer(Sound().CurrentBgmPlayerIndex()).Volume();
    ASSERT_GT(bgmBase, 0);
    // The player weighs the scenario factor twice: 0.5 gives a quarter of the volume.
    Bgm("<bgm=volume vol=0.5>");
    EXPECT_FLOAT_EQ(BgmScript(), 0.25f);
    Bgm("<bgm=volume>");
    EXPECT_FLOAT_EQ(BgmScript(), 0.25f) << "without vol nothing changes";
    // A volume that is not a number is treated like a missing one.
    Bgm("<bgm=volume vol=loud>");
    EXPECT_FLOAT_EQ(BgmScript(), 0.25f);
    // The end of the scene gives the music its full volume back, so the factor does not carry over
    // into what plays next.
    Runner().DestroyAll();
    EXPECT_FLOAT_EQ(BgmScript(), 1);
}

TEST_F(SoundActionTest, MusicFadesInPlaysAndStops) {
    Bgm("<bgm=bgm001>");
    EXPECT_FALSE(Sound().IsPlayingBgm()) << "without type nothing happens";
    Bgm("<bgm=bgm001 type=fadein time=2>");
    StepSound(1);
    ASSERT_TRUE(Sound().IsPlayingBgm());
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm001");
    const SoundPlayer& fading = Sound().BgmPlayer(Sound().CurrentBgmPlayerIndex());
    // With the frame before, 30 of the fade's 60 frames have run, hence half the volume; the 32
    // after it go past the end.
    StepSound(29);
    EXPECT_NEAR(fading.FadeVolume(), 0.5f, 0.05f);
    StepSound(32);
    EXPECT_FLOAT_EQ(fading.FadeVolume(), 1);

    // Unlike fadein, play starts the music at full fade volume.
    Bgm("<bgm=bgm004 type=play>");
    StepSound(1);
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm004");
    EXPECT_FLOAT_EQ(Sound().BgmPlayer(Sound().CurrentBgmPlayerIndex()).FadeVolume(), 1);
    const auto started = Sound().GetCurrentBgmPlayingTimeMs();
    StepSound(6);
    // The same music again must not start over. The playing time tells a continued piece from a
    // restarted one, which the name alone could not.
    Bgm("<bgm=bgm004 type=play>");
    StepSound(1);
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm004");
    EXPECT_GT(Sound().GetCurrentBgmPlayingTimeMs(), started) << "the music already playing goes on";

    Bgm("<bgm=bgm004 type=stop>");
    StepSound(1);
    EXPECT_FALSE(Sound().IsPlayingBgm());
}

TEST_F(SoundActionTest, ASoundEffectAlonePlaysOnce) {
    Se("<se=se_adv_knock>");
    // Long enough for a repeat to show itself, if the command had made an entry.
    StepSound(100);
    EXPECT_EQ(StartsOf(SoundKnockWave), std::vector<int>{0});
    EXPECT_TRUE(Snd().UpdateLists().empty());
}

TEST_F(SoundActionTest, ALoopOfThreePlaysAtZeroTwoAndFourAndIsDroppedAtSixWithoutPlaying) {
    Se("<se=se_adv_knock type=loop delay=2 count=3>");
    // A delay of 2 s gives starts at frames 0, 60 and 120. The entry outlives its third start and
    // is dropped only when next due, at frame 180: it is still there at 170 and gone at 185.
    StepSound(170);
    const std::vector<int> starts = StartsOf(SoundKnockWave);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], 0);
    EXPECT_NEAR(starts[1], 60, 1);
    EXPECT_NEAR(starts[2], 120, 2);
    EXPECT_EQ(Snd().UpdateLists().size(), 1u) << "the entry waits for its sixth second";
    StepSound(15);
    EXPECT_TRUE(Snd().UpdateLists().empty());
    EXPECT_EQ(StartsOf(SoundKnockWave).size(), 3u);
}

TEST_F(SoundActionTest, ARandomIntervalWithTheBoundsCrossedIsAlwaysTheLowerOne) {
    // The interval is drawn between delay and time. As time=1 lies below delay=3, both bounds
    // become 3, and the random repeat is regular enough to test.
    Se("<se=se_adv_chime type=random delay=3 time=1>");
    const SoundAction::SeTable& entry = Snd().UpdateLists().at("se_adv_chime");
    EXPECT_FLOAT_EQ(entry.minTime, 3);
    EXPECT_FLOAT_EQ(entry.maxTime, 3);
    // At 90 frames apart, the starts fall at 0, 90, 180 and 270, which makes four within 275
    // frames.
    StepSound(275);
    const std::vector<int> starts = StartsOf(SoundChimeWave);
    ASSERT_EQ(starts.size(), 4u);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 90, 1) << i;
    Se("<se=se_adv_chime type=stop>");
    // The stopped entry is next due at frame 360, and these frames lead to 370.
    StepSound(95);
    EXPECT_TRUE(Snd().UpdateLists().empty());
    EXPECT_EQ(StartsOf(SoundChimeWave).size(), 4u) << "a stopped entry goes at its due time without playing";
}

TEST_F(SoundActionTest, AOneShotPlaysOnceWithinItsBounds) {
    Se("<se=se_adv_knock type=oneshot delay=0.5 time=1>");
    StepSound(40);
    const std::vector<int> starts = StartsOf(SoundKnockWave);
    ASSERT_EQ(starts.size(), 1u);
    // The bounds of 0.5 s and 1 s are frames 15 and 30, with one frame of slack on either side.
    // Unlike a loop, a oneshot does not play at once.
    EXPECT_GE(starts[0], 14);
    EXPECT_LE(starts[0], 31);
}

TEST_F(SoundActionTest, AStopOfACueThatDoesNotRepeatDoesNothing) {
    Se("<se=se_adv_knock type=loop delay=1>");
    Se("<se=se_adv_chime type=stop>");
    // The loop plays at frames 0 and 30, so two starts show that the stop of the other cue did not
    // touch it.
    StepSound(35);
    EXPECT_EQ(StartsOf(SoundKnockWave).size(), 2u);
    EXPECT_TRUE(Snd().UpdateLists().at("se_adv_knock").isLoop);
    EXPECT_TRUE(StartsOf(SoundChimeWave).empty());
}

TEST_F(SoundActionTest, ASecondRepeatUnderANameThatRepeatsIsIgnoredAndTheFirstGoesOn) {
    Se("<se=se_adv_knock type=loop delay=1>");
    StepSound(10);
    logged.clear();
    // Had this taken the entry over, the cue would start every three frames and the list of starts
    // below would be much longer.
    Se("<se=se_adv_knock type=random delay=0.1 time=0.1>");
    EXPECT_NE(logged.find("repeats already"), std::string::npos) << logged;
    const SoundAction::SeTable& entry = Snd().UpdateLists().at("se_adv_knock");
    EXPECT_FLOAT_EQ(entry.nextTime, 1) << "the running entry stays";
    StepSound(25);
    ExpectFrames(StartsOf(SoundKnockWave), {0, 30});

    // A stopped entry only waits to go: a new one takes its place at once.
    Se("<se=se_adv_knock type=stop>");
    Se("<se=se_adv_knock type=loop delay=0.5 count=2>");
    EXPECT_TRUE(Snd().UpdateLists().at("se_adv_knock").isLoop);
    // The new entry begins at frame 35, where the old one was stopped, and plays again 15 frames
    // later at 50. Its count of 2 allows no further start.
    StepSound(20);
    ExpectFrames(StartsOf(SoundKnockWave), {0, 30, 35, 50});
}

TEST_F(SoundActionTest, AVoiceNeedsItsTypeAndCueAndGoesWhenDone) {
    Snd().DoActionCv("<cv=c10001>");
    Snd().DoActionCv("<cv=c10001 cue=c10001_adv_01>");
    StepSound(2);
    EXPECT_EQ(Sound().VoicePlayer(1), nullptr) << "without type nothing plays";
    logged.clear();
    Snd().DoActionCv("<cv=c10001 type=play>");
    EXPECT_NE(logged.find("no \"cue\""), std::string::npos);
    EXPECT_EQ(Sound().VoicePlayer(1), nullptr);
    // The volume is only noted in the log and does not keep the voice from playing.
    Snd().DoActionCv("<cv=c10001 type=play cue=c10001_adv_01 volume=0.5>");
    EXPECT_NE(logged.find(SoundAction::VolumeLog), std::string::npos);
    ASSERT_NE(Sound().VoicePlayer(1), nullptr);
    StepSound(1);
    EXPECT_TRUE(Sound().VoicePlayer(1)->IsPlaying("c10001_adv_01"));
    EXPECT_EQ(StartsOf("VoiceAdvCharacter/c10001_adv_01.wav").size(), 1u);
    StepSound(30);
    EXPECT_EQ(Sound().VoicePlayer(1), nullptr) << "the voice player goes when its cue has ended";
}

TEST_F(SoundActionTest, AJinglePlaysAndStops) {
    Snd().DoActionJingle("<jingle=me001>");
    StepSound(1);
    EXPECT_FALSE(Sound().MePlayer().IsPlaying());
    Snd().DoActionJingle("<jingle=me001 type=play>");
    StepSound(1);
    EXPECT_TRUE(Sound().MePlayer().IsPlaying("me001"));
    Snd().DoActionJingle("<jingle=me001 type=stop>");
    StepSound(1);
    EXPECT_FALSE(Sound().MePlayer().IsPlaying());
}

TEST_F(SoundActionTest, NamesThatLeaveTheSoundFoldersReadNothingOutsideTheContent) {
    for (const std::string name : {"../../evil", "../Me/me001", "/etc/passwd", "a/../../b", "..\\evil"}) {
        logged.clear();
        Bgm("<bgm=" + name + " type=play>");
        // A loop is asked for, since an accepted name would leave an entry in the list even if no
        // file could be played.
        Se("<se=" + name + " type=loop>");
        Snd().DoActionCv("<cv=" + name + " type=play cue=x>");
        Snd().DoActionJingle("<jingle=" + name + " type=play>");
        StepSound(1);
        EXPECT_FALSE(Sound().IsPlayingBgm()) << name;
        EXPECT_FALSE(Sound().MePlayer().IsPlaying()) << name;
        EXPECT_EQ(Sound().VoicePlayer(1), nullptr) << name;
        EXPECT_TRUE(Snd().UpdateLists().empty()) << name;
        EXPECT_NE(logged.find("is not a plain name"), std::string::npos) << name;
    }
    // Counts every start since the set-up, whatever its length, so a sound from an unexpected file
    // would show here too.
    EXPECT_EQ(StartCount(), 0u);
}

}  // namespace
