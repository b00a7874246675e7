/*
 * Adds enemies that reach their own stop line to the front line's list, which halts the march
 * while it has entries. The name of the line's object gives the action id, and the enemy's actor,
 * found on it or above it, must have the same one.
 */
#include "battle/flow/LineCollider.h"

#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/LineColliderEnum.h"
#include "engine/Collider2D.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <array>

std::optional<int> LineCollider::ActionIdOf(std::string_view lineName) {
    static constexpr std::array<std::string_view, 6> Names = {"Line100", "Line200", "Line300",
                                                              "Line400", "Line500", "Line600"};
    // "Line300" has index 2, so the result is 3 + 2 = 5, the value of LINE_300. The names must
    // stay in the order of the enum, without gaps.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == lineName) return static_cast<int>(LineColliderEnum::LINE_100) + static_cast<int>(i);
    return std::nullopt;
}

engine::Object* LineCollider::StoppingEnemy(engine::Collider2D& other) const {
    engine::Object& enemy = other.GetObject();
    const auto* collider = enemy.GetComponent<EnemyCollider>();
    if (!collider || !collider->IsHitFront) return nullptr;
    const auto* actor = enemy.GetComponentInParent<EnemyActionNormal>();
    const std::optional<int> line = ActionIdOf(GetObject().Name());
    return actor && line && actor->ActionId == *line ? &enemy : nullptr;
}

FrontLineCollider* LineCollider::FrontLine() {
    // The lookup is repeated while no front line is found and after the found one was destroyed.
    if (!frontLine_) {
        engine::Object* front = GetRuntime().Find(FrontLineCollider::ObjectName);
        frontLine_ = front ? front->GetComponent<FrontLineCollider>() : nullptr;
    }
    return frontLine_.Get();
}

void LineCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object* enemy = StoppingEnemy(other);
    FrontLineCollider* front = enemy ? FrontLine() : nullptr;
    if (front) front->Add(*enemy);
}

void LineCollider::OnTriggerStay2D(engine::Collider2D& other) {
    engine::Object* enemy = StoppingEnemy(other);
    FrontLineCollider* front = enemy ? FrontLine() : nullptr;
    if (front) front->AddOnce(*enemy);
}

// Neither the action id nor IsHitFront is tested, so an enemy whose action changed while on the
// line is still removed. For an enemy that is not listed Remove does nothing.
void LineCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().GetComponent<EnemyCollider>()) return;
    if (FrontLineCollider* front = FrontLine()) front->Remove(other.GetObject());
}
