#pragma once
// The start of the entry form's selected quest: the checks before the request, "quest/start" with the
// master hash, the answer applied in its fixed order, the direct "quest/end" of a group without a
// battle, and the hand-over to the quest map once the form has gone.

class QuestEntryForm;
class NetworkIndicator;

/// Main thread only. Every step holds the form through a weak handle: a form destroyed meanwhile
/// ends the attempt.
class QuestStart {
public:
    /// The start button: the removal notice, the unlock-item error or confirmation, the tutorial step,
    /// or the request at once.
    static void OnQuestStartButtonClick(QuestEntryForm& form);
    /// Builds and sends "quest/start" for the form's selection.
    static void StartQuestStartRequest(QuestEntryForm& form);
    static void OnQuestStartRequestSuccess(QuestEntryForm& form, NetworkIndicator& indicator);
    static void StartQuestEndRequest(QuestEntryForm& form);
    static void OnQuestEndRequestSuccess(QuestEntryForm& form, NetworkIndicator& indicator);
    /// The menu button locked, the quest map's before-battle sequence once the form has gone, and the
    /// form's disappearance (after the unlock-item result when the quest takes unlock items).
    static void StartBeforeBattleSequence(QuestEntryForm& form);
};
