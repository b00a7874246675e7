/*
 * Carries the data of one report: an achievement id with either a step change or a flag, as the
 * factories of ReportAchievementContext fill it. The setters are independent and clear nothing set
 * by another.
 */
#pragma once
// What one achievement report asks of the game service.

#include <cstdint>
#include <string>
#include <utility>

namespace Tessera::Social::GameService {

class ReportingAchievement {
public:
    explicit ReportingAchievement(std::string achievementId) : achievementId_(std::move(achievementId)) {}

    const std::string& AchievementId() const { return achievementId_; }
    int32_t NumStepBefore() const { return numStepBefore_; }
    int32_t NumStepAfter() const { return numStepAfter_; }
    bool UnlockFlag() const { return unlockFlag_; }
    bool RevealFlag() const { return revealFlag_; }

    // Stores both counts as given, without checking their order or sign; 0 and 0 is the initial
    // state.
    void SetReportNumSetp(int32_t before, int32_t after) {
        numStepBefore_ = before;
        numStepAfter_ = after;
    }
    void SetUnlockFlag(bool flag) { unlockFlag_ = flag; }
    void SetRevealFlag(bool flag) { revealFlag_ = flag; }

private:
    std::string achievementId_;
    int32_t numStepBefore_ = 0;
    int32_t numStepAfter_ = 0;
    bool unlockFlag_ = false;
    bool revealFlag_ = false;
};

}  // namespace Tessera::Social::GameService
