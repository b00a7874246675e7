// The profile, the friend lists and the friend search against the development server: follow
// changes and their error codes, the name and comment through "user/update", the list pages and
// counts, and the search's requests.

#include "FriendScreensFixture.h"

#include "engine/InputField.h"
#include "engine/Text.h"
#include "home/MainMenuDestinations.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/CommonPopup.h"
#include "shell/scenes/Title.h"
#include "state/SaveUser.h"

#include <string>
#include <vector>

namespace friend_screens_test {
namespace {

// Opens the real profile, list and search popups, presses their buttons, and after each wait
// compares what the nodes show, what SaveData holds and which request bodies were sent. The open
// helpers create a popup, call Appear and step until it has settled, so a test may click as soon
// as it has the pointer. Message popups collect in seams.popups.opened, so a test that waits for
// another one has to clear that list first. A second fixture repeats the helpers over a server
// that starts with 21 followed players, enough for a second list page.
struct FriendScreensTest : FriendScreensFixture {
    // A null detail opens the player's own card. The helper returns a value, so it can't use
    // gtest's ASSERT macros. It records the failure with EXPECT and returns null, and the caller's
    // ASSERT_TRUE then ends the test.
    Profile* OpenProfile(std::shared_ptr<SaveFriendDetail> detail) {
        Profile* profile = Profile::Create(std::move(detail), Profile::OpenType::EtcOpen);
        EXPECT_TRUE(profile);
        if (!profile) return nullptr;
        profile->Appear();
        EXPECT_EQ(WaitFor<Profile>(), profile);
        return profile;
    }
    FriendList* OpenList() {
        FriendList* list = FriendList::Create();
        EXPECT_TRUE(list);
        if (!list) return nullptr;
        list->Appear();
        EXPECT_TRUE(SettleList(*list));
        return list;
    }
    // Settled means that no page switch is running, a page exists and the popup has its input
    // listener. The Ref turns false if the list is destroyed while stepping, so the condition then
    // stays false and never reads a dead object.
    bool SettleList(FriendList& list) {
        const engine::Ref<FriendList> held(&list);
        return Settle([&] { return held && !held->IsSwitchingPage() && held->PageView() && held->GetInputListener(); });
    }
    FriendSearch* OpenSearch() {
        FriendSearch* search = FriendSearch::Create();
        EXPECT_TRUE(search);
        if (!search) return nullptr;
        search->Appear();
        EXPECT_TRUE(SettleSearch(*search));
        return search;
    }
    // The list's conditions are not enough here, because the page plays an appearance of its own.
    // A page that has not started appearing is not running that animation either, so
    // HasStartedAppear is asked as well. Without it the wait could end before the animation
    // begins.
    bool SettleSearch(FriendSearch& search) {
        const engine::Ref<FriendSearch> held(&search);
        return Settle([&] {
            ViewBase* page = held ? held->PageView() : nullptr;
            return page && !held->IsSwitchingTab() && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor();
        });
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    static bool ShownButton(const engine::Ref<engine::Button>& node) { return node && node->GetObject().ActiveSelf(); }
};

// The shown record and the cached candidate are two separate objects for the same player, and the
// profile is given just the first. The follow therefore has to find the second in HelperUserList.
// The third record belongs to another player and proves that the update does not touch the whole
// list.
TEST_F(FriendScreensTest, FollowingACachedCandidateUpdatesTheShownRecordAndTheCandidate) {
    const auto shown = Record(RecommendedPlayer, FriendStatus::LOGICAL_DELETE);
    const auto candidate = Record(RecommendedPlayer, FriendStatus::LOGICAL_DELETE);
    const auto other = Record(FollowedPlayer, FriendStatus::FIRST_TO_SECOND);
    SaveData::HelperUserList().push_back(candidate);
    SaveData::HelperUserList().push_back(other);
    Profile* profile = OpenProfile(shown);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(ShownButton(profile->NodeGroup().FollowButton));
    Click(profile->NodeGroup().FollowButton);
    // No popup or page marks the end of a follow, so the predicate is always true and the wait
    // rests on what Settle itself waits for.
    ASSERT_TRUE(Settle([] { return true; }));
    EXPECT_TRUE(shown->IsFollowUser());
    EXPECT_TRUE(candidate->IsFollowUser());
    EXPECT_EQ(other->FriendStatus, FriendStatus::FIRST_TO_SECOND);
    EXPECT_FALSE(ShownButton(profile->NodeGroup().FollowButton));
    EXPECT_TRUE(ShownButton(profile->NodeGroup().UnfollowButton));
    // The string default matters: json::value throws when the stored type does not match it. The
    // check therefore also pins SearchId as a JSON string for this request, while "friend/search"
    // sends it as a number.
    const auto sent = Bodies("friend/follow");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("SearchId", ""), RecommendedPlayer);

