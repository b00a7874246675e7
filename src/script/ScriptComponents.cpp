#include "script/ScriptComponents.h"

#include "engine/ComponentRegistry.h"
#include "script/CharaImageBehaviour.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "script/MovieOverlaySet.h"
#include "script/TvActionScriptResource.h"
#include "script/TvActionTime.h"

void RegisterScriptComponents(engine::ComponentRegistry& registry) {
    registry.Add<MovieOverlaySet>("MovieOverlaySet");
    registry.Add<TvActionTime>("TvActionTime");
    registry.Add<TvActionScriptResource>("TvActionScriptResource");
    registry.Add<CharacterManager>("CharacterManager");
    registry.Add<CharaMotionSpriteResouces>("CharaMotionSpriteResouces");
    registry.Add<CharacterBodyImage>("CharacterBodyImage");
    registry.Add<CharacterStatus>("CharacterStatus");
    registry.Add<CharaImageBehaviour>("CharaImageBehaviour");
}
