#pragma once
// The quest screens' answers to the result-code handlers: the entry form closed with the route map
// ended, and the action-point shortage popup for the refused quest.

#include "net/request/QuestEntryScreens.h"

class QuestEntryAnswers final : public QuestEntryScreens {
public:
    void CloseQuestEntryFormAndEndEpisode() override;
    void OpenLackOfQuestStartAp() override;
};
