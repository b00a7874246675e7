// The options hub's entries whose screens talk to the development server, over the base scene with
// the sample bundles: each closes the hub first and opens its screen (the data link after its status
// request, the purchase history after the billing information), a failed request opens nothing and
// brings no hub back, and each of these screens brings a fresh hub back when it closes.
#include "settings/options/Option.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/KeyCode.h"
#include "engine/MessageRouter.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "events/challenge/ChallengeViews.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendSearch.h"
#include "home/friends/HomeFriendsViews.h"
#include "home/friends/Profile.h"
#include "net/request/NetworkIndicator.h"
#include "net_request/RequestRoadFixture.h"
#include "platform/FakeNative.h"
#include "quest/QuestComponents.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/menus/QuestOptions.h"
#include "script/ScriptComponents.h"
#include "sdk/core/NativeBridge.h"
#include "settings/datalink/DataLink.h"
#include "settings/datalink/SettingsDatalinkViews.h"
#include "settings/options/SettingsOptionsViews.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/ShellControls.h"
#include "shell/ViewActionScripts.h"
#include "shell/ViewTypes.h"
#include "shop/PurchaseHistory.h"
#include "shop/ShopViews.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

/// Counts the hubs asked for and, when asked to, gives real ones.
struct HubsAskedFor final : QuestOptions {
    // Goes up for each hub asked for through CreateOption, even when null is returned. OpenHub
    // calls Option::Create directly and so is not counted.
    int opened = 0;
    // While false, asking for a hub is counted but yields null, so a test sees the attempt without
    // a new hub on the screen.
    bool real = false;
    ViewBase* CreateOption() override {
        ++opened;
        return real ? Option::Create() : nullptr;
    }
};

/// The popups of the type under the popup root that are not leaving.
template <typename T>
std::vector<T*> StayingPopups() {
    // Only direct children of the popup root are looked at, in child order. A popup playing its
    // closing animation is still a child and has to be skipped. The result holds plain pointers,
    // which do not notice when a popup is destroyed.
    std::vector<T*> found;
    for (engine::Object* child : PopupBase::ParentNode()->Children())
        if (T* popup = child->GetComponent<T>())
            if (!popup->IsRunningDisappearEnumeartor()) found.push_back(popup);
    return found;
}

// Runs the real hub against the server: SetUp builds the base scene and signs in, a test clicks a
// hub button, Settle waits out animations and requests, and then Received, StayingPopups and hubs
// show what happened.
class OptionRequestTest : public net_request_test::RequestRoadFixture {
protected:
    static constexpr int SectionFrames = 3;

