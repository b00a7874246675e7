// The base selection scene reached from home after a whole login against the development server, the
// user's records laid in the server's starter state: the list of each flow, the dimming of what cannot
// awaken, the empty texts, the stat form switch, the sort popup's rebuild, the taps, the back key and
// the notice about ended event characters.

#include "roster/growth/EnhancementBaseSelect.h"

#include "content/MasterChara.h"
#include "content/MasterElementStone.h"
#include "content/Rarity.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/HomeViews.h"
#include "home/MainMenu.h"
#include "home/MainMenuSceneOverlay.h"
#include "roster/RosterViews.h"
#include "roster/growth/AwakeningMaterialSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/TutorialSteps.h"
#include "shell_scenes/LoginFixture.h"
#include "state/PlayerCaches.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/GridScroll.h"
#include "support/PointerScript.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneCanvases.h"
#include "ui/SortedListScreens.h"
#include "ui/SortingOrder.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"
#include "ui/UiViews.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;
using Flow = EnhancementTopItem;

/// Records the function descriptions the screens offer.
class OfferedDescriptions final : public TutorialSteps {
public:
    // Notes the type and opens nothing; the end action is dropped without being called.
    bool OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType type, Action /*endAction*/) override {
        offered.push_back(type);
        return false;
    }
    // In the order of the offers, repeats included, so the tests can count page transitions by its
    // size.
    std::vector<DescriptionOfFunctionType> offered;
};

/// Reports an ended event character until its notice is created; the notice, once closed, rebuilds the
/// base selection's page as the real one does.
class EndedEventCharacter final : public ProvisionalCharacters {
public:
    bool IsDeleteCharacter() const override { return expired; }
    PopupBase* Create() override {
        // The flag falls before the transition starts, because the rebuilt page asks
        // IsDeleteCharacter again and would otherwise call for a second notice.
        ++created;
        expired = false;
        // Closing the notice is played within Create: the transition starts here and no popup is
        // returned. Without a main canvas, or without a base selection on it, nothing is rebuilt.
        if (engine::Object* canvas = SceneCanvases::MainCanvas())
            if (EnhancementBaseSelect* scene = canvas->GetComponentInChildren<EnhancementBaseSelect>())
                scene->StartPageTransition();
        return nullptr;
    }
    bool expired = true;
    int created = 0;
};

// A row of the server's character list, in which numbers travel as strings. The extension counts
// and the experience are zero, so a test character differs by its ids, level and awakenings alone.
nlohmann::json CharacterRow(int id, int charaId, int level, int awakening) {
    return {{"id", std::to_string(id)},        {"chara_id", std::to_string(charaId)}, {"experience", "0"},
            {"level", std::to_string(level)},  {"awakening_cnt", std::to_string(awakening)},
            {"extend_hp", "0"},                {"extend_attack", "0"},                {"extend_defense", "0"},
            {"extend_avoidance_prob", "0"},    {"extend_active_skill_1_cnt", "0"},    {"extend_active_skill_2_cnt", "0"},
            {"expire_time", ""}};
}

class EnhancementBaseSelectTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns to this function and does not end
        // it, so it has to be asked for before the runtime is used.
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryEnhancementData::Reset();
        // The scenes build their views through the runtime's registry, so the registrations have
        // to be in place before a test walks to home and on to the base selection.
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        overlay.Register();
    }
    // The pointer script was built on the runtime and goes before the base fixture ends it. The
    // seams are taken back as well, since some of them point to members of this class or to a
    // test's local object.
    void TearDown() override {
        pointer.reset();
        SetProvisionalCharacters(nullptr);
        // Puts the base fixture's steps back in place of the recorder that ReachHome installed,
        // which is a member of this class and is destroyed before the base.
        SetTutorialSteps(&tutorial);
        SetMainMenuOverlay(nullptr);
        UnregisterRosterSeams();
        TemporaryEnhancementData::Reset();
        LoginFixture::TearDown();
    }

    /// Characters 1 at its maximum level, 2 at its last awakening, 3 and 4 as the starter has them and
    /// an SR 5; stones 1 at its skill's maximum level, 2 at its last awakening; equipment 1 at both
    /// maxima as the starter's 7, 9, 10 and 12 are, 3 at its maximum level with a skill that can rise. Item 7 awakens the R characters,
    /// one item 11 only the R stones.
    void LayRecords() {
        // Changes the server's starter data before the login, so the records reach the client by
        // the same road as a user's own.
        nlohmann::json& data = Starter()["UserData"];
        nlohmann::json& characters = data["UserCharacterList"];
        characters[0]["level"] = "40";
        characters[0]["awakening_cnt"] = "1";
        characters[1]["level"] = "10";
        characters[1]["awakening_cnt"] = "4";
        // The one SR character, at level 20 with 2 awakenings. It can still be enhanced and
        // awakened, but the items below hold nothing for its rarity, which makes it the dimmed
        // one.
        characters.push_back(CharacterRow(5, 10005, 20, 2));
        nlohmann::json& stones = data["UserElementStoneList"];
        stones[0]["skill_active_level"] = "5";
        stones[0]["awakening_cnt"] = "1";
        stones[1]["awakening_cnt"] = "4";
        nlohmann::json& equipment = data["UserEquipmentList"];
        // Equipment is searched by id, which is a string here, and does not depend on the order of
        // the starter's list.
        for (nlohmann::json& piece : equipment) {
            if (piece["id"] == "1") {
                piece["level"] = "40";
                piece["skill_passive_level"] = "5";
            } else if (piece["id"] == "3") {
                piece["level"] = "40";
                piece["skill_passive_level"] = "2";
            }
        }
        // Replaces the whole item list, so no awakening item of the starter can undo the dimming
        // the tests expect.
        data["UserItemList"] = nlohmann::json::array({{{"id", "1"}, {"item_id", "3"}, {"number", "10000"}},
                                                      {{"id", "2"}, {"item_id", "7"}, {"number", "1"}},
                                                      {{"id", "3"}, {"item_id", "11"}, {"number", "1"}}});
    }

    // The order matters: the records are laid before the login fetches them, and the masters are
    // installed before the client arrives at home. The recorder goes in last, so offers made on
    // the way home do not count in a test's list.
    void ReachHome() {
        ASSERT_NO_FATAL_FAILURE(LayRecords());
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        SetTutorialSteps(&descriptions);
    }
    // Null until the scene's root object exists, so it can be asked on any frame of a scene
    // change.
    EnhancementBaseSelect* BaseScene() const {
        engine::Object* root = runtime.runtime.Find(SceneList::Name(Scene::EnhancementBaseSelect));
        return root ? root->GetComponent<EnhancementBaseSelect>() : nullptr;
    }
    /// Whether the page has appeared with a cell for every record it lists and a thumbnail in each cell
    /// in view.
    static bool Settled(const EnhancementBaseSelectPage* page) {
        // A null page or one without its scroll content is simply not settled yet, which lets
        // callers poll from the first frame.
        const engine::Object* content = page ? page->NodeGroup().ScrollContent.Get() : nullptr;
        // "Not running" is also true before the appearing has begun, hence the second question
        // whether it has started. The cells are compared with the page's own count, so a
        // half-built grid does not pass.
        return content && !page->IsRunningAppearEnumeartor() && page->HasStartedAppear() &&
               testing_support::GridCellsInViewFilled(*content, page->ListCount());
    }
    /// The scene of the flow with its listener attached and its page filled.
    void ReachBase(Flow flow) {
        // The flow is set before the scene is asked for, since the scene chooses its list, stored
        // form and title by it.
        TemporaryEnhancementData::SelectedTopItem() = flow;
        manager->NextScene(Scene::EnhancementBaseSelect);
        // The scene is looked up afresh on each frame until everything holds at once: listener
        // attached, no routine running, page settled. A test that starts earlier could tap
        // thumbnails that are about to be replaced.
        ASSERT_TRUE(StepFrames([&] {
            if (!InScene(Scene::EnhancementBaseSelect)) return false;
            scene = BaseScene();
            return scene && scene->GetInputListener() && !scene->IsRunningAnyEnumerators() && Settled(scene->Page());
        })) << Describe();
    }
    // Valid once ReachBase has succeeded. A page transition replaces the page, so ask again after
    // one and do not keep the reference.
    EnhancementBaseSelectPage& Page() const { return *scene->Page(); }
    // Raises the click directly, without a pointer, so the button has to be shown but what may lie
    // over it is not tested.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->GetObject().ActiveInHierarchy());
        button->OnClick().Raise();
    }
    // The pointer script is made at the first key press and kept for later ones. The step lets the
    // runtime take in the key.
    void PressBackKey() {
        if (!pointer) pointer = std::make_unique<testing_support::PointerScript>(runtime);
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }
    // A thumbnail refers to a character, a stone or an equipment, and the first one found gives
    // the id. Zero stands for a thumbnail without a record.
    static int32_t IdOf(const Thum205x115Extend& thum) {
        if (const auto character = thum.ReferencedSaveCharacterData()) return character->id;
        if (const auto stone = thum.ReferencedSaveElementStoneData()) return stone->id;
        if (const auto piece = thum.ReferencedSaveEquipmentData()) return piece->id;
        return 0;
    }
    /// The ids the page lists, in its order.
    std::vector<int32_t> ListedIds() const {
        // Joins the three lists instead of choosing one by flow, so a record of the wrong kind
        // would show up in the comparison with the sorted order.
        std::vector<int32_t> ids;
        for (const auto& record : Page().Characters()) ids.push_back(record->id);
        for (const auto& record : Page().ElementStones()) ids.push_back(record->id);
        for (const auto& record : Page().Equipments()) ids.push_back(record->id);
        return ids;
    }
    /// The ids of the grid's thumbnails in cell order, the grid's rows brought into view one after
    /// another; those of the dimmed ones into dimmed.
    std::vector<int32_t> GridIds(std::set<int32_t>* dimmed = nullptr) {
        // The grid fills its cells while they are in view, so the rows are scrolled through with a
        // frame stepped where needed. The scroll position is moved afterwards, which matters to a
        // test that goes on to tap.
        std::vector<int32_t> ids;
        auto* content = Page().NodeGroup().ScrollContent->GetComponent<engine::RectTransform>();
        EXPECT_NE(content, nullptr);
        if (!content) return ids;
        const bool read = testing_support::ReadGridRowByRow(
            *content, [&] { runtime.Step(); },
            [&](int32_t, const engine::Object& item) {
                // A cell without a thumbnail adds a 0, which keeps the positions and makes the gap
                // show in the comparison with ListedIds.
                const auto* thum = item.GetComponent<Thum205x115Extend>();
                ids.push_back(thum ? IdOf(*thum) : 0);
                if (thum && dimmed && Dimmed(*thum)) dimmed->insert(IdOf(*thum));
            });
        EXPECT_TRUE(read) << "every row's cells get their thumbnails in view";
        return ids;
    }
    // Searches the thumbnails that exist at this moment, so a listed record whose row is out of
    // view can give nullptr. InView scrolls first.
    Thum205x115Extend* Grid(int32_t id) const {
        for (Thum205x115Extend* thum : Page().GetThums())
            if (IdOf(*thum) == id) return thum;
        return nullptr;
    }
    /// The record's thumbnail once its row is scrolled into view and filled; nullptr when not listed.
    Thum205x115Extend* InView(int32_t id) {
        // The record's place in the list is its place in the grid. That place is brought into view
        // first and the thumbnail is searched after it, because scrolling may change which
        // thumbnails exist.
        const std::vector<int32_t> listed = ListedIds();
        const auto at = std::find(listed.begin(), listed.end(), id);
        auto* content = Page().NodeGroup().ScrollContent->GetComponent<engine::RectTransform>();
        if (at == listed.end() || !content ||
            !testing_support::ShowGridRow(*content, static_cast<int32_t>(at - listed.begin()), [&] { runtime.Step(); }))
            return nullptr;
        return Grid(id);
    }
    // Goes by the select mask on the inner thumbnail. A missing inner thumbnail or mask counts as
    // not dimmed.
    static bool Dimmed(const Thum205x115Extend& thum) {
        const Thum205x115* inner = thum.InnerThum();
        return inner && inner->NodeGroup().SelectMask && inner->NodeGroup().SelectMask->ActiveSelf();
    }
    /// The sorted list of the flow's menu, narrowed to the ids, order kept.
    static std::vector<int32_t> InSortedOrder(Flow flow, const std::set<int32_t>& ids) {
        // Takes the expected order from the sorting itself, so the tables name ids without an
        // order. If the sorted list were 5, 3, 2, 4, 1 and the ids {2, 3, 4}, the result would be
        // 3, 2, 4. An id missing from the sorted list is missing from the result too, and the
        // comparison fails.
        const SaveSortingOrder& order = SaveSortingOrder::Instance();
        const SortingMenuNumber menu = *EnhancementBaseSelect::MenuOf(flow);
        std::vector<int32_t> sorted;
        const auto keep = [&](int32_t id) {
            if (ids.count(id)) sorted.push_back(id);
        };
        // The last branch serves both stone flows; a new flow over another kind of record needs a
        // branch of its own.
        if (flow == Flow::EnhancementCharacter || flow == Flow::AwakeningCharacter)
            for (const auto& record : order.GetSortedCharacterList(menu)) keep(record->id);
        else if (flow == Flow::EnhancementEquipment)
            for (const auto& record : order.GetSortedEquipmentList(menu)) keep(record->id);
        else
            for (const auto& record : order.GetSortedElementStoneList(menu)) keep(record->id);
        return sorted;
    }

    MainMenuSceneOverlay overlay;
    OfferedDescriptions descriptions;
    std::unique_ptr<testing_support::PointerScript> pointer;
    // Set by ReachBase and empty before it. Being a Ref, it does not keep a destroyed scene
    // looking alive.
    engine::Ref<EnhancementBaseSelect> scene;
};

