#pragma once
// The content areas of downloaded files: the folder word after "Download/" in content paths.

#include <cstdint>
#include <string>
#include <string_view>

/// 0 is no member: it stands for an area word that did not parse. Stored rows may carry any number.
enum class ResourceEnums : int32_t {
    Bgm = 1,
    BgStage = 2,
    Boss = 3,
    Character = 4,
    Effect = 5,
    ElementStone = 6,
    Enemy = 7,
    Equipment = 8,
    Gacha = 9,
    Item = 10,
    Material = 11,
    Me = 12,
    Npc = 13,
    Other = 14,
    Templates = 15,
    Se = 16,
    UiParts = 17,
    UiPopup = 18,
    UiScene = 19,
    VoiceAdvCharacter = 20,
    VoiceBattleBoss = 21,
    VoiceBattleCharacter = 22,
    VoiceBattleMonster = 23,
    VoiceMenuCharacter = 24,
    BgPicture = 25,
    Movie = 26,
    LoginBonusEvent = 27,
    Event = 28,
    EpisodeMain = 29,
    EpisodeCharacter = 30,
    EpisodeEvent = 31,
    Tutorial = 32,
    Debug = 33,
};

/// The member's name; a value that is no member reads as its decimal number.
std::string ResourceEnumsName(ResourceEnums type);
/// A member name in exact case, or a decimal number; anything else gives 0.
ResourceEnums ParseResourceEnums(std::string_view text);
