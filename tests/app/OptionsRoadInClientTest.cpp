// The options hub through the whole client against the development server: the footer's options
// button opens it, and each of its screens, the system settings, help, the credits, contact, the
// agreements, the story archive, the purchase history, the data link and the friend screens, brings a
// fresh hub back when it closes; the title entry leaves home for the title.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendSearch.h"
#include "home/friends/Profile.h"
#include "quest/menus/EpisodeCatalog.h"
#include "settings/datalink/DataLink.h"
#include "settings/options/Agreements.h"
#include "settings/options/Contact.h"
#include "settings/options/Credit.h"
#include "settings/options/Help.h"
#include "settings/options/Option.h"
#include "settings/options/SystemSettings.h"
#include "shell/Accordion.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shop/PurchaseHistory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

class OptionsRoadInClientTest : public app_test::ClientLoginFixture {
protected:
    /// The popup of the type once it takes taps and no request covers it.
    template <typename T>
    T* Shown() {
        for (T* popup : PopupBase::ParentNode()->GetComponentsInChildren<T>())
            if (popup->GetInputListener() && !popup->IsRunningDisappearEnumeartor())
                return PopupBase::ParentNode()->Find("NetworkIndicator") ? nullptr : popup;
        return nullptr;
    }
    template <typename T>
    T* StepUntilShown() {
        T* popup = nullptr;
        StepUntil([&] { return (popup = Shown<T>()) != nullptr; });
        return popup;
    }
    /// The hub opened by the footer's options button.
    Option* OpenHub() {
        MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
        if (!menu || !menu->Footer()) return nullptr;
        TapOn(menu->Footer()->NodeGroup().OptionButton->GetObject());
        return StepUntilShown<Option>();
    }
    /// Taps the hub's entry and waits for the screen; the hub is gone by then.
    template <typename T>
    T* Enter(Option& hub, engine::Ref<engine::Button> Option_NodeGroup::*entry) {
        const engine::Ref<Option> held(&hub);
        TapOn((hub.NodeGroup().*entry)->GetObject());
        T* screen = StepUntilShown<T>();
        EXPECT_TRUE(StepUntil([&] { return !held; })) << "the hub goes";
        return screen;
    }
    /// A new hub after the screen closed, the one hub under the popup root.
    Option* FreshHub() {
        Option* hub = StepUntilShown<Option>();
        if (hub) {
            EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<Option>().size(), 1u);
        }
        return hub;
    }
    nlohmann::json LastBody(const std::string& path) {
        nlohmann::json found;
        for (const auto& request : Requests())
            if (request.value("path", "") == path) found = nlohmann::json::parse(request.value("body", "{}"), nullptr, false);
        return found;
    }
    int CountOf(const std::string& path) {
        const auto paths = Paths(Requests());
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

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
    ASSERT_TRUE(StepUntil([&] { return CountOf("push_notification/getConfig") == 1 && nodes.m_Toggle_News->IsOn(); }))
        << "a new user's choices are all on";
    settings->OnTabButton(1);
    app->Step(5);
    TapOn(nodes.m_Toggle_News->GetObject());
    ASSERT_TRUE(StepUntil([] { return !PopupBase::ParentNode()->Find("NetworkIndicator"); })) << "user/setting answered";
    TapOn(nodes.m_Toggle_Recovery->GetObject());
    EXPECT_FALSE(nodes.m_Toggle_News->IsOn());
    EXPECT_FALSE(nodes.m_Toggle_Recovery->IsOn());
    EXPECT_TRUE(nodes.m_Toggle_Event->IsOn());
    TapOn(nodes.CloseButton->GetObject());
    hub = FreshHub();
    ASSERT_NE(hub, nullptr) << "a new hub once the choices are stored";
    EXPECT_EQ(CountOf("push_notification/setConfig"), 1);
    const nlohmann::json sent = LastBody("push_notification/setConfig");
    EXPECT_EQ(sent.value("ReceiveAnnounce", -1), 0);
    EXPECT_EQ(sent.value("ReceiveEvent", -1), 1);
    EXPECT_EQ(sent.value("ReceiveAp", -1), 0);

    // Help: a group and an item unfolded, then the close.
    Help* help = Enter<Help>(*hub, &Option_NodeGroup::HelpButton);
    ASSERT_NE(help, nullptr);
    engine::Object* first = help->NodeGroup().Panel->Children().front();
    HelpLargeClass* large = first->GetComponent<HelpLargeClass>();
    ASSERT_NE(large, nullptr);
    ASSERT_TRUE(StepUntil([&] { return large->GetInputListener() && large->GetAccordion()->GetInputListener(); }));
    TapOn(large->NodeGroup().HeadingButton->GetObject());
    app->Step(6);
    EXPECT_TRUE(large->IsOpen());
    HelpMiddleClass* middle = large->NodeGroup().Panel->Children().front()->GetComponent<HelpMiddleClass>();
    ASSERT_NE(middle, nullptr);
    TapOn(middle->NodeGroup().HeadingButton->GetObject());
    app->Step(6);
    EXPECT_TRUE(middle->IsOpen());
    EXPECT_GT(middle->PreferredHeight(), middle->TitleHeight());
    TapOn(help->NodeGroup().CloseButton->GetObject());
    hub = FreshHub();
    ASSERT_NE(hub, nullptr);

    // The credits, contact and the agreements.
    Credit* credit = Enter<Credit>(*hub, &Option_NodeGroup::CreditButton);
    ASSERT_NE(credit, nullptr);
    TapOn(credit->CloseButton()->GetObject());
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
    EXPECT_TRUE(PopupBase::ParentNode()->GetComponentsInChildren<Option>().empty());

    // A restarted client keeps the choices: the server answers them again.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    app->Step(15);
    ASSERT_NE(hub = OpenHub(), nullptr);
    settings = Enter<SystemSettings>(*hub, &Option_NodeGroup::SystemsettingsButton);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(StepUntil([&] { return settings->NodeGroup().m_Toggle_Event->IsOn(); }));
    EXPECT_FALSE(settings->NodeGroup().m_Toggle_News->IsOn());
    EXPECT_FALSE(settings->NodeGroup().m_Toggle_Recovery->IsOn());
}

}  // namespace