// What a flow has to show. The ids are sets, as the order comes from InSortedOrder, and dimmed is
// a part of listed.
struct BaseListCase {
    const char* what;
    Flow flow;
    std::set<int32_t> listed;
    std::set<int32_t> dimmed;
    bool formSwitch;
    bool enhancementTitle;
    DescriptionOfFunctionType description;
};

// The cases follow from LayRecords. Character 1, at level 40, is missing from the enhancement list
// yet stands in the awakening list with 1 awakening; character 2, with 4, is the reverse.
// Equipment 3 is at level 40 too but stays, its passive skill being at 2, while equipment 1 with
// the skill at 5 goes. Stones 3 and 4 are dimmed because the item held does not awaken them,
// unlike stone 1.
const BaseListCase BaseLists[] = {
    {"EnhancementCharacterSkipsTheMaximumLevel", Flow::EnhancementCharacter, {2, 3, 4, 5}, {}, true, true,
     DescriptionOfFunctionType::PartyEnhance},
    {"EnhancementElementStoneSkipsTheSkillsMaximumLevel", Flow::EnhancementElementStone, {2, 3, 4}, {}, false, true,
     DescriptionOfFunctionType::PartyEnhance},
    {"EnhancementEquipmentKeepsAMaximumLevelWhoseSkillCanRise", Flow::EnhancementEquipment,
     {2, 3, 4, 5, 6, 8, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, {}, true, true, DescriptionOfFunctionType::PartyEnhance},
    {"AwakeningCharacterKeepsTheMaximumLevelBelowTheLastAwakening", Flow::AwakeningCharacter, {1, 3, 4, 5}, {5}, true,
     false, DescriptionOfFunctionType::PartyAwakening},
    {"AwakeningElementStoneSkipsTheLastAwakening", Flow::AwakeningElementStone, {1, 3, 4}, {3, 4}, false, false,
     DescriptionOfFunctionType::PartyAwakening},
};

class EnhancementBaseSelectList : public EnhancementBaseSelectTest, public testing::WithParamInterface<BaseListCase> {};

// Checks the page's list first and the grid against it after, so a failure tells a wrong choice of
// records from a wrong filling of the cells.
TEST_P(EnhancementBaseSelectList, ListsTheFlowsBasesInTheSortedOrderAndDimsOnlyWhatCannotAwaken) {
    const BaseListCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachBase(row.flow));
    EXPECT_EQ(ListedIds(), InSortedOrder(row.flow, row.listed));
    std::set<int32_t> dimmed;
    EXPECT_EQ(GridIds(&dimmed), ListedIds()) << "a thumbnail per record, in the list's order";
    EXPECT_EQ(dimmed, row.dimmed);
    EXPECT_FALSE(Page().NodeGroup().EmptyTextRoot->ActiveSelf());
    const EnhancementBaseSelect_NodeGroup& nodes = scene->NodeGroup();
    EXPECT_EQ(nodes.DispSwitchButton->GetObject().ActiveSelf(), row.formSwitch);
    EXPECT_EQ(nodes.EnhancementDescription->ActiveSelf(), row.enhancementTitle);
    EXPECT_EQ(nodes.AwakeningDescription->ActiveSelf(), !row.enhancementTitle);
    EXPECT_TRUE(nodes.SortButton->GetObject().ActiveSelf()) << "no filter is saved";
    EXPECT_FALSE(nodes.SortButtonNow->GetObject().ActiveSelf());
    // Exactly one entry: the scene made one page transition and offered the description that
    // belongs to the flow.
    EXPECT_EQ(descriptions.offered, std::vector<DescriptionOfFunctionType>{row.description});
}

