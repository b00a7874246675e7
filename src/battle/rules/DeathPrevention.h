#pragma once
// A boss's death prevention: the killing hit leaves the boss at 1 HP, and the boss feigns death and
// comes back in the next mode. Armed by the boss controller, which ends it once the boss is back.

#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>

class TemporaryBattleBoss;

class DeathPrevention final : public engine::Component {
public:
    /// Arms the behaviour for the mode "MODE_" and nextMode, two digits at least; the boss is always
    /// held at 1 HP, whatever hp says.
    void Setup(const std::shared_ptr<TemporaryBattleBoss>& status, int32_t hp, int32_t nextMode);
    /// The boss has feigned death and is changing to the next mode: no new damage field is laid.
    void BeginModeChange() { modeChange_ = true; }
    /// Destroys the behaviour: only one death is prevented.
    void Clear();
    const std::string& NextMode() const { return nextMode_; }
    bool ModeChange() const { return modeChange_; }

private:
    std::string nextMode_;
    bool modeChange_ = false;
};
