/*
 * Turns the fields of one script line into a checked record and moves it from waiting through
 * played to ended. Create makes sure of three fields, on which the unchecked reads of fields 1 and
 * 2 in the header rely. Exec ends only a line that Play has marked.
 */
#include "script/TimeSequenceData.h"

#include "engine/Log.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "ui/extensions/FloatExtentions.h"

engine::Result<TimeSequenceData> TimeSequenceData::Create(int32_t id, std::vector<std::string> fields) {
    if (fields.size() < 3)
        return engine::Fail("script line " + std::to_string(id) + ": fewer than three fields");
    const auto time = FloatExtentions::TryParseF(fields[0]);
    if (!time) return engine::Fail("script line " + std::to_string(id) + ": time \"" + fields[0] + "\" is no number");
    return TimeSequenceData(id, *time, std::move(fields));
}

const std::string& TimeSequenceData::Param(std::size_t index) const {
    static const std::string empty;
    // With five fields, index 1 reads field 4 and index 2 gives the empty text, which is static so
    // that the returned reference stays valid.
    return index + 3 < data_.size() ? data_[index + 3] : empty;
}

bool TimeSequenceData::IsWaitEnd() {
    if (!trigger_) return true;
    if (!trigger_()) return false;
    end_ = true;
    return true;
}

void TimeSequenceData::Play() {
    if (event_ && !played_) {
        if (TimeEventController* controller = TimeEventController::getInstance())
            controller->Request(event_);
        else
            engine::Log(engine::LogLevel::Warning, "script line " + std::to_string(id_) + " \"" + CommandName() +
                                                       "\": no timed-event scheduler, its event is dropped");
    }
    // Set even without an event or a scheduler, since Exec would otherwise never end the line.
    played_ = true;
}

void TimeSequenceData::Exec() {
    if (played_) end_ = true;
}

engine::Vector3 GetParamVector3(std::string_view x, std::string_view y) {
    return {FloatExtentions::ParseF(x), FloatExtentions::ParseF(y), 0};
}
