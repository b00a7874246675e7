/*
 * Passes a view's animation requests to the one-shot players, with the target as the script's self
 * object, and returns the player component instead of its object, or nullptr when there is none.
 */
#include "script/TvActionScriptViewPlayers.h"

#include "engine/Object.h"
#include "script/TvActionScript.h"

#include <utility>

namespace {

engine::Component* PlayerOf(engine::Object* object) {
    return object ? object->GetComponent<TvActionScript>() : nullptr;
}

}  // namespace

engine::Component* TvActionScriptViewPlayers::PlayAndEndDelete(const std::string& fileName, const std::string& tag,
                                                               std::function<void()> onEnd, engine::Object& target) {
    return PlayerOf(TvActionScript::PlayAndEndDelete(fileName, tag, std::move(onEnd), &target));
}

// No end callback is taken, because this player is not deleted at its end.
engine::Component* TvActionScriptViewPlayers::CreatePlayObject(const std::string& fileName, const std::string& tag,
                                                               engine::Object& target) {
    return PlayerOf(TvActionScript::CreatePlayObject(fileName, tag, nullptr, &target));
}
