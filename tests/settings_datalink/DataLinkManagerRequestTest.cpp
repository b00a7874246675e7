// The data link's calls against the development server: their bodies and masks, and the automatic
// link and take-over offer with what they send, show and store.
#include "settings/datalink/DataLinkManager.h"

#include "DataLinkFixture.h"
#include "engine/Text.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/net/Config.h"
#include "settings/datalink/DataLinkConfirm.h"
#include "settings/datalink/DataLinkListItem.h"
#include "shell/CommonPopup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Service = net::wire::DataLinkServiceType;
using Tessera::Accounts::RandomString;
using Tessera::Accounts::StoredPreferences;
using nlohmann::json;

// Shared helpers for the request tests. The two callbacks of the automatic take-over write their
// names into events, so an empty list means that neither has run yet and a repeated call would
// show as a second entry.
class DataLinkRequestTest : public datalink_testing::DataLinkFixture {
protected:
    /// The keys of the call's body in the order sent.
    static std::vector<std::string> KeyOrder(const datalink_testing::ServerCall& call) {
        // The parsed body iterates its keys alphabetically, so the order sent is recovered from
        // their positions in the text. In {"ServiceType":2,"AuthCode":null} the keys are found at
        // 1 and 17, which puts ServiceType first again. Searching with the quotes keeps a key from
        // matching inside a longer one.
        std::vector<std::pair<std::size_t, std::string>> found;
        for (const auto& [key, value] : call.body.items()) found.emplace_back(call.text.find('"' + key + '"'), key);
        std::sort(found.begin(), found.end());
        std::vector<std::string> keys;
        for (const auto& [at, key] : found) keys.push_back(key);
        return keys;
    }
    void AutoRecovery() {
        DataLinkManager::AutoRecovery([this] { events.push_back("success"); }, [this] { events.push_back("cancel"); });
    }
    /// The answer to the popup of the middle node shown on top.
    void Answer(CommonPopupMiddleNode node, bool yes) {
        CommonPopup* popup = ShownMessage();
        // A failed assertion leaves only this helper; the calling test goes on, so its later
        // checks may fail as a consequence.
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->MiddleNode(), node);
        if (yes) popup->InvokeClickYesEvent();
        else popup->InvokeClickNoEvent();
        // The popup or callback that follows an answer is looked for only after these frames.
        runtime.Step(12);
    }
    DataLinkConfirm* ShownConfirm() {
        const auto confirms = Shown<DataLinkConfirm>();
        // The last child is the topmost one, as in ShownMessage.
        return confirms.empty() ? nullptr : confirms.back();
    }
    std::vector<std::string> events;
};

// Three sign-in results that differ in what they carry beside the id: nothing, an access token or
// an authorization code. The absent values must still appear as null in the bodies that have a key
// for them.
const DataLinkServiceAuthInfo Gpgs{Service::GPGS, "P1", std::nullopt, std::nullopt};
const DataLinkServiceAuthInfo Social{Service::FACEBOOK, "fb-1", "token-1", std::nullopt};
const DataLinkServiceAuthInfo AccountId{Service::ORVIK_ID, "100000001", std::nullopt, "code-1"};

struct BodyCase {
    const char* name;
    const char* path;
    // Kept as a function so that the request goes out in the test body, after the fixture has
    // signed in and cleared the server's record, and not while the cases are being built.
    std::function<void()> send;
    std::vector<std::string> keys;  ///< in the order sent
    json expected;                  ///< every key but Mask
};

std::ostream& operator<<(std::ostream& out, const BodyCase& c) { return out << c.name; }

class DataLinkBodies : public DataLinkRequestTest, public testing::WithParamInterface<BodyCase> {};

