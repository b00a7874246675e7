// The awakening confirmation after a whole login against the development server, opened over the home
// scene (so no base selection is refreshed and no effect starts) or over the base selection: what it
// shows per flow, the two requests and what their answers change, a second success, a refusal, an
// expired event character, cancel and the back key, a lost answer retried and a restart at the retry
// popup.

#include "roster/growth/AwakeningConfirm.h"

#include "content/MasterItem.h"
#include "net/request/NetworkIndicator.h"
#include "roster/growth/AfterAwakeningCharacter.h"
#include "roster/growth/AfterAwakeningEffect.h"
#include "roster/growth/AfterAwakeningElementStone.h"
#include "roster/growth/AwakeningMaterialSelect.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "shell/CommonPopup.h"
#include "shell/ProvisionalCharacters.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"

#include "PossessionFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using possession_testing::PossessionShown;
using possession_testing::PossessionTextOf;

/// Says every character it is asked about has expired; counts the notices.
class ExpiredAwakeningBases final : public ProvisionalCharacters {
public:
    // The object registers itself for its own lifetime: the constructor installs it as the
    // provisional characters port and the destructor sets the port to null. A test only has to
    // keep it in scope until the press it wants to influence is over.
    ExpiredAwakeningBases() { SetProvisionalCharacters(this); }
    ~ExpiredAwakeningBases() override { SetProvisionalCharacters(nullptr); }
    bool IsDeleteCharacter(const SaveCharacter&) const override { return true; }
    // Returning null means no notice popup ever appears on screen, so the count is the only trace
    // that a notice was asked for.
    PopupBase* Create() override {
        ++notices;
        return nullptr;
    }
    int notices = 0;
};

/// The starter's character 1 (10001, R, its own item 7) never awakened and stone 1 (20001, R, item 11)
/// at grade 3; two each of items 7 and 11, 10000 glint. One awakening of either costs 1000.
class AwakeningConfirmTest : public possession_testing::PossessionFixture {
protected:
    // The choices live in static session data that outlives a test, so they are reset both before
    // and after each one. The fixture is set up first and torn down last.
    void SetUp() override {
        PossessionFixture::SetUp();
        TemporaryEnhancementData::Reset();
    }
    void TearDown() override {
        TemporaryEnhancementData::Reset();
        PossessionFixture::TearDown();
    }

