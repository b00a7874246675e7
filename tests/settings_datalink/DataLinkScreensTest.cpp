// The data link popup and its row against the development server: link mode and its rows, the link
// with its answers and the choice between two accounts, the unlink with its second sign-in, the
// recovery, failed sign-ins and the close.
#include "settings/datalink/DataLink.h"

#include "DataLinkFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "quest/menus/QuestOptions.h"
#include "sdk/accounts/OrvikIdAuthorization.h"
#include "settings/datalink/DataLinkConfirm.h"
#include "settings/datalink/DataLinkDifferentDataConfirm.h"
#include "settings/datalink/DataLinkListItem.h"
#include "settings/datalink/DataLinkServiceStatus.h"
#include "shell/CommonPopup.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Service = net::wire::DataLinkServiceType;
using Node = CommonPopupSmallNode;

/// Counts the hubs asked for; it has none to give.
struct CountedHubs final : QuestOptions {
    int opened = 0;
    // Counts the request before returning null, so a test can see that the hub was asked for
    // without a real one being built.
    ViewBase* CreateOption() override {
        ++opened;
        return nullptr;
    }
};

// Shared helpers for opening the popup, pressing its controls and reading its rows. They hand out
// plain pointers, valid while the popup exists, so tests that expect it to close keep an
// `engine::Ref` to ask afterwards.
class DataLinkScreensTest : public datalink_testing::DataLinkFixture {
protected:
    void SetUp() override {
        DataLinkFixture::SetUp();
        SetQuestOptions(&hubs);
    }
    // `hubs` is a member of this fixture, so it is unregistered before the fixture goes away;
    // otherwise the global setting would point at a destroyed object.
    void TearDown() override {
        SetQuestOptions(nullptr);
        DataLinkFixture::TearDown();
    }

    /// The link-mode popup once its status has come and it has appeared; nullptr when none came.
    DataLink* OpenLinkView() {
        // The popup appears after the answer to data_link/getStatus, so it is looked up among the
        // shown views once everything has settled.
        DataLink::AppearLinkView();
        Settle();
        const auto shown = Shown<DataLink>();
        return shown.empty() ? nullptr : shown.back();
    }
    // Needs no answer from the server, so the popup is returned directly and a few frames are
    // enough. `takeOverCallbacks` counts the runs of the callback passed in.
    DataLink* OpenRecoveryView() {
        DataLink* popup = DataLink::AppearRecoveryView([this] { ++takeOverCallbacks; });
        runtime.Step(12);
        return popup;
    }
    // Returns the first row found below the popup. In a popup that also got a row from `AddRow`,
    // keep the pointer `AddRow` returned.
    static DataLinkServiceStatus* RowOf(DataLink& popup) {
        return popup.GetObject().GetComponentInChildren<DataLinkServiceStatus>();
    }
    /// A row of another service in the popup, as a test builds it.
    DataLinkServiceStatus* AddRow(DataLink& popup, const net::wire::DataLinkStatus& status) {
        DataLinkServiceStatus* row = DataLinkServiceStatus::CreateLinkView(status, popup);
        row->GetObject().SetParent(&popup.GetObject(), false);
        row->AppearImmediately();
        return row;
    }
    // A view without an input listener counts as not taking input.
    static bool TakesInput(ViewBase& view) {
        const InputListener* listener = view.GetInputListener();
        return listener && listener->AndroidBackButtonInteractable();
    }
    // Looks at the button's own active flag, not at its parents', and treats a missing button as
    // hidden.
    static bool Visible(const engine::Ref<engine::Button>& button) { return button && button->GetObject().ActiveSelf(); }
    void PressOk() {
        CommonPopup* popup = ShownMessage();
        // A fatal assertion in a helper leaves the helper alone; the calling test carries on after
        // the failure is recorded.
        ASSERT_NE(popup, nullptr);
        popup->OnOkButton();
        runtime.Step(12);
    }
    /// The account of this device links the player (made on the server directly).
    void OwnAccountLinks(const std::string& player) {
        DataLinkManager::LinkRequest({Service::GPGS, player, std::nullopt, std::nullopt}, {});
        Settle();
        ClearRequests();
    }
    template <typename T>
    T* Top() {
        const auto shown = Shown<T>();
        return shown.empty() ? nullptr : shown.back();
    }
    // Reads the player id from the account summary on a page. A page without a summary gives
    // "none", which makes the comparison fail instead of crashing the test.
    static std::string SummaryId(const engine::Object& page) {
        const auto* item = page.GetComponentInChildren<DataLinkListItem>();
        return item ? item->NodeGroup().PlayerId->GetText() : "none";
    }

