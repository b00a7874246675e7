#pragma once
// The sound of a story scene: "<bgm=", "<se=", "<cv=" and "<jingle=" against the sound service, and the
// scene's own schedule of sound effects that repeat at fixed or random intervals.

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "engine/Routine.h"
#include "scenario/ScenarioUtility.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// On the scenario view's root. No command makes the runner wait; times are seconds of the engine
/// clock. Main thread only.
class SoundAction : public engine::Component {
public:
    static constexpr const char* VolumeLog = "volume control";

    /// One repeating sound effect.
    struct SeTable {
        std::string seName;
        bool isLoop = false;
        float minTime = 0;
        float maxTime = 1;
        float nextTime = 0;
        float timer = 0;
        std::int32_t nowCount = 0;
        /// -1: no limit.
        std::int32_t count = -1;
        std::function<void(SeTable&)> callback;
    };

    /// A malformed number, a missing cue or a name that is no plain name abandons the command (logged).
    void DoActionBgm(const std::string& cmdMessage);
    void DoActionSe(const std::string& cmdMessage);
    void DoActionCv(const std::string& cmdMessage);
    void DoActionJingle(const std::string& cmdMessage);

    void addEventListener(const std::string& name, SeTable table);
    void removeEventListener(const std::string& name);
    /// The repeating sound effects by cue name.
    const tsl::ordered_map<std::string, SeTable>& UpdateLists() const { return m_UpdateLists_; }

protected:
    /// The repeat schedule: every entry's step, then the removals its steps queued.
    void Update() override;

private:
    engine::Result<void> Bgm(const std::string& cmdMessage);
    engine::Result<void> Se(const std::string& cmdMessage);
    engine::Result<void> Cv(const std::string& cmdMessage);
    engine::Result<void> Jingle(const std::string& cmdMessage);
    /// Reads the piece into m_commands_ and returns the value of the command's own key, which must be a
    /// plain name.
    engine::Result<std::string> Read(const std::string& cmdMessage, std::string_view key);
    engine::Result<void> SeOneShot(const std::string& name);
    /// Starts the entry made for the random or loop kind, unless one of that name still repeats.
    engine::Result<void> SeRepeat(SeTable table);
    void SeStop(const std::string& name);
    engine::Routine SeOneShotAction(float time, std::string name);
    void SeRandomCallback(SeTable& table);
    void SeLoopCallback(SeTable& table);
    /// The shared part of the two steps, a random one drawing its next interval when due: true when
    /// the entry is due and plays again.
    bool SeStep(SeTable& table, bool redraw);
    void LogVolume() const;

    ScenarioUtility::Params m_commands_;
    tsl::ordered_map<std::string, SeTable> m_UpdateLists_;
    std::vector<std::string> m_RemoveLists_;
    engine::Random random_;
};
