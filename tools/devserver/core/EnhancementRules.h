#pragma once
// The enhancement calls of the game protocol over a user's state: a character, an element stone or a
// piece of equipment grows on owned equipment used up as material, for glint.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace devserver {

class EnhancementTables;

/// What the control path has scripted for a user's next enhancement.
struct EnhancementScript {
    bool skillRise = false;     ///< the skill level rises whatever the chance
    bool greatSuccess = false;  ///< a character's or equipment's enhancement is a great success
};

class EnhancementRules {
public:
    /// The result code of a refused call.
    static constexpr std::int32_t IllegalRequest = 302;
    /// The most materials one enhancement takes, as the material selection offers.
    static constexpr std::size_t MostMaterials = 20;

    /// "enhancement/character", "enhancement/elementStone" and "enhancement/equipment".
    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed: the body's `BaseId` names the user's row of
    /// "UserData.UserCharacterList", "UserElementStoneList" or "UserEquipmentList" by the path, and its
    /// `UserEquipmentIds` the user's pieces used up. The cost (per material "ENHANCEMENT_COST_" and its
    /// rarity) is taken from the held item 3, the materials leave the equipment list, a character or
    /// equipment base gains the materials' experience (experience × level, × "TYPE_MATCH_MAGNIFICATION"
    /// percent for a matching attack type, rounded) with the levels of its master's experience curve up
    /// to its cap, and a stone's or equipment's skill level rises by one, to its cap, when the summed
    /// skill-up chance reaches 100 or the script says so. Answers "UserItem" (the glint row), the base's
    /// new row ("UserCharacter", "UserElementStone" or "UserEquipment") and "Extra" (`IsGreatSuccess` as
    /// scripted for a character or equipment, `IsSuccess`: a stone's skill rose; true otherwise).
    /// Fails for a body without a whole `BaseId` or a non-empty `UserEquipmentIds`, more than
    /// MostMaterials materials, a base the base selection would not offer (a character at its maximum
    /// level, a stone whose skill is at its maximum, an equipment at both), a base or material
    /// the user does not own or the tables lack, a material that is the base, worn in a team of
    /// "UserData.UserPartyList" or locked, and for too little glint. A failed call leaves the state
    /// untouched; the caller refuses it with IllegalRequest.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                                 const EnhancementScript& script, nlohmann::json& state);
};

}  // namespace devserver
