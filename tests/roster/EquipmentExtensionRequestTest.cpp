// The storage expansion against the development server after a whole login, opened through the shop's
// port as the roster registers it: the purchase and its result, and the faults of a call that spends
// (a refusal, an answer lost after the server applied the call and then retried, a double tap), each
// ending with the server's storage and gems compared with the mirror's.
#include "roster/possession/EquipmentExtensionConfirm.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "roster/RosterViews.h"
#include "roster/possession/EquipmentExtensionResult.h"
#include "shell/ButtonExtra.h"
#include "shell_scenes/LoginFixture.h"
#include "shop/BillingManager.h"
#include "shop/BillingManagerPorts.h"
#include "shop/ShopNeighbours.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// Storage size and all gems, as one side holds them.
struct ExtensionHolding {
    int32_t inventory = 0;
    int32_t gems = 0;
    bool operator==(const ExtensionHolding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ExtensionHolding& holding) {
    return out << "storage " << holding.inventory << ", gems " << holding.gems;
}

class EquipmentExtensionRequestTest : public login_testing::LoginFixture {
protected:
    // A fatal failure or a skip in the base SetUp only returns from that function, so it is
    // checked here before anything is built on a login that never started. The billing state is
    // static and outlives a test, so it is reset before the ports register; gems left by an
    // earlier test would otherwise show up in Mirror().
    void SetUp() override {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        BillingManager::Reset();
        billing.Register();
        RegisterUiViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
    }
    // Undoes SetUp in reverse: the roster's seams go first, the billing ports stay registered
    // until the login fixture is down, and the static billing state is cleared last. GoogleTest
    // calls this even when SetUp returned early, so the ports may be unregistered without having
    // been registered.
    void TearDown() override {
        UnregisterRosterSeams();
        LoginFixture::TearDown();
        billing.Unregister();
        BillingManager::Reset();
    }

    /// A new player at home: storage 100 and 300 free gems.
    void ReachHome() {
        // The server prices the expansion by the sample game constants.
        serverMasterFolder = (sourceDir / "data/sample/master").string();
        // Each step is wrapped because a fatal assertion inside a helper leaves only that helper.
        // Without the wrap a failed start would run on into the login and report a misleading
        // error.
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        // Pins the numbers the later expectations start from, such as 110 places and 280 gems
        // after two steps.
        ASSERT_EQ(Mirror(), (ExtensionHolding{100, 300}));
        ASSERT_EQ(Server(), Mirror());
    }
    /// The confirmation the shop's storage entry opens, taking input.
    EquipmentExtensionConfirm* Open() {
        GetShopNeighbours().OpenEquipmentExtension();
        EquipmentExtensionConfirm* popup = nullptr;
        // The popup object can exist before it accepts input, so the wait asks for its listener
        // too. It gives up after 120 frames, and the return below turns that into a null the
        // callers assert on.
        StepFrames([&] {
            popup = runtime.runtime.FindObjectOfType<EquipmentExtensionConfirm>();
            return popup && popup->GetInputListener() != nullptr;
        }, 120);
        return popup && popup->GetInputListener() ? popup : nullptr;
    }
    // Raises press and release as one short tap, which adds one step: the popup starts at 1 and
    // stands at 2 afterwards. The tests step the runtime once before they read the number.
    static void TapPlus(EquipmentExtensionConfirm& popup) {
        popup.NodeGroup().PlusButton->onPointerDown().Raise();
        popup.NodeGroup().PlusButton->onPointerUp().Raise();
    }
    /// Taps Expand `taps` times in one frame, then steps until the request and the popups it opened
    /// have come to rest.
    void Expand(EquipmentExtensionConfirm& popup, int taps = 1) {
        // No frame runs between the clicks, so the second one of a double tap arrives before
        // anything the first one started can appear on screen and block it.
        for (int tap = 0; tap < taps; ++tap) popup.NodeGroup().ExpandButton->OnClick().Raise();
        // Both conditions are needed: a request can be running without a popup in wait, and a
        // popup can be in wait after the request has ended. The limit is 3600 frames.
        ASSERT_TRUE(StepFrames([&] { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }, 30 * 120))
            << Describe();
        runtime.Step(2);
    }
    // With no user loaded the storage reads -1, which equals no expected value, so the comparison
    // fails with a readable message instead of a crash.
    static ExtensionHolding Mirror() { return {SaveData::User() ? SaveData::User()->Inventory : -1, BillingManager::TotalGemAmount()}; }
    // Asks the server's control endpoint for the player found by searchId, over TLS with the
    // fixture's own certificate authority. A failed call is recorded as a test failure; a body
    // that is not JSON becomes a discarded value rather than an exception.
    nlohmann::json ServerUser() {
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Post("/control/user", nlohmann::json{{"searchId", searchId}}.dump(), "application/json");
        if (!answer || answer->status != 200) {
            ADD_FAILURE() << "no user state";
            return {};
        }
        return nlohmann::json::parse(answer->body, nullptr, false);
    }
    // The server sends its columns as strings, and a missing table or column counts as "0". The
    // gems are the sum of the free, Apple and Google amounts, so that they compare with the
    // mirror's total: 280 free and nothing paid gives 280.
    ExtensionHolding Server() {
        const nlohmann::json user = ServerUser();
        const auto amount = [&](const char* table, const char* key) {
            return std::stoi(user.value(table, nlohmann::json::object()).value(key, "0"));
        };
        return {amount("UserMaster", "inventory"), amount("UserVirtualMoneySummary", "free_amount") +
                                                       amount("UserVirtualMoneySummary", "apple_amount") +
                                                       amount("UserVirtualMoneySummary", "google_amount")};
    }
    /// The bodies of the expansion calls the server logged.
    std::vector<nlohmann::json> ExpandBodies() {
        // The log is JSON whose entries carry the request body as a string, so there are two
        // parses: one for the log, one for each body whose path is the expansion's. A malformed
        // body stays in the list as a discarded value and is still counted.
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        if (!answer || answer->status != 200) {
            ADD_FAILURE() << "no request log";
            return bodies;
        }
        for (const auto& entry : nlohmann::json::parse(answer->body))
            if (entry.value("path", "") == EquipmentExtensionConfirm::ExpandApi)
                bodies.push_back(nlohmann::json::parse(entry.value("body", ""), nullptr, false));
        return bodies;
    }
    EquipmentExtensionResult* Result() { return runtime.runtime.FindObjectOfType<EquipmentExtensionResult>(); }
    // A missing node or text component gives a marker instead of a null access, so the failed
    // comparison shows what was absent.
    static std::string TextOf(const engine::Ref<engine::Object>& node) {
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no text>");
    }
    CommonPopup* MessageOf(CommonPopupSmallNode node) {
        for (CommonPopup* popup : Popups())
            if (popup->SmallNode() == node) return popup;
        return nullptr;
    }