    CountedHubs hubs;
    int takeOverCallbacks = 0;
    testing_support::PointerScript pointer{runtime};
};

// `statuses` is the raw JSON array the server would send, and `linked` is the state the single
// GPGS row must show for it.
struct StatusCase {
    const char* name;
    const char* statuses;
    bool linked;
};

std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.name; }

class DataLinkLinkModeRows : public DataLinkScreensTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(DataLinkLinkModeRows, ShowOneGpgsRowWhateverTheListHolds) {
    // The case's array is spliced into the answer: "[]" becomes {"DataLinkStatus":[]}. The stub
    // has to be in place before the popup opens, since opening it requests the status.
    StubAnswer("data_link/getStatus", std::string(R"({"DataLinkStatus":)") + GetParam().statuses + "}");
    DataLink* popup = OpenLinkView();
    ASSERT_NE(popup, nullptr);
    const auto rows = popup->GetObject().GetComponentsInChildren<DataLinkServiceStatus>();
    ASSERT_EQ(rows.size(), 1u);
    DataLinkServiceStatus& row = *rows.front();
    EXPECT_EQ(row.Type(), Service::GPGS);
    // The linked flag decides which button shows: Remove when linked, Link when not. The recovery
    // button stays hidden in link mode either way.
    EXPECT_EQ(row.IsLinked(), GetParam().linked);
    EXPECT_EQ(Visible(row.NodeGroup().RemoveButton), GetParam().linked);
    EXPECT_EQ(Visible(row.NodeGroup().LinkButton), !GetParam().linked);
    EXPECT_FALSE(Visible(row.NodeGroup().RestorationButton));
    EXPECT_FALSE(row.NodeGroup().TextLogin->ActiveSelf());
    EXPECT_TRUE(row.NodeGroup().IconGPGS->ActiveSelf());
    EXPECT_FALSE(row.NodeGroup().IconGC->ActiveSelf());
    const DataLink_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_TRUE(nodes.DataLinkFormat->ActiveSelf());
    EXPECT_FALSE(nodes.DataRestorationFormat->ActiveSelf());
    EXPECT_EQ(row.GetObject().Parent(), nodes.DatalinkServiceStatusPage_01.Get());
    EXPECT_TRUE(nodes.DatalinkServiceStatusPage_01->ActiveSelf());
    EXPECT_TRUE(TakesInput(row)) << "the row takes touches once the popup has come in";
}

