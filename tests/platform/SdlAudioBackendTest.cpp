/*
 * Opens the SDL audio backend on a driver picked through SDL_AUDIODRIVER, then plays cues through
 * it by way of Audio and its players. The fixture sets the variable before each test body, as the
 * driver is chosen when the device opens, and puts it back afterwards. Playback time moves by the
 * seconds passed to Audio::Update, so nothing here waits for real time.
 */
#include "platform/SdlAudioBackend.h"

#include "ScopedEnvironment.h"
#include "TestSheets.h"
#include "platform/Audio.h"
#include "platform/AudioPlayer.h"
#include "platform/AudioSheet.h"

#include <gtest/gtest.h>

namespace {

using platform::Audio;
using platform::AudioBackendChoice;
using platform::PlaybackStatus;
using platform::PlayerStatus;
using platform::SdlAudioBackend;
using platform_tests::ScopedEnvironment;
using platform_tests::TestSheetBytes;

// SDL's dummy driver is a device that plays into nothing: the backend runs for real without a sound card.
struct SdlAudioBackendTest : testing::Test {
    void SetUp() override { environment.Set("SDL_AUDIODRIVER", "dummy"); }
    ScopedEnvironment environment;
};

TEST_F(SdlAudioBackendTest, OpensTheDevice) {
    auto backend = SdlAudioBackend::Open();
    ASSERT_TRUE(backend) << backend.Error();
    EXPECT_EQ((*backend)->Name(), "sdl");
    EXPECT_GT((*backend)->OutputRate(), 0);
}

TEST_F(SdlAudioBackendTest, IsTheMiddlewaresChoiceWhenADeviceOpens) {
    Audio audio(AudioBackendChoice::Sdl);
    EXPECT_EQ(audio.BackendName(), "sdl");
}

TEST_F(SdlAudioBackendTest, FallsBackToSilenceWithoutADevice) {
    // A second Set in the same test: the fixture's list undoes this one before the one from SetUp.
    environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    auto backend = SdlAudioBackend::Open();
    ASSERT_FALSE(backend);
    EXPECT_FALSE(backend.Error().empty());
    Audio audio(AudioBackendChoice::Sdl);
    EXPECT_EQ(audio.BackendName(), "null");
}

TEST_F(SdlAudioBackendTest, LeavesTheDeviceToTheFirstBackend) {
    auto first = SdlAudioBackend::Open();
    ASSERT_TRUE(first) << first.Error();
    auto second = SdlAudioBackend::Open();
    ASSERT_FALSE(second);
    EXPECT_EQ(second.Error(), "the audio device is in use");
    // Destroying the first backend frees the device, so the next Open succeeds.
    first->reset();
    EXPECT_TRUE(SdlAudioBackend::Open());
}

TEST_F(SdlAudioBackendTest, PlaysByTheSameClockAsTheSilentBackend) {
    auto backend = SdlAudioBackend::Open();
    ASSERT_TRUE(backend) << backend.Error();
    Audio audio(std::move(*backend));
    auto sheet = *audio.LoadCueSheet(TestSheetBytes({{"one_second", 1000}, {"loop", 300, true}}));
    auto effects = audio.CreatePlayer();
    auto music = audio.CreatePlayer();

    effects->SetCue(sheet, "one_second");
    const auto effect = effects->Start();
    music->SetCue(sheet, "loop");
    music->SetStartTime(200);  // inside the loop: that part first, then the whole loop
    const auto loop = music->Start();

    for (int frame = 0; frame < 15; ++frame) audio.Update(1.0 / 30);
    effects->Pause();
    music->SetPitch(1200);
    music->SetVolume(0.5f);
    music->Update(loop);
    for (int frame = 0; frame < 15; ++frame) audio.Update(1.0 / 30);
    effects->Resume();
    // The effect was paused for the middle 15 frames, so its time is 15 + 16 frames of 1/30 s,
    // about 1033 ms and just past the cue's 1000.
    for (int frame = 0; frame < 16; ++frame) audio.Update(1.0 / 30);

    // Running out gives PlayEnd and removes the playback, while the loop, far past its 300 ms,
    // still plays.
    EXPECT_EQ(effects->GetStatus(), PlayerStatus::PlayEnd);
    EXPECT_EQ(effect.GetStatus(), PlaybackStatus::Removed);
    EXPECT_EQ(loop.GetStatus(), PlaybackStatus::Playing);
    music->Stop();
    // No Update lies between, so Stop shows in the status at once.
    EXPECT_EQ(music->GetStatus(), PlayerStatus::Stop);
}

}  // namespace