TEST_P(DataLinkBodies, CarryTheirFieldsInOrderWithNullsAndAFreshMask) {
    const BodyCase& c = GetParam();
    c.send();
    // Waits for the answer, so the server has recorded the call before the record is read.
    Settle();
    const auto calls = DataLinkCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, c.path);
    EXPECT_EQ(KeyOrder(calls[0]), c.keys);
    json body = calls[0].body;
    // The mask is random and cannot be part of the expected body, so it is checked through the
    // server's key and then removed before the comparison.
    if (body.contains("Mask")) {
        const std::string random = Unmasked(body["Mask"]);
        // The length check also catches a mask that the key cannot read, for which Unmasked
        // returns an empty string; the character check below would pass on that.
        EXPECT_EQ(random.size(), DataLinkManager::MaskLength) << "the server's key reads the mask";
        EXPECT_EQ(random.find_first_not_of(RandomString::Seed), std::string::npos);
        body.erase("Mask");
    }
    json expected = c.expected;
    // The "stored" in the case is a placeholder, because the device's search id exists only after
    // the sign-in at run time.
    if (expected.contains("SearchId")) expected["SearchId"] = StoredPreferences::GetString(Title::SearchIdKey());
    EXPECT_EQ(body, expected);
}

// The completions are empty since only what is sent matters here. On the wire GPGS is 2, ORVIK_ID
// is 3 and FACEBOOK is 4, and the status call sends 0 with nulls. The set of keys belongs to the
// call and not to the values: unlink has AuthCode with or without a code, while overwrite and the
// migrate log have no such key at all.
INSTANTIATE_TEST_SUITE_P(
    Calls, DataLinkBodies,
    testing::Values(
        BodyCase{"Status", "data_link/getStatus", [] { DataLinkManager::GetStatusRequest({}); },
                 {"ServiceType", "ServiceId", "AccessToken", "AuthCode"},
                 {{"ServiceType", 0}, {"ServiceId", nullptr}, {"AccessToken", nullptr}, {"AuthCode", nullptr}}},
        BodyCase{"Recovery", "data_link/getRecoveryData", [] { DataLinkManager::GetRecoveryDataRequest(Gpgs, {}); },
                 {"Mask", "ServiceType", "SearchId", "ServiceId", "AccessToken", "AuthCode"},
                 {{"ServiceType", 2}, {"SearchId", "stored"}, {"ServiceId", "P1"}, {"AccessToken", nullptr},
                  {"AuthCode", nullptr}}},
        BodyCase{"Link", "data_link/link", [] { DataLinkManager::LinkRequest(Social, {}); },
                 {"Mask", "ServiceType", "ServiceId", "AccessToken", "AuthCode"},
                 {{"ServiceType", 4}, {"ServiceId", "fb-1"}, {"AccessToken", "token-1"}, {"AuthCode", nullptr}}},
        BodyCase{"MigrateLog", "data_link/saveMigrateLog", [] { DataLinkManager::SaveMigrateLogRequest(Social, {}); },
                 {"ServiceType", "ServiceId", "AccessToken"},
                 {{"ServiceType", 4}, {"ServiceId", "fb-1"}, {"AccessToken", "token-1"}}},
        BodyCase{"Overwrite", "data_link/overwrite", [] { DataLinkManager::OverWriteRequest(Gpgs, {}); },
                 {"ServiceType", "ServiceId", "AccessToken"},
                 {{"ServiceType", 2}, {"ServiceId", "P1"}, {"AccessToken", nullptr}}},
        BodyCase{"UnlinkWithoutCode", "data_link/unlink", [] { DataLinkManager::UnLinkRequest(Gpgs, {}); },
                 {"ServiceType", "AuthCode"}, {{"ServiceType", 2}, {"AuthCode", nullptr}}},
        BodyCase{"UnlinkWithCode", "data_link/unlink", [] { DataLinkManager::UnLinkRequest(AccountId, {}); },
                 {"ServiceType", "AuthCode"}, {{"ServiceType", 3}, {"AuthCode", "code-1"}}}),
    [](const testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

TEST_F(DataLinkRequestTest, EachMaskedRequestHasItsOwnRandomStringWhichItsCompletionGets) {
    std::vector<std::string> completed;
    // Both requests are started before either is settled, so a random string shared between them
    // would show up as a wrong pair.
    for (int i = 0; i < 2; ++i)
        DataLinkManager::LinkRequest(Gpgs, [&](const DataLinkServiceAuthInfo& sent, const net::wire::MigrateConfirmData&,
                                               const RandomString& random, int32_t linkError) {
            EXPECT_EQ(sent.ServiceId, "P1") << "the same sign-in result comes back";
            EXPECT_EQ(linkError, 0);
            completed.push_back(random.ToString());
        });
    Settle();
    const auto calls = DataLinkCalls();
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(completed.size(), 2u);
    std::vector<std::string> unmasked{Unmasked(calls[0].body["Mask"]), Unmasked(calls[1].body["Mask"])};
    EXPECT_NE(calls[0].body["Mask"], calls[1].body["Mask"]);
    // Completions need not arrive in the order in which the server recorded the calls, so both
    // lists are sorted and compared as sets of strings.
    std::sort(unmasked.begin(), unmasked.end());
    std::sort(completed.begin(), completed.end());
    EXPECT_EQ(completed, unmasked);
}

TEST_F(DataLinkRequestTest, AFailedRequestCallsNoCompletion) {
    // The server answers this path with result 700, which makes the request itself fail. The
    // completion is then skipped, and the player sees only the popup that the network indicator
    // opens.
    SetFault({{"path", "data_link/getStatus"}, {"result", 700}});
    bool completed = false;
    DataLinkManager::GetStatusRequest([&](const auto&) { completed = true; });
    Settle();
    EXPECT_FALSE(completed);
    ASSERT_FALSE(seams.popups.opened.empty()) << "the indicator's own reaction";
}

TEST_F(DataLinkRequestTest, WithoutASignedInPlayerTheAutomaticFlowsSendNothing) {
    bool linked = false;
    // Both flows answer inside the call, before any frame runs: the link goes on as if complete,
    // the take-over cancels. Settling afterwards gives a late request the chance to show up in the
    // server's record.
    DataLinkManager::AutoLink([&] { linked = true; });
    EXPECT_TRUE(linked) << "at once";
    AutoRecovery();
    EXPECT_EQ(events, std::vector<std::string>{"cancel"});
    Settle();
    EXPECT_TRUE(DataLinkCalls().empty());
    EXPECT_EQ(ShownMessage(), nullptr);
}

TEST_F(DataLinkRequestTest, TheAutomaticLinkCompletesOnceTheLinkIsAnsweredWhateverItsError) {
    SignInToGameService("P1");
    // The player now belongs to the other account, so this device's link is answered with a link
    // error. The helper also clears the record, which is why a single path is expected below.
    OtherAccountLinking("P1");
    int completions = 0;
    DataLinkManager::AutoLink([&] { ++completions; });
    EXPECT_EQ(completions, 0) << "not before the answer";
    Settle();
    EXPECT_EQ(completions, 1) << "the other account's link stays; nothing more happens";
    EXPECT_EQ(DataLinkPaths(), std::vector<std::string>{"data_link/link"});
    EXPECT_EQ(DataLinkCalls()[0].body["ServiceId"], "P1");
    EXPECT_EQ(ShownMessage(), nullptr);
}

TEST_F(DataLinkRequestTest, TheAutomaticLinkOfAFailedRequestNeverCompletes) {
    SignInToGameService("P1");
    // Here the request fails, unlike a link error, which arrives inside a successful answer and
    // still completes the link.
    SetFault({{"path", "data_link/link"}, {"result", 700}});
    bool completed = false;
    DataLinkManager::AutoLink([&] { completed = true; });
    Settle();
    EXPECT_FALSE(completed) << "the login does not go on behind an error";
}

struct RecoveryCancelCase {
    const char* name;
    bool otherLinks;
    bool ownIsLinked;
};

class DataLinkRecoveryWithoutOffer : public DataLinkRequestTest, public testing::WithParamInterface<RecoveryCancelCase> {};

TEST_P(DataLinkRecoveryWithoutOffer, CancelsWithoutAPopup) {
    SignInToGameService("P1");
    if (GetParam().otherLinks) OtherAccountLinking("P1");
    if (GetParam().ownIsLinked) {
        // The link must be settled before the recovery asks, so that the server finds the player
        // linked to the very account whose search id is sent. There is then nothing to take over.
        DataLinkManager::LinkRequest(Gpgs, {});
        Settle();
    }
    AutoRecovery();
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"cancel"});
    EXPECT_EQ(ShownMessage(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, DataLinkRecoveryWithoutOffer,
                         testing::Values(RecoveryCancelCase{"NobodyLinksThePlayer", false, false},
                                         RecoveryCancelCase{"TheDevicesOwnAccountLinksIt", false, true}),
                         [](const testing::TestParamInfo<RecoveryCancelCase>& info) { return std::string(info.param.name); });

TEST_F(DataLinkRequestTest, ASuccessfulAnswerWithoutRecoveryDataCancelsTheOffer) {
    SignInToGameService("P1");
    // RecoveryError 0 alone is not enough for an offer; the answer must also hold the data of the
    // account to take over.
    StubAnswer("data_link/getRecoveryData", R"({"RecoveryError":0})");
    AutoRecovery();
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"cancel"});
    EXPECT_EQ(ShownMessage(), nullptr);
}

