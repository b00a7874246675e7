// Receives against the development server: what is granted, expired and returned, and that a refused,
// lost or abandoned answer neither grants twice nor loses a present.

#include "events/present/PresentReceive.h"

#include "net/RewardRecords.h"
#include "net_request/RequestRoadFixture.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/possession/SaveDataPresents.h"
#include "state/possession/SavePresent.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Drives present receives through the client against the development server and compares three
// accounts of the result: the outcome handed to the callback, the SaveData mirror, and the
// server's own item count and box. SetUp signs in, gives three presents of item 5 and loads them
// into the mirror, so a test starts with a box of three and a held count of 2. A test sets its
// fault first, calls ReceiveAll, then asks the server afresh, because the mirror alone could not
// show a double grant.
struct PresentReceiveRoadTest : net_request_test::RequestRoadFixture {
    void SetUp() override {
        RequestRoadFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be checked here before the server is used.
        if (HasFatalFailure()) return;
        PlayerCaches::Reset();
        GameConfig::SetPersistentDataPath(folder.string());
        std::filesystem::create_directories(folder / "data");
        ASSERT_NO_FATAL_FAILURE(SignIn());
        // Read after SignIn and before Give, which sends this id to name the account that gets the
        // presents.
        searchId = StoredPreferences::GetString(std::string("SearchId_") + Host);
        // Item 5: the starter holds 2; 99,995 more would pass the cap (glint, item 3, has none).
        Give(json::array({{{"type", 1}, {"id", 5}, {"number", 5}},
                          {{"type", 1}, {"id", 5}, {"number", 1}, {"expire", "2001-01-01 00:00:00"}},
                          {{"type", 1}, {"id", 5}, {"number", 99995}}}));
        LoadBox(1);
        LoadBox(2);
        // Set by hand to match the box: 3 in all, 2 without an expiry and 1 with one. The tests
        // measure the badge against these numbers.
        SaveData::PresentBadge() = {3, 2, 1};
    }
    void TearDown() override {
        PlayerCaches::Reset();
        RequestRoadFixture::TearDown();
    }
    using StoredPreferences = Tessera::Accounts::StoredPreferences;

    void Give(const json& presents) {
        ASSERT_EQ(PostAndWait(GameConfig::GetBaseUrl() + "control/presents",
                              json{{"searchId", searchId}, {"presents", presents}}.dump()),
                  200);
    }
    /// The server's page of the target appended to the mirror's box.
    void LoadBox(int target) {
        // A copy, because the overwrite below replaces the list. The copy then goes back in front
        // of the new page, so LoadBox(1) followed by LoadBox(2) leaves both targets in the box,
        // target 1 first.
        auto kept = SaveData::NotReceivedPresentList();
        auto page = Call("present/list", json{{"limit", 20}, {"offset", 0}, {"target", target}}.dump());
        ASSERT_TRUE(page->ReceivedData());
        ASSERT_TRUE(SaveDataPresents::OverwriteNotReceivedPresentList(page->ReceivedData()->UserPresentList));
        auto& box = SaveData::NotReceivedPresentList();
        box.insert(box.begin(), kept.begin(), kept.end());
    }
    /// The receive of every present in the mirror's box, stepped until its indicator finished or a
    /// request popup waits.
    std::shared_ptr<NetworkIndicator> ReceiveAll() {
        // The callback writes into the fixture, so an outcome that is still empty afterwards means
        // the receive never completed. It may also run later, after a retry popup is pressed,
        // which is why it must not capture locals of this method.
        auto indicator = PresentReceive::Start(SaveData::NotReceivedPresentList(),
                                               [this](const PresentBoxRules::ReceiveOutcome& done) { outcome = done; });
        EXPECT_TRUE(StepUntil([&] { return indicator->Finished() || !seams.popups.opened.empty(); }, 20));
        return indicator;
    }
    /// The server's held count of item 5 and the ids left in its box.
    std::string ServerPotions() {
        // Reads the count from a new user/data answer and not from the mirror. The server sends
        // numbers as strings, so tests compare with "7"; a missing row gives an empty string,
        // which matches no expected count.
        auto data = Call("user/data");
        for (const auto& row : data->ReceivedData()->UserItemList)
            if (row.item_id == "5") return row.number.value_or("");
        return "";
    }
    std::vector<std::string> ServerBoxIds() {
        auto data = Call("user/data");
        std::vector<std::string> ids;
        for (const auto& row : data->ReceivedData()->UserPresentList) ids.push_back(row.id.value_or(""));
        return ids;
    }
    /// The bodies of the receive calls the server saw, in order.
    std::vector<json> ReceiveBodies() {
        // The server's request log holds each body as a string inside the JSON entry, hence the
        // second parse. Parsing is set not to throw, and no answer from the log gives an empty
        // list, which fails the caller's size check.
        httplib::Client client(Host, server->Port());
        const auto answer = client.Get("/control/requests");
        std::vector<json> bodies;
        if (!answer) return bodies;
        for (const auto& entry : json::parse(answer->body, nullptr, false))
            if (entry.value("path", "") == "present/receive")
                bodies.push_back(json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
    std::string searchId;
    std::optional<PresentBoxRules::ReceiveOutcome> outcome;
};

TEST_F(PresentReceiveRoadTest, OneGrantedOneExpiredOneReturnedToTheBox) {
    ASSERT_EQ(SaveData::NotReceivedPresentList().size(), 3u);
    ReceiveAll();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->received.size(), 1u);
    EXPECT_EQ(outcome->expired.size(), 1u);
    EXPECT_EQ(outcome->shownRewards.size(), 1u);
    EXPECT_TRUE(outcome->notReceivedItemExists);
    EXPECT_EQ(SaveData::ReceivedPresentList().size(), 1u);
    // One of the two presents without an expiry was received and the other came back, so 2 becomes
    // 1; the single one with an expiry has lapsed, so 1 becomes 0.
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 1);
    EXPECT_EQ(SaveData::PresentBadge().limited, 0);
    // 2 held plus the 5 granted makes 7. Adding the third present would make 100,002, so it stays
    // in the box under id 3, its place in the order given.
    EXPECT_EQ(ServerPotions(), "7");
    EXPECT_EQ(ServerBoxIds(), (std::vector<std::string>{"3"}));
}

