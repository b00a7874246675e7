#include "platform/Audio.h"

#include "TestSheets.h"
#include "platform/AudioPlayer.h"
#include "platform/AudioSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platform::Audio;
using platform_tests::TestSheetBytes;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Audio, ServesSilentlyByDefault) {
    Audio audio;
    EXPECT_EQ(audio.BackendName(), "null");
    EXPECT_FALSE(audio.AcfRegistered());
    EXPECT_EQ(audio.VoiceLimit(), 32);
}

TEST(Audio, RegistersAConfigurationAndForgetsIt) {
    Audio audio;
    ASSERT_TRUE(audio.RegisterAcf(Bytes(R"({"voices": 8})")));
    EXPECT_TRUE(audio.AcfRegistered());
    EXPECT_EQ(audio.VoiceLimit(), 8);
    audio.UnregisterAcf();
    EXPECT_FALSE(audio.AcfRegistered());
    EXPECT_EQ(audio.VoiceLimit(), 32);
}

TEST(Audio, RegistersTheSampleConfiguration) {
    Audio audio;
    EXPECT_TRUE(audio.RegisterAcf(Bytes("{\"voices\": 32}\n")));
}

class AudioRejectsConfiguration : public testing::TestWithParam<const char*> {};

TEST_P(AudioRejectsConfiguration, AndKeepsTheOneItHad) {
    Audio audio;
    ASSERT_TRUE(audio.RegisterAcf(Bytes(R"({"voices": 4})")));
    auto registered = audio.RegisterAcf(Bytes(GetParam()));
    ASSERT_FALSE(registered);
    EXPECT_EQ(registered.Error().rfind("audio configuration: ", 0), 0u) << registered.Error();
    EXPECT_EQ(audio.VoiceLimit(), 4);
}

INSTANTIATE_TEST_SUITE_P(Files, AudioRejectsConfiguration,
                         testing::Values("", "TCUE", "[1, 2]", R"({"voices": 0})", R"({"voices": 256})",
                                         R"({"voices": 2.5})", R"({"voices": "8"})"));

TEST(Audio, LoadsACueSheetAndTellsItsCues) {
    Audio audio;
    auto sheet = audio.LoadCueSheet(TestSheetBytes({{"se_cmn_ok", 150}, {"bgm001", 2000, true}}));
    ASSERT_TRUE(sheet) << sheet.Error();
    const auto& cues = (*sheet)->GetCueInfoList();
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].name, "se_cmn_ok");
    EXPECT_EQ(cues[0].length, 150);
    EXPECT_FALSE(cues[0].loop);
    const auto bgm = (*sheet)->GetCueInfo("bgm001");
    ASSERT_TRUE(bgm);
    EXPECT_EQ(bgm->id, 1);
    EXPECT_EQ(bgm->length, 2000);
    EXPECT_TRUE(bgm->loop);
    EXPECT_FALSE((*sheet)->GetCueInfo("bgm002"));
}

TEST(Audio, RefusesBytesThatAreNoCueSheet) {
    Audio audio;
    auto sheet = audio.LoadCueSheet(Bytes(R"({"voices": 8})"));
    ASSERT_FALSE(sheet);
    EXPECT_EQ(sheet.Error(), "cue sheet: not a cue sheet");
}

TEST(Audio, RegisteringAConfigurationStopsWhatPlays) {
    Audio audio;
    auto sheet = *audio.LoadCueSheet(TestSheetBytes({{"loop", 500, true}}));
    auto player = audio.CreatePlayer();
    player->SetCue(sheet, "loop");
    const auto playback = player->Start();
    ASSERT_TRUE(audio.RegisterAcf(Bytes(R"({"voices": 8})")));
    EXPECT_EQ(playback.GetStatus(), platform::PlaybackStatus::Removed);
}

TEST(Audio, MovesPlaybackOnByTheSecondsItIsGiven) {
    Audio audio;
    auto sheet = *audio.LoadCueSheet(TestSheetBytes({{"one_second", 1000}}));
    auto player = audio.CreatePlayer();
    player->SetCue(sheet, "one_second");
    player->Start();
    audio.Update(0.75);
    EXPECT_EQ(player->GetTime(), 750);
    audio.Update(0.25);
    EXPECT_EQ(player->GetStatus(), platform::PlayerStatus::PlayEnd);
}

}  // namespace
