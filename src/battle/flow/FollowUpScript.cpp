/*
 * Starts the script on the follow-up's object, gives the new player its targets and additional
 * attack, then checks once a frame until the player object is gone and destroys the follow-up
 * behaviour.
 */
#include "battle/flow/FollowUpScript.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "script/TvBehaviour.h"

engine::Routine PlayFollowUpScript(TvBehaviour& followUp, const std::string& file, const std::string& tag,
                                   std::vector<engine::Ref<engine::Object>> targets,
                                   std::optional<CharaActionData> action) {
    engine::Ref<engine::Object> played(TvActionScript::PlayAndEndDelete(file, tag, nullptr, &followUp.GetObject()));
    if (engine::Object* object = played.Get()) {
        if (auto* script = object->GetComponent<TvActionScript>()) {
            script->HitTargetList = std::move(targets);
            script->AdditionalAttack = std::move(action);
        }
    }
    while (played) co_await engine::NextFrame{};
    // When nothing could be played the loop above is skipped and control comes straight here.
    followUp.GetRuntime().Destroy(followUp);
}