    // And back: the unfollow clears the flag on both.
    Click(profile->NodeGroup().UnfollowButton);
    ASSERT_TRUE(Settle([] { return true; }));
    EXPECT_FALSE(shown->IsFollowUser());
    EXPECT_FALSE(candidate->IsFollowUser());
    EXPECT_TRUE(Messages().empty());
}

// Each row makes one path answer with one result code, presses the matching button and expects one
// named message. The SystemErrorOk rows share a general text that is filled in at run time, and
// the other rows have a message node of their own. In every row the follow status must stay as it
// was and the profile must stay open.
TEST_F(FriendScreensTest, EveryFriendErrorCodeOpensItsMessageAndLeavesTheCardAsItWas) {
    const struct {
        const char* path;
        int code;
        const char* node;
        bool filled;
    } cases[] = {
        {"friend/follow", 400, "FollowUpperLimitError", false},
        {"friend/follow", 401, "FollowerUpperLimitError", false},
        {"friend/follow", 402, "SystemErrorOk", true},
        {"friend/unFollow", 403, "SystemErrorOk", true},
        {"friend/unFollower", 404, "SystemErrorOk", true},
        {"friend/follow", 405, "IdSearchError", false},
        {"friend/follow", 406, "IdSearchError2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The wait below ends as soon as the list is not empty. A message left from the row before
        // would end it at once and be compared with the wrong name.
        seams.popups.opened.clear();
        SetFault({{"path", c.path}, {"result", c.code}});
        const std::string path = c.path;
        // The starting status must be one that shows the button to press. SECOND_TO_FIRST offers
        // the follow button, and MUTUAL_FOLLOW serves both the unfollow and the unfollower rows.
        const auto record = Record(FollowedPlayer, path == "friend/follow" ? FriendStatus::SECOND_TO_FIRST
                                                                           : FriendStatus::MUTUAL_FOLLOW);
        const FriendStatus before = record->FriendStatus;
        Profile* profile = OpenProfile(record);
        ASSERT_TRUE(profile);
        const engine::Ref<Profile> held(profile);
        const Profile_NodeGroup& nodes = profile->NodeGroup();
        Click(path == "friend/follow" ? nodes.FollowButton : path == "friend/unFollow" ? nodes.UnfollowButton : nodes.UnfollowerButton);
        ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.node});
        const auto& opened = seams.popups.opened.back().popup;
        // A message with a fixed text carries no fill function, so whether one is present tells
        // the two kinds apart.
        EXPECT_EQ(static_cast<bool>(opened.fillText), c.filled);
        if (opened.fillText) {
            // The fill function gets a text made of just the placeholder. If it replaces it, the
            // search finds nothing and gives npos; if it returned its input unchanged, the result
            // would be 0.
            EXPECT_EQ(opened.fillText("<error_code>").find("<error_code>"), std::string::npos);
        }
        EXPECT_EQ(record->FriendStatus, before);
        EXPECT_TRUE(held);
        // The order resets the row: the message is answered, the fault is lifted, and the profile
        // is closed with one step to take it away. A profile left standing could be the one
        // WaitFor finds in the next turn, and OpenProfile would then report a mismatch.
        seams.popups.PressOk();
        ClearFaults();
        profile->DisappearImmediately();
        runtime.Step();
    }
}

// The same popup is used twice. The first name is refused by the server, so the popup must survive
// with its input still usable, and the second name is accepted and closes it. Both attempts reach
// the server, so the refusal is not a local check.
TEST_F(FriendScreensTest, ANewNameGoesThroughUserUpdateAndABannedOneKeepsThePopup) {
    Profile* profile = OpenProfile(nullptr);
    ASSERT_TRUE(profile);
    // The update request carries name and comment together. The comment is read before anything
    // changes, so the last check can prove that a new name does not overwrite it. An unset comment
    // counts as an empty string.
    const std::string comment = SaveData::User()->Comment.value_or("");
    Click(profile->NodeGroup().UserInfo.NameEditButton);
    ProfileNameChange* popup = WaitFor<ProfileNameChange>();
    ASSERT_TRUE(popup);
    const engine::Ref<ProfileNameChange> held(popup);

    popup->NodeGroup().InputField->SetText("禁止語の名");
    runtime.Step();
    Click(popup->NodeGroup().DecideButton);
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20));
    EXPECT_EQ(Messages(), std::vector<std::string>{"SystemErrorOk"});
    seams.popups.PressOk();
    ASSERT_TRUE(held);

    popup->NodeGroup().InputField->SetText("新しい名前");
    runtime.Step();
    Click(popup->NodeGroup().DecideButton);
    // The popup closes itself after a success, so the Ref turning false is the signal to wait for.
    // The saved name and the label on the profile underneath are read after that.
    ASSERT_TRUE(Settle([&] { return !held; }));
    EXPECT_EQ(SaveData::User()->Name, "新しい名前");
    EXPECT_EQ(TextOf(profile->NodeGroup().UserInfo.NameText), "新しい名前");
    const auto sent = Bodies("user/update");
    // The refused attempt counts too: index 0 is the banned name and index 1 the accepted one.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].value("Name", ""), "新しい名前");
    // The default "?" differs from an empty comment. With "" as the default, a request that left
    // the field out would pass whenever the own comment is empty.
    EXPECT_EQ(sent[1].value("Comment", "?"), comment);
}