    void SetUp() override {
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be looked up before going on.
        RequestRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles) << "the test runs under CTest, which names the sample bundles";
        MasterData::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        SetViewActionScripts(&scripts);
        InputListener::Reset();
        // Component types are registered and the resolution is set before BuildBaseScene runs; a
        // new registration belongs above that call as well.
        engine::ComponentRegistry& registry = runtime.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterShellControls(registry);
        RegisterShellViews(registry);
        RegisterScriptComponents(registry);
        RegisterUiViews(registry);
        RegisterChallengeViews(registry);
        RegisterHomeFriendsViews(registry);
        RegisterQuestComponents(registry);
        RegisterShopViews(registry);
        RegisterSettingsDatalinkViews(registry);
        RegisterSettingsOptionsViews(registry);
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        Tessera::NativeBridge::Install(&native);
        SetQuestOptions(&hubs);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        SaveData::IsBeginner() = false;
        // Drops whatever the server received during set-up, so Received starts with the test's own
        // calls.
        ClearRequests();
    }
    void TearDown() override {
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) return;
        // The scene goes first, while the hub source, the bridge and the base fixture are still in
        // place. Afterwards the globals that point at hubs, native and scripts are set to null,
        // because those members die with the fixture.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.Destroy(*root);
        runtime.Step();
        SetQuestOptions(nullptr);
        Tessera::NativeBridge::Install(nullptr);
        RequestRoadFixture::TearDown();
        AssetBundleCache::Reset();
        SetViewActionScripts(nullptr);
        InputListener::Reset();
        MasterData::Reset();
    }

    /// Steps past the popups' animations, which may start a request, until no request waits, and past
    /// the animations of what the answers open.
    void Settle() {
        // Waiting without animating first could find no indicator yet and end too early. A timeout
        // fails the test but returns only from Settle, so the caller still runs on.
        Animate();
        ASSERT_TRUE(StepUntil([] { return !NetworkIndicator::AnyShown(); }, 20));
        Animate();
    }
    void Animate() {
        runtime.clock.SetFrameStep(-1);
        // 3 * 4 = 12 frames, room for four scripted sections in a row.
        runtime.Step(SectionFrames * 4);
        runtime.clock.SetFrameStep(0);
    }
    // Goes around hubs, so their count shows only what the screens ask for. Returns null when no
    // hub can be made, which callers check.
    Option* OpenHub() {
        Option* option = Option::Create();
        if (!option) return nullptr;
        option->Appear();
        Settle();
        return option;
    }
    // Raises the click event directly, without pointer input. The ASSERT returns before a null
    // button is used, but the calling test runs on.
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    // Sends the key through the input source rather than calling a popup; the step that follows
    // lets the press be handled.
    void PressBack() {
        pointer.Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }

    httplib::Client ServerControl() { return httplib::Client(Host, GameConfig::Port()); }
    void ClearRequests() { ServerControl().Post("/control/requests/clear", "{}", "application/json"); }
    /// The game paths the server received since the last clear, in order.
    std::vector<std::string> Received() {
        std::vector<std::string> paths;
        const auto answer = ServerControl().Get("/control/requests");
        // No answer gives an empty list, just as no calls do.
        if (!answer) return paths;
        // An entry without a path is listed as an empty text instead of being left out, so it
        // still upsets a comparison.
        for (const auto& entry : nlohmann::json::parse(answer->body, nullptr, false))
            paths.push_back(entry.value("path", ""));
        return paths;
    }

    ViewActionScripts scripts{SectionFrames};
    engine::MessageRouter router;
    // Constructed from router, which therefore has to be declared above it.
    platform::FakeNative native{router};
    testing_support::PointerScript pointer{runtime};
    HubsAskedFor hubs;
};

struct RequestEntryCase {
    const char* name;
    // A pointer to member lets the table name a button before a hub exists; the test applies it to
    // the node group of the hub it opens.
    engine::Ref<engine::Button> Option_NodeGroup::*button;
    /// The popups of the screen shown and staying.
    std::function<std::size_t()> opened;
    /// The calls the server receives.
    std::vector<std::string> calls;
    /// Whether the screen waits for the answer before it opens.
    bool afterAnswer = false;
    // googletest finds this friend through the argument's type and prints the case name instead of
    // raw bytes.
    friend void PrintTo(const RequestEntryCase& c, std::ostream* os) { *os << c.name; }
};

template <typename T>
std::size_t CountStaying() {
    return StayingPopups<T>().size();
}

class OptionRequestEntry : public OptionRequestTest, public testing::WithParamInterface<RequestEntryCase> {};

TEST_P(OptionRequestEntry, ClosesTheHubAndOpensItsScreenOnceItsCallHasAnswered) {
    Option* option = OpenHub();
    ASSERT_NE(option, nullptr);
    // Turns false once the hub is destroyed, which the plain pointer cannot show; option is not
    // used after the click.
    const engine::Ref<Option> held = option;
    Click(option->NodeGroup().*GetParam().button);
    // No frame has been stepped since the click, so the hub must be closing or gone already.
    EXPECT_TRUE(!held || held->IsRunningDisappearEnumeartor()) << "the hub leaves first";
    // Expects 0 for the data link and the purchase history, which wait for their answer, and 1 for
    // the others.
    EXPECT_EQ(GetParam().opened(), GetParam().afterAnswer ? 0u : 1u) << "opened before the answer";
    Settle();
    EXPECT_FALSE(held);
    EXPECT_EQ(GetParam().opened(), 1u);
    // The list runs from the clear in SetUp, so opening the hub itself must not send anything
    // either. Order and number both count.
    EXPECT_EQ(Received(), GetParam().calls);
    EXPECT_TRUE(seams.popups.opened.empty()) << "no message";
    EXPECT_EQ(hubs.opened, 0) << "no hub comes back while the screen is open";
}

