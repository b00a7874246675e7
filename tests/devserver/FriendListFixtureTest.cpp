// The development server's support-friend candidates: followed and recommended users whose parties
// the quest entry form can offer, one user in both lists.
#include "devserver/core/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Falls back to the working directory when CLIENT_SOURCE_DIR is unset, so the data is then found
// only if the test is started from the source folder.
fs::path SourceFolder() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return fs::path(source ? source : ".");
}

/// The character ids of the sample master.
std::set<std::string> SampleCharacterIds() {
    std::ifstream in(SourceFolder() / "data/sample/master/chara.csv");
    std::set<std::string> ids;
    std::string line;
    // The header row is read and dropped so that its column title does not count as a character
    // id. A file that cannot be opened yields an empty set, which the test catches before it
    // checks any user.
    std::getline(in, line);
    while (std::getline(in, line))
        if (!line.empty()) ids.insert(line.substr(0, line.find(',')));
    return ids;
}

// The emptiness check is needed because find_first_not_of returns npos for an empty text too,
// which would pass as decimal.
bool IsDecimal(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

/// Every user of the list well-formed; their search ids.
std::set<std::string> CheckUsers(const nlohmann::json& users, const std::set<std::string>& characters) {
    std::set<std::string> searchIds;
    for (const auto& user : users) {
        const std::string searchId = user["FriendMaster"].value("search_id", "");
        EXPECT_TRUE(IsDecimal(searchId)) << searchId;
        EXPECT_FALSE(user["FriendMaster"].value("name", "").empty()) << searchId;
        searchIds.insert(searchId);
        // Gathered before the parties are looked at, since each party must name one of this user's
        // own character rows by its "id", not by its "chara_id".
        std::set<std::string> owned;
        for (const auto& chara : user["FriendCharacterList"]) {
            EXPECT_TRUE(characters.count(chara.value("chara_id", ""))) << searchId << " " << chara.dump();
            owned.insert(chara.value("id", ""));
        }
        std::set<std::string> attributes;
        for (const auto& party : user["FriendParty"]) {
            attributes.insert(party.value("party_number", ""));
            EXPECT_TRUE(owned.count(party.value("user_character_id", ""))) << searchId << " " << party.dump();
        }
        EXPECT_EQ(attributes, (std::set<std::string>{"1", "2", "3", "4", "5", "6"})) << "one party per attribute: " << searchId;
        // The set above hides duplicates: seven parties with "1" twice would still equal the six
        // numbers, and only the size shows the extra one.
        EXPECT_EQ(user["FriendParty"].size(), 6u) << searchId;
    }
    return searchIds;
}

TEST(FriendListFixture, OffersFollowedAndRecommendedUsersWithAPartyPerAttributeAndOneUserInBoth) {
    auto fixtures = devserver::Fixtures::Load(SourceFolder() / "data/devserver");
    ASSERT_TRUE(fixtures) << fixtures.Error();
    const auto text = fixtures->Payload("friend/list");
    ASSERT_TRUE(text) << "\"friend/list\" is served";
    const auto payload = nlohmann::json::parse(*text);
    const std::set<std::string> characters = SampleCharacterIds();
    ASSERT_FALSE(characters.empty());
    ASSERT_TRUE(payload["FollowListOrderLoginAt"].is_array());
    ASSERT_TRUE(payload["RecommendList"].is_array());
    EXPECT_FALSE(payload["FollowListOrderLoginAt"].empty());
    EXPECT_FALSE(payload["RecommendList"].empty());
    const auto followed = CheckUsers(payload["FollowListOrderLoginAt"], characters);
    const auto recommended = CheckUsers(payload["RecommendList"], characters);
    int both = 0;
    // Both sides are sets, so each shared id adds exactly 1, even if a list held that user twice.
    for (const auto& id : followed) both += static_cast<int>(recommended.count(id));
    EXPECT_EQ(both, 1);
}

}  // namespace
