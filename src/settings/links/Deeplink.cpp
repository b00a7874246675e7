/*
 * Turns a link word and its two parameters into a move inside the app or an address opened outside
 * it. Jump finds the word's handler in a table, and the handler checks its parameter, writes any
 * preselection into the shared temporary data and only then asks DeeplinkMoves for the scene. That
 * order lets the next scene find the preselection in place. Words and parameters that fit nothing
 * are ignored without a move, except that event and quest open the map for other texts too.
 */
#include "settings/links/Deeplink.h"

#include "engine/Log.h"
#include "sdk/core/TryParseInt32.h"
#include "settings/links/DeeplinkMoves.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEnhancementData.h"
#include "state/session/TemporaryEventData.h"
#include "state/session/TemporaryPossessionData.h"
#include "state/session/TemporaryQuestData.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using SceneList::Scene;
using Handler = void (*)(const std::string&, const std::string&, DeeplinkMoves&);

constexpr std::string_view EpisodePrefix = "/episode/";
constexpr std::string_view ExchangePrefix = "/exchange";

void Switch(DeeplinkMoves& moves, Scene scene) { moves.NextScene(scene, true); }

/// The preselection and scene of a parameter, when the table of its word has the parameter.
template <typename Preselection, std::size_t N>
const std::pair<std::string_view, Preselection>* Row(const std::array<std::pair<std::string_view, Preselection>, N>& table,
                                                     const std::string& param) {
    // Compares the whole text, case included. The returned pointer leads into the table itself, so
    // the table has to outlive its use; the callers' tables are static.
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == param; });
    return row == table.end() ? nullptr : &*row;
}

void OpenOutside(const std::string& address, DeeplinkMoves& moves) {
    if (Deeplink::IsOpenableAddress(address)) {
        moves.OpenExternal(address);
        return;
    }
    engine::Log(engine::LogLevel::Warning, "in-app link: only http and https addresses are opened, not: " + address);
}

// Only text is folded, and only A to Z, so lower must already be lower case. For "HTTPS" the sizes
// are both 5 and 'H' becomes 'h', and so on to a match.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

}  // namespace

void Deeplink::Jump(const std::string& link, const std::string& param_1, const std::string& param_2) {
    DeeplinkMoves moves;
    Jump(link, param_1, param_2, moves);
}

// Handlers share one signature so that they fit in one table; most leave a parameter unused. A new
// word needs a row here, and the array's size raised with it.
void Deeplink::Jump(const std::string& link, const std::string& param_1, const std::string& param_2,
                    DeeplinkMoves& moves) {
    static constexpr std::array<std::pair<std::string_view, Handler>, 11> Words = {{
        {"alchemy", JumpToAlchemy},
        {"enhancement", JumpToEnhancement},
        {"event", JumpToEvent},
        {"gacha", JumpToGacha},
        {"information", JumpToInformation},
        {"mypage", JumpToMyPage},
        {"possession", JumpToPossession},
        {"quest", JumpToQuest},
        {"shop", JumpToShop},
        {"external", JumpToExternal},
        {"app_external", JumpToAppExternal},
    }};
    if (const auto* word = Row(Words, link)) word->second(param_1, param_2, moves);
}

bool Deeplink::IsOpenableAddress(std::string_view address) {
    const std::size_t colon = address.find("://");
    if (colon == std::string_view::npos) return false;
    // For the scheme "HTTPS" the colon is at 5, so the scheme is the first 5 characters and the
    // rest starts at 8, behind "://". A rest that is empty or starts with '/', '?' or '#' has no
    // host and is refused.
    const std::string_view scheme = address.substr(0, colon);
    if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
    const std::string_view rest = address.substr(colon + 3);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters; the cast keeps them apart, so only controls, the space and 0x7f are refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
}

void Deeplink::JumpToAlchemy(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    if (param_1.empty()) Switch(moves, Scene::AlchemyTop);
    else if (param_1 == "/combine") Switch(moves, Scene::AlchemyCombine);
}

