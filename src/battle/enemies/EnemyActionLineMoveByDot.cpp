/*
 * Walks an enemy from one lane to another and spaces the tries by a random time. Update has two
 * states: with no change under way it counts m_Time up to m_NextTime and calls TryMove, and during
 * a change it steps the height until the lane is reached. SpeedScaleX on EnemyActionNormal links
 * the two classes: 0 holds the walk in x during the change, 1 releases it. Setup belongs before
 * Start, which draws the first interval from its bounds.
 */
#include "battle/enemies/EnemyActionLineMoveByDot.h"

#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/BattleRandom.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TimeUtil.h"

#include <cmath>
#include <string>

namespace {

bool EnemyLineMoveMotion(const engine::Object& enemy) {
    const auto* body = enemy.GetComponent<CharacterBodyBehaviour>();
    if (!body) return false;
    const std::string motion = body->getMotionName();
    return motion == "walk" || motion == "step" || motion == "wait";
}

}  // namespace

void EnemyActionLineMoveByDot::Setup(float intervalMin, float intervalMax, int32_t prob) {
    m_IntervalMin = intervalMin;
    m_IntervalMax = intervalMax;
    m_Prob = static_cast<float>(prob);
}

void EnemyActionLineMoveByDot::Start() {
    if (const auto* action = GetComponent<EnemyActionNormal>()) Speed = action->SpeedX();
    NextInterval();
}

void EnemyActionLineMoveByDot::NextInterval() {
    m_NextTime = BattleRandom::Range(m_IntervalMin, m_IntervalMax);
    engine::Log(engine::LogLevel::Info, "Enemy line move interval: " + std::to_string(m_NextTime));
}

void EnemyActionLineMoveByDot::Update() {
    engine::Object& enemy = GetObject();
    const auto* data = GetComponent<EnemyData>();
    if (!data || !data->Data || data->Data->Hp() < 1) {
        GetRuntime().Destroy(*this);
        return;
    }
    auto* action = GetComponent<EnemyActionNormal>();
    engine::Vector3 position = enemy.LocalPosition();
    if (!(action && action->FrontLine()) && position.x > MoveLine) return;
    // Any other motion, such as "dmg" or "atk", pauses both a change under way and the timer.
    if (!EnemyLineMoveMotion(enemy)) return;
    const float scale = TimeUtil::AnimationTimeScale();
    if (m_Move) {
        position.y += m_Add * scale;
        enemy.SetLocalPosition(position);
        // Arrival means within half a step: going from 0 to 10 by 4, height 8 is 2 away and ends
        // the change there, without snapping to 10.
        if (std::fabs(m_NextY - position.y) > std::fabs(m_Add * 0.5f * scale)) return;
        m_Move = false;
        if (action) action->SpeedScaleX = 1;
        m_Add = 0;
        m_Time = 0;
        NextInterval();
        return;
    }
    // The timer stands still here too, so a nearly due attack delays the next try.
    if (data->Data->NormalizedAttackWaitTime >= AttackWaitLimit) return;
    if (m_Time >= m_NextTime && !TryMove()) {
        m_Time = 0;
        engine::Log(engine::LogLevel::Info, "Enemy line move pass!!");
        NextInterval();
    }
    m_Time += TimeUtil::AnimationTimestep();
}

bool EnemyActionLineMoveByDot::TryMove() {
    // A chance of 30 lets draws below 30 through, and 0 lets none.
    if (BattleRandom::Range(0, 100) >= m_Prob || Speed == 0) return false;
    const int32_t current = PanelGroup::GetLineNo(GetObject());
    int32_t others[2];
    int32_t count = 0;
    for (int32_t lane = 1; lane <= 3 && count < 2; ++lane)
        if (lane != current) others[count++] = lane;
    const int32_t dest = others[BattleRandom::Range(0, 2)];
    m_Move = true;
    m_NextY = PanelGroup::getPanelLineLocalY(dest);
    m_Add = current < dest ? Speed : -Speed;
    m_Time = 0;
    if (auto* action = GetComponent<EnemyActionNormal>()) action->SpeedScaleX = 0;
    engine::Log(engine::LogLevel::Info, "Enemy line move lineNo: " + std::to_string(dest));
    return true;
}
