#pragma once
// The boss's command words: the component beside the boss body's action-script player that builds the
// events of the boss lines. The player connects it before it plays "[SETUP]"; the bodies act on the
// line's subject through its boss controller when its event plays.

#include "script/ActionScriptCommandSet.h"
#include "script/ScriptVoiceTypes.h"

#include <cstdint>
#include <memory>
#include <string>

class TimeSequenceData;

class BossActioinScript final : public BossCommandSet {
public:
    /// The first and last codes of the boss words.
    static constexpr int32_t FirstCode = 77;
    static constexpr int32_t LastCode = 100;

    /// The event of a boss line; nullptr for a code outside the boss words or a set not connected.
    /// A number or truth value of the line that does not read logs the line and the word does nothing.
    std::shared_ptr<TimeEvent> SetEventData(int32_t code, const std::shared_ptr<const TimeSequenceData>& line) override;

    /// The voice type named exactly value; Damage for any other text.
    static BossVoiceType GetBossVoiceType(const std::string& value);

    /// Performs the boss line of code code at once, as its event would when it plays, in the section
    /// being played now.
    void Play(int32_t code, const TimeSequenceData& line);

private:
    /// section: the section the line belongs to. The player lets go of its tag once the last line of a
    /// section is due, before that line's event plays, so an event keeps the tag it was built in.
    void Perform(int32_t code, const TimeSequenceData& line, const std::string& section);
};