// Profile and archive expect an empty list, so opening them must send no request. The last
// argument names each test after its case, so case names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, OptionRequestEntry,
    testing::Values(
        RequestEntryCase{"Profile", &Option_NodeGroup::ProfileButton, [] { return CountStaying<Profile>(); }, {}},
        RequestEntryCase{"FriendList", &Option_NodeGroup::FriendListButton, [] { return CountStaying<FriendList>(); },
                         {"friend/list"}},
        RequestEntryCase{"FriendSearch", &Option_NodeGroup::FriendSearchButton,
                         [] { return CountStaying<FriendSearch>(); }, {"friend/list"}},
        RequestEntryCase{"Archive", &Option_NodeGroup::ArchiveButton, [] { return CountStaying<EpisodeCatalog>(); }, {}},
        RequestEntryCase{"DataLink", &Option_NodeGroup::DatatransferButton, [] { return CountStaying<DataLink>(); },
                         {"data_link/getStatus"}, true},
        RequestEntryCase{"PurchaseHistory", &Option_NodeGroup::PurchaseHistoryButton,
                         [] { return CountStaying<PurchaseHistory>(); }, {"shop/getBillingInfo"}, true}),
    [](const testing::TestParamInfo<RequestEntryCase>& info) { return std::string(info.param.name); });

TEST_F(OptionRequestTest, TheProfileOpensOnTheOwnCardForTheHubAndTheArchiveAsTheScenarioList) {
    Option* option = OpenHub();
    ASSERT_NE(option, nullptr);
    Click(option->NodeGroup().ProfileButton);
    Settle();
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(StayingPopups<Profile>().size(), 1u);
    EXPECT_EQ(StayingPopups<Profile>().front()->GetOpenType(), Profile::OpenType::OptionOpen);
    EXPECT_FALSE(StayingPopups<Profile>().front()->FriendDetail());

    // The profile has not been closed and stays open during this second round; counting by type
    // keeps it out of the archive's checks.
    ASSERT_NE(option = OpenHub(), nullptr);
    Click(option->NodeGroup().ArchiveButton);
    Settle();
    ASSERT_EQ(StayingPopups<EpisodeCatalog>().size(), 1u);
    EXPECT_EQ(StayingPopups<EpisodeCatalog>().front()->Form(), EpisodeCatalogForm::ScenarioList);
}

struct FailedEntryCase {
    const char* name;
    engine::Ref<engine::Button> Option_NodeGroup::*button;
    // Serves twice: as the path the server is told to fail and as the single call expected.
    const char* path;
    std::function<std::size_t()> opened;
    friend void PrintTo(const FailedEntryCase& c, std::ostream* os) { *os << c.name; }
};

class OptionFailedEntry : public OptionRequestTest, public testing::WithParamInterface<FailedEntryCase> {};

TEST_P(OptionFailedEntry, OpensNothingAndBringsNoHubBack) {
    Option* option = OpenHub();
    ASSERT_NE(option, nullptr);
    const engine::Ref<Option> held = option;
    SetFault({{"path", GetParam().path}, {"result", 1}});
    // Comes after the hub has opened and the fault is set, so only the calls that follow the click
    // are compared.
    ClearRequests();
    Click(option->NodeGroup().*GetParam().button);
    Settle();
    // Exactly one entry: the failed call must not be repeated on its own.
    EXPECT_EQ(Received(), std::vector<std::string>{GetParam().path});
    EXPECT_FALSE(held) << "the hub has gone";
    EXPECT_EQ(GetParam().opened(), 0u);
    EXPECT_TRUE(StayingPopups<Option>().empty());
    EXPECT_EQ(hubs.opened, 0);
    ASSERT_EQ(seams.popups.opened.size(), 1u) << "the request's own message";
    EXPECT_EQ(seams.popups.opened[0].popup.node, "SystemErrorOk");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OptionFailedEntry,
    testing::Values(FailedEntryCase{"DataLink", &Option_NodeGroup::DatatransferButton, "data_link/getStatus",
                                    [] { return CountStaying<DataLink>(); }},
                    FailedEntryCase{"PurchaseHistory", &Option_NodeGroup::PurchaseHistoryButton, "shop/getBillingInfo",
                                    [] { return CountStaying<PurchaseHistory>(); }}),
    [](const testing::TestParamInfo<FailedEntryCase>& info) { return std::string(info.param.name); });

/// A screen reached from the hub and the way it is closed.
struct ReturnCase {
    const char* name;
    engine::Ref<engine::Button> Option_NodeGroup::*entry;
    /// Closes the screen shown, through the fixture.
    std::function<void(OptionRequestTest&)> close;
    friend void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }
};

