/*
 * Reports tag checks purely as log lines at start, with no pass or fail verdict, so a reader has
 * to judge the answers. The first two ask a DeleteCondition directly; the last two go through a
 * TimeEvent that was given conditions.
 */
#include "debug/FuncCheck.h"

#include "engine/Log.h"
#include "script/DeleteCondition.h"
#include "script/GameEventTag.h"
#include "script/TimeEvent.h"

#include <string>
#include <vector>

namespace {

const char* TruthText(bool value) { return value ? "True" : "False"; }

}  // namespace

void FuncCheck::Start() {
    DeleteCondition condition(GameEventTag::NormalEnemy);
    condition.And(GameEventTag::Finish);
    // Both lists hold NormalEnemy, but b lacks Finish, so the two answers test the And part.
    const std::vector<GameEventTag> a{GameEventTag::Damage, GameEventTag::Finish, GameEventTag::NormalEnemy};
    const std::vector<GameEventTag> b{GameEventTag::Damage, GameEventTag::NormalEnemy, GameEventTag::Bullet};
    engine::Log(engine::LogLevel::Info, std::string("tagA:") + TruthText(condition.isMatch(a)));
    engine::Log(engine::LogLevel::Info, std::string("tagB:") + TruthText(condition.isMatch(b)));

    TimeEvent e1;
    e1.AddTag(GameEventTag::Player).AddTag(GameEventTag::Finish);
    e1.SetDeleteCondition(DeleteCondition(GameEventTag::NormalEnemy).And(GameEventTag::Damage));
    e1.SetDeleteCondition(DeleteCondition(GameEventTag::Player).And(GameEventTag::Damage));
    // e2 carries both tags of e1's second condition; e3 shares just NormalEnemy with the first.
    TimeEvent e2;
    e2.AddTag(GameEventTag::Player).AddTag(GameEventTag::Damage);
    TimeEvent e3;
    e3.AddTag(GameEventTag::NormalEnemy).AddTag(GameEventTag::Attack);
    engine::Log(engine::LogLevel::Info, std::string("e2:") + TruthText(e1.CheckDeleteEvent(e2)));
    engine::Log(engine::LogLevel::Info, std::string("e3:") + TruthText(e1.CheckDeleteEvent(e3)));
}