    BillingManagerPorts billing;
};

// One step is worth 5 places and 10 gems here, so two steps take the storage from 100 to 110 and
// the gems from 300 to 280.
TEST_F(EquipmentExtensionRequestTest, TwoStepsBuyTenPlacesForTwentyGemsAndTheResultShowsBeforeAndAfter) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EquipmentExtensionConfirm* popup = Open();
    ASSERT_NE(popup, nullptr) << "the shop's port opens the confirmation";
    // The purchase may destroy the popup, which would leave the raw pointer dangling. The Ref
    // turns false instead and can still be asked afterwards.
    const engine::Ref<EquipmentExtensionConfirm> confirm = popup;
    TapPlus(*popup);
    runtime.Step();
    ASSERT_EQ(popup->ExpandNumber(), 2);
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(Expand(*popup));

    const std::vector<nlohmann::json> bodies = ExpandBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], (nlohmann::json{{"ExpandNumber", 2}})) << "steps, not places";
    EXPECT_EQ(Mirror(), (ExtensionHolding{110, 280}));
    EXPECT_EQ(Server(), Mirror());
    // Nothing waits for the closing to end, so the popup may be gone already or still be running
    // its disappearance; both count as closing.
    EXPECT_TRUE(!confirm || confirm->IsRunningDisappearEnumeartor()) << "the confirmation goes";
    EquipmentExtensionResult* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TextOf(result->NodeGroup().EquipmentExtensionResultText), "装備所持枠を10拡張しました。");
    EXPECT_EQ(TextOf(result->NodeGroup().EquipmentPossessionBeforeText), "100");
    EXPECT_EQ(TextOf(result->NodeGroup().EquipmentPossessionAfterText), "110");
    EXPECT_EQ(TextOf(result->NodeGroup().GemBeforeText), "300");
    EXPECT_EQ(TextOf(result->NodeGroup().GemAfterText), "280");
}

// Declared ahead because the two types need each other: a row's settle function takes the fixture,
// and the fixture takes the row as its parameter.
class EquipmentExtensionFault;

// One fault and what must hold after it. A null fault sets none, and an empty settle means no
// popup has to be answered.
struct ExtensionFaultCase {
    const char* name;
    nlohmann::json fault;
    int taps;
    /// Answers what the fault left open; false when the test failed.
    std::function<void(EquipmentExtensionFault&)> settle;
    /// Calls the server logged; a lost answer's call may go more than once, always as the same request.
    std::size_t calls;
    // Turns `calls` from an exact count into a lower bound.
    bool moreCalls;
    ExtensionHolding after;
    // Also chooses the final checks: true expects the result popup, false expects the confirmation
    // still open with its steps.
    bool expanded;
};