// The stubbed answer is well-formed but has a comment and no name. It must count as a
// communication error and not as a success: the saved name stays, the edit popup stays open, and
// the error popup appears.
TEST_F(FriendScreensTest, AnUpdateAnswerWithoutTheNameStoresNothingAndKeepsThePopupUnderTheError) {
    // A known old name makes "nothing stored" checkable at the end, because it differs from the
    // name that is typed in.
    SaveData::User()->Name = "テスト";
    Profile* profile = OpenProfile(nullptr);
    ASSERT_TRUE(profile);
    Click(profile->NodeGroup().UserInfo.NameEditButton);
    ProfileNameChange* popup = WaitFor<ProfileNameChange>();
    ASSERT_TRUE(popup);
    const engine::Ref<ProfileNameChange> held(popup);
    // The stub has to be in place before the decide button is pressed, since that press sends the
    // request.
    StubAnswer("user/update", R"({"UserMaster":{"comment":"ひとこと"}})");
    popup->NodeGroup().InputField->SetText("新しい名前");
    runtime.Step();
    Click(popup->NodeGroup().DecideButton);
    ASSERT_TRUE(Settle([] { return true; }));
    // Three more steps give a wrongly started close the time to finish before the Ref is checked.
    runtime.Step(3);
    EXPECT_TRUE(held) << "not closed as a success";
    EXPECT_EQ(SaveData::User()->Name, "テスト");
    // This error is a CommonPopup in the runtime, so it is looked up by type there and not through
    // Messages.
    const CommonPopup* error = runtime.runtime.FindObjectOfType<CommonPopup>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->SmallNode(), CommonPopupSmallNode::CommunicationError);
}

// Unlike a name, a comment may consist of blanks. The two spaces must arrive untrimmed in the
// request, in SaveData and on the label, so each comparison is against "  " and an empty string
// would fail.
TEST_F(FriendScreensTest, ACommentOfBlanksIsSentAndStored) {
    SaveData::User()->Name = "テスト";
    Profile* profile = OpenProfile(nullptr);
    ASSERT_TRUE(profile);
    Click(profile->NodeGroup().UserInfo.CommentEditButton);
    ProfileCommentEdit* popup = WaitFor<ProfileCommentEdit>();
    ASSERT_TRUE(popup);
    const engine::Ref<ProfileCommentEdit> held(popup);
    popup->NodeGroup().InputField->SetText("  ");
    Click(popup->NodeGroup().DecideButton);
    ASSERT_TRUE(Settle([&] { return !held; }));
    const auto sent = Bodies("user/update");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("Comment", ""), "  ");
    // The unchanged name travels with the comment, as the comment does with a new name.
    EXPECT_EQ(sent[0].value("Name", ""), "テスト");
    EXPECT_EQ(SaveData::User()->Comment, "  ");
    EXPECT_EQ(TextOf(profile->NodeGroup().UserInfo.CommentText), "  ");
}

