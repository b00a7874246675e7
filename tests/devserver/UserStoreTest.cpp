/*
 * Checks that a store of users keeps its content in a JSON file and refuses files of the wrong
 * shape. Open yields a store or an error, Add hands out a user with a fresh search id, and changes
 * made to that user go back through Update. The first test closes the store and opens the same
 * file again; the second works on a store without a file.
 */
#include "devserver/core/UserStore.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using devserver::UserStore;

TEST(UserStore, KeepsUsersAndTheirCountsAcrossReopening) {
    platform_tests::TemporaryFolder folder;
    const std::string file = (folder.Path() / "state.json").string();
    std::string searchId;
    {
        auto store = UserStore::Open(file);
        ASSERT_TRUE(store) << store.Error();
        auto user = store->Add({1, 2, 3}, R"({"UserMaster":{"name":"a"}})");
        searchId = user.searchId;
        // The change is made on a local copy, so it reaches the store through Update on the next
        // line.
        user.authCount = 4;
        store->Update(user);
    }
    // The first store went out of scope above, so what is found here was read back from the file.
    auto reopened = UserStore::Open(file);
    ASSERT_TRUE(reopened) << reopened.Error();
    const auto user = reopened->Find(searchId);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->commonKey, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(user->authCount, 4);
    EXPECT_EQ(user->state, R"({"UserMaster":{"name":"a"}})");
    EXPECT_NE(reopened->Add({9}).searchId, searchId) << "a search id is never given twice";
}

TEST(UserStore, GivesEachNewUserItsOwnSearchId) {
    UserStore store;
    const std::string first = store.Add({1}).searchId;
    const std::string second = store.Add({2}).searchId;
    EXPECT_NE(first, second);
    EXPECT_EQ(store.Count(), 2u);
    EXPECT_FALSE(store.Find("0"));
}

TEST(UserStore, RefusesAStateFileThatIsNotAUserList) {
    platform_tests::TemporaryFolder folder;
    // The texts fail for different reasons: no JSON, an array as root, a missing searchId, a
    // commonKey that can't be decoded, and then wrong types for state, commonKey, authCount and
    // nextId.
    for (const char* text : {"not json", "[]", R"({"users":[{"commonKey":"AQID"}]})",
                             R"({"users":[{"searchId":"1","commonKey":"%%%"}]})",
                             R"({"users":[{"searchId":"1","commonKey":"AQID","state":[]}]})",
                             R"({"users":[{"searchId":"1","commonKey":7}]})",
                             R"({"users":[{"searchId":"1","commonKey":"AQID","authCount":"2"}]})",
                             R"({"nextId":"9","users":[]})"}) {
        const auto file = folder.Write("state.json", text);
        EXPECT_FALSE(UserStore::Open(file.string())) << text;
    }
}

}  // namespace