// Type 2 is GPGS. Entries of types 1, 3 and 4 do not count even when linked, and a list without
// type 2 gives an unlinked row. When type 2 comes twice, true and then false, the first entry wins
// and the row is linked.
INSTANTIATE_TEST_SUITE_P(
    Lists, DataLinkLinkModeRows,
    testing::Values(StatusCase{"Empty", "[]", false}, StatusCase{"GpgsLinked", R"([{"ServiceType":2,"IsLinked":true}])", true},
                    StatusCase{"OtherServicesOnly",
                               R"([{"ServiceType":1,"IsLinked":true},{"ServiceType":3,"IsLinked":true},{"ServiceType":4,"IsLinked":true}])",
                               false},
                    StatusCase{"GpgsTwiceFirstCounts",
                               R"([{"ServiceType":2,"IsLinked":true},{"ServiceType":2,"IsLinked":false}])", true},
                    StatusCase{"GpgsAmongOthers",
                               R"([{"ServiceType":4,"IsLinked":true},{"ServiceType":2,"IsLinked":false},{"ServiceType":1,"IsLinked":true}])",
                               false}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(DataLinkScreensTest, ALinkSignsInWithoutInputThenLinksAndTheRowTurnsLinkedOnTheOk) {
    DataLink* popup = OpenLinkView();
    ASSERT_NE(popup, nullptr);
    DataLinkServiceStatus& row = *RowOf(*popup);
    ASSERT_FALSE(row.IsLinked());
    // Nobody is signed in yet, so this starts a sign-in that stays pending until `CompleteSignIn`;
    // the popup and the row must both refuse input meanwhile.
    row.Link();
    EXPECT_FALSE(TakesInput(*popup));
    EXPECT_FALSE(TakesInput(row));
    gameService->SetPlayer("P1");
    ASSERT_TRUE(gameService->CompleteSignIn(true));
    // Checked before any frame is stepped, so the input has to come back within the sign-in's
    // report and not with the later link answer.
    EXPECT_TRUE(TakesInput(*popup)) << "input back once the sign-in reported";
    Settle();
    EXPECT_EQ(DataLinkPaths(), (std::vector<std::string>{"data_link/getStatus", "data_link/link"}));
    EXPECT_EQ(ShownNotice(), Node::DatalinkLoginResult_2);
    // The server has already linked the account, but the row changes in the callback of the
    // notice's OK.
    EXPECT_FALSE(row.IsLinked()) << "not before the OK";
    PressOk();
    EXPECT_TRUE(row.IsLinked());
    EXPECT_TRUE(Visible(row.NodeGroup().RemoveButton));
    EXPECT_FALSE(Visible(row.NodeGroup().LinkButton));
}

TEST_F(DataLinkScreensTest, ALinkWhenTheAccountLinksAnotherIdShowsExportedAndChangesNothing) {
    // On the server this account links P0, while the stubbed status below says it is unlinked.
    // That makes the row offer Link although the server will turn P1 down.
    OwnAccountLinks("P0");
    StubAnswer("data_link/getStatus", R"({"DataLinkStatus":[{"ServiceType":2,"IsLinked":false}]})");
    DataLink* popup = OpenLinkView();
    // Stubs go off before the link so that the development server, which knows about P0, answers
    // it.
    Tessera::Network::Config::SetStubRequest(false);
    SignInToGameService("P1");
    RowOf(*popup)->Link();
    Settle();
    EXPECT_EQ(ShownNotice(), Node::DatalinkExported);
    PressOk();
    EXPECT_FALSE(RowOf(*popup)->IsLinked());
    EXPECT_EQ(ShownMessage(), nullptr);
}

// The first word is the account picked in the choice popup, the second the answer in the
// confirmation after it. `Cancel` leaves at the first popup and never reaches a confirmation.
enum class Choice { Cancel, SelfNo, SelfYes, OtherNo, OtherYes };

struct ChoiceCase {
    const char* name;
    Choice choice;
    std::vector<std::string> calls;  ///< after "data_link/link"
    // Not compared for `OtherYes`, where the popup and its row are gone by the end.
    bool linked;
    // Whether the device must end up storing the other account's search id instead of its own.
    bool takenOver;
};

std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.name; }

class DataLinkAccountChoices : public DataLinkScreensTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(DataLinkAccountChoices, SendAndStoreOnlyWhatTheyChose) {
    const ChoiceCase& c = GetParam();
    // The other account links P1 before the popup opens, which makes the later link run into the
    // choice. The device's own account is read now, because a take-over replaces it.
    const std::string other = OtherAccountLinking("P1");
    const datalink_testing::StoredAccount own = Stored();
    DataLink* popup = OpenLinkView();
    ASSERT_NE(popup, nullptr);
    // Turns false once the popup is destroyed, which the plain pointer cannot tell. `row` may be
    // used only while this still holds.
    const engine::Ref<DataLink> held = popup;
    DataLinkServiceStatus& row = *RowOf(*popup);
    SignInToGameService("P1");
    // Drops the data_link/getStatus of the opening, so the list compared below starts with
    // data_link/link.
    ClearRequests();
    row.Link();
    Settle();
    DataLinkDifferentDataConfirm* choice = Top<DataLinkDifferentDataConfirm>();
    ASSERT_NE(choice, nullptr) << "the id is the other account's";
    const DataLinkDifferentDataConfirm_NodeGroup& nodes = choice->NodeGroup();
    EXPECT_TRUE(nodes.HeaderGPGS->ActiveSelf());
    EXPECT_FALSE(nodes.HeaderGC->ActiveSelf());
    EXPECT_FALSE(nodes.HeaderOrvik->ActiveSelf());
    EXPECT_FALSE(nodes.HeaderFB->ActiveSelf());
    EXPECT_TRUE(nodes.Footer->ActiveSelf());
    // The first page must show this device's account and the second the other one; swapped pages
    // would have the player confirm the wrong data.
    EXPECT_EQ(SummaryId(*nodes.Pages[0]), own.searchId);
    EXPECT_EQ(SummaryId(*nodes.Pages[1]), other);
    if (c.choice == Choice::Cancel) {
        choice->OnCancelButton();
    } else {
        if (c.choice == Choice::SelfNo || c.choice == Choice::SelfYes) choice->OnSelfButton();
        else choice->OnOtherButton();
        runtime.Step(12);
        DataLinkConfirm* confirm = Top<DataLinkConfirm>();
        ASSERT_NE(confirm, nullptr);
        const bool self = c.choice == Choice::SelfNo || c.choice == Choice::SelfYes;
        // The confirmation must repeat the account that was just picked, whichever answer follows.
        EXPECT_EQ(SummaryId(*confirm->NodeGroup().DatalinkListItemPage), self ? own.searchId : other);
        if (c.choice == Choice::SelfYes || c.choice == Choice::OtherYes) confirm->OnYesButton();
        else confirm->OnNoButton();
    }
    Settle();
    // The link is sent in every case and the case's own calls follow it. `SelfYes` expects link,
    // then overwrite; `OtherYes` expects link, then saveMigrateLog; the remaining cases expect the
    // link alone.
    std::vector<std::string> expected{"data_link/link"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(DataLinkPaths(), expected);
    // Read before the notice's OK, so a take-over has already stored the other account while the
    // notice is showing.
    EXPECT_EQ(Stored().searchId, c.takenOver ? other : own.searchId);
    if (c.choice == Choice::SelfYes) {
        EXPECT_EQ(ShownNotice(), Node::DatalinkLoginResult_2);
        PressOk();
    }
    // The OK closes the data link popup, and the login afterwards proves that the stored account
    // really works on the server. The case returns here because `row` no longer exists.
    if (c.choice == Choice::OtherYes) {
        EXPECT_EQ(ShownNotice(), Node::DatalinkLoginResult);
        PressOk();
        Settle();
        EXPECT_FALSE(held) << "the take-over closes the data link popup";
        EXPECT_EQ(Login()->ErrorCode(), NetworkErrorCode::None) << "the device logs in as the other account";
        return;
    }
    EXPECT_EQ(ShownMessage(), nullptr);
    ASSERT_TRUE(held);
    EXPECT_EQ(row.IsLinked(), c.linked);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DataLinkAccountChoices,
    testing::Values(ChoiceCase{"Cancel", Choice::Cancel, {}, false, false},
                    ChoiceCase{"ThisDeviceNo", Choice::SelfNo, {}, false, false},
                    ChoiceCase{"ThisDeviceYes", Choice::SelfYes, {"data_link/overwrite"}, true, false},
                    ChoiceCase{"OtherDataNo", Choice::OtherNo, {}, false, false},
                    ChoiceCase{"OtherDataYes", Choice::OtherYes, {"data_link/saveMigrateLog"}, false, true}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(DataLinkScreensTest, AFailedMigrateLogKeepsTheDevicesAccountAndItsLogin) {
    OtherAccountLinking("P1");
    const datalink_testing::StoredAccount own = Stored();
    DataLink* popup = OpenLinkView();
    SignInToGameService("P1");
    RowOf(*popup)->Link();
    Settle();
    // Set after the link has been answered, so that the migrate log is the request that fails.
    SetFault({{"path", "data_link/saveMigrateLog"}, {"result", 700}});
    Top<DataLinkDifferentDataConfirm>()->OnOtherButton();
    runtime.Step(12);
    Top<DataLinkConfirm>()->OnYesButton();
    Settle();
    // Compares the whole stored account, not just its search id, so a half-written take-over would
    // show as well.
    EXPECT_EQ(Stored(), own);
    EXPECT_NE(ShownNotice(), Node::DatalinkLoginResult);
    // The fault must be gone before the login, which then shows that the device's own account
    // still works.
    ClearFaults();
    EXPECT_EQ(Login()->ErrorCode(), NetworkErrorCode::None);
}

TEST_F(DataLinkScreensTest, ATakeOverOfAnotherAccountThanTheOneConfirmedSendsNoLogAndStoresNothing) {
    const datalink_testing::StoredAccount own = Stored();
    DataLink* popup = OpenLinkView();
    ASSERT_NE(popup, nullptr);
    SignInToGameService("P1");
    // The choice shows 200000002 as the other account, but the data for the take-over names
    // 200000003. Both popups still come up as usual; the mismatch counts when the player confirms,
    // and the take-over must then stop with the stored account untouched.
    StubAnswer("data_link/link",
               R"({"LinkError":0,"MigrateConfirmData":{"Other":{"SearchId":"200000002","Name":"B","Rank":3,"LoginAt":"",)"
               R"("GlintNumber":1,"GemNumber":2,"ServiceType":2},"Self":{"SearchId":")" + own.searchId +
                   R"(","Name":"A","Rank":1,"LoginAt":"","GlintNumber":0,"GemNumber":0,"ServiceType":2},)"
                   R"("MigrateInfo":{"SearchId":"200000003","AuthorizationKey":"AQIDBAUGBwgJCgsMDQ4PEA==","AuthCount":4}}})");
    ClearRequests();
    RowOf(*popup)->Link();
    Settle();
    ASSERT_NE(Top<DataLinkDifferentDataConfirm>(), nullptr);
    Top<DataLinkDifferentDataConfirm>()->OnOtherButton();
    runtime.Step(12);
    ASSERT_NE(Top<DataLinkConfirm>(), nullptr);
    Top<DataLinkConfirm>()->OnYesButton();
    Settle();
    EXPECT_EQ(ShownNotice(), Node::CommunicationError);
    // The link itself is missing from the list too, because the stub answered it.
    EXPECT_TRUE(DataLinkPaths().empty()) << "no take-over is logged";
    EXPECT_EQ(Stored(), own);
}

// `recovery` selects which button of the row starts the sign-in, Recovery or Link, and `notice` is
// the message its failure must show.
struct SignInFailureCase {
    const char* name;
    Service service;
    bool recovery;
    Node notice;
};

std::ostream& operator<<(std::ostream& out, const SignInFailureCase& c) { return out << c.name; }

class DataLinkFailedSignIns : public DataLinkScreensTest, public testing::WithParamInterface<SignInFailureCase> {};

TEST_P(DataLinkFailedSignIns, GiveInputBackAndShowTheirMessage) {
    const SignInFailureCase& c = GetParam();
    DataLink* popup = OpenRecoveryView();
    ASSERT_NE(popup, nullptr);
    // The recovery popup serves both kinds because it opens without a server answer. A recovery
    // row comes from its own factory and is attached by hand; a link row goes through `AddRow`,
    // starting unlinked.
    DataLinkServiceStatus* row = c.recovery ? DataLinkServiceStatus::CreateRecoveryView(c.service, *popup)
                                            : AddRow(*popup, {static_cast<int32_t>(c.service), false});
    if (c.recovery) {
        row->GetObject().SetParent(&popup->GetObject(), false);
        row->AppearImmediately();
        row->Recovery();
    } else {
        row->Link();
    }
    // A GPGS sign-in waits for the service's answer, so it is refused here. A GC sign-in fails
    // during the press itself and needs no answer.
    if (c.service == Service::GPGS) gameService->CompleteSignIn(false);
    runtime.Step(12);
    EXPECT_TRUE(TakesInput(*popup));
    EXPECT_EQ(ShownNotice(), c.notice);
    PressOk();
    EXPECT_EQ(ShownMessage(), nullptr) << "the OK closes it";
    EXPECT_FALSE(row->IsLinked());
}

// GPGS shows the same message for both buttons, whereas GC has one for linking and another for
// recovering.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DataLinkFailedSignIns,
    testing::Values(SignInFailureCase{"Refused", Service::GPGS, false, Node::DatalinkLoginError},
                    SignInFailureCase{"RefusedRecovery", Service::GPGS, true, Node::DatalinkLoginError},
                    SignInFailureCase{"GcNotSignedIn", Service::GC, false, Node::DataLinkGCLoginError},
                    SignInFailureCase{"GcNotSignedInRecovery", Service::GC, true, Node::DataRestorationGCLoginError}),
    [](const testing::TestParamInfo<SignInFailureCase>& info) { return std::string(info.param.name); });