INSTANTIATE_TEST_SUITE_P(Table, EnhancementBaseSelectList, testing::ValuesIn(BaseLists),
                         [](const testing::TestParamInfo<BaseListCase>& info) { return info.param.what; });

TEST_F(EnhancementBaseSelectTest, AnEmptyListShowsTheFlowsOwnEmptyTextOnly) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Any flow would do here; the scene is needed for the position under which the loop below
    // makes its own pages.
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::EnhancementCharacter));
    for (const Flow flow : {Flow::EnhancementCharacter, Flow::EnhancementElementStone, Flow::EnhancementEquipment,
                            Flow::AwakeningCharacter, Flow::AwakeningElementStone}) {
        SCOPED_TRACE(static_cast<int>(flow));
        TemporaryEnhancementData::SelectedTopItem() = flow;
        // The same empty equipment list serves all five flows, because the text is chosen by the
        // selected flow and not by the kind of list handed in.
        EnhancementBaseSelectPage* page = EnhancementBaseSelectPage::Create(
            SaveData::List<SaveEquipment>{}, Thum205x115ExtendForm::Lv, scene->NodeGroup().PagePosition.Get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ListCount(), 0);
        EXPECT_TRUE(page->NodeGroup().EmptyTextRoot->ActiveSelf());
        // Goes through the whole map, so a second text left active fails as well as a wrong one.
        for (const auto& [key, text] : page->NodeGroup().EmptyTexts) {
            ASSERT_TRUE(text);
            EXPECT_EQ(text->ActiveSelf(), key == flow) << static_cast<int>(key);
        }
        // Taken out from under the scene before it is destroyed, so the next round's page does not
        // stand beside it.
        page->GetObject().SetParent(nullptr, false);
        runtime.runtime.Destroy(page->GetObject());
    }
    // A stone list where every stone is at its skill's maximum level lists nothing either.
    TemporaryEnhancementData::SelectedTopItem() = Flow::EnhancementElementStone;
    // The first stone was laid with its skill at level 5, the maximum. The given list has one
    // entry, yet the page counts 0, so the filtering happens in the page and the empty text
    // follows the filtered count.
    Page().Refresh(SaveData::List<SaveElementStone>{SaveData::ElementStoneList().front()});
    EXPECT_EQ(Page().ListCount(), 0);
    EXPECT_TRUE(Page().NodeGroup().EmptyTextRoot->ActiveSelf());
}