    // Writes the three choices through the references the session data hands out. The base is the
    // id of the owned row, while the item is a master item id: 1 and 7 mean owned character 1 and
    // a stack of item 7. The popup works from these values, so they have to be in place before
    // Open.
    static void Choose(EnhancementTopItem flow, int32_t base, int32_t item) {
        TemporaryEnhancementData::SelectedTopItem() = flow;
        TemporaryEnhancementData::SelectedBaseId() = base;
        TemporaryEnhancementData::SelectedAwakeningItemMasterId() = item;
    }
    // Searches below the popup parent node and passes over a confirmation that is already
    // disappearing. Without that check a second opening could pick up the closing popup of the
    // first.
    AwakeningConfirm* Confirmation() const {
        for (AwakeningConfirm* popup : PopupBase::ParentNode()->GetComponentsInChildren<AwakeningConfirm>())
            if (!popup->IsRunningDisappearEnumeartor()) return popup;
        return nullptr;
    }
    /// The popup created and shown as the material selection opens it, its listener set up.
    AwakeningConfirm* Open() {
        AwakeningConfirm* popup = AwakeningConfirm::Create();
        EXPECT_NE(popup, nullptr);
        // A function that returns a value cannot use the ASSERT macros, so the failure is recorded
        // and null returned; each caller asserts the pointer before using it.
        if (!popup) return nullptr;
        popup->Appear();
        // Frames run until the listener exists, because the tests press buttons straight after
        // this returns.
        EXPECT_TRUE(StepFrames([&] { return Confirmation() && Confirmation()->GetInputListener(); }));
        return Confirmation();
    }
    // Both halves are needed: the popup count covers popups still pending and the indicator covers
    // a request in flight. Tests join this with a check that the confirmation is gone, since the
    // two need not end in the same frame.
    bool AtRest() { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }
    // Tells the retry popup from other common popups by its small node; null means that no retry
    // is being offered at the moment.
    CommonPopup* RetryPopup() const {
        for (CommonPopup* popup : Popups())
            if (popup->SmallNode() == CommonPopupSmallNode::SystemErrorRetry) return popup;
        return nullptr;
    }
    // Reads the request log of the development server over TLS, with the fixture's own CA file,
    // and keeps the bodies sent to one path. A failed control call gives an empty list, so a size
    // check catches it.
    std::vector<nlohmann::json> BodiesTo(const std::string& path) {
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        if (!answer || answer->status != 200) return bodies;
        // The body is parsed with exceptions off: malformed JSON becomes a discarded value, which
        // fails the later comparison instead of throwing out of the helper.
        for (const auto& entry : nlohmann::json::parse(answer->body))
            if (entry.value("path", "") == path) bodies.push_back(nlohmann::json::parse(entry.value("body", ""), nullptr, false));
        return bodies;
    }
    // The server state holds ids as text, hence the comparison with the number turned into a
    // string. With no matching row the result is a JSON null, and calling value() on that throws,
    // which GoogleTest reports as a failure.
    nlohmann::json ServerRow(const char* list, int32_t id) {
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"][list])
            if (row.value("id", "") == std::to_string(id)) return row;
        return nullptr;
    }
    // Keyed by master item id, so neither the order of the rows nor their own ids affect a
    // comparison. Glint is in here too, as item 3.
    static std::map<int32_t, int32_t> MirrorStacks() {
        std::map<int32_t, int32_t> stacks;
        for (const auto& item : SaveData::ItemList()) stacks[item->ItemId] = item->Number;
        return stacks;
    }
    // Builds the same shape as MirrorStacks from the server's text fields, so that client and
    // server can be compared with a single equality.
    std::map<int32_t, int32_t> ServerStacks() {
        std::map<int32_t, int32_t> stacks;
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"]["UserItemList"])
            stacks[std::stoi(row.value("item_id", "0"))] = std::stoi(row.value("number", "0"));
        return stacks;
    }
    // Gives one number for both kinds: awakening_cnt for a character, grade for a stone. One
    // awakening raises either by one, for example the character from 1 to 2 and the stone from 3
    // to 4. A base that is not held gives -1, which no test expects.
    static int32_t MirrorCount(EnhancementTopItem flow, int32_t id) {
        if (flow == EnhancementTopItem::AwakeningCharacter) {
            for (const auto& held : SaveData::CharacterList())
                if (held->id == id) return held->awakening_cnt;
        } else {
            for (const auto& held : SaveData::ElementStoneList())
                if (held->id == id) return held->grade;
        }
        return -1;
    }
    /// The base selection of the flow with its listener attached and its page filled.
    void ReachBaseSelection(EnhancementTopItem flow) {
        // The flow is set before the scene change so that the scene opens for the right kind of
        // base.
        TemporaryEnhancementData::SelectedTopItem() = flow;
        manager->NextScene(SceneList::Scene::EnhancementBaseSelect);
        ASSERT_TRUE(StepFrames([&] {
            if (!InScene(SceneList::Scene::EnhancementBaseSelect)) return false;
            // The root is looked up anew in every frame and each step down is checked for null,
            // because the scene, its component and its page need not exist yet while the change is
            // under way.
            engine::Object* root = runtime.runtime.Find(SceneList::Name(SceneList::Scene::EnhancementBaseSelect));
            const EnhancementBaseSelect* base = root ? root->GetComponent<EnhancementBaseSelect>() : nullptr;
            const EnhancementBaseSelectPage* page = base ? base->Page() : nullptr;
            // "Not running" is also true before the page has begun to appear, so HasStartedAppear
            // has to hold as well. The comparison of thumbnails with ListCount then makes sure the
            // grid is complete and not just begun.
            return base && base->GetInputListener() && !base->IsRunningAnyEnumerators() && page && page->HasStartedAppear() &&
                   !page->IsRunningAppearEnumeartor() && static_cast<int32_t>(page->GetThums().size()) == page->ListCount();
        })) << Describe();
    }
};