// With nobody followed the list still counts as one page, so the pager reads 1 of 1 and both
// arrows are hidden. The empty text takes the place of the rows.
TEST_F(FriendScreensTest, WithoutFollowedPlayersTheListShowsOnePageAndTheEmptyText) {
    // The two players followed at the start are removed on the server before the list opens, so
    // its first request already comes back without rows.
    for (const char* player : {FollowedPlayer, "500000102"})
        Call("friend/unFollow", nlohmann::json{{"SearchId", player}}.dump());
    FriendList* list = OpenList();
    ASSERT_TRUE(list);
    const FriendList_NodeGroup& nodes = list->NodeGroup();
    EXPECT_EQ(TextOf(nodes.Pager.PageText), "1");
    EXPECT_EQ(TextOf(nodes.Pager.MaxPageText), "1");
    EXPECT_FALSE(ShownButton(nodes.Pager.PrevPageButton));
    EXPECT_FALSE(ShownButton(nodes.Pager.NextPageButton));
    EXPECT_TRUE(list->PageView()->EmptyFollowText()->ActiveSelf());
    EXPECT_EQ(TextOf(nodes.FollowCountText), "0");
    // The limit comes from the user's own save data and not from the list's rows, so it is shown
    // even when there are none.
    EXPECT_EQ(TextOf(nodes.MaxFollowCountText), std::to_string(SaveData::User()->MaxFollwCnt));
    EXPECT_TRUE(Shown(nodes.ActiveTabs.at(FriendListTab::Follow)));
    EXPECT_FALSE(Shown(nodes.InactiveTabs.at(FriendListTab::Follow)));
    const auto sent = Bodies("friend/list");
    ASSERT_EQ(sent.size(), 1u);
    // The whole object is compared, so an extra or missing field fails as well. Target 1 belongs
    // to the follow tab; further down the follower tab sends 4 and the recommended list 16.
    EXPECT_EQ(sent[0], (nlohmann::json{{"limit", 20}, {"offset", 0}, {"target", 1}, {"option", 0}}));
}

// After a failure the popup and its page disagree on purpose. The popup keeps the follower tab
// that was asked for and highlights it, while the page underneath is still the follow page with
// its rows. Code that needs the tab of the visible rows must therefore ask the page and not the
// popup.
TEST_F(FriendScreensTest, AFailedListRequestKeepsTheAskedTabAndTheLastPageShown) {
    FriendList* list = OpenList();
    ASSERT_TRUE(list);
    const FriendList_NodeGroup& nodes = list->NodeGroup();
    // Taken before the fault is set, as the measure that the old page was left alone.
    const std::size_t rows = list->PageView()->Fill().SlotCount();
    SetFault({{"path", "friend/list"}, {"result", 302}});
    ClickObject(nodes.InactiveTabs.at(FriendListTab::Follower));
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20));
    seams.popups.PressOk();
    ClearFaults();
    runtime.Step();
    EXPECT_EQ(list->Tab(), FriendListTab::Follower);
    EXPECT_TRUE(Shown(nodes.ActiveTabs.at(FriendListTab::Follower)));
    EXPECT_FALSE(Shown(nodes.ActiveTabs.at(FriendListTab::Follow)));
    EXPECT_EQ(list->PageView()->Tab(), FriendListTab::Follow);
    EXPECT_EQ(static_cast<std::size_t>(list->PageView()->Fill().SlotCount()), rows);
    EXPECT_EQ(TextOf(nodes.Pager.PageText), "1");
    // The tab asked for comes with the next request that succeeds.
    ClickObject(nodes.InactiveTabs.at(FriendListTab::Follow));
    // The follower tab is already the marked one after the failure, so the test goes to the follow
    // tab first and then asks for the follower tab again. Each request has to settle before the
    // next tap, because a tap during a switch is lost.
    ASSERT_TRUE(SettleList(*list));
    ClickObject(nodes.InactiveTabs.at(FriendListTab::Follower));
    ASSERT_TRUE(SettleList(*list));
    EXPECT_EQ(list->PageView()->Tab(), FriendListTab::Follower);
    EXPECT_EQ(Bodies("friend/list").back().value("target", 0), 4);
}