// Starts each test with P1 signed in and linked, the popup open on a linked row and an empty
// request log.
class DataLinkUnlinkTest : public DataLinkScreensTest {
protected:
    void SetUp() override {
        DataLinkScreensTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it has to be
        // checked before going on with a half-built fixture.
        if (HasFatalFailure()) return;
        SignInToGameService("P1");
        // The link is made before the popup opens, because the row takes its state from the status
        // requested at that moment.
        OwnAccountLinks("P1");
        popup = OpenLinkView();
        ASSERT_NE(popup, nullptr);
        row = RowOf(*popup);
        ASSERT_TRUE(row->IsLinked());
        ClearRequests();
    }
    // Returns one entry per unlink request, in the order sent, so its size counts the attempts. An
    // AuthCode that is not a string becomes an empty entry.
    std::vector<net::wire::Text> UnlinkCodes() {
        std::vector<net::wire::Text> codes;
        for (const auto& call : DataLinkCalls())
            if (call.path == "data_link/unlink")
                codes.push_back(call.body["AuthCode"].is_string() ? net::wire::Text(call.body["AuthCode"].get<std::string>())
                                                                 : net::wire::Text());
        return codes;
    }

    DataLink* popup = nullptr;
    DataLinkServiceStatus* row = nullptr;
};

