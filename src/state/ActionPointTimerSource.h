#pragma once
// The shell's view of the action points, read from the action-point clock and the user-state mirror.

#include "shell/ActionPointSource.h"
#include "state/DateTime.h"

#include <functional>

class ActionPointTimerSource final : public ActionPointSource {
public:
    /// applicationTime answers the application time.
    explicit ActionPointTimerSource(std::function<DateTime()> applicationTime);

    bool HasRankTable() const override;
    int32_t CurrentAp() const override;
    int32_t MaxAp() const override;
    double TimerMinutes() const override;
    double TimerSeconds() const override;

private:
    std::function<DateTime()> applicationTime_;
};