TEST_F(EnhancementBaseSelectTest, TheFormSwitchShowsAtOnceIsStoredAndIsTakenByTheNextPage) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::EnhancementEquipment));
    // The wrap-round at the end counts from here: Lv is the first of the equipment forms and
    // PassiveSkillName the second.
    ASSERT_EQ(scene->Form(), Thum205x115ExtendForm::Lv);
    ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().DispSwitchButton));
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::PassiveSkillName);
    for (Thum205x115Extend* thum : Page().GetThums()) EXPECT_EQ(thum->Form(), Thum205x115ExtendForm::PassiveSkillName);
    EXPECT_EQ(Page().Form(), Thum205x115ExtendForm::Lv) << "thumbnails the page builds later keep its form";
    // The choice is stored with the press itself and does not wait for the scene to be left.
    EXPECT_EQ(PlayerCaches::GetInt(EnhancementBaseSelect::FormKeyOf(Flow::EnhancementEquipment), 0),
              static_cast<int32_t>(Thum205x115ExtendForm::PassiveSkillName));
    EXPECT_EQ(PlayerCaches::GetInt(EnhancementBaseSelect::FormKeyOf(Flow::EnhancementCharacter), 0), 0)
        << "each flow has its own key";

    // A Ref turns false once its object is destroyed, which is how the wait below knows that the
    // old page has gone. Without that part, the old page, still settled, could end the wait at
    // once.
    const engine::Ref<EnhancementBaseSelectPage> old = &Page();
    scene->StartPageTransition();
    ASSERT_TRUE(StepFrames([&] { return !old && !scene->IsRunningAnyEnumerators() && Settled(scene->Page()); }))
        << Describe();
    EXPECT_EQ(Page().Form(), Thum205x115ExtendForm::PassiveSkillName);
    for (Thum205x115Extend* thum : Page().GetThums()) EXPECT_EQ(thum->Form(), Thum205x115ExtendForm::PassiveSkillName);

    // The stored form is read when the scene is made again; the last form wraps round to the first.
    manager->NextScene(Scene::EnhancementTop);
    // The scene has to be left completely, so that ReachBase makes a new one that reads the stored
    // form.
    ASSERT_TRUE(StepFrames([&] { return InScene(Scene::EnhancementTop); })) << Describe();
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::EnhancementEquipment));
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::PassiveSkillName);
    // The form is the second of n, so n - 1 more switches reach the first again. With four forms,
    // for example, index 1 goes to 2, 3 and then 0.
    for (size_t step = 1; step < Thum205x115Extend::EquipmentForms.size(); ++step) scene->SwitchForm();
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::Lv);
}

