/*
 * Looks up named constants and turns their text into numbers on demand. Lookup and parsing fail
 * differently: a missing row throws, while text that is not a number reads as 0.
 */
#include "content/MasterGameConstant.h"

#include "content/MasterData.h"
#include "content/TableCsvReader.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The result is a view into the caller's characters, so it must not outlive them. For " 12 " first
// is 1 and the last non-blank is 2, which gives substr(1, 2), "12".
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// from_chars refuses a leading "+", which the server's numbers may carry.
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" is kept and later refused. "+-5" also keeps its plus, since dropping it would let
    // the text pass as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// Succeeds only when the number uses up the whole trimmed text: "12abc" stops at "a" and fails. By
// then number may already hold 12, so callers must ignore it on failure.
template <typename Number>
bool ParseWhole(std::string_view text, Number& number) {
    text = WithoutPlus(Trimmed(text));
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

MasterGameConstant::MasterGameConstant(std::string name, std::string value)
    : name_(std::move(name)), value_(std::move(value)) {}

std::shared_ptr<const MasterGameConstant> MasterGameConstant::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterGameConstant>(
        MasterGameConstant{reader.GetString("name"), reader.GetString("value")});
}

// The reference does not share ownership of the row, so it is valid only while something else
// keeps the row alive.
const MasterGameConstant& MasterGameConstant::Get(const std::string& name) {
    const auto found = MasterData::gameConstant().find(name);
    if (found == MasterData::gameConstant().end())
        throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
    return *found->second;
}

// For 2 this reads the row "AWAKENING_ITEM_REQUIRE_NUMBER_2"; a missing row throws from Get.
int32_t MasterGameConstant::AwakeningItemRequireNumber(int32_t number) {
    return Get("AWAKENING_ITEM_REQUIRE_NUMBER_" + std::to_string(number)).GetInt();
}

const MasterGameConstant& MasterGameConstant::GetByRarity(std::string_view prefix, Rarity rarity) {
    static constexpr std::string_view Words[] = {"R", "SR", "UR", "LE"};
    // The range check must come before the lookup in Words, which has one entry per accepted
    // rarity in ascending order: value 2 picks Words[1], "SR".
    if (rarity < Rarity::R || rarity > Rarity::LE)
        throw std::out_of_range("The given key '" + std::to_string(static_cast<int32_t>(rarity)) +
                                "' was not present in the dictionary.");
    return Get(std::string(prefix) + std::string(Words[static_cast<int32_t>(rarity) - 1]));
}

// A stored 0 and unreadable text such as "2.5" look the same to the caller.
int32_t MasterGameConstant::GetInt() const {
    int32_t number = 0;
    return ParseWhole(value_, number) ? number : 0;
}

float MasterGameConstant::GetFloat() const {
    float number = 0;
    // from_chars accepts "inf" and "nan" as floats, so they need their own test to end up as 0.
    if (!ParseWhole(value_, number) || !std::isfinite(number)) return 0;
    return number;
}
