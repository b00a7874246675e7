#pragma once
// The story scene over a sound service whose middleware plays through a recording backend: every
// sound the middleware starts is written down with its frame, so that tests hear the scene's cues.
// The scene counts as a story scene for the sheets, and the sample cue sheets serve.

#include "CharaSceneFixture.h"
#include "content/SoundSurroundings.h"
#include "engine/FileBytes.h"
#include "platform/Audio.h"
#include "platform/AudioBackend.h"
#include "platform/WaveFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scenario_testing {

class SoundRecordingBackend final : public platform::AudioBackend {
public:
    struct Start {
        int frame;
        double durationMs;
        float volume;
    };
    struct Recording {
        int frame = 0;
        std::vector<Start> starts;
    };
    explicit SoundRecordingBackend(std::shared_ptr<Recording> recording) : recording_(std::move(recording)) {}

    std::string_view Name() const override { return "recording"; }
    void SetVoiceCount(int) override {}
    std::shared_ptr<const Sound> Prepare(const platform::WaveFile& wave) override {
        return std::make_shared<const Prepared>(wave.DurationMs());
    }
    void Start(int, std::shared_ptr<const Sound> sound, const platform::VoiceSettings& settings) override {
        const auto* prepared = dynamic_cast<const Prepared*>(sound.get());
        recording_->starts.push_back({recording_->frame, prepared ? prepared->durationMs : 0, settings.volume});
    }
    void Stop(int) override {}
    void Pause(int, bool) override {}
    void Change(int, const platform::VoiceSettings&) override {}
    void Update() override {}

private:
    struct Prepared final : Sound {
        explicit Prepared(double duration) : durationMs(duration) {}
        double durationMs;
    };
    std::shared_ptr<Recording> recording_;
};

class SoundSceneTest : public CharaSceneTest {
public:
    void SetUp() override {
        CharaSceneTest::SetUp();
        if (IsSkipped()) return;
        SetSoundSurroundings(&story_);
        // The service the fixture made gives way to one over the recording middleware.
        if (engine::Object* service = test.runtime.Find("SoundManager")) test.runtime.DestroyImmediate(*service);
        audio_ = std::make_shared<platform::Audio>(std::make_unique<SoundRecordingBackend>(recording_));
        audio_->UpdateWith(test.runtime);
        SoundManager::UseAudio(audio_);
        test.Create("SoundManager").AddComponent<SoundManager>();
        test.Step();
        recording_->starts.clear();
    }
    void TearDown() override {
        SoundManager::UseAudio(nullptr);
        SetSoundSurroundings(nullptr);
        CharaSceneTest::TearDown();
    }

    /// Steps the frames, numbering them for the recording.
    void StepSound(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++recording_->frame;
            test.Step();
        }
    }
    /// The frames, counted from the fixture's start, at which the sample wave file started.
    std::vector<int> StartsOf(const std::string& sampleWave) const {
        const double duration = DurationOf(sampleWave);
        std::vector<int> frames;
        for (const auto& start : recording_->starts)
            if (std::abs(start.durationMs - duration) < 0.5) frames.push_back(start.frame);
        return frames;
    }
    std::size_t StartCount() const { return recording_->starts.size(); }
    static SoundManager& Sound() { return *SoundManager::Instance(); }

private:
    struct StoryScene final : SoundSurroundings {
        SoundSceneKind SceneKind() const override { return SoundSceneKind::Adv; }
    };
    static double DurationOf(const std::string& sampleWave) {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        const auto bytes = engine::ReadFileBytes(std::filesystem::path(source ? source : ".") / "data/sample/sound" / sampleWave);
        EXPECT_TRUE(bytes) << sampleWave;
        if (!bytes) return -1;
        const auto wave = platform::WaveFile::Parse(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
        EXPECT_TRUE(wave) << sampleWave;
        return wave ? wave->DurationMs() : -1;
    }

    StoryScene story_;
    std::shared_ptr<SoundRecordingBackend::Recording> recording_ = std::make_shared<SoundRecordingBackend::Recording>();
    std::shared_ptr<platform::Audio> audio_;
};

}  // namespace scenario_testing
