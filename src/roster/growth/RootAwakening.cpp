/*
 * Replays the awakening script by queueing the players of its name for destruction and starting a
 * new TvActionScript player on the section. It is reached either by a direct call of OK or by an
 * animation event whose function name equals Section.
 */
#include "roster/growth/RootAwakening.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BuiltinTemplate.h"
#include "script/TvActionScript.h"

#include <string>

void RootAwakening::OK() {
    engine::Runtime& runtime = GetRuntime();
    engine::Object* players = runtime.Find(TvActionScript::PlayersRootName);
    if (!players)
        engine::Log(engine::LogLevel::Warning, "RootAwakening: no \"ActionScriptPlayers\", the player stays a root");
    else
        // Every one of the name: one whose destruction is still queued may be there beside the playing one.
        for (engine::Object* child : players->Children())
            if (child->Name() == ScriptName) runtime.Destroy(*child);
    auto& player = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, TvActionScript::PlayerTemplatePath, ScriptName);
    player.Setup(ScriptName, nullptr);
    player.LoadAction(Section);
    engine::Object& object = player.GetObject();
    if (players) object.SetParent(players, true);
    // Set after the reparenting, so that zero is relative to the new parent whatever offset
    // SetParent left behind. Without the parent it is the position of a root.
    object.SetLocalPosition({0, 0, 0});
    object.SetName(ScriptName);
}

bool RootAwakening::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != Section) return false;
    OK();
    return true;
}
