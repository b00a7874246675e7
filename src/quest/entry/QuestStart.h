#pragma once
// The start of the entry form's selected quest: the checks before the request, "quest/start" with the
// master hash, the answer applied in its fixed order, the direct "quest/end" of a group without a
// battle, and the hand-over to the quest map once the form has gone.

#include "engine/Ref.h"

#include <cstdint>
#include <string>

class QuestEntryForm;
class NetworkIndicator;
enum class PartyAttribute : int32_t;

/// Main thread only. Every step holds the form through a weak handle: a form destroyed meanwhile
/// still has its answers applied, without the hand-over.
class QuestStart {
public:
    /// What the answer of a start needs of the form, taken when the request goes.
    struct Started {
        engine::Ref<QuestEntryForm> form;
        /// The party attribute the user plays with afterwards.
        PartyAttribute played;
        bool hasBattle = false;
    };

    /// The start button: the removal notice, the unlock-item error or confirmation, the tutorial step,
    /// or the request at once.
    static void OnQuestStartButtonClick(QuestEntryForm& form);
    /// Builds and sends "quest/start" for the form's selection.
    static void StartQuestStartRequest(QuestEntryForm& form);
    static void OnQuestStartRequestSuccess(const Started& started, NetworkIndicator& indicator);
    static void StartQuestEndRequest(const engine::Ref<QuestEntryForm>& form);
    static void OnQuestEndRequestSuccess(const engine::Ref<QuestEntryForm>& form, NetworkIndicator& indicator);
    /// An accepted answer the client cannot take up: logged, then the error popup, whose OK closes
    /// the form and ends the route map as a refused start does.
    static void OnAnswerNotTaken(const std::string& reason);
    /// The menu button locked, the quest map's before-battle sequence once the form has gone, and the
    /// form's disappearance (after the unlock-item result when the quest takes unlock items).
    static void StartBeforeBattleSequence(QuestEntryForm& form);
};
