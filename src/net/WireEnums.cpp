/*
 * Maps enum texts to numbers through constant name tables. The EnumNames overloads choose a table
 * by parameter type alone and ignore the argument's value, and EnumValueFromText searches the
 * table it is given.
 */
#include "net/WireEnums.h"

#include <charconv>

namespace net::wire {

namespace {

constexpr EnumName PresentTypeNames[] = {
    {"Item", 1}, {"Material", 2}, {"Equipment", 3}, {"Character", 4}, {"ElementStone", 5}};
constexpr EnumName DropTypeNames[] = {{"Bag", 1}, {"Box", 2}, {"Glint", 3}};
constexpr EnumName ListCategoryNames[] = {{"Quest", 1}, {"Event", 2}, {"Favor", 3},
                                          {"Daily", 4}, {"Buster", 5}, {"Beginner", 6}};
constexpr EnumName RankIconNames[] = {{"Bronze", 1}, {"Silver", 2}, {"Gold", 3}, {"Rainbow", 4}};
// Shared by ChallengeDisplayStatus and ExchangeDisplayStatus, so a change here alters the reading
// of both.
constexpr EnumName DisplayStatusNames[] = {{"None", 0}, {"New", 1}};
constexpr EnumName FriendStatusNames[] = {
    {"LOGICAL_DELETE", 0}, {"FIRST_TO_SECOND", 1}, {"SECOND_TO_FIRST", 2}, {"MUTUAL_FOLLOW", 3}};

}  // namespace

std::span<const EnumName> EnumNames(PresentType) { return PresentTypeNames; }
std::span<const EnumName> EnumNames(DropType) { return DropTypeNames; }
std::span<const EnumName> EnumNames(ListCategory) { return ListCategoryNames; }
std::span<const EnumName> EnumNames(ChallengeRankIconType) { return RankIconNames; }
std::span<const EnumName> EnumNames(ChallengeDisplayStatus) { return DisplayStatusNames; }
std::span<const EnumName> EnumNames(ExchangeDisplayStatus) { return DisplayStatusNames; }
std::span<const EnumName> EnumNames(FriendStatus) { return FriendStatusNames; }

int32_t EnumValueFromText(const Text& text, std::span<const EnumName> names) {
    if (!text) return 0;
    const std::string& value = *text;
    int32_t number = 0;
    const char* end = value.data() + value.size();
    // The whole text must be a number: "3" gives 3 and "-1" gives -1, while "3x", "+3" or a value
    // beyond int32 goes on to the names. Those are matched with exact case, so "item" does not
    // find "Item".
    if (auto [ptr, ec] = std::from_chars(value.data(), end, number); ec == std::errc{} && ptr == end && !value.empty())
        return number;
    for (const EnumName& name : names)
        if (name.name == value) return name.value;
    return 0;
}

}  // namespace net::wire
