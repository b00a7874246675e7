#pragma once
// The quest screens' answers to what the battle's endings open: the results popup and the unlock-item
// result after a retry's start.

#include "battle/flow/QuestResultScreens.h"

class QuestResultAnswers final : public QuestResultScreens {
public:
    void OpenResults(const Results& results, Action ok, Action retry) override;
    void SetResultsInteractable(bool interactable) override;
    void OpenUnlockItem(const std::shared_ptr<const MasterItem>& item, int32_t count, Action gone) override;
};