// A display change works on the rows that are already there: the page object stays the same and no
// request is sent. A tab change brings a new page, which must take over the display chosen before.
// A second tab tap made during that change has no effect and is not remembered for later.
TEST_F(FriendScreensTest, TheDisplaySwitchKeepsThePageAndATabTapDuringASwitchIsLost) {
    FriendList* list = OpenList();
    ASSERT_TRUE(list);
    // The rows may appear a few steps after the page counts as settled, so they are awaited
    // separately.
    ASSERT_TRUE(StepUntil([&] { return list->PageView()->ListItemInstances().size() == 2; }, 5));
    FriendListPage* page = list->PageView();
    Click(list->NodeGroup().DispButton);
    EXPECT_EQ(list->Display(), FriendListItemDisplay::ActiveSkill);
    EXPECT_EQ(list->PageView(), page);
    for (FriendListItem* row : page->ListItemInstances()) EXPECT_EQ(row->Display(), FriendListItemDisplay::ActiveSkill);
    EXPECT_EQ(Bodies("friend/list").size(), 1u);

    ClickObject(list->NodeGroup().InactiveTabs.at(FriendListTab::Follower));
    // The second tap has to fall inside the switch. Without this wait it might come before the
    // switch has begun and would test something else.
    ASSERT_TRUE(StepUntil([&] { return list->IsSwitchingPage(); }, 20));
    ClickObject(list->NodeGroup().InactiveTabs.at(FriendListTab::Follow));
    EXPECT_EQ(list->Tab(), FriendListTab::Follower);
    ASSERT_TRUE(SettleList(*list));
    EXPECT_EQ(list->PageView()->Tab(), FriendListTab::Follower);
    EXPECT_EQ(list->PageView()->Display(), FriendListItemDisplay::ActiveSkill);
    // One request came from opening and one from the follower tab. A third would mean that the
    // lost tap had been sent after all.
    EXPECT_EQ(Bodies("friend/list").size(), 2u);
}

// A page holds 20 rows, and the table sits on the edges: 20 still fits on one page, 21 needs two,
// 40 fills two and 41 needs three. A count of 0 gives 1 rather than 0, so the pager never shows "1
// of 0".
TEST_F(FriendScreensTest, ThePageCountRoundsUpAndGivesOnePageForNone) {
    const struct {
        int32_t count, pages;
    } cases[] = {{0, 1}, {1, 1}, {19, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}};
    for (const auto& c : cases) EXPECT_EQ(FriendList::PageCountOf(c.count), c.pages) << c.count;
}

// Starts the server with 21 followed players, which makes a full first page of 20 and a second
// page with a single row.
struct FriendListOf21Test : FriendScreensFixture {
    FriendListOf21Test() : FriendScreensFixture(21) {}
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool ShownButton(const engine::Ref<engine::Button>& node) { return node && node->GetObject().ActiveSelf(); }
    bool SettleList(FriendList& list) {
        const engine::Ref<FriendList> held(&list);
        return Settle([&] { return held && !held->IsSwitchingPage() && held->PageView() && held->GetInputListener(); });
    }
};