// What the popup shows per flow: the chosen item with its required count, the section of the base's
// kind, the cost, the glint held and the warning naming the base.
struct AwakeningShownCase {
    const char* name;
    EnhancementTopItem flow;
    int32_t item;
    const char* baseName;
};

// GoogleTest finds this by its name and prints the case name in failure messages; otherwise it
// would dump the bytes of the struct.
void PrintTo(const AwakeningShownCase& c, std::ostream* out) { *out << c.name; }

class AwakeningConfirmShows : public AwakeningConfirmTest, public testing::WithParamInterface<AwakeningShownCase> {};

TEST_P(AwakeningConfirmShows, TheItemTheBasesSectionTheCostTheGlintAndTheWarning) {
    const AwakeningShownCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(c.flow, 1, c.item);
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const AwakeningConfirmNodeGroup& nodes = popup->NodeGroup();
    const bool character = c.flow == EnhancementTopItem::AwakeningCharacter;
    EXPECT_EQ(PossessionShown(nodes.Character), character);
    EXPECT_EQ(PossessionShown(nodes.ElementStone), !character);
    EXPECT_EQ(PossessionTextOf(nodes.CostGlintText), "1000");
    EXPECT_EQ(PossessionTextOf(nodes.PossesGlintText), "10000");
    // The whole sentence is compared, line break included, so a wrong base name and a changed
    // warning both fail here.
    EXPECT_EQ(PossessionTextOf(nodes.AwakeningConfirmText),
              std::string(c.baseName) + "を覚醒しますか？\n使用したアイテムとグリントは戻りません。");
    Thum205x115Extend* thum = popup->ItemThum();
    ASSERT_NE(thum, nullptr);
    ASSERT_NE(thum->ReferencedMasterItemData(), nullptr);
    EXPECT_EQ(thum->ReferencedMasterItemData()->item_id(), c.item);
    EXPECT_EQ(PossessionTextOf(thum->NodeGroup().RequiredCount.RequiredCountText), "1");
    EXPECT_EQ(thum->GetObject().Parent(), nodes.ThumPosition.Get());
    // Exactly one of the two previews exists, so in each case only one of the two blocks below
    // runs and checks that the preview hangs under its own position node.
    EXPECT_EQ(popup->AfterAwakeningCharacterInstance() != nullptr, character) << "the preview of the base's kind";
    EXPECT_EQ(popup->AfterAwakeningElementStoneInstance() != nullptr, !character);
    if (AfterAwakeningCharacter* preview = popup->AfterAwakeningCharacterInstance()) {
        EXPECT_EQ(preview->GetObject().Parent(), nodes.AfterAwakeningCharacterPosition.Get());
    }
    if (AfterAwakeningElementStone* preview = popup->AfterAwakeningElementStoneInstance()) {
        EXPECT_EQ(preview->GetObject().Parent(), nodes.AfterAwakeningElementStonePosition.Get());
    }
}

// The lambda turns the case name into the test name, so names must be unique and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, AwakeningConfirmShows,
    testing::Values(AwakeningShownCase{"ACharacterWithItsOwnItem", EnhancementTopItem::AwakeningCharacter, 7, "アルメ"},
                    AwakeningShownCase{"AStoneWithTheCommonRItem", EnhancementTopItem::AwakeningElementStone, 11, "紅蓮の石"}),
    [](const testing::TestParamInfo<AwakeningShownCase>& info) { return std::string(info.param.name); });