TEST_F(DataLinkUnlinkTest, AnUnlinkSignsOutAndTheRowTurnsUnlinkedOnTheOk) {
    row->UnLink();
    // The unlink is first sent without a sign-in, so unlike `Link` it does not take the input
    // away.
    EXPECT_TRUE(TakesInput(*popup)) << "the first attempt signs in to nothing";
    Settle();
    EXPECT_EQ(UnlinkCodes(), std::vector<net::wire::Text>{std::nullopt});
    EXPECT_FALSE(gameService->IsSignedIn());
    EXPECT_EQ(ShownNotice(), Node::DatalinkLogoutResult);
    // The sign-out has already happened, yet the row stays linked until the notice's OK.
    EXPECT_TRUE(row->IsLinked());
    PressOk();
    EXPECT_FALSE(row->IsLinked());
    EXPECT_TRUE(Visible(row->NodeGroup().LinkButton));
}

TEST_F(DataLinkUnlinkTest, AnUnlinkThatAsksForASignInSignsInAgainAndRepeats) {
    // Makes the server answer the first unlink by asking for a sign-in.
    ControlPost("/control/dataLink/relogin");
    // Signed out, so that the second sign-in stays pending and the blocked input can be observed;
    // a signed-in player would be reported at once.
    gameService->SetSignedIn(false);
    row->UnLink();
    Settle();
    EXPECT_FALSE(TakesInput(*popup)) << "the second sign-in runs";
    ASSERT_TRUE(gameService->CompleteSignIn(true));
    Settle();
    // The first attempt, which the server turned back, and the repeat after the sign-in.
    EXPECT_EQ(UnlinkCodes().size(), 2u);
    EXPECT_EQ(ShownNotice(), Node::DatalinkLogoutResult);
    PressOk();
    EXPECT_FALSE(row->IsLinked());
}