// An unfollow made from the list changes the count and the row's icons but does not load the list
// again. The row stays where it is, even though it was the last one on its page, so the player can
// still open it and follow again.
TEST_F(FriendListOf21Test, UnfollowingTheLastRowOfPageTwoKeepsThePageAndTheRow) {
    FriendList* list = FriendList::Create();
    ASSERT_TRUE(list);
    list->Appear();
    ASSERT_TRUE(SettleList(*list));
    const FriendList_NodeGroup& nodes = list->NodeGroup();
    EXPECT_EQ(TextOf(nodes.FollowCountText), "21");
    EXPECT_EQ(TextOf(nodes.Pager.MaxPageText), "2");
    EXPECT_EQ(list->PageView()->Fill().SlotCount(), 20);
    EXPECT_TRUE(ShownButton(nodes.Pager.NextPageButton));
    EXPECT_FALSE(ShownButton(nodes.Pager.PrevPageButton));

    Click(nodes.Pager.NextPageButton);
    ASSERT_TRUE(SettleList(*list));
    ASSERT_TRUE(StepUntil([&] { return list->PageView()->ListItemInstances().size() == 1; }, 5));
    EXPECT_EQ(TextOf(nodes.Pager.PageText), "2");
    EXPECT_EQ(list->PageView()->Fill().SlotCount(), 1);
    FriendListItem* row = list->PageView()->ListItemInstances()[0];
    // The Ref shows later whether this very row survived, or was replaced by a new one that looks
    // the same.
    const engine::Ref<FriendListItem> heldRow(row);
    EXPECT_TRUE(row->NodeGroup().FriendStatusIcons.at(FriendStatus::FIRST_TO_SECOND)->ActiveSelf());

    row->OnClick();
    Profile* profile = WaitFor<Profile>();
    ASSERT_TRUE(profile);
    const engine::Ref<Profile> heldProfile(profile);
    Click(profile->NodeGroup().UnfollowButton);
    ASSERT_TRUE(Settle([] { return true; }));
    // The list's own count drops while the profile still covers it. The texts are read after the
    // profile has closed and one more step has passed.
    EXPECT_EQ(list->FollowCount(), 20);
    Click(profile->NodeGroup().CloseButton);
    ASSERT_TRUE(StepUntil([&] { return !heldProfile; }, 5));
    runtime.Step();

    EXPECT_EQ(TextOf(nodes.FollowCountText), "20");
    EXPECT_EQ(TextOf(nodes.Pager.PageText), "2");
    // For 20 players PageCountOf gives 1, yet the pager keeps 2 of 2, because the page count is
    // not worked out again without a new request.
    EXPECT_EQ(TextOf(nodes.Pager.MaxPageText), "2");
    EXPECT_FALSE(ShownButton(nodes.Pager.NextPageButton));
    EXPECT_TRUE(ShownButton(nodes.Pager.PrevPageButton));
    ASSERT_TRUE(heldRow);
    EXPECT_EQ(list->PageView()->ListItemInstances(), std::vector<FriendListItem*>{row});
    // After the unfollow neither player follows the other, so none of the status icons applies.
    for (const auto& [status, icon] : row->NodeGroup().FriendStatusIcons) EXPECT_FALSE(icon->ActiveSelf());
    const auto sent = Bodies("friend/list");
    // Opening the list and turning the page make two requests, and the unfollow adds none. Page 2
    // starts at offset 20, that is one page of 20 rows skipped.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].value("offset", 0), 20);
}

// The recommended players are requested once when the popup opens and are kept in SaveData. Coming
// back to their tab makes a new page from the kept list, so the request count is still 1 at the
// end.
TEST_F(FriendScreensTest, OpeningTheSearchRequestsTheRecommendedOnceAndTabSwitchesNone) {
    FriendSearch* search = OpenSearch();
    ASSERT_TRUE(search);
    const auto first = Bodies("friend/list");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (nlohmann::json{{"limit", 20}, {"offset", 0}, {"target", 16}, {"option", 0}}));
    EXPECT_FALSE(SaveData::RecommendUserList().empty());
    EXPECT_TRUE(ShownButton(search->NodeGroup().DispSwitchButton));
    ClickObject(search->NodeGroup().InactiveTabs.at(FriendSearchTab::IdSearch));
    ASSERT_TRUE(SettleSearch(*search));
    // The tabs use different page classes, so the cast proves which page is standing. The display
    // button belongs to the recommended tab, the one with rows, and is hidden on the id tab.
    EXPECT_TRUE(dynamic_cast<FriendSearchByIdPage*>(search->PageView()));
    EXPECT_FALSE(ShownButton(search->NodeGroup().DispSwitchButton));
    ClickObject(search->NodeGroup().InactiveTabs.at(FriendSearchTab::Recommend));
    ASSERT_TRUE(SettleSearch(*search));
    EXPECT_TRUE(dynamic_cast<FriendSearchByRecommendPage*>(search->PageView()));
    EXPECT_EQ(Bodies("friend/list").size(), 1u);
}

