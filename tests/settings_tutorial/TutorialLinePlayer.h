#pragma once
// Plays tutorial command lines on a command set without a script player: each line's event is made
// plain and played at once.

#include "script/TimeEvent.h"
#include "script/TimeSequenceData.h"
#include "settings/tutorial/TutorialActionScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tutorial_testing {

inline void InstallPlainEvents(TutorialActionScript& script) {
    script.CreateTimeEvent = [](const std::string&, float) { return std::make_shared<TimeEvent>(); };
}

/// The line "0 self word params..." of the word's code, played.
inline void PlayLine(TutorialActionScript& script, int32_t code, const std::string& word,
                     std::vector<std::string> params = {}) {
    std::vector<std::string> fields{"0", "self", word};
    for (std::string& param : params) fields.push_back(std::move(param));
    auto made = TimeSequenceData::Create(0, std::move(fields));
    ASSERT_TRUE(made) << made.Error();
    const auto line = std::make_shared<const TimeSequenceData>(std::move(made).Value());
    const std::shared_ptr<TimeEvent> event = script.SetEventData(code, line);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->Play());
    event->Play()();
}

}  // namespace tutorial_testing