// GoogleTest prints a parameter through this. The names contain spaces and commas, which test
// names may not, so the suite is named by index.
void PrintTo(const ExtensionFaultCase& row, std::ostream* out) { *out << row.name; }

// The using declarations make the protected helpers public, because the settle lambdas in the
// table are not members and could not call them otherwise.
class EquipmentExtensionFault : public EquipmentExtensionRequestTest, public testing::WithParamInterface<ExtensionFaultCase> {
public:
    using EquipmentExtensionRequestTest::MessageOf;
    using EquipmentExtensionRequestTest::StepFrames;
    using EquipmentExtensionRequestTest::Result;
    using EquipmentExtensionRequestTest::Describe;
    void ClearFaults() { Control("clear", nlohmann::json::object()); }
    void Settle() {
        ASSERT_TRUE(StepFrames([&] { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }, 30 * 120))
            << Describe();
        runtime.Step(2);
    }
};

TEST_P(EquipmentExtensionFault, KeepsTheServerAndTheMirrorAlikeAndChargesOnce) {
    const ExtensionFaultCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EquipmentExtensionConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<EquipmentExtensionConfirm> confirm = popup;
    TapPlus(*popup);
    runtime.Step();
    ClearRequests();
    // Set only once the popup is open, so the login and the opening run without it.
    if (!row.fault.is_null()) Control("fault", row.fault);
    ASSERT_NO_FATAL_FAILURE(Expand(*popup, row.taps));
    if (row.settle) {
        ASSERT_NO_FATAL_FAILURE(row.settle(*this));
    }
    ClearFaults();

    const std::vector<nlohmann::json> bodies = ExpandBodies();
    if (row.moreCalls) EXPECT_GE(bodies.size(), row.calls);
    else EXPECT_EQ(bodies.size(), row.calls);
    for (const nlohmann::json& body : bodies) EXPECT_EQ(body, (nlohmann::json{{"ExpandNumber", 2}}));
    // A resent call has to carry the id of the first one, since that is how the same request can
    // be recognised. The set collapses equal ids: two calls with one id leave one entry, while a
    // second id would make it two.
    std::set<std::string> ids;
    for (const login_testing::LoggedCall& call : Requests())
        if (call.path == EquipmentExtensionConfirm::ExpandApi) ids.insert(call.headers.value("X-REQUEST-ID", ""));
    EXPECT_EQ(ids.size(), 1u) << "one request id";
    EXPECT_EQ(Mirror(), row.after);
    // A purchase applied twice would leave the server at 120 places and 260 gems, and so differ
    // from the mirror.
    EXPECT_EQ(Server(), Mirror()) << "server and mirror";
    EXPECT_EQ(Result() != nullptr, row.expanded);
    if (row.expanded) return;
    ASSERT_TRUE(confirm) << "a refused expansion keeps the popup";
    EXPECT_FALSE(confirm->IsRunningDisappearEnumeartor());
    EXPECT_EQ(confirm->ExpandNumber(), 2) << "and its steps";
    EXPECT_FALSE(confirm->IsRequesting()) << "it may send again";
}

INSTANTIATE_TEST_SUITE_P(
    Table, EquipmentExtensionFault,
    testing::Values(
        ExtensionFaultCase{"refused", {{"path", "user/expandInventory"}, {"result", 302}}, 1,
                           [](EquipmentExtensionFault& test) {
                               CommonPopup* refusal = test.MessageOf(CommonPopupSmallNode::CommunicationError);
                               ASSERT_NE(refusal, nullptr) << "code 302's own reaction";
                               refusal->InvokeClickOkEvent();
                               test.Settle();
                           },
                           1, false, ExtensionHolding{100, 300}, false},
        ExtensionFaultCase{"applied, the answer lost, then retried", {{"path", "user/expandInventory"}, {"applyThenDrop", true}}, 1,
                           [](EquipmentExtensionFault& test) {
                               CommonPopup* retry = test.MessageOf(CommonPopupSmallNode::SystemErrorRetry);
                               ASSERT_NE(retry, nullptr) << "the retry popup";
                               // The fault is cleared before Yes is pressed, so that the resent
                               // call can get its answer.
                               test.ClearFaults();
                               retry->InvokeClickYesEvent();
                               // The popup closes before the call goes again.
                               ASSERT_TRUE(test.StepFrames([&] { return test.Result() != nullptr; })) << test.Describe();
                               test.Settle();
                           },
                           2, true, ExtensionHolding{110, 280}, true},
        ExtensionFaultCase{"tapped twice before the indicator shows", nullptr, 2, nullptr, 1, false, ExtensionHolding{110, 280}, true}),
    [](const testing::TestParamInfo<ExtensionFaultCase>& info) { return std::to_string(info.index); });

}  // namespace
