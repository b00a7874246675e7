#include "content/ResourceEnums.h"

#include "sdk/core/TryParseInt32.h"

#include <array>

namespace {

// Indexed by value; 0 is no member.
constexpr std::array<std::string_view, 34> Names = {
    "",                   "Bgm",               "BgStage",          "Boss",
    "Character",          "Effect",            "ElementStone",     "Enemy",
    "Equipment",          "Gacha",             "Item",             "Material",
    "Me",                 "Npc",               "Other",            "Templates",
    "Se",                 "UiParts",           "UiPopup",          "UiScene",
    "VoiceAdvCharacter",  "VoiceBattleBoss",   "VoiceBattleCharacter", "VoiceBattleMonster",
    "VoiceMenuCharacter", "BgPicture",         "Movie",            "LoginBonusEvent",
    "Event",              "EpisodeMain",       "EpisodeCharacter", "EpisodeEvent",
    "Tutorial",           "Debug",
};

}  // namespace

std::string ResourceEnumsName(ResourceEnums type) {
    const auto value = static_cast<int32_t>(type);
    if (value > 0 && value < static_cast<int32_t>(Names.size())) return std::string(Names[value]);
    return std::to_string(value);
}

ResourceEnums ParseResourceEnums(std::string_view text) {
    for (std::size_t value = 1; value < Names.size(); ++value)
        if (Names[value] == text) return static_cast<ResourceEnums>(value);
    return static_cast<ResourceEnums>(Tessera::TryParseInt32(text).value_or(0));
}