TEST_F(PresentReceiveRoadTest, AResultCodeOtherThanZeroAppliesNothing) {
    SetFault({{"path", "present/receive"}, {"result", 302}});
    ReceiveAll();
    EXPECT_FALSE(outcome);
    EXPECT_EQ(SaveData::NotReceivedPresentList().size(), 3u);
    EXPECT_TRUE(SaveData::ReceivedPresentList().empty());
    // The badge and the box keep their starting values: a refusal must be seen before any part of
    // the mirror is changed.
    EXPECT_EQ(SaveData::PresentBadge().all, 3);
    ClearFaults();
    EXPECT_EQ(ServerPotions(), "2");
}

TEST_F(PresentReceiveRoadTest, AnAnswerLostAfterTheGrantIsRetriedWithTheSameIdsAndGrantsOnce) {
    // The server carries out the grant and then drops the answer, so at this point the server has
    // the items while the client knows nothing of it.
    SetFault({{"path", "present/receive"}, {"applyThenDrop", true}});
    ReceiveAll();
    ASSERT_FALSE(outcome);
    ASSERT_FALSE(seams.popups.opened.empty()) << "a retry popup";
    // Must come before PressOk, or the retry would have its answer dropped as well and the outcome
    // would never arrive.
    ClearFaults();
    seams.popups.PressOk();
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }, 20));
    const auto bodies = ReceiveBodies();
    ASSERT_GE(bodies.size(), 2u);
    // Repeating the same ids is what lets the server recognise the second request as the first one
    // again. At least two bodies are required, so the comparison cannot pass on a single request.
    for (const json& body : bodies) EXPECT_EQ(body["Ids"], bodies.front()["Ids"]);
    EXPECT_EQ(outcome->received.size(), 1u);
    EXPECT_EQ(SaveData::ReceivedPresentList().size(), 1u);
    // A second grant of the same present would show here as 12 instead of 7.
    EXPECT_EQ(ServerPotions(), "7");
}

TEST_F(PresentReceiveRoadTest, AClientGoneBeforeTheAnswerFindsTheItemsOnceAfterARestart) {
    SetFault({{"path", "present/receive"}, {"applyThenDrop", true}});
    ReceiveAll();
    ClearFaults();
    // The app is killed here; the next launch reads the user's data afresh.
    SaveData::Reset();
    // The retry popup was never answered, so the new login is the client's sole way to learn of
    // the grant. The server must already show 7 held and just present 3 left.
    ASSERT_EQ(Login()->ErrorCode(), NetworkErrorCode::None);
    EXPECT_EQ(ServerPotions(), "7");
    EXPECT_EQ(ServerBoxIds(), (std::vector<std::string>{"3"}));
}

}  // namespace