TEST_F(EnhancementBaseSelectTest, AStoredFormThatIsNoneOfTheFlowsReadsAsTheFirst) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Stored before the scene is reached, since the form is read while the scene is made.
    // SalesValue is a real form but not one this flow offers, so the value has to be checked
    // against the flow's own list.
    PlayerCaches::SetInt(EnhancementBaseSelect::FormKeyOf(Flow::AwakeningCharacter),
                         static_cast<int32_t>(Thum205x115ExtendForm::SalesValue));
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::AwakeningCharacter));
    EXPECT_EQ(scene->Form(), Thum205x115ExtendForm::Lv);
}

TEST_F(EnhancementBaseSelectTest, TheSortPopupsFilterRebuildsThePageThroughTheRosterRegistration) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Without a base selection on the main canvas the registered answer finds nothing to rebuild.
    ASSERT_NE(SceneCanvases::MainCanvas(), nullptr);
    // Called at home on purpose: the main canvas exists but holds no base selection, and the call
    // has to pass without a scene change.
    GetSortedListScreens().StartEnhancementBasePageTransition(*SceneCanvases::MainCanvas());
    runtime.Step(2);
    EXPECT_TRUE(InScene(Scene::MyPage)) << Describe();
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::AwakeningCharacter));
    ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().SortButton));
    SortingOrder* popup = nullptr;
    // The popup's parent node may not be there on the first frames, and the popup counts as ready
    // once its listener is attached.
    ASSERT_TRUE(StepFrames([&] {
        popup = PopupBase::ParentNode() ? PopupBase::ParentNode()->GetComponentInChildren<SortingOrder>() : nullptr;
        return popup && popup->GetInputListener();
    })) << Describe();
    EXPECT_EQ(popup->SortingMenuNum(), SortingMenuNumber::AwakeningBaseCharacter);
    // As the result below shows, this call leaves the R characters out: of 1, 3, 4 and 5 the SR
    // character 5 remains.
    popup->EnableCharacterRarity(Rarity::R);
    const engine::Ref<EnhancementBaseSelectPage> old = &Page();
    // Running the sort is all the test does here; the new page has to come through the answer that
    // the roster registered with the sort screens.
    popup->SortExec();
    ASSERT_TRUE(StepFrames([&] { return !old && !scene->IsRunningAnyEnumerators() && Settled(scene->Page()); }))
        << Describe();
    EXPECT_EQ(ListedIds(), std::vector<int32_t>{5}) << "the R characters are filtered out";
    EXPECT_FALSE(scene->NodeGroup().SortButton->GetObject().ActiveSelf());
    EXPECT_TRUE(scene->NodeGroup().SortButtonNow->GetObject().ActiveSelf()) << "the filter look";
}

