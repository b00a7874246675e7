#pragma once
// The achievement manager's answers from the game: the configured achievement list and the
// "challenge/achievement" call through the request indicator. The client registers it at start-up.

#include "shell/AchievementSource.h"

class GameAchievementSource final : public AchievementSource {
public:
    bool AchivementEnable() const override;
    std::vector<std::string> AchievementIds() const override;
    void RequestAchievedIds(int32_t limit, int32_t offset, int32_t target, Received received) override;
};
