#pragma once
// What the shell reads of the player's action points, which the client state owns. Until the client
// state registers its own at start-up, the default knows no rank table and so no action points.

#include <cstdint>

class ActionPointSource {
public:
    virtual ~ActionPointSource() = default;
    /// Whether the master rank table has rows.
    virtual bool HasRankTable() const { return false; }
    virtual int32_t CurrentAp() const { return 0; }
    /// The maximum of the player's rank.
    virtual int32_t MaxAp() const { return 0; }
    /// The countdown to the next point, in whole minutes and the remaining whole seconds.
    virtual double TimerMinutes() const { return 0; }
    virtual double TimerSeconds() const { return 0; }
};

/// nullptr restores the default; the source must outlive its registration.
void SetActionPointSource(ActionPointSource* source);
ActionPointSource& GetActionPointSource();
