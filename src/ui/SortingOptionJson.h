#pragma once
// The stored text of the sort options: one compact JSON object, the fields in declaration order,
// enumerations as their numbers, a missing list as null and an empty one as [].

#include "engine/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CharacterSortingOption;
struct ElementStoneSortingOption;
struct EquipmentSortingOption;

class SortingOptionJson {
public:
    static std::string Write(const CharacterSortingOption& option);
    static std::string Write(const ElementStoneSortingOption& option);
    static std::string Write(const EquipmentSortingOption& option);

    /// Any of the three records. Fails on text that is not a JSON object, and on a field of the wrong
    /// kind: an order or list element that is not a whole 32-bit number, a list that is not an array
    /// or null. Keys the record lacks are ignored; a missing key leaves the constructed value.
    template <typename Option>
    static engine::Result<Option> Read(std::string_view text);

    /// The value as a 32-bit number when it is a whole JSON number in range (not 1.0, not "1").
    static std::optional<std::int32_t> WholeNumber(const nlohmann::ordered_json& value);
};