TEST_F(EnhancementBaseSelectTest, AfterAnAwakeningTheLastAwakeningLeavesAndTheMasksFollowTheItemsHeld) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::AwakeningCharacter));
    // Changes the held record itself to 4 awakenings, the state after a last awakening, without
    // going through the request.
    for (const auto& character : SaveData::CharacterList())
        if (character->id == 3) character->awakening_cnt = 4;
    // Works on the page in place. Character 3 leaves the list while 1, 4 and 5 stay, and the three
    // frames give the grid time to fill again.
    Page().AwakeningRefresh();
    runtime.Step(3);
    EXPECT_EQ(ListedIds(), InSortedOrder(Flow::AwakeningCharacter, {1, 4, 5}));
    EXPECT_EQ(GridIds(), ListedIds());
    // The awakening item spent: no R character can awaken any more.
    for (const auto& item : SaveData::ItemList())
        if (item->ItemId == 7) item->Number = 0;
    // The masks alone are brought up to date. With item 7 at 0 the R characters 1 and 4 become
    // dimmed, and 5 already was, so no thumbnail may be left undimmed.
    Page().UpdateMasks();
    for (Thum205x115Extend* thum : Page().GetThums()) EXPECT_TRUE(Dimmed(*thum)) << IdOf(*thum);
}

struct BaseTapCase {
    const char* what;
    Flow flow;
    int32_t id;
    bool leaves;
};

class EnhancementBaseSelectTap : public EnhancementBaseSelectTest, public testing::WithParamInterface<BaseTapCase> {};

// The tap calls the thumbnail's own OnClick, so the choice of the base is checked without a
// pointer and right after the call, before a frame has passed.
TEST_P(EnhancementBaseSelectTap, MakesTheRecordTheBaseAndLeavesOnlyInTheEnhancementFlows) {
    const BaseTapCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachBase(row.flow));
    // The record may lie in a row out of view, where no thumbnail exists for it yet.
    Thum205x115Extend* thum = InView(row.id);
    ASSERT_NE(thum, nullptr) << row.id;
    thum->OnClick();
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), row.id);
    // ActiveScene already names the target of a scene change that has just been asked for, so no
    // frame is needed to tell whether the tap leaves.
    EXPECT_EQ(manager->ActiveScene() == Scene::EnhancementMaterialSelect, row.leaves) << Describe();
    if (row.leaves) return;
    // From here on the awakening flows alone remain: the scene has to stay and the popup gets
    // three frames to open.
    runtime.Step(3);
    EXPECT_TRUE(InScene(Scene::EnhancementBaseSelect)) << Describe();
    AwakeningMaterialSelect* popup = AwakeningMaterialSelect::Find();
    ASSERT_NE(popup, nullptr) << "the awakening popup opens over the scene";
    const bool character = row.flow == Flow::AwakeningCharacter;
    // Checks both halves of the popup, so showing the stone's half beside the character's would
    // fail. A missing node counts as hidden.
    EXPECT_EQ(popup->NodeGroup().Character && popup->NodeGroup().Character->ActiveSelf(), character);
    EXPECT_EQ(popup->NodeGroup().ElementStone && popup->NodeGroup().ElementStone->ActiveSelf(), !character);
    // The expected name is read through the selected base, whose id was checked above, which ties
    // the popup's text to the tapped record.
    const std::string name = character ? TemporaryEnhancementData::SelectedBaseCharacter()->MasterChara().name()
                                       : TemporaryEnhancementData::SelectedBaseElementStone()->MasterElementStone()->name();
    const auto* text = popup->NodeGroup().BaseNameText ? popup->NodeGroup().BaseNameText->GetComponent<engine::Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), name);
}

