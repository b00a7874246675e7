#pragma once
// The registry of the enemies and items on the field.

#include "engine/Component.h"

#include <vector>

class EnemyData;

namespace engine {
class Object;
}

class EnemiesBehaviour final : public engine::Component {
public:
    /// No enemy, damage number or pick-up left on the field; none is ever placed yet.
    bool IsEnemyAndItemEmpty() const { return true; }
    /// The enemies on the field that count as alive; none is ever placed yet.
    std::vector<EnemyData*> getAllAliveList() const { return {}; }
    /// The object of the main boss on the field; no boss is ever placed yet.
    engine::Object* GetBossMain() const { return nullptr; }
};
