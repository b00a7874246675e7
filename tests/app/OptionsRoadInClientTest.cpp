// The options hub through the whole client against the development server: the footer's options
// button opens it, and each of its screens, the system settings, help, the credits, contact, the
// agreements, the story archive, the own profile, the friend list and search, the data link and the
// purchase history, brings a fresh hub back when it closes; the title entry leaves home for the title,
// where the data link, contact and the agreements bring none.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/KeyCode.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ScriptedInputSource.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendSearch.h"
#include "home/friends/Profile.h"
#include "quest/menus/EpisodeCatalog.h"
#include "platform/Native.h"
#include "sdk/core/NativeBridge.h"
#include "settings/datalink/DataLink.h"
#include "settings/datalink/DataLinkServiceStatus.h"
#include "settings/options/AgreementConfirmation.h"
#include "settings/options/Agreements.h"
#include "settings/options/Contact.h"
#include "settings/options/Credit.h"
#include "settings/options/Help.h"
#include "settings/options/Option.h"
#include "settings/options/Support.h"
#include "settings/options/SystemSettings.h"
#include "shell/Accordion.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shop/PurchaseHistory.h"
#include "state/SaveData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// Drives the options hub and the screens behind it on the live popups, stepping frames until an
// expected popup stands, and checks the outcome in the popups, the save data and the server's
// request log. The first two tests repeat one cycle: Enter opens a screen and waits for the old
// hub to be destroyed, the screen is closed, and FreshHub hands over the next hub. The hub pointer
// therefore has to be assigned from FreshHub before it is used again. The title test raises
// clientsOwnScreens before the client starts and uses StepUntilGone with NoHub, since no hub may
// follow there.
class OptionsRoadInClientTest : public app_test::ClientLoginFixture {
protected:
    /// A client that asks for the terms with its own agreement popup.
    void ClientStarted() override {
        // The flag is read when this hook runs, so a test has to set it before StartClient. With
        // it set the base class's handling is skipped and AgreementConfirmation comes up on the
        // touch to start.
        if (!clientsOwnScreens) ClientLoginFixture::ClientStarted();
    }
    /// Steps until no popup of the type is left, then a few frames more; false when one stays.
    template <typename T>
    bool StepUntilGone() {
        // Popups still playing their closing count as present here, unlike in Shown. The ten
        // further frames give a hub that would follow the close time to appear before NoHub looks.
        const bool gone = StepUntil([] { return PopupBase::ParentNode()->GetComponentsInChildren<T>().empty(); });
        app->Step(10);
        return gone;
    }
    // Counts a hub in any state, also one that takes no taps yet or is closing, so it is stricter
    // than Shown<Option>() == nullptr.
    static bool NoHub() { return PopupBase::ParentNode()->GetComponentsInChildren<Option>().empty(); }