// Stone 4 is one of the dimmed ones, so dimming does not keep a tap from opening the popup.
// Equipment 3 is at its maximum level and can still be chosen, as its skill can rise.
INSTANTIATE_TEST_SUITE_P(Table, EnhancementBaseSelectTap,
                         testing::Values(BaseTapCase{"EnhancementCharacter", Flow::EnhancementCharacter, 3, true},
                                         BaseTapCase{"EnhancementElementStone", Flow::EnhancementElementStone, 2, true},
                                         BaseTapCase{"EnhancementEquipment", Flow::EnhancementEquipment, 3, true},
                                         BaseTapCase{"AwakeningCharacter", Flow::AwakeningCharacter, 1, false},
                                         BaseTapCase{"AwakeningElementStone", Flow::AwakeningElementStone, 4, false}),
                         [](const testing::TestParamInfo<BaseTapCase>& info) { return info.param.what; });

// Three things that can cover the screen and whether the key still leaves. Each case sets at most
// one of them, so a failure names its cause.
struct BaseBackKeyCase {
    const char* what;
    bool popup;
    bool menuOpen;
    bool afterCanvas;
    bool leaves;
};

class EnhancementBaseSelectBackKey : public EnhancementBaseSelectTest,
                                     public testing::WithParamInterface<BaseBackKeyCase> {};

TEST_P(EnhancementBaseSelectBackKey, GoesBackToTheTopOnlyWhileNothingCoversTheScreen) {
    const BaseBackKeyCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::EnhancementCharacter));
    if (row.popup) CommonPopup::Open(CommonPopupMiddleNode::Favorite, {}, {});
    if (row.menuOpen) manager->MainMenu()->GetComponent<MainMenu>()->OpenImmediately();
    if (row.afterCanvas) {
        // An empty child is enough to count as something shown, so what blocks the key is the
        // presence of a child and not its type.
        engine::Object* after = scene->GetObject().Find("AfterCanvasRoot");
        ASSERT_NE(after, nullptr);
        after->CreateChild("Shown");
    }
    // What was opened gets two frames to come up before the key arrives; the key itself takes one
    // frame, and two more follow before the result is read.
    runtime.Step(2);
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    runtime.Step(2);
    EXPECT_EQ(manager->ActiveScene() == Scene::EnhancementTop, row.leaves) << Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnhancementBaseSelectBackKey,
    testing::Values(BaseBackKeyCase{"NothingShownGoesBack", false, false, false, true},
                    BaseBackKeyCase{"APopupKeepsTheScreen", true, false, false, false},
                    BaseBackKeyCase{"TheOpenMainMenuKeepsTheScreen", false, true, false, false},
                    BaseBackKeyCase{"AnythingUnderTheAfterCanvasKeepsTheScreen", false, false, true, false}),
    [](const testing::TestParamInfo<BaseBackKeyCase>& info) { return info.param.what; });

TEST_F(EnhancementBaseSelectTest, TheBackButtonGoesToTheTopScreen) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::AwakeningElementStone));
    ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().BackButton));
    // The scene change is asked for within the click, so the target is known at once. The wait
    // after it checks that the scene also arrives.
    EXPECT_EQ(manager->ActiveScene(), Scene::EnhancementTop) << Describe();
    EXPECT_TRUE(StepFrames([&] { return InScene(Scene::EnhancementTop); })) << Describe();
}

TEST_F(EnhancementBaseSelectTest, AnEndedEventCharactersNoticeOpensAfterThePageAndRebuildsItOnceClosed) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EndedEventCharacter ended;
    // The recorder is a local object registered by pointer. It is taken out at the end of the
    // test, and TearDown does the same when an assertion returns early.
    SetProvisionalCharacters(&ended);
    // The first transition asks about ended characters and calls Create, which starts the second
    // one. ReachBase waits until no routine runs, so the notice has been created by the time it
    // returns.
    ASSERT_NO_FATAL_FAILURE(ReachBase(Flow::EnhancementCharacter));
    EXPECT_EQ(ended.created, 1);
    ASSERT_TRUE(StepFrames([&] { return !scene->IsRunningAnyEnumerators() && Settled(scene->Page()); })) << Describe();
    EXPECT_EQ(ended.created, 1) << "nothing has ended any more";
    // One offer comes from the transition on entering and one from the rebuild after the notice. A
    // third would mean that the notice had started another round.
    EXPECT_EQ(descriptions.offered.size(), 2u) << "each transition offers the description";
    EXPECT_EQ(ListedIds(), InSortedOrder(Flow::EnhancementCharacter, {2, 3, 4, 5}));
    SetProvisionalCharacters(nullptr);
}

}  // namespace
