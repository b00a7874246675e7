#pragma once
// The front line, the trigger area "FlontLine": while an enemy holds it, or nothing is left to come,
// the ground stands and the party stops; otherwise both march on.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TriggerHandler.h"

#include <vector>

namespace engine {
class Object;
}

class FrontLineCollider final : public engine::Component, public engine::TriggerHandler {
public:
    static constexpr const char* ObjectName = "FlontLine";

    using EnemyList = std::vector<engine::Ref<engine::Object>>;
    /// The enemies holding the front now; an enemy may be listed once for each area it touches.
    EnemyList& GetEnemys() { return enemys; }
    /// Adds the enemy, a second time too when it is already listed.
    void Add(engine::Object& enemy) { enemys.emplace_back(&enemy); }
    /// Adds the enemy when it is not listed yet.
    void AddOnce(engine::Object& enemy);
    /// Removes one occurrence of the enemy.
    void Remove(const engine::Object& enemy);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Update() override;
    void OnDestroy() override { enemys.clear(); }

private:
    /// A living enemy or a boss is on the field, or more waves are to come.
    bool IsAdvance() const;
    bool HasTreasureBox() const;
    void March(bool move) const;

    EnemyList enemys;
};