void Deeplink::JumpToEnhancement(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    static constexpr std::array<std::pair<std::string_view, EnhancementTopItem>, 5> Kinds = {{
        {"/enhancement/character", EnhancementTopItem::EnhancementCharacter},
        {"/enhancement/element_stone", EnhancementTopItem::EnhancementElementStone},
        {"/enhancement/equipment", EnhancementTopItem::EnhancementEquipment},
        {"/awakening/character", EnhancementTopItem::AwakeningCharacter},
        {"/awakening/element_stone", EnhancementTopItem::AwakeningElementStone},
    }};
    if (param_1.empty()) {
        Switch(moves, Scene::EnhancementTop);
    } else if (const auto* kind = Row(Kinds, param_1)) {
        // All five kinds open the same scene, so this field alone tells it which one was meant.
        TemporaryEnhancementData::SelectedTopItem() = kind->second;
        Switch(moves, Scene::EnhancementBaseSelect);
    }
}

void Deeplink::JumpToEvent(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    TemporaryEventData::BannaerLinkQuestEvent() = param_1;
    // An episode chosen earlier would otherwise still be set when the map opens for the event.
    TemporaryData::QuestData().episode_id = 0;
    Switch(moves, Scene::QuestMap);
}

void Deeplink::JumpToGacha(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    const auto group = Tessera::TryParseInt32(param_1);
    // Leaves before anything is written, so a text that is no number keeps the earlier banner
    // number and scene.
    if (!group) return;
    TemporaryData::GachaBannerLinkNumber() = *group;
    Switch(moves, Scene::Gacha);
}

void Deeplink::JumpToInformation(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    if (!param_1.empty()) moves.OpenInformation(param_1);
}

void Deeplink::JumpToMyPage(const std::string&, const std::string&, DeeplinkMoves& moves) {
    Switch(moves, Scene::MyPage);
}

void Deeplink::JumpToPossession(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    static constexpr std::array<std::pair<std::string_view, PossessionCategory>, 3> Categories = {{
        {"/character", PossessionCategory::Character},
        {"/element_stone", PossessionCategory::ElementStone},
        {"/equipment", PossessionCategory::Equipment},
    }};
    // A parameter that is neither empty nor in the table changes neither the category nor the
    // scene.
    if (param_1.empty()) {
        Switch(moves, Scene::Possession);
    } else if (const auto* category = Row(Categories, param_1)) {
        TemporaryPossessionData::DeeplinkCategory() = category->second;
        Switch(moves, Scene::Possession);
    }
}

void Deeplink::JumpToQuest(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    if (param_1.starts_with(EpisodePrefix)) {
        // The prefix is 9 characters long, so "/episode/12" leaves "12" and gives 12. A rest that
        // does not parse stops the jump, while a parameter without the prefix goes straight to the
        // map.
        const auto episodeId = Tessera::TryParseInt32(std::string_view(param_1).substr(EpisodePrefix.size()));
        if (!episodeId) return;
        const auto& episodes = SaveData::QuestEpisodeList();
        const auto held = episodes.find(*episodeId);
        // An episode the user lacks or cannot play now is not chosen; the map opens all the same.
        if (held != episodes.end() && held->second && held->second->IsChallengeable())
            TemporaryData::QuestData().episode_id = *episodeId;
    }
    Switch(moves, Scene::QuestMap);
}

// The exchange is matched by its beginning, so "/exchange/3" opens the exchange top as well; what
// follows the prefix is not read.
void Deeplink::JumpToShop(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    if (param_1.empty()) Switch(moves, Scene::Shop);
    else if (param_1.starts_with(ExchangePrefix)) Switch(moves, Scene::ExchangeTop);
}

void Deeplink::JumpToExternal(const std::string& param_1, const std::string&, DeeplinkMoves& moves) {
    if (!param_1.empty()) OpenOutside(param_1, moves);
}

// The address is taken from the second parameter here, unlike in JumpToExternal; the check in
// OpenOutside is the same for both.
void Deeplink::JumpToAppExternal(const std::string&, const std::string& param_2, DeeplinkMoves& moves) {
    if (!param_2.empty()) OpenOutside(param_2, moves);
}
