/*
 * Feeds the timed-event scheduler a fixed sequence of logging events and then a steady load of
 * empty ones. One routine does it all: a single tagged event after 1 s, four more together half a
 * second later, then a batch in each frame for as long as the routine runs. The log lines show
 * which events ran and in what order.
 */
#include "debug/Debug_Event.h"

#include "engine/Log.h"
#include "script/DeleteCondition.h"
#include "script/GameEventTag.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"

#include <memory>
#include <string>

namespace {

std::shared_ptr<TimeEvent> LoggingEvent(engine::Object& owner, const char* line) {
    auto event = std::make_shared<TimeEvent>(&owner);
    // The line is copied into a string held by the callback, so the event doesn't depend on the
    // caller's pointer. Tags, priority and conditions are set by the caller before the event is
    // requested.
    event->SetEvent([text = std::string(line)] { engine::Log(engine::LogLevel::Info, text); });
    return event;
}

}  // namespace

void Debug_Event1::TvStart() { StartRootEnumerator(e1(), "NoName"); }

engine::Routine Debug_Event1::e1() {
    TimeEventController* controller = TimeEventController::getInstance();
    co_await Wait(1);
    // The scheduler lives as long as the runtime, which outlives this behaviour and its routines.
    if (!controller) {
        engine::Log(engine::LogLevel::Warning, "Debug_Event1: no timed-event scheduler, nothing is requested");
        co_return;
    }
    engine::Object& self = GetObject();
    auto first = LoggingEvent(self, "ev1_1");
    first->AddTag(GameEventTag::Player).AddTag(GameEventTag::Attack);
    controller->Request(first);
    co_await Wait(0.5f);

    auto damage = LoggingEvent(self, "pc damage");
    damage->AddTag(GameEventTag::Player).AddTag(GameEventTag::Damage);
    controller->Request(damage);
    auto attack = LoggingEvent(self, "enemy attack");
    attack->AddTag(GameEventTag::NormalEnemy).AddTag(GameEventTag::Attack);
    controller->Request(attack);
    auto finish = LoggingEvent(self, "pc finish");
    finish->SetPriority(10000).AddTag(GameEventTag::Player).AddTag(GameEventTag::Finish);
    // The conditions name the tag pairs carried by "pc damage" and "enemy attack", both requested
    // just before this event.
    finish->SetDeleteCondition(DeleteCondition(GameEventTag::Player).And(GameEventTag::Damage));
    finish->SetDeleteCondition(DeleteCondition(GameEventTag::NormalEnemy).And(GameEventTag::Attack));
    controller->Request(finish);
    auto check = LoggingEvent(self, "check 1000");
    check->SetPriority(1000);
    controller->Request(check);
    for (;;) {
        for (int i = 0; i < EmptyEventsPerFrame; ++i) {
            auto empty = std::make_shared<TimeEvent>(&self);
            empty->SetEvent([] {});
            controller->Request(std::move(empty));
        }
        // Without this wait the endless loop would never give control back and the frame could not
        // finish.
        co_await engine::NextFrame{};
    }
}

void Debug_EnemyAction::Start() { StartRoutine(load()); }

engine::Routine Debug_EnemyAction::load() { co_await engine::NextFrame{}; }
