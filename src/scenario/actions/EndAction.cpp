/*
 * Raises the exit flag whatever the command holds, then stores the text left after the markers are
 * cut out.
 */
#include "scenario/actions/EndAction.h"

#include "scenario/ScenarioUtility.h"

#include <string_view>

namespace {

// The search resumes at the cut, where the remaining text has moved up. The part must not be
// empty, or the loop would never end.
void EraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

void EndAction::DoAction(const std::string& cmdMessage) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    hub.IsExit = true;
    std::string message = cmdMessage;
    EraseAll(message, "<end=");
    EraseAll(message, ">");
    hub.ExitMesssage = std::move(message);
}
