#pragma once
// One command line of an action-script section as its player runs it.

#include "engine/Math.h"
#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TimeEvent;

/// Fields as the script gives them: 0 the time, 1 the subject name, 2 the command word, 3 and on
/// the parameters. Lifecycle: waiting, then played (Play), then ended (Exec on the next walk); a
/// wait line ends when its condition holds.
class TimeSequenceData {
public:
    using WaitTrigger = std::function<bool()>;

    /// Fails for a line of fewer than three fields or whose time is no decimal number.
    static engine::Result<TimeSequenceData> Create(int32_t id, std::vector<std::string> fields);

    /// Index of the line within its section, from 0.
    int32_t ID() const { return id_; }
    /// Seconds on the player's clock after the section start or the last passed wait line.
    float Time() const { return time_; }
    const std::string& ObjectName() const { return data_[1]; }
    const std::string& CommandName() const { return data_[2]; }
    const std::vector<std::string>& Data() const { return data_; }
    bool IsEnd() const { return end_; }
    bool IsPlayed() const { return played_; }
    int32_t ParamCount() const { return static_cast<int32_t>(data_.size()) - 3; }

    /// Parameters 0 to 10 (fields 3 to 13) unchanged; the empty text when the line is shorter.
    const std::string& MainParam0() const { return Param(0); }
    const std::string& MainParam1() const { return Param(1); }
    const std::string& MainParam2() const { return Param(2); }
    const std::string& MainParam3() const { return Param(3); }
    const std::string& MainParam4() const { return Param(4); }
    const std::string& MainParam5() const { return Param(5); }
    const std::string& MainParam6() const { return Param(6); }
    const std::string& MainParam7() const { return Param(7); }
    const std::string& MainParam8() const { return Param(8); }
    const std::string& MainParam9() const { return Param(9); }
    const std::string& MainParam10() const { return Param(10); }

    /// The event that carries out the command; none for wait lines and unbound words.
    const std::shared_ptr<TimeEvent>& Event() const { return event_; }
    void SetEvent(std::shared_ptr<TimeEvent> event) { event_ = std::move(event); }
    const WaitTrigger& Trigger() const { return trigger_; }
    void SetTrigger(WaitTrigger trigger) { trigger_ = std::move(trigger); }

    bool IsWait() const { return static_cast<bool>(trigger_); }
    /// A wait line ends (and answers true) once its condition holds; any other line answers true
    /// and stays as it is.
    bool IsWaitEnd();
    /// Requests the event from the scheduler the first time only; the line is played either way.
    /// Without a scheduler (no runtime) the event is logged and dropped.
    void Play();
    /// A played line ends.
    void Exec();

private:
    TimeSequenceData(int32_t id, float time, std::vector<std::string> fields)
        : id_(id), time_(time), data_(std::move(fields)) {}

    const std::string& Param(std::size_t index) const;

    int32_t id_;
    float time_;
    std::vector<std::string> data_;
    bool end_ = false;
    bool played_ = false;
    std::shared_ptr<TimeEvent> event_;
    WaitTrigger trigger_;
};

/// Two parameter texts read as decimal numbers: (x, y, 0). Throws std::invalid_argument for a text
/// that is no number, as the command bodies that call it expect.
engine::Vector3 GetParamVector3(std::string_view x, std::string_view y);
