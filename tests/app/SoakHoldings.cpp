/*
 * Turns a player's holdings into numbers, stacks and text lines that can be set against another
 * view's, and reports where they differ. The static line builders give each kind of record one
 * fixed spelling, Normalise brings the lists and stacks into a common form, and Differences then
 * returns messages for what does not match. Normalise has to run on both sides first, because the
 * list comparison walks sorted ranges. ToJson writes the same members out as an object, and
 * RecoveredActionPoints works on its own, from a stored count and a time.
 */
#include "SoakHoldings.h"

#include <algorithm>
#include <cmath>

namespace app_test {
namespace {

// Values keep their order, so {1, 0, 3} becomes "1/0/3"; an empty list gives an empty text.
std::string HoldingsJoined(const std::vector<std::int64_t>& values) {
    std::string text;
    for (const std::int64_t value : values) text += (text.empty() ? "" : "/") + std::to_string(value);
    return text;
}

// Only an exact zero goes; a negative count stays and so shows up in a comparison.
void HoldingsDropEmpty(std::map<std::int64_t, std::int64_t>& stacks) {
    std::erase_if(stacks, [](const auto& stack) { return stack.second == 0; });
}

// Value needs an inequality operator and a conversion to JSON, which lets single numbers and whole
// lists share this path.
template <typename Value>
void HoldingsCompare(const std::string& what, const Value& mine, const Value& theirs, std::vector<std::string>& out) {
    if (mine != theirs) out.push_back(what + ": " + nlohmann::json(mine).dump() + " / " + nlohmann::json(theirs).dump());
}

/// The lines of one list that the other lacks, each side's surplus named.
void HoldingsCompareLines(const std::string& what, const std::vector<std::string>& mine, const std::vector<std::string>& theirs,
                  std::vector<std::string>& out) {
    // set_difference needs both inputs sorted and counts duplicates: with "a, a, b" here and "a,
    // b" there, one "a" is reported as only here.
    std::vector<std::string> onlyMine, onlyTheirs;
    std::set_difference(mine.begin(), mine.end(), theirs.begin(), theirs.end(), std::back_inserter(onlyMine));
    std::set_difference(theirs.begin(), theirs.end(), mine.begin(), mine.end(), std::back_inserter(onlyTheirs));
    if (!onlyMine.empty() || !onlyTheirs.empty())
        out.push_back(what + ": only here " + nlohmann::json(onlyMine).dump() + ", only there " + nlohmann::json(onlyTheirs).dump());
}

void HoldingsCompareStacks(const std::string& what, const std::map<std::int64_t, std::int64_t>& mine,
                   const std::map<std::int64_t, std::int64_t>& theirs, std::vector<std::string>& out) {
    // Collects the ids of both sides, so that a stack held on one side alone is still visited; the
    // map also puts the messages in id order.
    std::map<std::int64_t, bool> ids;
    for (const auto& [id, number] : mine) ids[id] = true;
    for (const auto& [id, number] : theirs) ids[id] = true;
    for (const auto& [id, unused] : ids) {
        // A missing stack counts as 0, so an absent entry and an explicit zero compare equal.
        const auto a = mine.find(id), b = theirs.find(id);
        HoldingsCompare(what + " " + std::to_string(id), a == mine.end() ? 0 : a->second, b == theirs.end() ? 0 : b->second, out);
    }
}

}  // namespace

// Character 12 at level 5 with two zero extensions reads "c12 lv5 exp0 aw1 ext0/0". The lines are
// compared as plain text, so a change of spelling or order here must reach every view that is
// compared.
std::string SoakHoldings::CharacterLine(std::int64_t charaId, std::int64_t level, std::int64_t experience,
                                        std::int64_t awakening, const std::vector<std::int64_t>& extensions) {
    return "c" + std::to_string(charaId) + " lv" + std::to_string(level) + " exp" + std::to_string(experience) + " aw" +
           std::to_string(awakening) + " ext" + HoldingsJoined(extensions);
}

std::string SoakHoldings::StoneLine(std::int64_t stoneId, std::int64_t awakening, std::int64_t skillLevel,
                                    const std::vector<std::int64_t>& passives) {
    return "el" + std::to_string(stoneId) + " aw" + std::to_string(awakening) + " sk" + std::to_string(skillLevel) + " ps" +
           HoldingsJoined(passives);
}

std::string SoakHoldings::PieceLine(std::int64_t equipmentId, std::int64_t level, std::int64_t experience,
                                    std::int64_t skillLevel, std::int64_t combined, bool locked) {
    return "eq" + std::to_string(equipmentId) + " lv" + std::to_string(level) + " exp" + std::to_string(experience) + " sk" +
           std::to_string(skillLevel) + " cb" + std::to_string(combined) + (locked ? " locked" : "");
}

// Fifty of thing 7 of type 2 read "2:7 x50", with " limited" added when asked for.
std::string SoakHoldings::PresentLine(std::int64_t type, std::int64_t id, std::int64_t number, bool limited) {
    return std::to_string(type) + ":" + std::to_string(id) + " x" + std::to_string(number) + (limited ? " limited" : "");
}

// Teams are left unsorted because Differences compares them position by position. Running this
// twice changes nothing more.
void SoakHoldings::Normalise() {
    HoldingsDropEmpty(items);
    HoldingsDropEmpty(materials);
    for (auto* lines : {&characters, &stones, &equipment, &presents}) std::sort(lines->begin(), lines->end());
}

std::vector<std::string> SoakHoldings::Differences(const SoakHoldings& other) const {
    std::vector<std::string> out;
    HoldingsCompare("paid gems", paidGems, other.paidGems, out);
    HoldingsCompare("free gems", freeGems, other.freeGems, out);
    HoldingsCompare("action points", actionPoints, other.actionPoints, out);
    HoldingsCompare("rank", rank, other.rank, out);
    HoldingsCompare("experience", experience, other.experience, out);
    HoldingsCompare("inventory", inventory, other.inventory, out);
    HoldingsCompareStacks("item", items, other.items, out);
    HoldingsCompareStacks("material", materials, other.materials, out);
    HoldingsCompareLines("characters", characters, other.characters, out);
    HoldingsCompareLines("stones", stones, other.stones, out);
    HoldingsCompareLines("equipment", equipment, other.equipment, out);
    HoldingsCompare("teams", teams, other.teams, out);
    HoldingsCompareLines("presents", presents, other.presents, out);
    // Walks this side's periods and looks each up on the other, so a period known to one side
    // alone gives no message.
    for (const auto& [period, points] : eventPoints)
        if (const auto theirs = other.eventPoints.find(period); theirs != other.eventPoints.end())
            HoldingsCompare("event points " + std::to_string(period), points, theirs->second, out);
    return out;
}

nlohmann::json SoakHoldings::ToJson() const {
    // Starting from object() makes an empty map come out as {} rather than null; the ids become
    // text because JSON object keys are strings.
    nlohmann::json stacks = nlohmann::json::object(), kept = nlohmann::json::object(), points = nlohmann::json::object();
    for (const auto& [id, number] : items) stacks[std::to_string(id)] = number;
    for (const auto& [id, number] : materials) kept[std::to_string(id)] = number;
    for (const auto& [period, total] : eventPoints) points[std::to_string(period)] = total;
    return {{"paidGems", paidGems}, {"freeGems", freeGems},  {"actionPoints", actionPoints}, {"rank", rank},
            {"experience", experience}, {"inventory", inventory}, {"items", stacks},     {"materials", kept},
            {"characters", characters}, {"stones", stones},       {"equipment", equipment}, {"teams", teams},
            {"presents", presents},     {"eventPoints", points}};
}

// With 10 stored, a maximum of 50 and 1000 seconds gone, 1000 / 300 truncates to 3 and the result
// is 13. With 48 stored and 900 seconds, 51 would pass the maximum, so the result is 50.
std::int64_t RecoveredActionPoints(std::int64_t stored, double elapsedSeconds, std::int64_t maximum) {
    // Must come before the cap below, which would otherwise cut a count above the maximum down to
    // it.
    if (stored > maximum) return stored;
    const auto steps = static_cast<std::int64_t>(std::trunc(elapsedSeconds / 300.0));
    return steps + stored <= maximum ? stored + steps : maximum;
}

}  // namespace app_test