// The two requests: the body, then the server's item and glint rows in the mirror, the other stacks
// kept, both choices cleared, the copy of the base before and the awakened base, the popup gone.
struct AwakeningRequestCase {
    const char* name;
    EnhancementTopItem flow;
    const char* path;
    int32_t item;
    // The awakening_cnt of the character or the grade of the stone before the request; the test
    // expects this value in the copy kept from before and one more everywhere else.
    int32_t countBefore;
};

void PrintTo(const AwakeningRequestCase& c, std::ostream* out) { *out << c.name; }

class AwakeningConfirmRequests : public AwakeningConfirmTest, public testing::WithParamInterface<AwakeningRequestCase> {};

TEST_P(AwakeningConfirmRequests, SendTheChosenItemAndTakeTheServersRows) {
    const AwakeningRequestCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(c.flow, 1, c.item);
    const std::map<int32_t, int32_t> before = MirrorStacks();
    ClearRequests();
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The reference turns false once the popup is destroyed, which a raw pointer could not show.
    // From the first stepped frame on, only this reference is used to ask about the popup.
    const engine::Ref<AwakeningConfirm> sending = popup;
    Press(popup->NodeGroup().AwakeningButton);
    Press(popup->NodeGroup().AwakeningButton);  // before the indicator shows: nothing more is sent
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest(); })) << Describe();

    const auto bodies = BodiesTo(c.path);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], (nlohmann::json{{"BaseId", 1}, {"ItemId", c.item}})) << "the master item id of the chosen item";
    // Starts from the stacks held before and changes only what one awakening spends: glint goes
    // from 10000 to 9000 and the chosen item from 2 to 1. The other material must still be at 2,
    // so an answer that replaced the whole list would fail.
    std::map<int32_t, int32_t> expected = before;
    expected[3] = 9000;
    expected[c.item] = 1;
    EXPECT_EQ(MirrorStacks(), expected) << "the answer's rows, the rest kept";
    EXPECT_EQ(MirrorStacks(), ServerStacks());
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 0);
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    EXPECT_EQ(TemporaryEnhancementData::SelectedTopItem(), c.flow) << "the effect reads the flow";
    EXPECT_EQ(MirrorCount(c.flow, 1), c.countBefore + 1);
    if (c.flow == EnhancementTopItem::AwakeningCharacter) {
        ASSERT_NE(SaveData::BeforeEnhancemntCharacter(), nullptr);
        EXPECT_EQ(SaveData::BeforeEnhancemntCharacter()->awakening_cnt, c.countBefore);
        EXPECT_EQ(ServerRow("UserCharacterList", 1).value("awakening_cnt", ""), std::to_string(c.countBefore + 1));
    } else {
        ASSERT_NE(SaveData::BeforeElementStone(), nullptr);
        EXPECT_EQ(SaveData::BeforeElementStone()->grade, c.countBefore);
        // The server names the stone's count awakening_cnt while the mirror keeps it in grade.
        // Starting from 3, both have to read 4.
        const nlohmann::json row = ServerRow("UserElementStoneList", 1);
        EXPECT_EQ(row.value("awakening_cnt", ""), std::to_string(c.countBefore + 1));
        const auto stone = SaveData::ElementStoneList().front();
        EXPECT_EQ(std::to_string(stone->skill_passive1), row.value("skill_passive_id_1", "")) << "the passives of the new grade";
        EXPECT_EQ(stone->skill_passive1, 2104);
    }
    // This search also counts popups that are still disappearing, unlike Confirmation, so zero
    // means that none is left at all.
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<AwakeningConfirm>().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AwakeningConfirmRequests,
    testing::Values(AwakeningRequestCase{"ACharacter", EnhancementTopItem::AwakeningCharacter, "awakening/character", 7, 1},
                    AwakeningRequestCase{"AStone", EnhancementTopItem::AwakeningElementStone, "awakening/elementStone", 11, 3}),
    [](const testing::TestParamInfo<AwakeningRequestCase>& info) { return std::string(info.param.name); });

