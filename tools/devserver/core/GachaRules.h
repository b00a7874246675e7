#pragma once
// The gacha list and the treasure hunt's active campaign as the development server answers them.

#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

class Fixtures;

namespace GachaRules {

bool Serves(const std::string& path);

/// "gacha/list": the fixture's groups and the user's draw histories; "treasure/getActiveTreasure": the
/// fixture's TreasureInfo (id 0 when it has none); "treasure/isPromotion": an empty TreasureInfo.
nlohmann::json Answer(const std::string& path, const Fixtures& fixtures, const nlohmann::json& state);

/// The three gacha lists of a user, as "gacha/list" and "user/data" answer them. The groups are the
/// user's own "UserData.GachaGroupList" when a test gave it rows; else the fixture's: only its tutorial
/// group for a user whose gacha tutorial step is pending, all but it for every other user.
nlohmann::json Lists(const Fixtures& fixtures, const nlohmann::json& state);

}  // namespace GachaRules
}  // namespace devserver