TEST_F(DataLinkUnlinkTest, TheAccountIdsRepeatCarriesTheCodeOfItsSecondSignIn) {
    // The popup builds no account-ID row of its own, so a linked one is added by hand.
    DataLinkServiceStatus* accountId = AddRow(*popup, {static_cast<int32_t>(Service::ORVIK_ID), true});
    ControlPost("/control/dataLink/relogin");
    accountId->UnLink();
    Settle();
    EXPECT_EQ(ShownNotice(), Node::DatalinkOrvikIDCancel);
    const auto opened = native.LastArguments("OpenUrl");
    ASSERT_FALSE(opened.empty());
    const std::string& url = opened.front();
    const auto at = url.find("state=");
    // Cuts the state out of the opened URL: it starts six characters after the position of
    // "state=" and runs up to the next '&'.
    const std::string state = url.substr(at + 6, url.find('&', at) - at - 6);
    // Here the state stands before the code, the reverse of the order used in the sign-in tests,
    // so reading the callback must not depend on the order of its parameters.
    Tessera::Social::OrvikId::Authorization::HandleUriScheme("quillhaven://orvik_id/callback?state=" + state + "&code=c9");
    Settle();
    // The first request carries no code, as no sign-in has run yet; the repeat carries the one
    // from the callback.
    EXPECT_EQ(UnlinkCodes(), (std::vector<net::wire::Text>{std::nullopt, "c9"}));
    EXPECT_EQ(ShownNotice(), Node::DatalinkLogoutResult);
}