    bool clientsOwnScreens = false;
    /// The popup of the type once it takes taps and no request covers it.
    template <typename T>
    T* Shown() {
        // A popup on its way out is passed over, so a closing one is not mistaken for its
        // successor of the same type. The network indicator turns a match into nullptr, which the
        // waiting callers read as not yet.
        for (T* popup : PopupBase::ParentNode()->GetComponentsInChildren<T>())
            if (popup->GetInputListener() && !popup->IsRunningDisappearEnumeartor())
                return PopupBase::ParentNode()->Find("NetworkIndicator") ? nullptr : popup;
        return nullptr;
    }
    template <typename T>
    T* StepUntilShown() {
        // The result of StepUntil is not needed: when the wait runs out, popup holds the nullptr
        // of the last Shown call, and the callers assert on that.
        T* popup = nullptr;
        StepUntil([&] { return (popup = Shown<T>()) != nullptr; });
        return popup;
    }
    /// The hub opened by the footer's options button.
    Option* OpenHub() {
        // A missing menu or footer and a hub that never comes both end in nullptr, so one check at
        // the caller covers them.
        MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
        if (!menu || !menu->Footer()) return nullptr;
        TapOn(menu->Footer()->NodeGroup().OptionButton->GetObject());
        return StepUntilShown<Option>();
    }
    /// Taps the hub's entry and waits for the screen; the hub is gone by then.
    template <typename T>
    T* Enter(Option& hub, engine::Ref<engine::Button> Option_NodeGroup::*entry) {
        // Taken before the tap, because the reference to the hub can no longer be used once the
        // popup is destroyed, while the Ref then reads as empty.
        const engine::Ref<Option> held(&hub);
        // The pointer to member picks the button out of this hub's node group:
        // &Option_NodeGroup::HelpButton taps hub.NodeGroup().HelpButton.
        TapOn((hub.NodeGroup().*entry)->GetObject());
        T* screen = StepUntilShown<T>();
        // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(StepUntil([&] { return !held; })) << "the hub goes";
        return screen;
    }
    /// A new hub after the screen closed, the one hub under the popup root.
    Option* FreshHub() {
        Option* hub = StepUntilShown<Option>();
        if (hub) {
            // The count includes hubs that are closing or not yet taking taps, so it also catches
            // an old hub left behind or a second one opened by the same close.
            EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<Option>().size(), 1u);
        }
        return hub;
    }
    nlohmann::json LastBody(const std::string& path) {
        // Each match overwrites the one before, so the latest request wins. Without a match the
        // result stays null, and a body that does not parse gives a discarded value instead of an
        // exception.
        nlohmann::json found;
        for (const auto& request : Requests())
            if (request.value("path", "") == path) found = nlohmann::json::parse(request.value("body", "{}"), nullptr, false);
        return found;
    }
    // Counts over the whole request log, so the tests call ClearRequests before opening a screen
    // whose requests they expect exactly once.
    int CountOf(const std::string& path) {
        const auto paths = Paths(Requests());
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    /// Taps the OK button of the message's node.
    void TapOk(const CommonPopup& popup) {
        // A failed ASSERT only leaves this helper, so the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(popup.ActiveNode(), nullptr);
        for (engine::Button* button : popup.ActiveNode()->GetComponentsInChildren<engine::Button>())
            if (button->GetObject().Name() == CommonPopup::OkButtonName) {
                TapOn(button->GetObject());
                // Returns at once because the tap can close the message, after which the remaining
                // button pointers of the list must not be touched.
                return;
            }
        ADD_FAILURE() << "the message has no OK button";
    }
    /// Steps until the page has the number of rows, each of them taking taps.
    template <typename Page>
    bool RowsStand(Page*& page, const std::function<Page*()>& current, std::size_t rows) {
        // page refers to the caller's pointer and is read anew on each try, so after success it
        // names the page whose rows were checked. Callers spell out the Page argument, because a
        // lambda gives nothing to deduce it from through std::function.
        return StepUntil([&] {
            page = current();
            if (!page || page->ListItemInstances().size() != rows) return false;
            for (const FriendListItem* row : page->ListItemInstances())
                if (!row->GetInputListener()) return false;
            return true;
        });
    }
};

