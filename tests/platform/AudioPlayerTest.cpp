#include "platform/AudioPlayer.h"

#include "TestSheets.h"
#include "platform/Audio.h"
#include "platform/AudioSheet.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Audio;
using platform::AudioPlayer;
using platform::Playback;
using platform::PlaybackStatus;
using platform::PlayerStatus;
using platform_tests::TestSheetBytes;

struct AudioPlayerTest : testing::Test {
    AudioPlayerTest() {
        audio.UpdateWith(testRuntime.runtime);
        sheet = *audio.LoadCueSheet(TestSheetBytes({{"one_second", 1000}, {"tick", 100}, {"loop", 500, true}}));
        player = audio.CreatePlayer();
    }

    Playback Start(const std::string& cue) {
        player->SetCue(sheet, cue);
        return player->Start();
    }

    testing_support::TestRuntime testRuntime;  // 30 frames a second
    Audio audio;
    std::shared_ptr<const platform::AudioSheet> sheet;
    std::unique_ptr<AudioPlayer> player;
};

TEST_F(AudioPlayerTest, ACueOfOneSecondPlaysAndEndsAfterThirtyFrames) {
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Stop);
    const Playback playback = Start("one_second");
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Prep);
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Prep);

    testRuntime.Step();
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Playing);
    testRuntime.Step(28);
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);
    EXPECT_NEAR(static_cast<double>(player->GetTime()), 29 * 1000.0 / 30, 1);

    testRuntime.Step();
    EXPECT_EQ(player->GetStatus(), PlayerStatus::PlayEnd);
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Removed);
    EXPECT_EQ(player->GetTime(), 0);
}

TEST_F(AudioPlayerTest, PauseHoldsTheTimeAndResumeGoesOn) {
    Start("one_second");
    testRuntime.Step(10);
    player->Pause();
    const auto held = player->GetTime();
    testRuntime.Step(60);
    EXPECT_EQ(player->GetTime(), held);
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);

    player->Resume();
    testRuntime.Step(19);
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);
    testRuntime.Step();
    EXPECT_EQ(player->GetStatus(), PlayerStatus::PlayEnd);
}

TEST_F(AudioPlayerTest, KeepsVolumeAndPitchPerPlayback) {
    player->SetVolume(0.5f);
    player->SetPitch(-1200);
    const Playback first = Start("loop");
    player->SetVolume(0.25f);
    player->SetPitch(1200);
    const Playback second = Start("loop");

    EXPECT_FLOAT_EQ(first.Info()->volume, 0.5f);
    EXPECT_FLOAT_EQ(first.Info()->pitchCents, -1200);
    EXPECT_FLOAT_EQ(second.Info()->volume, 0.25f);
    EXPECT_FLOAT_EQ(second.Info()->pitchCents, 1200);

    player->Update(first);
    EXPECT_FLOAT_EQ(first.Info()->volume, 0.25f);
    EXPECT_FLOAT_EQ(first.Info()->pitchCents, 1200);
}

TEST_F(AudioPlayerTest, PitchMovesTheCueOnFaster) {
    player->SetPitch(1200);  // twice the speed
    Start("one_second");
    testRuntime.Step(14);
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);
    testRuntime.Step();
    EXPECT_EQ(player->GetStatus(), PlayerStatus::PlayEnd);
}

TEST_F(AudioPlayerTest, APitchChangeSpeedsUpACueAlreadySounding) {
    const Playback playback = Start("one_second");
    testRuntime.Step(10);
    player->SetPitch(1200);
    player->Update(playback);
    testRuntime.Step(9);  // 10 frames at 1 and 9 at 2 make 28 frames' worth
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Playing);
    testRuntime.Step();
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Removed);
}

TEST_F(AudioPlayerTest, StartsAtTheStartTime) {
    player->SetStartTime(500);
    Start("one_second");
    EXPECT_EQ(player->GetTime(), 500);
    testRuntime.Step(14);
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);
    testRuntime.Step();
    EXPECT_EQ(player->GetStatus(), PlayerStatus::PlayEnd);
}

