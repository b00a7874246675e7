#pragma once
// The data behaviour of a boss's body and of each of its lane objects.

#include "engine/Component.h"

#include <memory>

class TemporaryBattleBoss;
class TemporaryBattleBossParts;

class BossData final : public engine::Component {
public:
    /// The boss's main status; none until the boss wave sets it.
    std::shared_ptr<TemporaryBattleBoss> mainData;
    /// The status of the part this object stands for; none for the body.
    std::shared_ptr<TemporaryBattleBossParts> partsData;
};