// One login carries all these screens in a row, each entered from the hub the one before brought
// back, so a missing hub ends the test at its ASSERT.
TEST_F(OptionsRoadInClientTest, TheHubsSettingsHelpAndSupportScreensEachReturnToAFreshHubAndTheTitleEntryLeavesHome) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    app->Step(15);
    Option* hub = OpenHub();
    ASSERT_NE(hub, nullptr) << "the footer's options button opens the hub";
    EXPECT_FALSE(hub->NodeGroup().AchievementGCButton->GetObject().ActiveSelf());

    // System settings: news and recovery switched off after the server's answer; the close sends them.
    ClearRequests();
    SystemSettings* settings = Enter<SystemSettings>(*hub, &Option_NodeGroup::SystemsettingsButton);
    ASSERT_NE(settings, nullptr);
    const SystemSettings_NodeGroup& nodes = settings->NodeGroup();
    // The logged request alone is not enough: News has to show the server's answer first, or the
    // tap below would not be switching it from on to off.
    ASSERT_TRUE(StepUntil([&] { return CountOf("push_notification/getConfig") == 1 && nodes.m_Toggle_News->IsOn(); }))
        << "a new user's choices are all on";
    settings->OnTabButton(1);
    app->Step(5);
    TapOn(nodes.m_Toggle_News->GetObject());
    // Shown is not used between these two taps, so the wait for the indicator to go is made here,
    // before Recovery is tapped.
    ASSERT_TRUE(StepUntil([] { return !PopupBase::ParentNode()->Find("NetworkIndicator"); })) << "user/setting answered";
    TapOn(nodes.m_Toggle_Recovery->GetObject());
    EXPECT_FALSE(nodes.m_Toggle_News->IsOn());
    EXPECT_FALSE(nodes.m_Toggle_Recovery->IsOn());
    EXPECT_TRUE(nodes.m_Toggle_Event->IsOn());
    // The last use of nodes, which refers into the settings popup that this tap closes.
    TapOn(nodes.CloseButton->GetObject());
    hub = FreshHub();
    ASSERT_NE(hub, nullptr) << "a new hub once the choices are stored";
    // Two toggles were changed but one request is expected: the choices go out together on the
    // close, not one by one.
    EXPECT_EQ(CountOf("push_notification/setConfig"), 1);
    const nlohmann::json sent = LastBody("push_notification/setConfig");
    // The default -1 is neither on nor off, so a missing key fails too. News off gives
    // ReceiveAnnounce 0, Recovery off gives ReceiveAp 0, and the untouched Event keeps
    // ReceiveEvent 1.
    EXPECT_EQ(sent.value("ReceiveAnnounce", -1), 0);
    EXPECT_EQ(sent.value("ReceiveEvent", -1), 1);
    EXPECT_EQ(sent.value("ReceiveAp", -1), 0);

    // Help: a group and an item unfolded, then the close.
    Help* help = Enter<Help>(*hub, &Option_NodeGroup::HelpButton);
    ASSERT_NE(help, nullptr);
    engine::Object* first = help->NodeGroup().Panel->Children().front();
    HelpLargeClass* large = first->GetComponent<HelpLargeClass>();
    ASSERT_NE(large, nullptr);
    // The group and its accordion each have an input listener, and both must be there before the
    // heading is tapped.
    ASSERT_TRUE(StepUntil([&] { return large->GetInputListener() && large->GetAccordion()->GetInputListener(); }));
    TapOn(large->NodeGroup().HeadingButton->GetObject());
    app->Step(6);
    EXPECT_TRUE(large->IsOpen());
    // The item lies in the group's own panel, which is why the group is unfolded before the item's
    // heading is tapped.
    HelpMiddleClass* middle = large->NodeGroup().Panel->Children().front()->GetComponent<HelpMiddleClass>();
    ASSERT_NE(middle, nullptr);
    TapOn(middle->NodeGroup().HeadingButton->GetObject());
    app->Step(6);
    EXPECT_TRUE(middle->IsOpen());
    // Checks the layout beside the open flag: an unfolded item must ask for more height than its
    // title alone.
    EXPECT_GT(middle->PreferredHeight(), middle->TitleHeight());
    TapOn(help->NodeGroup().CloseButton->GetObject());
    hub = FreshHub();
    ASSERT_NE(hub, nullptr);

    // The credits, contact and the agreements.
    Credit* credit = Enter<Credit>(*hub, &Option_NodeGroup::CreditButton);
    ASSERT_NE(credit, nullptr);
    TapOn(credit->CloseButton()->GetObject());
    // Assigns and checks in one step. The previous hub was destroyed during Enter, so the old
    // pointer must not reach the next Enter.
    ASSERT_NE(hub = FreshHub(), nullptr);
    Contact* contact = Enter<Contact>(*hub, &Option_NodeGroup::ContactButton);
    ASSERT_NE(contact, nullptr);
    TapOn(contact->NodeGroup().CloseButton->GetObject());
    ASSERT_NE(hub = FreshHub(), nullptr);
    Agreements* agreements = Enter<Agreements>(*hub, &Option_NodeGroup::AgreementsButton);
    ASSERT_NE(agreements, nullptr);
    TapOn(agreements->NodeGroup().CloseButton->GetObject());
    ASSERT_NE(hub = FreshHub(), nullptr);

    // The story archive.
    EpisodeCatalog* archive = Enter<EpisodeCatalog>(*hub, &Option_NodeGroup::ArchiveButton);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->Form(), EpisodeCatalogForm::ScenarioList);
    TapOn(*archive->NodeGroup().CloseButton);
    ASSERT_NE(hub = FreshHub(), nullptr);

    // The title entry leaves home for the title, with no hub.
    const engine::Ref<Option> last(hub);
    TapOn(hub->NodeGroup().TitleButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::Title));
    EXPECT_FALSE(last);
    // The Ref above covers only the old hub; this line rules out a new one opened on the way to
    // the title.
    EXPECT_TRUE(PopupBase::ParentNode()->GetComponentsInChildren<Option>().empty());

    // A restarted client keeps the choices: the server answers them again.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    // hub and settings still point into the client before the restart, so both are assigned anew
    // before they are used again.
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    app->Step(15);
    ASSERT_NE(hub = OpenHub(), nullptr);
    settings = Enter<SystemSettings>(*hub, &Option_NodeGroup::SystemsettingsButton);
    ASSERT_NE(settings, nullptr);
    // Of the three choices Event alone was left on, so seeing it on shows that the answer has been
    // applied. An off toggle could not tell a stored choice from one not filled in yet.
    ASSERT_TRUE(StepUntil([&] { return settings->NodeGroup().m_Toggle_Event->IsOn(); }));
    EXPECT_FALSE(settings->NodeGroup().m_Toggle_News->IsOn());
    EXPECT_FALSE(settings->NodeGroup().m_Toggle_Recovery->IsOn());
}