TEST_F(AudioPlayerTest, AMissingCueIsAnErrorStatusNotACrash) {
    const Playback playback = Start("no_such_cue");
    EXPECT_TRUE(playback.Empty());
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Removed);
    EXPECT_FALSE(playback.Info());
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Error);
    testRuntime.Step();
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Error);

    player->SetCue(nullptr, "tick");
    EXPECT_TRUE(player->Start().Empty());
    player->Update(playback);

    Start("tick");
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Prep);
}

TEST_F(AudioPlayerTest, ALoopingCuePlaysUntilStopped) {
    const Playback playback = Start("loop");
    testRuntime.Step(90);
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);
    EXPECT_NEAR(static_cast<double>(player->GetTime()), 3000, 1);  // the time counts on through the loops

    player->Stop();
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Stop);
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Removed);
}

TEST_F(AudioPlayerTest, PlaysSeveralCuesAtOnceAndStopsThemAll) {
    const Playback tick = Start("tick");
    const Playback loop = Start("loop");
    testRuntime.Step(6);
    EXPECT_EQ(tick.GetStatus(), PlaybackStatus::Removed);
    EXPECT_EQ(loop.GetStatus(), PlaybackStatus::Playing);
    EXPECT_EQ(player->GetStatus(), PlayerStatus::Playing);

    const Playback another = Start("loop");
    player->Stop();
    EXPECT_EQ(loop.GetStatus(), PlaybackStatus::Removed);
    EXPECT_EQ(another.GetStatus(), PlaybackStatus::Removed);
}

TEST_F(AudioPlayerTest, PausesOnlyItsOwnCues) {
    auto other = audio.CreatePlayer();
    other->SetCue(sheet, "loop");
    const Playback theirs = other->Start();
    const Playback mine = Start("loop");
    player->Pause();
    EXPECT_TRUE(mine.Info()->paused);
    EXPECT_FALSE(theirs.Info()->paused);
}

TEST_F(AudioPlayerTest, StopsItsCuesWhenItGoes) {
    const Playback playback = Start("loop");
    player.reset();
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Removed);
}

TEST_F(AudioPlayerTest, HandlesOutliveTheMiddleware) {
    Playback playback;
    {
        Audio gone;
        auto sheetOfGone = *gone.LoadCueSheet(TestSheetBytes({{"loop", 500, true}}));
        auto playerOfGone = gone.CreatePlayer();
        playerOfGone->SetCue(sheetOfGone, "loop");
        playback = playerOfGone->Start();
        EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Prep);
    }
    EXPECT_EQ(playback.GetStatus(), PlaybackStatus::Removed);
}

struct PriorityCase {
    const char* name;
    int priorities[3];  // of three cues started in this order on two voices
    bool thirdStarts;
    int removed;        // which of the first two lost its voice; -1: none
};

class AudioPlayerPriority : public AudioPlayerTest, public testing::WithParamInterface<PriorityCase> {};

TEST_P(AudioPlayerPriority, DecidesWhoKeepsAVoice) {
    const std::string config = R"({"voices": 2})";
    ASSERT_TRUE(audio.RegisterAcf(std::span(reinterpret_cast<const std::uint8_t*>(config.data()), config.size())));
    std::vector<Playback> playbacks;
    for (int priority : GetParam().priorities) {
        player->SetVoicePriority(priority);
        playbacks.push_back(Start("loop"));
    }
    EXPECT_EQ(!playbacks[2].Empty(), GetParam().thirdStarts);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(playbacks[static_cast<std::size_t>(i)].GetStatus() == PlaybackStatus::Removed, i == GetParam().removed)
            << i;
    EXPECT_EQ(player->GetStatus(), GetParam().thirdStarts ? PlayerStatus::Prep : PlayerStatus::Error);
}

INSTANTIATE_TEST_SUITE_P(Voices, AudioPlayerPriority,
                         testing::Values(PriorityCase{"LowestGoes", {1, 0, 2}, true, 1},
                                         PriorityCase{"OldestOfEqualsGoes", {0, 0, 0}, true, 0},
                                         PriorityCase{"LowerPriorityFindsNoVoice", {3, 2, 1}, false, -1},
                                         PriorityCase{"MusicOverEffects", {0, 3, 3}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