TEST_F(DataLinkUnlinkTest, AFailedSecondSignInKeepsTheRowLinked) {
    ControlPost("/control/dataLink/relogin");
    gameService->SetSignedIn(false);
    row->UnLink();
    Settle();
    ASSERT_TRUE(gameService->CompleteSignIn(false));
    runtime.Step(12);
    EXPECT_EQ(ShownNotice(), Node::DatalinkLoginError);
    PressOk();
    EXPECT_TRUE(row->IsLinked());
    EXPECT_TRUE(TakesInput(*popup));
    // Without a second sign-in the unlink is not repeated, so the first request remains the only
    // one.
    EXPECT_EQ(UnlinkCodes().size(), 1u);
}

TEST_F(DataLinkUnlinkTest, AnUnknownUnlinkErrorKeepsTheRowAndTheSignIn) {
    // An error code the client does not know must end in the general communication notice. The
    // sign-out belongs to a successful unlink, so the player stays signed in.
    StubAnswer("data_link/unlink", R"({"UnlinkError":5})");
    row->UnLink();
    Settle();
    EXPECT_EQ(ShownNotice(), Node::CommunicationError);
    PressOk();
    EXPECT_TRUE(row->IsLinked());
    EXPECT_TRUE(gameService->IsSignedIn());
}

// `ownLinks` decides whether this device's account links P1 before the recovery, which determines
// what the server finds for that player.
struct RecoveryCodeCase {
    const char* name;
    bool ownLinks;
    Node notice;
};

std::ostream& operator<<(std::ostream& out, const RecoveryCodeCase& c) { return out << c.name; }

class DataLinkRecoveryCodes : public DataLinkScreensTest, public testing::WithParamInterface<RecoveryCodeCase> {};

