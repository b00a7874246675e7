/*
 * Keeps one favourites setting per enhancement flow as a JSON text in PlayerCaches and uses it to
 * narrow the owned equipment. GetEquipmentList takes the pieces in the order of the flow's
 * material menu, reads the setting and passes both to Sort, which filters without reordering.
 * Nothing is cached here, so each call reads and parses the stored text again. Reading can also
 * write: an empty or unreadable text is replaced by the defaults.
 */
#include "roster/growth/SaveEnhancementFavoritesOrder.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "engine/JsonFields.h"
#include "engine/Log.h"
#include "state/PlayerCaches.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingOptionJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;
using Other = EnhancementFavoritesOtherOrder;

// These names are part of the stored text: under a renamed key, an older record would read as
// having no such list. Despite the wording, Sort keeps the pieces that match the lists and drops
// the others.
constexpr const char* RarityKey = "ExclusionRarity";
constexpr const char* OtherKey = "ExclusionOther";
/// An object holding arrays: anything deeper is not a record.
constexpr int RecordNesting = 2;

// Keeps a missing list apart from an empty one: the first becomes null, the second an empty array,
// and ReadList restores each as it was.
template <typename Value>
Json WriteList(const std::optional<std::vector<Value>>& list) {
    if (!list) return nullptr;
    Json codes = Json::array();
    for (const Value value : *list) codes.push_back(static_cast<int32_t>(value));
    return codes;
}

// A missing key or a null is no error and leaves list without a value. On failure list may already
// hold the elements read so far, so the caller has to discard it, as ReadJson does by returning
// only the error.
template <typename Value>
bool ReadList(const Json& json, const char* key, int32_t first, int32_t last, std::optional<std::vector<Value>>& list,
              std::string& error) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return true;
    if (!found->is_array()) {
        error = std::string("'") + key + "' is not a list";
        return false;
    }
    auto& values = list.emplace();
    for (const Json& element : *found) {
        const std::optional<int32_t> code = SortingOptionJson::WholeNumber(element);
        if (!code) {
            error = std::string("'") + key + "' holds something other than a whole number";
            return false;
        }
        // Codes outside first to last are skipped without an error, so an array of nothing but
        // such codes gives an empty list, not a missing one. The cast relies on the codes between
        // the two bounds being enumerators.
        if (*code >= first && *code <= last) values.push_back(static_cast<Value>(*code));
    }
    return true;
}

// A missing list holds nothing, so callers need no check of their own.
template <typename Value>
bool Holds(const std::optional<std::vector<Value>>& list, Value value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

const MasterEquipment* MasterOf(const SaveEquipment& piece) {
    const auto found = MasterData::equipmentList().find(piece.equipment_id);
    return found == MasterData::equipmentList().end() ? nullptr : found->second.get();
}

/// What TypeMatch compares with: nothing in a flow without a base kind, else the base's attack type;
/// a missing base (or its master row) matches no piece.
struct TypeFilter {
    bool filters = false;
    bool hasBase = false;
    AttackType type = AttackType::None;
};

// The two flags keep apart "do not filter" and "filter, but nothing can match". An equipment flow
// without a selected base returns filters true and hasBase false, which makes Sort reject every
// piece; the element stone flow returns filters false, and Sort adds no type filter.
TypeFilter TypeToMatch(EnhancementTopItem item) {
    TypeFilter filter;
    if (item == EnhancementTopItem::EnhancementEquipment) {
        filter.filters = true;
        const auto base = TemporaryEnhancementData::SelectedBaseEquipment();
        if (const MasterEquipment* master = base ? MasterOf(*base) : nullptr) {
            filter.hasBase = true;
            filter.type = master->attack_type();
        }
    } else if (item == EnhancementTopItem::EnhancementCharacter) {
        filter.filters = true;
        const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
        // A missing base is mapped to end(), so it and an id without a master row are both handled
        // by the one check below.
        const auto found = base ? MasterData::charaList().find(base->chara_id) : MasterData::charaList().end();
        if (found != MasterData::charaList().end()) {
            filter.hasBase = true;
            filter.type = found->second->attack_type();
        }
    }
    return filter;
}

// The default covers the character flow and also any value that is not an enhancement flow.
SortingMenuNumber MaterialMenu(EnhancementTopItem item) {
    switch (item) {
    case EnhancementTopItem::EnhancementEquipment: return SortingMenuNumber::EnhancementMaterialEquipment;
    case EnhancementTopItem::EnhancementElementStone: return SortingMenuNumber::EnhancementMaterialElementStone;
    default: return SortingMenuNumber::EnhancementMaterialCharacter;
    }
}

}  // namespace

// Sort requires both lists to match, so the defaults keep pieces that are of rarity R and also at
// level 1. An R piece at level 5 is dropped, and so is an LE piece at level 1.
EnhancementFavoritesSortingOption EnhancementFavoritesSortingOption::Defaults() {
    return {std::vector{Rarity::R}, std::vector{Other::LevelOne}};
}

SaveEnhancementFavoritesOrder& SaveEnhancementFavoritesOrder::Instance() {
    static SaveEnhancementFavoritesOrder order;
    return order;
}

// The returned names are storage keys. Changing one makes the setting saved under the old name
// unreachable, and the flow starts again from the defaults.
std::string SaveEnhancementFavoritesOrder::GetSaveKey(EnhancementTopItem item) {
    switch (item) {
    case EnhancementTopItem::EnhancementCharacter: return "EnhancementFavoritesCharacter";
    case EnhancementTopItem::EnhancementElementStone: return "EnhancementFavoritesElementStone";
    case EnhancementTopItem::EnhancementEquipment: return "EnhancementFavoritesEquipment";
    default: return "";
    }
}