TEST_F(DataLinkRequestTest, ANewDeviceSendsSearchIdZero) {
    SignInToGameService("P1");
    // Overwrites the search id that the fixture's sign-in stored. It must reach the server as the
    // text "0", neither null nor a number.
    StoredPreferences::SetString(Title::SearchIdKey(), "0");
    AutoRecovery();
    Settle();
    const auto calls = DataLinkCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "data_link/getRecoveryData");
    EXPECT_EQ(calls[0].body["SearchId"], "0");
    EXPECT_EQ(calls[0].body["ServiceType"], 2);
    EXPECT_EQ(calls[0].body["ServiceId"], "P1");
}

TEST_F(DataLinkRequestTest, NoInTheOfferCancelsAndNoInTheConfirmationShowsTheOfferAgain) {
    SignInToGameService("P1");
    const std::string other = OtherAccountLinking("P1");
    // Taken after the other account is set up, because that helper logs this device in again,
    // which can change the stored count.
    const datalink_testing::StoredAccount before = Stored();
    AutoRecovery();
    Settle();
    Answer(CommonPopupMiddleNode::DatalinkGpgsAccountConfirm, true);
    DataLinkConfirm* confirm = ShownConfirm();
    ASSERT_NE(confirm, nullptr) << "the confirmation of the other account";
    const auto items = confirm->GetObject().GetComponentsInChildren<DataLinkListItem>();
    ASSERT_EQ(items.size(), 1u);
    // The confirmation must show the account that would be taken over, not the one on this device.
    EXPECT_EQ(items[0]->NodeGroup().PlayerId->GetText(), other);
    confirm->OnNoButton();
    runtime.Step(12);
    // No in the confirmation is only a step back: no callback runs and the offer returns, ready
    // for the second answer. Only No in the offer cancels.
    EXPECT_TRUE(events.empty());
    Answer(CommonPopupMiddleNode::DatalinkGpgsAccountConfirm, false);
    EXPECT_EQ(events, std::vector<std::string>{"cancel"});
    EXPECT_EQ(Stored(), before) << "nothing is taken over";
    EXPECT_EQ(DataLinkPaths(), std::vector<std::string>{"data_link/getRecoveryData"}) << "nothing more is sent";
}

