/*
 * Turns the sound commands of a script into calls on the sound manager, for music, effects, voice
 * and jingles. A command first passes through Read, which replaces the shared parameter map that
 * the rest of the command draws on, so no values carry over from an earlier one. Repeating effects
 * become entries keyed by sound name, which Update advances until their count runs out or a stop
 * marks them. Errors travel up as results and end as a log entry.
 */
#include "scenario/SoundAction.h"

#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "scenario/ScenarioParams.h"

#include <utility>

namespace {

// Without a sound manager the effect is skipped silently, while the timers of repeating effects go
// on counting.
void PlaySe(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

// A handler returns nothing to the runner, so a failure ends here in the log and the scene plays
// on; the three below work alike.
void SoundAction::DoActionBgm(const std::string& cmdMessage) {
    if (const auto ran = Bgm(cmdMessage); !ran) scenario_params::LogFailure("SoundAction", ran.Error());
}

void SoundAction::DoActionSe(const std::string& cmdMessage) {
    if (const auto ran = Se(cmdMessage); !ran) scenario_params::LogFailure("SoundAction", ran.Error());
}

void SoundAction::DoActionCv(const std::string& cmdMessage) {
    if (const auto ran = Cv(cmdMessage); !ran) scenario_params::LogFailure("SoundAction", ran.Error());
}

void SoundAction::DoActionJingle(const std::string& cmdMessage) {
    if (const auto ran = Jingle(cmdMessage); !ran) scenario_params::LogFailure("SoundAction", ran.Error());
}

engine::Result<std::string> SoundAction::Read(const std::string& cmdMessage, std::string_view key) {
    // Emptied before parsing, so a piece that fails leaves no parameters of the previous command
    // behind.
    m_commands_.clear();
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return engine::Fail(params.Error());
    m_commands_ = std::move(*params);
    std::string name = scenario_params::Text(m_commands_, key);
    // Names go into content paths and cue look-ups; one that could leave its folder is refused.
    if (!scenario_params::IsPlainName(name))
        return engine::Fail("\"" + std::string(key) + "\" is not a plain name: \"" + name + "\"");
    return name;
}

engine::Result<void> SoundAction::Bgm(const std::string& cmdMessage) {
    const auto name = Read(cmdMessage, "bgm");
    if (!name) return engine::Fail(name.Error());
    SoundManager* sound = SoundManager::Instance();
    // The name "volume" is reserved: it sets the music volume from vol instead of naming a track,
    // and does nothing without vol.
    if (*name == "volume") {
        if (!m_commands_.contains("vol")) return {};
        const auto volume = scenario_params::Float(m_commands_, "vol", 1);
        if (!volume) return engine::Fail(volume.Error());
        if (sound) sound->SetScenarioScriptBgmVolume(*volume);
        return {};
    }
    if (!m_commands_.contains("type")) return {};
    // Read before the type is looked at, so an unreadable time fails the command even for play and
    // stop, which do not use it. An unknown type changes nothing and counts as success.
    const auto time = scenario_params::Float(m_commands_, "time", 0);
    if (!time) return engine::Fail(time.Error());
    if (!sound) return {};
    const std::string type = scenario_params::Text(m_commands_, "type");
    if (type == "fadein") sound->PlayBgm(*name, *time, 0);
    else if (type == "play") sound->PlayBgm(*name, 0, 0);
    else if (type == "fadeout") sound->StopBgm(*time);
    else if (type == "stop") sound->StopBgm(0);
    return {};
}

engine::Result<void> SoundAction::Se(const std::string& cmdMessage) {
    const auto name = Read(cmdMessage, "se");
    if (!name) return engine::Fail(name.Error());
    // Unlike in the music command, a missing type means play here.
    const std::string type = scenario_params::Text(m_commands_, "type", "play");
    if (type == "play") {
        PlaySe(*name);
        return {};
    }
    if (type == "oneshot") return SeOneShot(*name);
    if (type == "stop") {
        SeStop(*name);
        return {};
    }
    if (type != "random" && type != "loop") return {};
    // A negative count, the default, repeats until a stop command.
    const auto count = scenario_params::Int(m_commands_, "count", -1);
    if (!count) return engine::Fail(count.Error());
    SeTable table;
    table.seName = *name;
    table.isLoop = true;
    table.count = *count;
    if (type == "random") {
        const auto delay = scenario_params::Float(m_commands_, "delay", 0);
        if (!delay) return engine::Fail(delay.Error());
        const auto time = scenario_params::Float(m_commands_, "time", 1);
        if (!time) return engine::Fail(time.Error());
        table.minTime = *delay;
        // Raised to at least the delay so that the range is not inverted: delay=3 without a time
        // gives max(1, 3), hence a steady interval of 3 seconds.
        table.maxTime = std::max(*time, *delay);
        table.nextTime = random_.Range(table.minTime, table.maxTime);
        // The entry holds a handle rather than a bare pointer, so a callback that outlives the
        // component does nothing.
        table.callback = [self = engine::Ref<SoundAction>(this)](SeTable& entry) {
            if (self) self->SeRandomCallback(entry);
        };
    } else {
        const auto delay = scenario_params::Float(m_commands_, "delay", 1);
        if (!delay) return engine::Fail(delay.Error());
        // A loop keeps this one interval, 1 second by default, because its steps do not redraw it.
        table.nextTime = *delay;
        table.callback = [self = engine::Ref<SoundAction>(this)](SeTable& entry) {
            if (self) self->SeLoopCallback(entry);
        };
    }
    return SeRepeat(std::move(table));
}

engine::Result<void> SoundAction::SeOneShot(const std::string& name) {
    const auto delay = scenario_params::Float(m_commands_, "delay", 0);
    if (!delay) return engine::Fail(delay.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    // The wait is drawn once from delay and time, 0 to 1 second by default. The routine is no
    // entry of the repeat table, so a later stop for this name does not cancel it.
    StartRoutine(SeOneShotAction(random_.Range(*delay, *time), name));
    return {};
}

// The name is taken by value because the routine resumes when the caller's string may be gone.
engine::Routine SoundAction::SeOneShotAction(float time, std::string name) {
    co_await engine::WaitSeconds(time);
    PlaySe(name);
}

engine::Result<void> SoundAction::SeRepeat(SeTable table) {
    const auto held = m_UpdateLists_.find(table.seName);
    // A second request under a name that still repeats would leave two schedules under one key: the
    // running one goes on and the request is refused. A stopped entry only waits to be dropped.
    if (held != m_UpdateLists_.end() && held->second.isLoop)
        return engine::Fail("the sound effect \"" + table.seName + "\" repeats already");
    removeEventListener(table.seName);
    // The first play happens right away and counts towards the limit; the timer governs the ones
    // after it.
    PlaySe(table.seName);
    // Copied out first, since moving the table into the next call can empty its own name before
    // that serves as the key.
    const std::string name = table.seName;
    addEventListener(name, std::move(table));
    return {};
}

// Only marks the entry, which SeStep drops once its current interval has passed; a sound already
// playing is not cut off from here.
void SoundAction::SeStop(const std::string& name) {
    if (auto held = m_UpdateLists_.find(name); held != m_UpdateLists_.end()) held.value().isLoop = false;
}

void SoundAction::addEventListener(const std::string& name, SeTable table) {
    m_UpdateLists_.insert_or_assign(name, std::move(table));
}

void SoundAction::removeEventListener(const std::string& name) { m_UpdateLists_.erase(name); }

void SoundAction::Update() {
    for (auto entry = m_UpdateLists_.begin(); entry != m_UpdateLists_.end(); ++entry)
        if (entry->second.callback) entry->second.callback(entry.value());
    // Erasing inside the loop could invalidate its iterator, so the callbacks only collect names.
    // The exchange also empties the list for the next frame.
    for (const std::string& name : std::exchange(m_RemoveLists_, {})) removeEventListener(name);
}

bool SoundAction::SeStep(SeTable& table, bool redraw) {
    table.timer += GetRuntime().DeltaTime();
    // Fires on the first frame past the interval and drops the overshoot: with an interval of 1
    // and frames of 0.4 the timer reaches 1.2, then restarts at 0.
    if (table.timer <= table.nextTime) return false;
    table.timer = 0;
    if (redraw) table.nextTime = random_.Range(table.minTime, table.maxTime);
    if (!table.isLoop) {
        m_RemoveLists_.push_back(table.seName);
        return false;
    }
    // Counting from 0 with count=3, two steps raise nowCount to 1 and 2 and play, and the third
    // reaches 3 and drops the entry silently; with the play at the start that makes three. A count
    // of 0 or 1 leaves just the initial play.
    if (table.count >= 0 && ++table.nowCount >= table.count) {
        m_RemoveLists_.push_back(table.seName);
        return false;
    }
    return true;
}

void SoundAction::SeRandomCallback(SeTable& table) {
    if (SeStep(table, true)) PlaySe(table.seName);
}

void SoundAction::SeLoopCallback(SeTable& table) {
    if (SeStep(table, false)) PlaySe(table.seName);
}

engine::Result<void> SoundAction::Cv(const std::string& cmdMessage) {
    const auto id = Read(cmdMessage, "cv");
    if (!id) return engine::Fail(id.Error());
    if (!m_commands_.contains("type")) return {};
    // The cue is demanded before the type is compared, so a voice command with a type but no cue
    // fails, whereas one without a type is ignored.
    const auto cue = m_commands_.find("cue");
    if (cue == m_commands_.end()) return engine::Fail("no \"cue\"");
    if (m_commands_.contains("volume")) LogVolume();
    if (scenario_params::Text(m_commands_, "type") != "play") return {};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVoiceSimple(*id, cue->second);
    return {};
}

engine::Result<void> SoundAction::Jingle(const std::string& cmdMessage) {
    const auto name = Read(cmdMessage, "jingle");
    if (!name) return engine::Fail(name.Error());
    if (!m_commands_.contains("type")) return {};
    if (m_commands_.contains("volume")) LogVolume();
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return {};
    const std::string type = scenario_params::Text(m_commands_, "type");
    // Other types are accepted and do nothing. The name has to be plain even for stop, which does
    // not use it.
    if (type == "play") sound->PlayME(*name);
    else if (type == "stop") sound->StopME();
    return {};
}

void SoundAction::LogVolume() const { engine::Log(engine::LogLevel::Info, VolumeLog); }