TEST_F(AwakeningConfirmTest, ASecondSuccessCallbackChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // An answer of another awakening the server made, which the mirror never took.
    std::shared_ptr<NetworkIndicator> other;
    // The request goes out through an indicator of the test's own, not through the popup, so the
    // server spends 1000 glint and one item 11 while nothing writes the answer into the mirror.
    // Taking shared_from_this keeps the indicator and its received data alive for use below.
    auto own = NetworkIndicator::Create("awakening/elementStone", R"({"BaseId":1,"ItemId":11})");
    own->SetSuccessAction([&other](NetworkIndicator& done) { other = done.shared_from_this(); });
    own->Appear();
    ASSERT_TRUE(StepFrames([&] { return other && AtRest(); })) << Describe();
    ASSERT_NE(other->ReceivedData(), nullptr);
    EXPECT_EQ(SaveData::GetGlint(), 10000);

    Choose(EnhancementTopItem::AwakeningCharacter, 1, 7);
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<AwakeningConfirm> kept = popup;
    Press(popup->NodeGroup().AwakeningButton);
    // Waits only until the item choice is cleared, not until the popup is gone: the success has
    // been handled by then, but the object must still exist to receive the second callback.
    ASSERT_TRUE(StepFrames([&] { return TemporaryEnhancementData::SelectedAwakeningItemMasterId() == 0; })) << Describe();
    ASSERT_TRUE(kept) << "still disappearing";
    EXPECT_FALSE(kept->RequestFlag());
    const std::map<int32_t, int32_t> after = MirrorStacks();
    // The server has been charged twice, 10000 to 9000 to 8000, and the character's answer brings
    // that total. Item 11 stays at 2 in the mirror because this answer does not bring the stone's
    // spending with it.
    EXPECT_EQ(after.at(3), 8000);
    EXPECT_EQ(after.at(11), 2);
    const auto copy = SaveData::BeforeEnhancemntCharacter();
    // Both handlers are called by hand with the foreign answer. If either took it, the glint would
    // go back from 8000 to 9000, item 11 would drop to 1 and the stone would rise to 4.
    kept->OnAwakeningCharacterRequestSuccess(*other);
    kept->OnAwakeningElementStoneRequestSuccess(*other);
    EXPECT_EQ(MirrorStacks(), after);
    EXPECT_EQ(MirrorCount(EnhancementTopItem::AwakeningElementStone, 1), 3);
    EXPECT_EQ(MirrorCount(EnhancementTopItem::AwakeningCharacter, 1), 2);
    // Compares the pointers, so even a fresh copy with equal contents would fail.
    EXPECT_EQ(SaveData::BeforeEnhancemntCharacter(), copy);
    EXPECT_EQ(SaveData::BeforeElementStone(), nullptr);
}

TEST_F(AwakeningConfirmTest, ARefusedAwakeningLeavesBothPopupsAsTheyWereAndLetsThePlayerTryAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(EnhancementTopItem::AwakeningCharacter, 1, 0);
    const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
    ASSERT_NE(base, nullptr);
    AwakeningMaterialSelect* selection = AwakeningMaterialSelect::Create(*base);
    ASSERT_NE(selection, nullptr);
    selection->Appear();
    ASSERT_TRUE(StepFrames([&] { return selection->GetInputListener() != nullptr; }));
    const engine::Ref<AwakeningMaterialSelect> under = selection;
    // The item is chosen only after the material selection is open, because opening it clears any
    // earlier choice. That is also why Choose is given 0 above.
    TemporaryEnhancementData::SelectedAwakeningItemMasterId() = 7;
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<AwakeningConfirm> kept = popup;
    // The control endpoint makes the server answer this path with a refusal until the fault is
    // cleared.
    Control("fault", {{"path", "awakening/character"}, {"result", 302}});
    ClearRequests();
    Press(popup->NodeGroup().AwakeningButton);
    ASSERT_TRUE(StepFrames([&] { return CallsTo("awakening/character") == 1 && AtRest(); })) << Describe();
    // Two more frames give a popup that closes late the chance to do so before the checks below.
    runtime.Step(2);
    ASSERT_TRUE(kept) << "the confirmation stays";
    ASSERT_TRUE(under) << "the material selection stays";
    EXPECT_FALSE(kept->IsRunningDisappearEnumeartor());
    EXPECT_FALSE(under->IsRunningDisappearEnumeartor());
    EXPECT_FALSE(kept->Sending());
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 1);
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 7);
    EXPECT_EQ(SaveData::GetGlint(), 10000);
    EXPECT_EQ(ServerGlint(), 10000);
    EXPECT_EQ(MirrorCount(EnhancementTopItem::AwakeningCharacter, 1), 1);
    EXPECT_EQ(SaveData::BeforeEnhancemntCharacter(), nullptr) << "no copy before an answer";

    // The fault has to go before the second press or the retry would be refused as well. The
    // listener is awaited again because the press needs one attached.
    Control("clear", nlohmann::json::object());
    ASSERT_TRUE(StepFrames([&] { return kept && kept->GetInputListener(); })) << Describe();
    Press(kept->NodeGroup().AwakeningButton);
    // The later success closes the confirmation and the material selection beneath it, the same
    // two popups the refusal left standing.
    ASSERT_TRUE(StepFrames([&] { return !kept && !under && AtRest(); })) << Describe();
    EXPECT_EQ(CallsTo("awakening/character"), 2) << "a new request";
    EXPECT_EQ(SaveData::GetGlint(), 9000);
}

