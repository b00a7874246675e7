// The action-script player's line binders: each line's event, by its command word.
#include "script/TvActionScript.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "script/ActionScriptCommandSet.h"
#include "script/ActionScriptWords.h"
#include "script/GameEventTag.h"
#include "script/TimeEvent.h"
#include "script/TimeSequenceData.h"

#include <type_traits>
#include <utility>

// Neither the command word nor the time shapes the event. The tag is TagActionScript plus the
// player's index, so index 2 gives TagActionScript + 2, and events of players with different
// indexes can be told apart.
std::shared_ptr<TimeEvent> TvActionScript::CreateTimeEvent(const std::string& /*commandName*/, float /*time*/) {
    auto event = std::make_shared<TimeEvent>(GetObjInDict("self"));
    event->SetTvActionScript(*this).AddTag(
        static_cast<GameEventTag>(static_cast<uint32_t>(GameEventTag::TagActionScript) + m_SystemIndex_));
    return event;
}

void TvActionScript::LogCommandError(const std::string& word) const {
    engine::Log(engine::LogLevel::Error, "command error " + GetObject().Name() + " " + m_actionName_ + " " + word);
}

// Looks the word up in the table and builds the event that fits its kind of binding. An unknown
// word is logged and leaves the line without a new event.
void TvActionScript::SetEventData(const Line& line) {
    const std::string& word = line->CommandName();
    const auto code = ActionScriptWords::Code(word);
    if (!code) {
        LogCommandError(word);
        return;
    }
    // The code doubles as the index into the table, so the table's order must match the codes.
    const ActionScriptWord& entry = ActionScriptWords::All()[static_cast<std::size_t>(*code)];
    // Play actions hold the player weakly: once it is gone they do nothing.
    const engine::Ref<TvActionScript> player = this;
    // The bound actions run after this call has returned, so they capture this pointer, the weak
    // player and their body by value. The local helpers below may capture by reference, since they
    // are used only within the call.
    const std::shared_ptr<const TimeSequenceData> data = line;
    const auto bind = [&](TimeEvent::EventPlay play) {
        std::shared_ptr<TimeEvent> event = CreateTimeEvent(word, line->Time());
        event->SetEvent(std::move(play));
        return event;
    };
    // For words that a command set carries out: the set builds the event itself. Without the set
    // the word is logged as an error and the event is null.
    const auto bySet = [&](ActionScriptCommandSet* set) -> std::shared_ptr<TimeEvent> {
        if (set) return set->SetEventData(*code, data);
        LogCommandError(word);
        return nullptr;
    };
    std::shared_ptr<TimeEvent> event = std::visit(
        [&](const auto& binding) -> std::shared_ptr<TimeEvent> {
            using Binding = std::decay_t<decltype(binding)>;
            if constexpr (std::is_same_v<Binding, ActionScriptWord::LinePlayerBody>) {
                return bind([body = binding, data, player] {
                    if (TvActionScript* alive = player.Get()) body(*data, *alive);
                });
            } else if constexpr (std::is_same_v<Binding, ActionScriptWord::LineBody>) {
                return bind([body = binding, data] { body(*data); });
            } else if constexpr (std::is_same_v<Binding, ActionScriptWord::PlayerBody>) {
                return bind([body = binding, player] {
                    if (TvActionScript* alive = player.Get()) body(*alive);
                });
            } else if constexpr (std::is_same_v<Binding, ActionScriptWord::SharedBody>) {
                return bind(binding);
            } else if constexpr (std::is_same_v<Binding, ActionScriptWord::MoveTo>) {
                return bind([move = binding, data, player] {
                    if (TvActionScript* alive = player.Get()) move.body(*data, *alive, move.overRun);
                });
            } else if constexpr (std::is_same_v<Binding, ActionScriptWord::BossVoice>) {
                // A boss command set takes the word over if there is one now; otherwise the word's
                // own body plays. The choice is made at binding, and a missing set is no error
                // here.
                if (BossCommandSet* boss = m_BossActioinScript_.Get()) return boss->SetEventData(*code, data);
                return bind([body = binding.own, data] { body(*data); });
            } else if constexpr (std::is_same_v<Binding, ActionScriptWord::BossSet>) {
                return bySet(m_BossActioinScript_.Get());
            } else if constexpr (std::is_same_v<Binding, ActionScriptWord::TutorialSet>) {
                return bySet(m_TutorialActionScript_.Get());
            } else {
                // A wait line plays nothing; its effect lies in the trigger that setWaitData gives
                // it. The assertion makes a new kind of binding fail to compile until it gets a
                // branch of its own.
                static_assert(std::is_same_v<Binding, ActionScriptWord::Wait>);
                return nullptr;
            }
        },
        entry.binding);
    // Both flags go up at binding, before the event has played, so that a "tween" or "movie" wait
    // asked in between already holds.
    if (entry.flag == ActionScriptWord::Flag::Tween) m_TweenSet = true;
    if (entry.flag == ActionScriptWord::Flag::Movie) IsMovie = true;
    line->SetEvent(std::move(event));
}
