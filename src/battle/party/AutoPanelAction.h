#pragma once
// The automatic panel driver the battle view attaches to its own object: while switched on and the
// battle runs, it picks the lane of a target enemy whenever the party is idle and feeds three panel
// keys into the trace input, one after another, as a finger would.

#include "engine/Component.h"
#include "ui/extensions/FormationPanelKey.h"

#include <cstdint>
#include <deque>
#include <vector>

class EnemiesBehaviour;

class AutoPanelAction final : public engine::Component {
public:
    static constexpr const char* PreferenceKey = "AutoButtle";
    /// Seconds between commands on ordinary enemies and on a boss, and the least time a key is fed.
    static constexpr float EnemyCommandInterval = 1.3f;
    static constexpr float BossCommandInterval = 1.8f;
    static constexpr float KeyInterval = 0.06f;

    /// Whether the driver plays the panels by itself.
    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    /// Fills the key queue with the three panels of a command on the lane (1 to 3): the lane itself when
    /// none of its panels is frozen, else the first path of three usable, connected panels; nothing
    /// for another lane or when no path exists.
    void AddQue(int32_t lane);
    /// None of the lane's three panels is frozen.
    static bool IsNormalLine(int32_t lane);

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;
    int ExecutionOrder() const override;

private:
    /// Chooses a command on the first lane whose nearest enemy is an ordinary auto target, else on the
    /// next boss lane after the last one.
    void ChooseCommand(EnemiesBehaviour& enemies);
    bool ChooseBossLane(EnemiesBehaviour& enemies);
    /// Depth-first extension of the path from the panel; true once it holds three panels.
    bool a(int32_t panel);

    float nextPushInterval = 0.1f;
    float pushInterval = 0.3f;
    bool on_ = false;
    std::deque<FormationPanelKey> QueKey;
    std::vector<int32_t> stack;
    FormationPanelKey current = FormationPanelKey::None;
    int32_t prevLine = 0;
};