class OptionRequestReturn : public OptionRequestTest, public testing::WithParamInterface<ReturnCase> {
public:
    // Click and PressBack are protected in the fixture; these public forwards let PressClose and
    // the case lambdas reach them.
    static void ClickOn(const engine::Ref<engine::Button>& button) { Click(button); }
    void Back() { PressBack(); }

protected:
    void SetUp() override {
        OptionRequestTest::SetUp();
        if (HasFatalFailure()) return;
        // A hub asked for is now really made, so the test can look for it among the popups.
        hubs.real = true;
    }
};

TEST_P(OptionRequestReturn, ClosingTheScreenShowsANewHub) {
    Option* first = OpenHub();
    ASSERT_NE(first, nullptr);
    const engine::Ref<Option> held = first;
    Click(first->NodeGroup().*GetParam().entry);
    Settle();
    EXPECT_FALSE(held);
    EXPECT_TRUE(StayingPopups<Option>().empty());
    // Real hubs are on offer here, so a count of 0 means that none was asked for while the screen
    // is open.
    EXPECT_EQ(hubs.opened, 0);
    GetParam().close(*this);
    Settle();
    // Exactly one: a screen that asked for a hub twice while closing would be caught here.
    EXPECT_EQ(hubs.opened, 1);
    const std::vector<Option*> shown = StayingPopups<Option>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front(), held.Get());
    EXPECT_NE(shown.front()->GetInputListener(), nullptr) << "shown and taking input";
    EXPECT_TRUE(seams.popups.opened.empty());
}

/// Presses the close button the node group of the topmost staying popup of the type names.
template <typename T, typename Nodes>
void PressClose(engine::Ref<engine::Button> Nodes::*close) {
    // The caller names T, and Nodes follows from the member pointer. If no such popup stays, the
    // ASSERT leaves before back() is used, and the test then fails on the missing hub as well.
    const std::vector<T*> shown = StayingPopups<T>();
    ASSERT_FALSE(shown.empty()) << "the screen is open";
    OptionRequestReturn::ClickOn(shown.back()->NodeGroup().*close);
}

// The purchase history is listed twice, since its close button and the back key must each lead to
// a new hub.
INSTANTIATE_TEST_SUITE_P(
    Screens, OptionRequestReturn,
    testing::Values(
        ReturnCase{"Profile", &Option_NodeGroup::ProfileButton,
                   [](OptionRequestTest&) { PressClose<Profile>(&Profile_NodeGroup::CloseButton); }},
        ReturnCase{"FriendList", &Option_NodeGroup::FriendListButton,
                   [](OptionRequestTest&) { PressClose<FriendList>(&FriendList_NodeGroup::CloseButton); }},
        ReturnCase{"FriendSearch", &Option_NodeGroup::FriendSearchButton,
                   [](OptionRequestTest&) { PressClose<FriendSearch>(&FriendSearch_NodeGroup::CloseButton); }},
        ReturnCase{"Archive", &Option_NodeGroup::ArchiveButton,
                   [](OptionRequestTest&) {
                       const std::vector<EpisodeCatalog*> shown = StayingPopups<EpisodeCatalog>();
                       ASSERT_FALSE(shown.empty()) << "the archive is open";
                       ASSERT_TRUE(shown.back()->NodeGroup().CloseButton);
                       // CloseButton is asked for its Button component here, whereas PressClose
                       // expects the member itself to be a Button reference.
                       shown.back()->NodeGroup().CloseButton->GetComponent<engine::Button>()->OnClick().Raise();
                   }},
        ReturnCase{"DataLink", &Option_NodeGroup::DatatransferButton,
                   [](OptionRequestTest&) { PressClose<DataLink>(&DataLink_NodeGroup::CloseButton); }},
        ReturnCase{"PurchaseHistoryCloseButton", &Option_NodeGroup::PurchaseHistoryButton,
                   [](OptionRequestTest&) { PressClose<PurchaseHistory>(&PurchaseHistory_NodeGroup::CloseButton); }},
        ReturnCase{"PurchaseHistoryBackKey", &Option_NodeGroup::PurchaseHistoryButton,
                   [](OptionRequestTest& test) { static_cast<OptionRequestReturn&>(test).Back(); }}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

}  // namespace