TEST_F(DataLinkRequestTest, ATakeOverReplacesSearchIdKeyAndCountAndTheDeviceLogsInAsTheOtherAccount) {
    SignInToGameService("P1");
    const std::string other = OtherAccountLinking("P1");
    // The key is compared with this snapshot, since the other account's key is not known to the
    // test.
    const datalink_testing::StoredAccount before = Stored();
    AutoRecovery();
    Settle();
    Answer(CommonPopupMiddleNode::DatalinkGpgsAccountConfirm, true);
    ASSERT_NE(ShownConfirm(), nullptr);
    ShownConfirm()->OnYesButton();
    runtime.Step(12);
    const datalink_testing::StoredAccount after = Stored();
    EXPECT_EQ(after.searchId, other);
    EXPECT_NE(after.commonKey, before.commonKey);
    EXPECT_EQ(after.authCount, 1) << "the other account's count: it logged in once";
    // The new account is already stored while the notice is showing; only the callback waits for
    // its OK button.
    EXPECT_TRUE(events.empty()) << "the success waits for the notice's OK";
    ASSERT_EQ(ShownNotice(), CommonPopupSmallNode::DataRestorationResult);
    ShownMessage()->OnOkButton();
    EXPECT_EQ(events, std::vector<std::string>{"success"});

    // The file holds them too, and the server takes them.
    engine::Preferences reread(folder / "prefs");
    ASSERT_TRUE(reread.Load());
    // Reads the values through a second object loaded from the file, which proves that they were
    // written and not just held in memory. The configuration must point back to the fixture's
    // preferences before this local object goes out of scope.
    Tessera::Accounts::Config::UsePreferences(&reread);
    EXPECT_EQ(Stored(), after);
    Tessera::Accounts::Config::UsePreferences(preferences.get());
    // The server accepts the login only with matching credentials, so this checks the stored
    // search id, key and count together.
    EXPECT_EQ(Login()->ErrorCode(), NetworkErrorCode::None);
}

