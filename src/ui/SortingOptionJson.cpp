/*
 * Writes the three kinds of sorting option as JSON text and reads them back. A Layout per option
 * type pairs each JSON key with the list member it fills, and both Dump and Read walk that table,
 * so the two directions share the same keys. Enum values are stored as their numbers, which means
 * renumbering an enum changes the meaning of saved text. Read reports bad input through its Result
 * and returns no partly filled option.
 */
#include "ui/SortingOptionJson.h"

#include "engine/JsonFields.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* OrderKey = "SortingOrder";
/// An object holding arrays: anything deeper is not a record.
constexpr int RecordNesting = 2;

// Pairs a JSON key with a pointer to the option's member, so one reader and one writer serve lists
// of different enum types.
template <typename Option, typename Value>
struct ListField {
    const char* key;
    std::optional<std::vector<Value>> Option::*member;
};

// Left undefined for other types, so using an option without its own specialization fails to
// compile.
template <typename Option>
struct Layout;

template <>
struct Layout<CharacterSortingOption> {
    using O = CharacterSortingOption;
    static constexpr auto lists =
        std::make_tuple(ListField<O, Rarity>{"ExclusionRarity", &O::ExclusionRarity},
                        ListField<O, AttackType>{"ExclusionAttackTypes", &O::ExclusionAttackTypes},
                        ListField<O, AttackRange>{"ExclusionAttackRanges", &O::ExclusionAttackRanges},
                        ListField<O, Attribute>{"ExclusionAttributes", &O::ExclusionAttributes});
};

template <>
struct Layout<ElementStoneSortingOption> {
    using O = ElementStoneSortingOption;
    static constexpr auto lists =
        std::make_tuple(ListField<O, Rarity>{"ExclusionRarity", &O::ExclusionRarity},
                        ListField<O, Attribute>{"ExclusionAttributes", &O::ExclusionAttributes});
};

template <>
struct Layout<EquipmentSortingOption> {
    using O = EquipmentSortingOption;
    static constexpr auto lists =
        std::make_tuple(ListField<O, Rarity>{"ExclusionRarity", &O::ExclusionRarity},
                        ListField<O, AttackType>{"ExclusionAttackTypes", &O::ExclusionAttackTypes},
                        ListField<O, EquipmentCategory>{"ExclusionEquipmentCategories",
                                                        &O::ExclusionEquipmentCategories});
};

template <typename Option, typename Value>
void WriteList(Json& json, const Option& option, const ListField<Option, Value>& field) {
    const auto& list = option.*field.member;
    if (!list) {
        // Null keeps a missing list distinct from an empty one, which is written as [].
        json[field.key] = nullptr;
        return;
    }
    Json codes = Json::array();
    for (const Value value : *list) codes.push_back(static_cast<int32_t>(value));
    json[field.key] = std::move(codes);
}

// Returns false with the error set on bad input. The list may then be partly filled, which does no
// harm because Read drops the option.
template <typename Option, typename Value>
bool ReadList(const Json& json, Option& option, const ListField<Option, Value>& field, std::string& error) {
    const auto found = json.find(field.key);
    // A missing key or a null leaves the member as the option's default constructor set it.
    if (found == json.end() || found->is_null()) return true;
    if (!found->is_array()) {
        error = std::string("'") + field.key + "' is not a list";
        return false;
    }
    // Creates the list before any element is read, so [] gives a present, empty list and replaces
    // a default one.
    auto& list = (option.*field.member).emplace();
    for (const Json& element : *found) {
        const std::optional<int32_t> code = SortingOptionJson::WholeNumber(element);
        if (!code) {
            error = std::string("'") + field.key + "' holds something other than a whole number";
            return false;
        }
        // The number is not checked against the enumerators, so an unknown code is kept as it is.
        list.push_back(static_cast<Value>(*code));
    }
    return true;
}

template <typename Option>
std::string Dump(const Option& option) {
    Json json = Json::object();
    json[OrderKey] = static_cast<int32_t>(option.SortingOrder);
    // Fields are written in tuple order and ordered_json keeps it. An element stone option with
    // order 2 and both lists missing becomes
    // {"SortingOrder":2,"ExclusionRarity":null,"ExclusionAttributes":null}.
    std::apply([&](const auto&... field) { (WriteList(json, option, field), ...); }, Layout<Option>::lists);
    return json.dump();
}

}  // namespace

std::string SortingOptionJson::Write(const CharacterSortingOption& option) { return Dump(option); }
std::string SortingOptionJson::Write(const ElementStoneSortingOption& option) { return Dump(option); }
std::string SortingOptionJson::Write(const EquipmentSortingOption& option) { return Dump(option); }

template <typename Option>
engine::Result<Option> SortingOptionJson::Read(std::string_view text) {
    // Works on the raw text, so input nested too deep is refused before a tree is built from it.
    if (!engine::JsonNestingWithin(text, RecordNesting))
        return engine::Fail("sort option: nested too deep for a record");
    // With exceptions off, a syntax error gives a discarded value, which the next line tests.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return engine::Fail("sort option: the text is not JSON");
    if (!json.is_object()) return engine::Fail("sort option: the text is not an object");
    Option option;
    // Without this key the option keeps its default order; a null, unlike in the lists, is
    // refused.
    if (const auto order = json.find(OrderKey); order != json.end()) {
        const std::optional<int32_t> code = SortingOptionJson::WholeNumber(*order);
        if (!code) return engine::Fail("sort option: 'SortingOrder' is not a whole number");
        option.SortingOrder = static_cast<decltype(option.SortingOrder)>(*code);
    }
    std::string error;
    // The && fold stops at the first field that fails, so the error names that one. Success is
    // judged by the error text being empty, so ReadList must set it whenever it returns false.
    std::apply([&](const auto&... field) { (ReadList(json, option, field, error) && ...); }, Layout<Option>::lists);
    if (!error.empty()) return engine::Fail("sort option: " + error);
    return option;
}

// The template's body is visible only in this source file, so each option type read elsewhere
// needs its instantiation here.
template engine::Result<CharacterSortingOption> SortingOptionJson::Read(std::string_view);
template engine::Result<ElementStoneSortingOption> SortingOptionJson::Read(std::string_view);
template engine::Result<EquipmentSortingOption> SortingOptionJson::Read(std::string_view);

// Accepts integers that fit int32_t: 2147483647 passes, while 2147483648, 3.0, true and "3" give
// nullopt.
std::optional<std::int32_t> SortingOptionJson::WholeNumber(const Json& value) {
    constexpr int64_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
    // Tested first because is_number_integer is also true for unsigned values, and a huge one read
    // as int64_t could wrap to a negative number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(high)) return static_cast<int32_t>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= low && number <= high) return static_cast<int32_t>(number);
    }
    return std::nullopt;
}
