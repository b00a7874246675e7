#pragma once
// The no-stun window after a stun (and after a boss's entrance): while it is on an object no new stun
// starts there. It writes its elapsed time into the status so that a resumed battle can restore it.

#include "engine/Component.h"

#include <memory>

class TemporaryBattleStatusBase;

class DisableStunTimeCondition final : public engine::Component {
public:
    /// Seconds elapsed in the window.
    float time = 0;
    /// Length of the window in seconds.
    float EndTime = 6;

    const std::shared_ptr<TemporaryBattleStatusBase>& Status() const { return m_Stateus; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<TemporaryBattleStatusBase> m_Stateus;
    bool ended_ = false;
};
