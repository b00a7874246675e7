/*
 * Makes the event of a command line through the callback the player installs, or none when
 * callback or line is missing.
 */
#include "script/ActionScriptCommandSet.h"

#include "script/TimeEvent.h"
#include "script/TimeSequenceData.h"

std::shared_ptr<TimeEvent> ActionScriptCommandSet::SetEventData(int32_t /*code*/,
                                                                const std::shared_ptr<const TimeSequenceData>& line) {
    if (!CreateTimeEvent || !line) return nullptr;
    return CreateTimeEvent(line->CommandName(), line->Time());
}