std::string SaveEnhancementFavoritesOrder::WriteJson(const EnhancementFavoritesSortingOption& option) {
    Json json = Json::object();
    json[RarityKey] = WriteList(option.ExclusionRarity);
    json[OtherKey] = WriteList(option.ExclusionOther);
    return json.dump();
}

engine::Result<EnhancementFavoritesSortingOption> SaveEnhancementFavoritesOrder::ReadJson(std::string_view text) {
    // Runs before the parser, so that deeply nested text is refused without being parsed.
    if (!engine::JsonNestingWithin(text, RecordNesting))
        return engine::Fail("favourites: nested too deep for a record");
    // With exceptions off, a syntax error comes back as a discarded value, which is why
    // is_discarded has to be tested before anything else.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return engine::Fail("favourites: the text is not JSON");
    if (!json.is_object()) return engine::Fail("favourites: the text is not an object");
    EnhancementFavoritesSortingOption option;
    std::string error;
    // The || stops at the first list that fails, so the error names that list alone. The bounds
    // are the first and last enumerators; one added beyond them would be dropped on reading until
    // the bound is moved.
    if (!ReadList(json, RarityKey, static_cast<int32_t>(Rarity::R), static_cast<int32_t>(Rarity::LE),
                  option.ExclusionRarity, error) ||
        !ReadList(json, OtherKey, static_cast<int32_t>(Other::LevelOne), static_cast<int32_t>(Other::TypeMatch),
                  option.ExclusionOther, error))
        return engine::Fail("favourites: " + error);
    return option;
}

EnhancementFavoritesSortingOption SaveEnhancementFavoritesOrder::ReadOption(EnhancementTopItem item) const {
    const std::string key = GetSaveKey(item);
    const std::string text = PlayerCaches::GetString(key, "");
    if (!text.empty()) {
        auto parsed = ReadJson(text);
        if (parsed) return std::move(parsed).Value();
        engine::Log(engine::LogLevel::Warning, key + ": " + parsed.Error() + "; the defaults replace it");
    }
    // Stored at once, so the next read finds a valid record and the warning above is not repeated
    // for the same text.
    const EnhancementFavoritesSortingOption defaults = EnhancementFavoritesSortingOption::Defaults();
    WriteOption(defaults, item);
    return defaults;
}

void SaveEnhancementFavoritesOrder::WriteOption(const EnhancementFavoritesSortingOption& option,
                                                EnhancementTopItem item) const {
    PlayerCaches::SetString(GetSaveKey(item), WriteJson(option));
    PlayerCaches::Save();
}

SaveData::List<SaveEquipment> SaveEnhancementFavoritesOrder::Sort(const SaveData::List<SaveEquipment>& list,
                                                                  const EnhancementFavoritesSortingOption& option,
                                                                  EnhancementTopItem item) const {
    // Collects one predicate per active choice; a piece must pass them all. Some capture option by
    // reference, which is fine because the vector does not outlive this call.
    std::vector<std::function<bool(const SaveEquipment&, const MasterEquipment&)>> filters;
    // An empty rarity list adds no filter. Without this test it would reject every piece, since
    // Holds finds nothing in it.
    if (option.ExclusionRarity && !option.ExclusionRarity->empty())
        filters.emplace_back([&option](const SaveEquipment&, const MasterEquipment& master) {
            return Holds(option.ExclusionRarity, master.rarity());
        });
    const auto& other = option.ExclusionOther;
    if (Holds(other, Other::LevelOne))
        filters.emplace_back([](const SaveEquipment& piece, const MasterEquipment&) { return piece.level == 1; });
    // is_enhance_only is compared with 1 here and with 2 for SkillUp, so a piece can satisfy at
    // most one of the two choices.
    if (Holds(other, Other::ExpEnahancement))
        filters.emplace_back([](const SaveEquipment&, const MasterEquipment& master) {
            return master.is_enhance_only() == 1;
        });
    if (Holds(other, Other::SkillUp))
        filters.emplace_back([](const SaveEquipment&, const MasterEquipment& master) {
            return master.is_enhance_only() == 2;
        });
    if (Holds(other, Other::Evolution))
        filters.emplace_back([](const SaveEquipment& piece, const MasterEquipment&) { return piece.combine_cnt != 0; });
    if (Holds(other, Other::TypeMatch)) {
        // type lives only as long as this if statement, while the predicate runs later in the
        // loop, so it has to be captured by value.
        if (const TypeFilter type = TypeToMatch(item); type.filters)
            filters.emplace_back([type](const SaveEquipment&, const MasterEquipment& master) {
                return type.hasBase && type.type == master.attack_type();
            });
    }
    // Returns before the loop, so without filters even pieces that lack a master row stay in the
    // list.
    if (filters.empty()) return list;
    SaveData::List<SaveEquipment> kept;
    // Each piece is dereferenced unchecked, so list must not hold null pointers.
    for (const auto& piece : list) {
        const MasterEquipment* master = MasterOf(*piece);
        if (master && std::all_of(filters.begin(), filters.end(),
                                  [&](const auto& filter) { return filter(*piece, *master); }))
            kept.push_back(piece);
    }
    return kept;
}

// Sorting comes first and Sort keeps the order, so the result follows the material menu with the
// rejected pieces left out.
SaveData::List<SaveEquipment> SaveEnhancementFavoritesOrder::GetEquipmentList(EnhancementTopItem item) const {
    const auto sorted = SaveSortingOrder::Instance().GetSortedEquipmentList(MaterialMenu(item));
    return Sort(sorted, ReadOption(item), item);
}
