// The action-script player's switch of a canvas between the normal and the shadow background world.
#include "script/TvActionScript.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/BattleFieldPort.h"
#include "script/ScriptParameter.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TimeSequenceData.h"

namespace {

constexpr std::string_view OrbEffectName = "world_ORB_Effect";
constexpr float DesignHeight = 640;
constexpr float OrbDelaySeconds = 1;

// Runs from the scheduler after the delay, so it fetches the current runtime afresh instead of
// relying on the player that asked for it. An orb already in the scene under the shared name makes
// a second request do nothing.
void StartOrbEffect() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime || runtime->Find(OrbEffectName)) return;
    if (engine::Object* orb = TvActionScript::CreatePlayObject("b00025_ACT", "ORB", nullptr, nullptr))
        orb->SetName(std::string(OrbEffectName));
}

}  // namespace

// Prepares the switch before starting it: the canvas gets its switcher, then its centre, then the
// change of world. An unknown canvas ends the call quietly, while a missing main rectangle is
// logged.
void TvActionScript::setBGWorld(const std::string& objectName, const TimeSequenceData& line) {
    engine::Runtime& runtime = GetRuntime();
    BattleFieldPort& field = GetBattleFieldPort();
    engine::Object* canvas = runtime.Find(objectName);
    const std::string& world = line.MainParam0();
    if (!canvas || (world == "normal" && !field.IsBgWorldNormal(*canvas))) return;
    const float x = ScriptParameter::ParseFloat(line.CommandName(), line.MainParam1());
    const float y = ScriptParameter::ParseFloat(line.CommandName(), line.MainParam2());
    // The main canvas's height goes into the centre computed below. With a height of 720 and y of
    // 100 the centre is 100 - (720 - 640) * 0.5 = 60; at 640 y stays 100.
    const engine::Object* mainCanvas = runtime.Find("MainCanvas");
    const auto* mainRect = mainCanvas ? mainCanvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!mainRect) {
        engine::Log(engine::LogLevel::Error, "action script " + m_resourceName_ + ": " + line.CommandName() +
                                                 " finds no \"MainCanvas\" rectangle, " + objectName + " not switched");
        return;
    }
    // The switcher must be on the canvas before a centre is set for it, and a refusal here leaves
    // the world as it was.
    if (!field.AddBgWorldSwitcher(*canvas)) return;
    // The centre keeps its distance from the bottom edge on screens taller than the design.
    field.SetBgWorldCenter(*canvas, {x, y - (mainRect->Size().y - DesignHeight) * 0.5f});
    if (world == "shadow") {
        field.StartBGNormalToShadowWorld(*canvas);
        // Without a scheduler the background still changes, but no orb follows.
        if (TimeEventController* scheduler = TimeEventController::getInstance()) {
            auto event = std::make_shared<TimeEvent>();
            event->SetDelay(OrbDelaySeconds).SetEvent(&StartOrbEffect);
            scheduler->Request(std::move(event));
        }
    } else if (world == "normal" && field.IsBgWorldNormal(*canvas) == false) {
        field.StartBGShadowWorldToNormal(*canvas);
        if (engine::Object* orb = runtime.Find(OrbEffectName)) {
            if (auto* player = orb->GetComponent<TvActionScript>()) player->DeleteAllEffect();
            runtime.Destroy(*orb);
        }
    }
}