/// A take-over offer that cannot be stored: its answer's MigrateInfo and the file's state.
struct UnstoredTakeOverCase {
    const char* name;
    const char* migrateSearchId;
    const char* key;
    bool fileInTheWay;
};

std::ostream& operator<<(std::ostream& out, const UnstoredTakeOverCase& c) { return out << c.name; }

class DataLinkUnstoredTakeOvers : public DataLinkRequestTest, public testing::WithParamInterface<UnstoredTakeOverCase> {};

TEST_P(DataLinkUnstoredTakeOvers, StoreNothingAndShowTheCommunicationError) {
    const UnstoredTakeOverCase& c = GetParam();
    SignInToGameService("P1");
    const datalink_testing::StoredAccount before = Stored();
    // The offered account is 200000002 in each case; only the id and key in MigrateInfo vary. The
    // offer and the confirmation therefore appear as usual, and the failure comes only after the
    // final Yes.
    StubAnswer("data_link/getRecoveryData", std::string(R"({"RecoveryError":0,"RecoveryTargetData":{"Other":{"SearchId":"200000002","Name":"B",)"
                       R"("Rank":3,"LoginAt":"","GlintNumber":1,"GemNumber":2,"ServiceType":2},)"
                       R"("MigrateInfo":{"SearchId":")") + c.migrateSearchId + R"(","AuthorizationKey":")" + c.key +
                       R"(","AuthCount":4}}})");
    // A directory takes the name of the temporary file, and having content it cannot simply be
    // removed or replaced as an empty one could.
    if (c.fileInTheWay) std::filesystem::create_directories(folder / "prefs.tmp" / "in the way");
    AutoRecovery();
    Settle();
    Answer(CommonPopupMiddleNode::DatalinkGpgsAccountConfirm, true);
    ASSERT_NE(ShownConfirm(), nullptr);
    ShownConfirm()->OnYesButton();
    runtime.Step(12);
    // Compares search id, key and count at once, so a take-over stored by half would fail too.
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(ShownNotice(), CommonPopupSmallNode::CommunicationError);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "PlayTitleReturn"), 1) << "the title takes a touch again";
    std::filesystem::remove_all(folder / "prefs.tmp");
    // The stubbed answers must be off and the directory gone before the login, which has to reach
    // the real development server with the account that was kept.
    Tessera::Network::Config::SetStubRequest(false);
    EXPECT_EQ(Login()->ErrorCode(), NetworkErrorCode::None) << "the device's own login still works";
}

// Each case breaks one condition. The first key has characters outside the base64 alphabet; the
// second comes with id 200000003 although 200000002 was confirmed; the third has the confirmed id
// with the same key as the second, so only the blocked file stands in its way.
INSTANTIATE_TEST_SUITE_P(
    Answers, DataLinkUnstoredTakeOvers,
    testing::Values(UnstoredTakeOverCase{"CredentialsThatDoNotCheck", "200000002", "not base64!", false},
                    UnstoredTakeOverCase{"CredentialsOfAnotherAccountThanTheOneConfirmed", "200000003",
                                         "AQIDBAUGBwgJCgsMDQ4PEA==", false},
                    UnstoredTakeOverCase{"APreferenceFileThatCannotBeWritten", "200000002", "AQIDBAUGBwgJCgsMDQ4PEA==", true}),
    [](const testing::TestParamInfo<UnstoredTakeOverCase>& info) { return std::string(info.param.name); });

}  // namespace
