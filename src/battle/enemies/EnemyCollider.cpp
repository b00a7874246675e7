/*
 * Turns trigger contacts into flags on the EnemyActionNormal that GetComponentInParent finds.
 * LineHitCheck decides which contacts count as the stop line, and the enter, stay and exit
 * handlers all go through it. Stop-line contact is written to the action at once, while party
 * contact is gathered by the stay events and handed over by Update.
 */
#include "battle/enemies/EnemyCollider.h"

#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyParts.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/LineCollider.h"
#include "battle/flow/LineColliderEnum.h"
#include "battle/party/PcActionNormal.h"
#include "engine/Collider2D.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace {

/// Runs the callback once: it is cleared before it runs, so it may set a new one.
void EnemyColliderRunOnce(EnemyCollider::EndFunc& callback) {
    if (!callback) return;
    EnemyCollider::EndFunc run = std::move(callback);
    callback = nullptr;
    run();
}

}  // namespace

bool EnemyCollider::LineHitCheck(const engine::Object& hit) const {
    const auto* action = GetObject().GetComponentInParent<EnemyActionNormal>();
    // Without an action the id is 0, which lies below the line ids, so the party's front line is
    // tested.
    const int id = action ? action->ActionId : 0;
    if (id < static_cast<int>(LineColliderEnum::LINE_100) || id > static_cast<int>(LineColliderEnum::LINE_600))
        return hit.GetComponent<FrontLineCollider>() != nullptr;
    if (!hit.GetComponent<LineCollider>() || LineCollider::ActionIdOf(hit.Name()) != id) return false;
    // From LINE_500 on, the image's front edge decides as well: at x 440 an image 100 wide reaches
    // 490 and the line counts, at x 450 it reaches 500 and does not.
    if (id < static_cast<int>(LineColliderEnum::LINE_500)) return true;
    EnemyParts parts;
    const engine::Object* image = parts.Find(GetObject(), EnemyParts::Part::Image);
    const auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    const float halfWidth = rect ? rect->LocalRect().width / 2 : 0;
    return GetObject().LocalPosition().x + halfWidth < FarLineLimit;
}

void EnemyCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    const bool stopLine = LineHitCheck(other.GetObject());
    if (stopLine) EnemyColliderRunOnce(m_OnHitFrontLine);
    if (!stopLine || !IsHitFrontDelete) return;
    // Cleared here because the Update that rewrites this flag goes away with the component.
    if (auto* action = GetObject().GetComponentInParent<EnemyActionNormal>()) action->SetIsPcCollHit(false);
    GetRuntime().Destroy(*this);
}

void EnemyCollider::OnTriggerStay2D(engine::Collider2D& other) {
    engine::Object& hit = other.GetObject();
    if (LineHitCheck(hit)) {
        if (!m_CheckFront) return;
        if (auto* action = GetObject().GetComponentInParent<EnemyActionNormal>()) {
            action->SetFrontLine(true);
            // Each stay event on the line puts the default effect back over any other value.
            action->DamageEffectId = EnemyActionNormal::DEFAULT_EFFECT;
        }
    } else if (hit.GetComponentInParent<PcActionNormal>()) {
        m_PcHit = true;
    }
}

void EnemyCollider::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Object& hit = other.GetObject();
    if (m_CheckFront && LineHitCheck(hit))
        if (auto* action = GetObject().GetComponentInParent<EnemyActionNormal>()) action->SetFrontLine(false);
    if (hit.Name() == EndLineName) EnemyColliderRunOnce(OnOutofEndLine);
}

void EnemyCollider::Update() {
    if (auto* action = GetObject().GetComponentInParent<EnemyActionNormal>()) action->SetIsPcCollHit(m_PcHit);
    // The contact is spent by each update, so only a new stay event blocks the enemy again.
    m_PcHit = false;
}

void EnemyCollider::OnDestroy() {
    OnOutofEndLine = nullptr;
    m_OnHitFrontLine = nullptr;
}