TEST_F(AwakeningConfirmTest, AnExpiredEventCharacterSendsNothingAndOpensTheNoticeThroughThePort) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Created after the home scene is reached, so the login runs without it and only the press
    // meets expired characters.
    ExpiredAwakeningBases expired;
    Choose(EnhancementTopItem::AwakeningCharacter, 1, 7);
    ClearRequests();
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<AwakeningConfirm> shown = popup;
    Press(popup->NodeGroup().AwakeningButton);
    // Checked without stepping a frame: the question and the notice both happen inside the press
    // itself.
    EXPECT_EQ(expired.notices, 1);
    // The popup may already be destroyed or still be disappearing at this point, and either is
    // accepted; the wait below settles it.
    EXPECT_TRUE(!shown || shown->IsRunningDisappearEnumeartor()) << "every popup closes";
    ASSERT_TRUE(StepFrames([&] { return !shown && AtRest(); })) << Describe();
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 0);
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 7) << "the item stays chosen";
    EXPECT_EQ(CallsTo("awakening/character"), 0);
    EXPECT_EQ(SaveData::GetGlint(), 10000);
}

TEST_F(AwakeningConfirmTest, CancelAndTheBackKeyCloseWithoutARequest) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(EnhancementTopItem::AwakeningElementStone, 1, 11);
    ClearRequests();
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::Ref<AwakeningConfirm> shown = popup;
    Press(popup->NodeGroup().CancelButton);
    ASSERT_TRUE(StepFrames([&] { return !shown; }));
    popup = Open();
    ASSERT_NE(popup, nullptr);
    shown = popup;
    PressBackKey();
    ASSERT_TRUE(StepFrames([&] { return !shown; }));
    EXPECT_EQ(CallsTo("awakening/elementStone"), 0);
    // Neither way of closing touches the choices, which is why the second Open above works without
    // another Choose.
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 11);
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 1);
}