// Neither answer offers an account to take over: either nobody links P1, or the account found is
// the one already on the device. The popup stays open and the stored account is unchanged.
TEST_P(DataLinkRecoveryCodes, ShowTheirMessageAndChangeNothing) {
    if (GetParam().ownLinks) OwnAccountLinks("P1");
    const datalink_testing::StoredAccount own = Stored();
    DataLink* popup = OpenRecoveryView();
    SignInToGameService("P1");
    RowOf(*popup)->Recovery();
    Settle();
    EXPECT_EQ(ShownNotice(), GetParam().notice);
    PressOk();
    EXPECT_EQ(Stored(), own);
    EXPECT_EQ(Shown<DataLink>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, DataLinkRecoveryCodes,
                         testing::Values(RecoveryCodeCase{"NoLinkedAccount", false, Node::DataRestorationNotAccount},
                                         RecoveryCodeCase{"TheDevicesOwn", true, Node::DatalinkExported}),
                         [](const testing::TestParamInfo<RecoveryCodeCase>& info) { return std::string(info.param.name); });

TEST_F(DataLinkScreensTest, TheRecoveryPopupShowsTheRecoverButtonAndSendsNothingUntilPressed) {
    DataLink* popup = OpenRecoveryView();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->NodeGroup().DataRestorationFormat->ActiveSelf());
    EXPECT_FALSE(popup->NodeGroup().DataLinkFormat->ActiveSelf());
    DataLinkServiceStatus& row = *RowOf(*popup);
    EXPECT_TRUE(Visible(row.NodeGroup().RestorationButton));
    EXPECT_FALSE(Visible(row.NodeGroup().LinkButton));
    EXPECT_FALSE(Visible(row.NodeGroup().RemoveButton));
    Settle();
    // Checked after settling, so a request sent late by the opening would be caught as well.
    EXPECT_TRUE(DataLinkCalls().empty());
}

TEST_F(DataLinkScreensTest, RecoveryYesClosesThePopupAtOnceAndTakesTheAccountOver) {
    const std::string other = OtherAccountLinking("P1");
    DataLink* popup = OpenRecoveryView();
    const engine::Ref<DataLink> held = popup;
    SignInToGameService("P1");
    RowOf(*popup)->Recovery();
    Settle();
    DataLinkConfirm* confirm = Top<DataLinkConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(SummaryId(*confirm->NodeGroup().DatalinkListItemPage), other);
    bool gone = false;
    // Registered before Yes is pressed, since the popup disappears within the frames stepped right
    // after it.
    popup->AddAfterDisappearAction([&gone](ViewBase&) { gone = true; });
    confirm->OnYesButton();
    // Read before any frame is stepped, so the account must be stored by the press itself.
    EXPECT_EQ(Stored().searchId, other);
    runtime.Step(12);
    EXPECT_TRUE(gone) << "without waiting for the notice's OK";
    EXPECT_FALSE(held);
    EXPECT_EQ(takeOverCallbacks, 1) << "the title's callback runs while the notice still shows";
    EXPECT_EQ(ShownNotice(), Node::DataRestorationResult);
    EXPECT_EQ(hubs.opened, 1) << "away from the title the hub opens again";
}

TEST_F(DataLinkScreensTest, RecoveryNoShowsTheCancelAndSendsNothingMore) {
    OtherAccountLinking("P1");
    const datalink_testing::StoredAccount own = Stored();
    DataLink* popup = OpenRecoveryView();
    SignInToGameService("P1");
    RowOf(*popup)->Recovery();
    Settle();
    Top<DataLinkConfirm>()->OnNoButton();
    Settle();
    EXPECT_EQ(ShownNotice(), Node::DataRestorationCancel);
    EXPECT_EQ(Stored(), own);
    // The recovery data had already been fetched to show the confirmation; answering No must add
    // no request after it.
    EXPECT_EQ(DataLinkPaths(), std::vector<std::string>{"data_link/getRecoveryData"});
    EXPECT_EQ(Shown<DataLink>().size(), 1u);
}

// The parameter picks how the popup is closed: true for the back key, false for the close button.
class DataLinkClosing : public DataLinkScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(DataLinkClosing, ReopensTheHubAndThenRunsTheRecoveryCallback) {
    DataLink* popup = OpenRecoveryView();
    const engine::Ref<DataLink> held = popup;
    if (GetParam()) {
        // The back key arrives as Escape and needs a frame to be read, while the close button's
        // click is raised directly. Both paths then share the frames in which the popup goes away.
        pointer.Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    } else {
        popup->NodeGroup().CloseButton->OnClick().Raise();
    }
    runtime.Step(12);
    EXPECT_FALSE(held);
    EXPECT_EQ(hubs.opened, 1);
    // The callback runs on a plain close too, although no account was taken over.
    EXPECT_EQ(takeOverCallbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, DataLinkClosing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "CloseButton"; });

}  // namespace