// The parser answers 0 for whatever it can't read as a whole number: empty text, letters, digits
// followed by a letter, or a value too large for 64 bits. Blanks around a number are accepted, and
// so are a minus sign and the largest int64. The second half shows that the popup sends this 0 to
// the server instead of stopping beforehand.
TEST_F(FriendScreensTest, ASearchTextThatIsNoNumberSendsZero) {
    const struct {
        const char* text;
        int64_t sent;
    } parsed[] = {{"", 0}, {"abc", 0}, {"12a", 0}, {"99999999999999999999", 0}, {" 500000201 ", 500000201},
                  {"-5", -5}, {"9223372036854775807", 9223372036854775807LL}};
    for (const auto& c : parsed) EXPECT_EQ(FriendSearchByIdPage::ParseSearchId(c.text), c.sent) << c.text;

    FriendSearch* search = OpenSearch();
    ASSERT_TRUE(search);
    search->SwitchTab(FriendSearchTab::IdSearch);
    ASSERT_TRUE(SettleSearch(*search));
    auto* page = dynamic_cast<FriendSearchByIdPage*>(search->PageView());
    ASSERT_TRUE(page);
    for (const char* text : {"", "abc", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        seams.popups.opened.clear();
        page->NodeGroup().IdInputField->SetText(text);
        Click(page->NodeGroup().SearchButton);
        ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20));
        EXPECT_EQ(Messages(), std::vector<std::string>{"IdSearchError"});
        seams.popups.PressOk();
        // The default -1 makes a missing field fail, where a default of 0 would hide it.
        EXPECT_EQ(Bodies("friend/search").back().value("SearchId", -1), 0);
        // A failed search leaves the typed text in the field, so it can be corrected.
        EXPECT_EQ(page->NodeGroup().IdInputField->GetText(), text);
    }
}

// Both outcomes of a search run on the same page. The own id is refused with its own message and
// the text stays; a found player clears the field and opens the profile.
TEST_F(FriendScreensTest, SearchingTheOwnIdKeepsTheTextAndAFoundPlayerClearsItAndOpensTheProfile) {
    FriendSearch* search = OpenSearch();
    ASSERT_TRUE(search);
    search->SwitchTab(FriendSearchTab::IdSearch);
    ASSERT_TRUE(SettleSearch(*search));
    const std::string own = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    SaveData::User()->SearchId = own;
    // The page now standing was made before SearchId was set. Leaving the tab and coming back
    // makes a new one that reads the new id, and the page pointer below is therefore fetched after
    // both switches.
    search->SwitchTab(FriendSearchTab::Recommend);
    ASSERT_TRUE(SettleSearch(*search));
    search->SwitchTab(FriendSearchTab::IdSearch);
    ASSERT_TRUE(SettleSearch(*search));
    auto* page = dynamic_cast<FriendSearchByIdPage*>(search->PageView());
    ASSERT_TRUE(page);
    EXPECT_EQ(TextOf(page->NodeGroup().SelfIdText), own);

    page->NodeGroup().IdInputField->SetText(own);
    Click(page->NodeGroup().SearchButton);
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20));
    EXPECT_EQ(Messages(), std::vector<std::string>{"IdSearchError2"});
    seams.popups.PressOk();
    EXPECT_EQ(page->NodeGroup().IdInputField->GetText(), own);
    EXPECT_FALSE(runtime.runtime.FindObjectOfType<Profile>());

    page->NodeGroup().IdInputField->SetText(RecommendedPlayer);
    Click(page->NodeGroup().SearchButton);
    Profile* profile = WaitFor<Profile>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(page->NodeGroup().IdInputField->GetText(), "");
    ASSERT_TRUE(profile->FriendDetail());
    EXPECT_EQ(profile->FriendDetail()->FriendMaster->SearchId, RecommendedPlayer);
    // std::find compares the shared pointers, not the players. The profile must hold the record
    // from the search answer and not an object out of the recommended list.
    EXPECT_TRUE(SaveData::RecommendUserList().end() == std::find(SaveData::RecommendUserList().begin(),
                                                                 SaveData::RecommendUserList().end(),
                                                                 profile->FriendDetail()));
    EXPECT_EQ(Bodies("friend/search").back().value("SearchId", 0LL), 500000201LL);
}

TEST_F(FriendScreensTest, TheCopyButtonCopiesTheIdOfTheEnginePreferences) {
    FriendSearch* search = OpenSearch();
    ASSERT_TRUE(search);
    search->SwitchTab(FriendSearchTab::IdSearch);
    ASSERT_TRUE(SettleSearch(*search));
    auto* page = dynamic_cast<FriendSearchByIdPage*>(search->PageView());
    ASSERT_TRUE(page);
    // The shown text and the stored id part: the stored one goes to the clipboard.
    Tessera::Accounts::StoredPreferences::SetString(Title::SearchIdKey(), "777000111");
    Click(page->NodeGroup().CopyButton);
    EXPECT_EQ(native.Clipboard(), "777000111");
    // The label keeps the text it had before the stored id changed, which is what makes the two
    // sources distinguishable here.
    EXPECT_NE(TextOf(page->NodeGroup().SelfIdText), "777000111");
}

}  // namespace
}  // namespace friend_screens_test
