#pragma once
// What a player holds as the soak compares it, from any of its three views (the client's mirror, the
// server's state, the soak's ledger): counts by master id, levels, experience, awakenings and skill
// levels, the teams by the master ids of their members and the presents waiting, never the ids the
// server assigns.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace app_test {

struct SoakHoldings {
    std::int64_t paidGems = 0;
    std::int64_t freeGems = 0;
    /// The action points at the moment the views are compared, recovery counted.
    std::int64_t actionPoints = 0;
    std::int64_t rank = 0;
    std::int64_t experience = 0;
    std::int64_t inventory = 0;
    /// Stacks by master id, glint (item 3) among the items; empty stacks left out.
    std::map<std::int64_t, std::int64_t> items;
    std::map<std::int64_t, std::int64_t> materials;
    /// One line per held record, sorted.
    std::vector<std::string> characters;
    std::vector<std::string> stones;
    std::vector<std::string> equipment;
    /// One line per team number, its four roles in order.
    std::vector<std::string> teams;
    /// One line per waiting present, sorted.
    std::vector<std::string> presents;
    /// The point total of each event period the view knows; a period one view lacks is not compared
    /// (the client learns a total from the event's top or a quest's end only).
    std::map<std::int64_t, std::int64_t> eventPoints;

    /// The lines of a character, a stone or a piece, as every view writes them.
    static std::string CharacterLine(std::int64_t charaId, std::int64_t level, std::int64_t experience, std::int64_t awakening,
                                     const std::vector<std::int64_t>& extensions);
    static std::string StoneLine(std::int64_t stoneId, std::int64_t awakening, std::int64_t skillLevel,
                                 const std::vector<std::int64_t>& passives);
    static std::string PieceLine(std::int64_t equipmentId, std::int64_t level, std::int64_t experience, std::int64_t skillLevel,
                                 std::int64_t combined, bool locked);
    static std::string PresentLine(std::int64_t type, std::int64_t id, std::int64_t number, bool limited);

    /// The lists sorted and the empty stacks dropped, so that two views compare member by member.
    void Normalise();
    /// "what: this view's value / the other's" for every member that differs.
    std::vector<std::string> Differences(const SoakHoldings& other) const;
    nlohmann::json ToJson() const;
};

/// The action points the rule of the game gives at `elapsedSeconds` after the recovery time: one point
/// each 300 seconds, up to the rank's maximum; a count above the maximum does not grow.
std::int64_t RecoveredActionPoints(std::int64_t stored, double elapsedSeconds, std::int64_t maximum);

}  // namespace app_test