TEST_F(AwakeningConfirmTest, OverTheBaseSelectionTheSuccessRefreshesTheGridClosesThePopupsAndStartsTheEffect) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachBaseSelection(EnhancementTopItem::AwakeningElementStone));
    Choose(EnhancementTopItem::AwakeningElementStone, 1, 11);
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<AwakeningConfirm> sending = popup;
    Press(popup->NodeGroup().AwakeningButton);
    // The parent of the effect belongs to the scene and is fetched before any frame is stepped, so
    // the effect can be counted under it once the popup has gone.
    engine::Object* after = runtime.runtime.Find(AwakeningConfirm::EffectParentName);
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest(); })) << Describe();
    EXPECT_EQ(after->GetComponentsInChildren<AfterAwakeningEffect>().size(), 1u) << "the effect over the scene";
    EXPECT_EQ(MirrorCount(EnhancementTopItem::AwakeningElementStone, 1), 4);
    engine::Object* root = runtime.runtime.Find(SceneList::Name(SceneList::Scene::EnhancementBaseSelect));
    ASSERT_NE(root, nullptr);
    const EnhancementBaseSelectPage* page = root->GetComponent<EnhancementBaseSelect>()->Page();
    ASSERT_NE(page, nullptr);
    // The stone went from grade 3 to 4, its last, so it can no longer serve as a base. A page that
    // had not been refreshed would still list it.
    for (const auto& stone : page->ElementStones()) EXPECT_NE(stone->id, 1) << "a stone at its last grade leaves the grid";
}

TEST_F(AwakeningConfirmTest, AnAnswerLostAfterTheAwakeningIsRetriedToTheFirstAnswerAndSpendsOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(EnhancementTopItem::AwakeningElementStone, 1, 11);
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<AwakeningConfirm> sending = popup;
    // The server carries out the awakening and then drops the connection, so its state moves on
    // while the client sees only a failure.
    Control("fault", {{"path", "awakening/elementStone"}, {"applyThenDrop", true}});
    Press(popup->NodeGroup().AwakeningButton);
    ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
    EXPECT_EQ(ServerGlint(), 9000) << "the server awakened";
    EXPECT_EQ(SaveData::GetGlint(), 10000) << "the client has not heard";
    Control("clear", nlohmann::json::object());
    // The fault is already cleared here, so the retried request gets its answer. A server that
    // treated it as a new awakening would end at 8000 glint and no item 11 instead of 9000 and 1.
    RetryPopup()->InvokeClickYesEvent();
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest(); })) << Describe();
    EXPECT_EQ(SaveData::GetGlint(), 9000);
    EXPECT_EQ(ServerGlint(), 9000) << "spent once";
    EXPECT_EQ(MirrorStacks(), ServerStacks());
    EXPECT_EQ(MirrorStacks().at(11), 1);
    EXPECT_EQ(MirrorCount(EnhancementTopItem::AwakeningElementStone, 1), 4);
    EXPECT_EQ(ServerRow("UserElementStoneList", 1).value("awakening_cnt", ""), "4");
}

TEST_F(AwakeningConfirmTest, AClientStoppedAtTheRetryPopupLogsInToTheAwakeningSpentOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(EnhancementTopItem::AwakeningCharacter, 1, 7);
    AwakeningConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    Control("fault", {{"path", "awakening/character"}, {"applyThenDrop", true}});
    ClearRequests();
    Press(popup->NodeGroup().AwakeningButton);
    ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
    Control("clear", nlohmann::json::object());
    // The count is taken as it stands instead of being fixed at 1, since the client may send more
    // than once before it offers the retry. What matters is that it does not grow after the
    // restart.
    const int sent = CallsTo("awakening/character");
    EXPECT_GE(sent, 1);

    ASSERT_NO_FATAL_FAILURE(Restart());
    // Thirty frames leave time for a request that the new run might send late.
    runtime.Step(30);
    EXPECT_EQ(CallsTo("awakening/character"), sent) << "the new run sends no awakening";
    EXPECT_EQ(ServerGlint(), 9000) << "spent once";
    // After the restart the mirror comes from the new login, so this equality shows that the
    // client picks up the spending it never got an answer for.
    EXPECT_EQ(MirrorStacks(), ServerStacks());
    EXPECT_EQ(MirrorStacks().at(7), 1) << "one item spent";
    EXPECT_EQ(MirrorStacks().at(11), 2) << "nothing else lost";
    EXPECT_EQ(SaveData::CharacterList().size(), 4u);
    EXPECT_EQ(MirrorCount(EnhancementTopItem::AwakeningCharacter, 1), 2);
    EXPECT_EQ(RetryPopup(), nullptr);
}

}  // namespace
