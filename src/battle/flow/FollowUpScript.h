#pragma once
// What both follow-up attacks do with their effect script: play it on the attacker, hand it its
// targets, wait while it plays and remove the follow-up.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/BattleCalcRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class TvBehaviour;

/// A routine of the follow-up behaviour; the behaviour goes (its object stays) once the script's player
/// is gone. A script that cannot be played is logged by the player and ends the follow-up at once.
engine::Routine PlayFollowUpScript(TvBehaviour& followUp, const std::string& file, const std::string& tag,
                                   std::vector<engine::Ref<engine::Object>> targets,
                                   std::optional<CharaActionData> action);
