#pragma once
// The break of one boss part on the boss body: the part's slots tint dark red and fade out, the
// slots of the broken look fade in, and the part's gauge goes.

#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <string>
#include <vector>

class BossPartsDeath final : public TvBehaviour {
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr int GaugeDeleteFrames = 20;

    /// Starts the slot fade and the removal of the lane's gauge, and lets the boss play the part's death
    /// motion when its row names one.
    void StartDeath(std::vector<std::string> slotList, std::vector<std::string> switchDic, int32_t line);

    engine::Routine Death();
    engine::Routine HpGaugeDelete(int32_t line);

    const std::vector<std::string>& SlotSwitchList() const { return m_SlotSwitchList; }
    const std::vector<std::string>& SlotList() const { return m_SlotList; }

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    std::vector<std::string> m_SlotSwitchList;
    std::vector<std::string> m_SlotList;
};