// Sets two ways into Profile against each other: opened from the hub it closes to a new hub,
// opened from a friend row or an id search it closes to the screen beneath.
TEST_F(OptionsRoadInClientTest, TheOwnProfileTheFriendScreensTheDataLinkAndThePurchaseHistoryEachReturnToAFreshHub) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    app->Step(15);
    Option* hub = OpenHub();
    ASSERT_NE(hub, nullptr);

    // The own profile opened from the hub brings it back.
    Profile* own = Enter<Profile>(*hub, &Option_NodeGroup::ProfileButton);
    ASSERT_NE(own, nullptr);
    // OptionOpen marks the profile reached from the hub, and FriendDetail is empty for the own
    // player. The friend's card below has EtcOpen and a detail.
    EXPECT_EQ(own->GetOpenType(), Profile::OpenType::OptionOpen);
    EXPECT_FALSE(own->FriendDetail());
    TapOn(own->NodeGroup().CloseButton->GetObject());
    ASSERT_NE(hub = FreshHub(), nullptr);

    // The friend list: a followed player unfollowed from its profile, which brings no hub back; the
    // list counts one player less.
    ClearRequests();
    FriendList* list = Enter<FriendList>(*hub, &Option_NodeGroup::FriendListButton);
    ASSERT_NE(list, nullptr);
    FriendListPage* followed = nullptr;
    // While the list switches pages the lambda gives nullptr, which RowsStand takes as not ready,
    // so no row of a page being replaced is tapped.
    ASSERT_TRUE(RowsStand<FriendListPage>(
        followed, [&] { return list->IsSwitchingPage() ? nullptr : list->PageView(); }, 2))
        << "the fixture's two followed players";
    EXPECT_EQ(list->NodeGroup().FollowCountText->GetText(), "2");
    TapOn(followed->ListItemInstances()[0]->GetObject());
    Profile* player = StepUntilShown<Profile>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->FriendDetail());
    EXPECT_EQ(player->GetOpenType(), Profile::OpenType::EtcOpen);
    // Copied before the unfollow, so the comparison with the sent body does not depend on what the
    // card holds afterwards.
    const std::string unfollowed = player->FriendDetail()->FriendMaster->SearchId.value_or("");
    TapOn(player->NodeGroup().UnfollowButton->GetObject());
    // Waits for the request in the log and for the same card to stand free of the indicator again:
    // unfollowing must not close it.
    ASSERT_TRUE(StepUntil([&] { return CountOf("friend/unFollow") == 1 && Shown<Profile>() == player; }));
    EXPECT_EQ(LastBody("friend/unFollow").value("SearchId", ""), unfollowed);
    const engine::Ref<Profile> card(player);
    TapOn(player->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntil([&] { return !card; }));
    // Leaves time for a hub to appear after the card has gone; checked at once, the absence would
    // prove little.
    app->Step(10);
    EXPECT_TRUE(PopupBase::ParentNode()->GetComponentsInChildren<Option>().empty()) << "a friend's card brings no hub";
    // The list stayed open under the card, so both its text and its count must have gone from 2 to
    // 1 without being reopened.
    EXPECT_EQ(list->NodeGroup().FollowCountText->GetText(), "1");
    EXPECT_EQ(list->FollowCount(), 1);
    TapOn(list->NodeGroup().CloseButton->GetObject());
    ASSERT_NE(hub = FreshHub(), nullptr);

    // The friend search: the recommended players, then the id tab: the own id is refused with 406,
    // a recommended player's id opens the card, and the own id is copied.
    FriendSearch* search = Enter<FriendSearch>(*hub, &Option_NodeGroup::FriendSearchButton);
    ASSERT_NE(search, nullptr);
    const std::size_t recommended = SaveData::RecommendUserList().size();
    // Guards front() below and keeps the row wait from being met by an empty page.
    ASSERT_GT(recommended, 0u);
    FriendSearchByRecommendPage* offered = nullptr;
    // PageView serves pages of different kinds, so the cast gives nullptr until the recommend page
    // is the current one.
    ASSERT_TRUE(RowsStand<FriendSearchByRecommendPage>(
        offered,
        [&] { return search->IsSwitchingTab() ? nullptr : dynamic_cast<FriendSearchByRecommendPage*>(search->PageView()); },
        recommended));
    const std::string other = SaveData::RecommendUserList().front()->FriendMaster->SearchId.value_or("");
    TapOn(*search->NodeGroup().InactiveTabs.at(FriendSearchTab::IdSearch));
    FriendSearchByIdPage* byId = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        byId = search->IsSwitchingTab() ? nullptr : dynamic_cast<FriendSearchByIdPage*>(search->PageView());
        return byId && byId->GetInputListener();
    }));
    const std::string ownId = SaveData::User()->SearchId.value_or("");
    // An empty id would let the clipboard comparison further down pass without anything having
    // been copied.
    ASSERT_FALSE(ownId.empty());
    EXPECT_FALSE(byId->NodeGroup().SelfIdText->GetText().empty()) << "the own id shows";
    // Returns nothing, so ASSERT works inside it but leaves only the lambda; hence the
    // ASSERT_NO_FATAL_FAILURE around its calls. The field is focused by a tap before the text is
    // typed, and two frames pass before the search button is tapped.
    const auto searchFor = [&](const std::string& id) {
        engine::InputField& field = *byId->NodeGroup().IdInputField;
        TapOn(field.GetObject());
        ASSERT_TRUE(field.IsFocused());
        app->ScriptedInput()->TypeText(id);
        app->Step(2);
        TapOn(byId->NodeGroup().SearchButton->GetObject());
    };
    ASSERT_NO_FATAL_FAILURE(searchFor(ownId));
    CommonPopup* refused = StepUntilQuestion(CommonPopupMiddleNode::IdSearchError2);
    ASSERT_NE(refused, nullptr) << "the own id is refused";
    EXPECT_EQ(byId->NodeGroup().IdInputField->GetText(), ownId);
    app->Step(15);
    const engine::Ref<CommonPopup> message(refused);
    ASSERT_NO_FATAL_FAILURE(TapOk(*refused));
    ASSERT_TRUE(StepUntil([&] { return !message; }));
    EXPECT_EQ(Shown<Profile>(), nullptr);
    // A refused search leaves the id in the field, as checked above, so it is emptied before the
    // other id is typed. A search that finds a player clears it by itself.
    byId->NodeGroup().IdInputField->SetText("");
    ASSERT_NO_FATAL_FAILURE(searchFor(other));
    Profile* found = StepUntilShown<Profile>();
    ASSERT_NE(found, nullptr) << "the player found";
    ASSERT_TRUE(found->FriendDetail());
    EXPECT_EQ(found->FriendDetail()->FriendMaster->SearchId, other);
    EXPECT_EQ(byId->NodeGroup().IdInputField->GetText(), "");
    const engine::Ref<Profile> foundCard(found);
    TapOn(found->NodeGroup().CloseButton->GetObject());
    // The card must be gone and the id page must take input again before the copy button is
    // tapped.
    ASSERT_TRUE(StepUntil([&] { return !foundCard && byId->GetInputListener(); }));
    TapOn(byId->NodeGroup().CopyButton->GetObject());
    ASSERT_NE(Tessera::NativeBridge::Current(), nullptr);
    EXPECT_EQ(Tessera::NativeBridge::Current()->GetClipboardText(), ownId);
    // Looked at before the search closes, because that close brings a hub of its own.
    EXPECT_TRUE(PopupBase::ParentNode()->GetComponentsInChildren<Option>().empty());
    TapOn(search->NodeGroup().CloseButton->GetObject());
    ASSERT_NE(hub = FreshHub(), nullptr);

    // The data link, after its status request: the Google Play Games row, not linked.
    ClearRequests();
    DataLink* link = Enter<DataLink>(*hub, &Option_NodeGroup::DatatransferButton);
    ASSERT_NE(link, nullptr);
    // Enter returns only when no indicator covers the screen, so by now the request is in the log
    // and one count is enough.
    EXPECT_EQ(CountOf("data_link/getStatus"), 1);
    const auto rows = link->NodeGroup().DatalinkServiceStatusPage_01->GetComponentsInChildren<DataLinkServiceStatus>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Type(), DataLinkServiceStatus::ServiceType::GPGS);
    EXPECT_FALSE(rows[0]->IsLinked());
    // ActiveInHierarchy also takes the parents into account, so the link button is on screen and
    // not merely switched on itself.
    EXPECT_TRUE(rows[0]->NodeGroup().LinkButton->GetObject().ActiveInHierarchy());
    TapOn(link->NodeGroup().CloseButton->GetObject());
    ASSERT_NE(hub = FreshHub(), nullptr);

    // The purchase history once the billing information has come; the back key brings the hub.
    ClearRequests();
    PurchaseHistory* history = Enter<PurchaseHistory>(*hub, &Option_NodeGroup::PurchaseHistoryButton);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(CountOf("shop/getBillingInfo"), 1);
    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    // The key press is scripted input, and this frame lets the client read it.
    app->Step();
    ASSERT_NE(hub = FreshHub(), nullptr);
    // The hub may stand while the history is still playing its closing, so either none is left or
    // the first one is disappearing. The order matters: front() is reached only when the list is
    // not empty.
    EXPECT_TRUE(PopupBase::ParentNode()->GetComponentsInChildren<PurchaseHistory>().empty() ||
                PopupBase::ParentNode()->GetComponentsInChildren<PurchaseHistory>().front()->IsRunningDisappearEnumeartor());
}

