#pragma once
// The data behaviour of a boss's body and of each of its lane objects.

#include "engine/Component.h"

#include <memory>

class TemporaryBattleBoss;
class TemporaryBattleBossParts;
class TemporaryBattleStatusBase;

class BossData final : public engine::Component {
public:
    /// The part takes a stun on itself: its row's stun_target is 1 and its HP is above 0.
    bool IsPartsStunTarget() const;
    /// The status a stun on this object goes to: the part's when IsPartsStunTarget, else the boss's.
    std::shared_ptr<TemporaryBattleStatusBase> StunTargetStatus() const;

    /// The boss's main status; none until the boss wave sets it.
    std::shared_ptr<TemporaryBattleBoss> mainData;
    /// The status of the part this object stands for; none for the body.
    std::shared_ptr<TemporaryBattleBossParts> partsData;
};