TEST_F(OptionsRoadInClientTest, OnTheTitleTheDataLinkContactAndTheAgreementsCloseWithoutAHub) {
    // Set before StartClient, as ClientStarted reads it during the start.
    clientsOwnScreens = true;
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);

    TapOn(title->NodeGroup().ButtonDataTransfer->GetObject());
    DataLink* recovery = StepUntilShown<DataLink>();
    ASSERT_NE(recovery, nullptr);
    app->Step(15);
    TapOn(recovery->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<DataLink>());
    EXPECT_TRUE(NoHub()) << "the data link";

    TapOn(title->NodeGroup().ButtonSupport->GetObject());
    Support* support = StepUntilShown<Support>();
    ASSERT_NE(support, nullptr);
    // Contact opens over Support, which stays beneath, so the support pointer is still good for
    // the close further down.
    TapOn(support->NodeGroup().ContactButton->GetObject());
    Contact* contact = StepUntilShown<Contact>();
    ASSERT_NE(contact, nullptr);
    TapOn(contact->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<Contact>());
    EXPECT_TRUE(NoHub()) << "contact";
    // Support still lies over the title and has to go before the touch to start.
    TapOn(support->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<Support>());

    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    AgreementConfirmation* confirmation = StepUntilShown<AgreementConfirmation>();
    ASSERT_NE(confirmation, nullptr) << "a first start asks for the terms";
    app->Step(15);
    TapOn(confirmation->NodeGroup().TOSButton->GetObject());
    Agreements* agreements = StepUntilShown<Agreements>();
    ASSERT_NE(agreements, nullptr);
    app->Step(15);
    TapOn(agreements->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<Agreements>());
    EXPECT_TRUE(NoHub()) << "the agreements";
    // Compares with the earlier pointer: the same question must have stayed open under the
    // agreements, not been replaced by a new one.
    EXPECT_EQ(Shown<AgreementConfirmation>(), confirmation) << "back on the terms question";
    // Reading the terms does not accept them, so the client must not have moved on from the title.
    EXPECT_EQ(app->ActiveScene(), Scene::Title);
}

}  // namespace
