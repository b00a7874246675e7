// The enhancement top screen in the assembled client, reached from home through the menu as a player
// would, each flow's base list from the starter's possession, a filter set in the sort popup, and the
// way back to the top screen and home; an equipment base goes on to the material scene, whose picks a
// filter in the sort popup empties as it rebuilds the grid.
#include "ClientLoginFixture.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "roster/growth/EnhancementTop.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/GridScroll.h"
#include "ui/SortingOrder.h"
#include "ui/SortingOrderNodeGroup.h"
#include "content/MasterEquipment.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

// The Shown helpers return null until a screen can be used, so a test can poll them inside
// StepUntil and tap as soon as one yields a pointer. A scene change or a rebuilt page makes new
// objects, so the tests fetch these pointers again after such a step instead of keeping the old
// ones.
class EnhancementInClientTest : public app_test::ClientLoginFixture {
protected:
    EnhancementTop* ShownTop() {
        EnhancementTop* top = app->Runtime().FindObjectOfType<EnhancementTop>();
        // A top screen that exists without an input listener counts as not shown, which holds back
        // a caller's first tap until something can receive it.
        return top && top->GetInputListener() ? top : nullptr;
    }
    /// The base selection once its listener is attached and its page has a slot for every record and
    /// has filled those in view.
    EnhancementBaseSelect* ShownBaseSelect() {
        EnhancementBaseSelect* scene = app->Runtime().FindObjectOfType<EnhancementBaseSelect>();
        if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators()) return nullptr;
        const EnhancementBaseSelectPage* page = scene->Page();
        // Both a missing page and a missing scroll content end up as null here, and the return
        // below treats either as not ready yet.
        const engine::Object* content = page ? page->NodeGroup().ScrollContent.Get() : nullptr;
        // Not running alone would also be true before the appearance begins, so the page must have
        // started it as well. The cell check then compares the grid with the page's own record
        // count.
        return content && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() &&
                       testing_support::GridCellsInViewFilled(*content, page->ListCount())
                   ? scene
                   : nullptr;
    }
    /// The ids the grid's thumbnails show, sorted, its rows brought into view one after another; whether
    /// any of them is dimmed into dimmed.
    std::vector<int32_t> ShownIds(const EnhancementBaseSelectPage& page, bool& dimmed) {
        std::vector<int32_t> ids;
        auto* content = page.NodeGroup().ScrollContent->GetComponent<engine::RectTransform>();
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // recorded here and the empty list is returned by hand.
        EXPECT_NE(content, nullptr);
        if (!content) return ids;
        // The first callback runs the client by a frame so that the grid can follow the scrolling,
        // the second receives the cells of the rows in view. A cell without a thumbnail component
        // is passed over and adds no id.
        const bool read = testing_support::ReadGridRowByRow(
            *content, [&] { app->Step(); },
            [&](int32_t, const engine::Object& item) {
                const auto* thum = item.GetComponent<Thum205x115Extend>();
                if (!thum) return;
                // A thumbnail refers to a character, a stone or a piece of equipment, and the
                // first reference that is set supplies the id. The ids carry no kind, so the
                // result is only meaningful for a list of a single kind.
                if (const auto character = thum->ReferencedSaveCharacterData()) ids.push_back(character->id);
                else if (const auto stone = thum->ReferencedSaveElementStoneData()) ids.push_back(stone->id);
                else if (const auto piece = thum->ReferencedSaveEquipmentData()) ids.push_back(piece->id);
                // The flag is only ever raised here, never cleared, so the caller has to set it to
                // false before the first read.
                dimmed = dimmed || Dimmed(*thum);
            });
        EXPECT_TRUE(read) << "every row's cells get their thumbnails in view";
        // Sorting makes the comparison independent of the grid's display order. Duplicates stay
        // in, so a record shown twice makes the result differ from the expected list.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The mask node's own active flag decides. A thumbnail without an inner one, or without a mask
    // node, counts as not dimmed.
    static bool Dimmed(const Thum205x115Extend& thum) {
        const Thum205x115* inner = thum.InnerThum();
        return inner && inner->NodeGroup().SelectMask && inner->NodeGroup().SelectMask->ActiveSelf();
    }
    static TutorialPopup* ShownDescription() {
        const engine::Object* root = PopupBase::ParentNode();
        TutorialPopup* popup = root ? root->GetComponentInChildren<TutorialPopup>() : nullptr;
        return popup && popup->GetInputListener() ? popup : nullptr;
    }
    /// The growth flows' one-time description over the list, closed by its button.
    void CloseDescription() {
        // The popup alone isn't enough: the tap also waits until the indicator is gone.
        ASSERT_TRUE(StepUntil([] { return ShownDescription() != nullptr && ShownIndicator() == nullptr; }))
            << "the flow's description";
        const engine::Object* close = ShownDescription()->GetObject().Find(TutorialPopup::CloseButtonPath);
        ASSERT_NE(close, nullptr);
        app->Step(15);
        // A fatal failure inside TapOn only leaves TapOn itself. The wrapper ends this method too,
        // and the callers wrap this method in the same way to end the test.
        ASSERT_NO_FATAL_FAILURE(TapOn(*close));
        // This looks for the popup component itself rather than asking ShownDescription, which
        // would already give null for a popup that has lost its listener but still stands under
        // the parent node.
        ASSERT_TRUE(StepUntil([] {
            const engine::Object* root = PopupBase::ParentNode();
            return !root || !root->GetComponentInChildren<TutorialPopup>();
        }));
    }
    // The cue may run on the common or on the scene player, and either one counts. The answer
    // holds only for the current frame, so a caller that must not miss the sound has to ask
    // repeatedly.
    static bool TransitionCuePlays() {
        const SoundManager* sound = SoundManager::Instance();
        return sound && (sound->CommonSePlayer().IsPlaying(EnhancementTop::TransitionSe) ||
                         sound->SceneSePlayer().IsPlaying(EnhancementTop::TransitionSe));
    }
};

TEST_F(EnhancementInClientTest, TheMenusEnhancementButtonOpensTheTopScreenWhoseBackButtonGoesHome) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_TRUE(menu->Footer() && menu->Footer()->NodeGroup().EnhancementButton);
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().EnhancementButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    EnhancementTop* top = nullptr;
    // The lambda stores each polled result in top, so when the wait succeeds the pointer is the
    // one that passed the check in the last frame.
    ASSERT_TRUE(StepUntil([&] { return (top = ShownTop()) != nullptr; })) << "the top screen takes input";
    const engine::Object* background = top->GetObject().Find(EnhancementTop::BackgroundName);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->ChildCount(), 1u) << "the ambient effect";
    EXPECT_TRUE(GetSceneNeighbours().ViewPreload(Scene::EnhancementTop)) << "the standing is preloaded behind the overlay";
    const engine::Object* standing = top->GetObject().Find("Ref_ImageCharacter");
    ASSERT_NE(standing, nullptr);
    // The expected sprite is requested by the path built from the scene's own Standing constant,
    // so the check follows a change of that constant.
    EXPECT_EQ(standing->GetComponent<engine::Image>()->GetSprite(),
              AssetBundleCache::GetSprite(std::string("Download/Npc/Pack_") + EnhancementTop::Standing + "/Image/standing.png"));
    // These are expectations rather than assertions, so one run reports every missing button by
    // its name.
    for (const char* button : {"Ref_EnhancementCharacterButton", "Ref_EnhancementElementStoneButton",
                               "Ref_EnhancementEquipmentButton", "Ref_AwakeningCharacterButton",
                               "Ref_AwakeningElementStoneButton"})
        EXPECT_NE(top->GetObject().Find(button), nullptr) << button;
    engine::Object* back = top->GetObject().Find("Ref_button_back");
    ASSERT_NE(back, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapOn(*back));
    EXPECT_TRUE(ReachScene(Scene::MyPage));
}

// One row of the flow table: the node to tap on the top screen, the item the tap must select, and
// the ids the base list must show. The ids have to be in ascending order because ShownIds returns
// them sorted.
struct RoadFlow {
    const char* button;
    EnhancementTopItem flow;
    std::vector<int32_t> ids;
    /// The first enhancement and the first awakening describe their function once.
    bool described;
};

TEST_F(EnhancementInClientTest, EachFlowListsTheStartersBasesAndASortFilterNarrowsTheList) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_TRUE(menu->Footer() && menu->Footer()->NodeGroup().EnhancementButton);
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().EnhancementButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    // The sound can be over before the screen takes input, so hearing it once is remembered across
    // the polled frames. Asking for both in the same frame could miss a cue that had already
    // ended.
    bool heard = false;
    ASSERT_TRUE(StepUntil([&] {
        heard = heard || TransitionCuePlays();
        return ShownTop() != nullptr && heard;
    })) << "the top screen takes input after its transition sound";

    // The starter's characters and stones are below every maximum and hold the items to awaken; of its
    // equipment 7, 9, 10 and 12 can rise no further.
    const RoadFlow flows[] = {
        {"Ref_EnhancementCharacterButton", EnhancementTopItem::EnhancementCharacter, {1, 2, 3, 4}, true},
        {"Ref_EnhancementElementStoneButton", EnhancementTopItem::EnhancementElementStone, {1, 2, 3, 4}, false},
        {"Ref_EnhancementEquipmentButton", EnhancementTopItem::EnhancementEquipment,
         {1, 2, 3, 4, 5, 6, 8, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, false},
        {"Ref_AwakeningCharacterButton", EnhancementTopItem::AwakeningCharacter, {1, 2, 3, 4}, true},
        {"Ref_AwakeningElementStoneButton", EnhancementTopItem::AwakeningElementStone, {1, 2, 3, 4}, false},
    };
    // Every round starts on the top screen and returns to it by the back button. The order of the
    // rows matters: a description appears only once, so the character rows, which come first of
    // their kind, expect it and the later stone and equipment rows don't.
    for (const RoadFlow& flow : flows) {
        SCOPED_TRACE(flow.button);
        EnhancementTop* top = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (top = ShownTop()) != nullptr; }));
        engine::Object* button = top->GetObject().Find(flow.button);
        ASSERT_NE(button, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*button));
        ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
        EXPECT_TRUE(GetSceneNeighbours().ViewPreload(Scene::EnhancementBaseSelect))
            << "the thumbnail templates are decoded behind the overlay";
        EnhancementBaseSelect* scene = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (scene = ShownBaseSelect()) != nullptr; })) << "the base list is shown";
        // The tap must have left the flow's own item in the shared session data, not one remaining
        // from the previous round.
        EXPECT_EQ(TemporaryEnhancementData::SelectedTopItem(), flow.flow);
        bool dimmed = false;
        // For the equipment row this means 18 ids: the starter's 22 pieces without 7, 9, 10 and
        // 12.
        EXPECT_EQ(ShownIds(*scene->Page(), dimmed), flow.ids);
        EXPECT_FALSE(dimmed);
        if (flow.described) ASSERT_NO_FATAL_FAILURE(CloseDescription());
        else EXPECT_EQ(ShownDescription(), nullptr);

        // The filter is tried on the character flow alone, whose list of four is small enough to
        // tell exactly which record leaves it.
        if (flow.flow == EnhancementTopItem::EnhancementCharacter) {
            // One element off in the sort popup: its character leaves the list, the sort button shows
            // the filter.
            ASSERT_TRUE(scene->NodeGroup().SortButton && scene->NodeGroup().SortButton->GetObject().ActiveSelf());
            ASSERT_NO_FATAL_FAILURE(TapOn(scene->NodeGroup().SortButton->GetObject()));
            SortingOrder* popup = nullptr;
            ASSERT_TRUE(StepUntil([&] {
                const engine::Object* popups = PopupBase::ParentNode();
                popup = popups ? popups->GetComponentInChildren<SortingOrder>() : nullptr;
                return popup && popup->GetInputListener();
            })) << "the sort popup takes input";
            // The popup keeps its element buttons in a map, and the test takes the first entry.
            // Switching that element off is what must remove character 1 below, so the expected
            // ids depend on the map's order.
            const auto& elements = popup->NodeGroup().Character.FourElements;
            ASSERT_FALSE(elements.empty());
            ASSERT_TRUE(elements.begin()->second);
            ASSERT_NO_FATAL_FAILURE(TapOn(elements.begin()->second->GetObject()));
            ASSERT_TRUE(popup->NodeGroup().Common.DecideButton);
            // The page is held in a Ref because that turns false once the page is destroyed.
            // Without it the wait below could accept the old page, which still satisfies
            // ShownBaseSelect until the rebuild begins.
            const engine::Ref<EnhancementBaseSelectPage> before = scene->Page();
            ASSERT_NO_FATAL_FAILURE(TapOn(popup->NodeGroup().Common.DecideButton->GetObject()));
            ASSERT_TRUE(StepUntil([&] {
                const engine::Object* popups = PopupBase::ParentNode();
                if (popups && popups->GetComponentInChildren<SortingOrder>()) return false;
                return !before && (scene = ShownBaseSelect()) != nullptr;
            })) << "the popup gone, the page is built anew";
            // From 1, 2, 3 and 4 the filter leaves 2, 3 and 4. The ids are read from the scene
            // pointer that the wait has just renewed.
            EXPECT_EQ(ShownIds(*scene->Page(), dimmed), (std::vector<int32_t>{2, 3, 4}));
            // Two separate buttons stand for the two states, and exactly one of them may be
            // active: SortButtonNow with a filter set, SortButton without.
            EXPECT_TRUE(scene->NodeGroup().SortButtonNow->GetObject().ActiveSelf());
            EXPECT_FALSE(scene->NodeGroup().SortButton->GetObject().ActiveSelf());
        }
        ASSERT_TRUE(scene->NodeGroup().BackButton);
        ASSERT_NO_FATAL_FAILURE(TapOn(scene->NodeGroup().BackButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    }
    EnhancementTop* top = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (top = ShownTop()) != nullptr; }));
    engine::Object* back = top->GetObject().Find("Ref_button_back");
    ASSERT_NE(back, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapOn(*back));
    EXPECT_TRUE(ReachScene(Scene::MyPage));
}

TEST_F(EnhancementInClientTest, AnEquipmentBaseOpensTheMaterialSceneWhoseSortRebuildsTheGridWithoutThePicks) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_TRUE(menu->Footer() && menu->Footer()->NodeGroup().EnhancementButton);
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().EnhancementButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    EnhancementTop* top = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (top = ShownTop()) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(TapOn(*top->GetObject().Find("Ref_EnhancementEquipmentButton")));
    ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
    EnhancementBaseSelect* base = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (base = ShownBaseSelect()) != nullptr; }));
    // Equipment is the first enhancement flow opened in this test, so the description appears
    // here, although the equipment row of the flow table expects none after the character flow.
    ASSERT_NO_FATAL_FAILURE(CloseDescription());
    ASSERT_FALSE(base->Page()->GetThums().empty());
    // The record is read before the tap, because the expected picture path is built from it while
    // the base list still stands.
    const auto chosenBase = base->Page()->GetThums().front()->ReferencedSaveEquipmentData();
    ASSERT_NE(chosenBase, nullptr);
    const std::string standing = AssetBundleCache::GetAssetNameByAssetPath(
        "Download/Equipment/Pack_" + chosenBase->MasterEquipment().GetResourceId() + "/Image/standing.png");
    ASSERT_NO_FATAL_FAILURE(TapOn(base->Page()->GetThums().front()->GetObject()));
    ASSERT_TRUE(StepUntil([&] { return AssetBundleCache::IsCached(standing); })) << standing;
    // The order of the two checks carries the meaning: in the frame in which the picture is first
    // found in the cache, the material scene must not exist yet.
    EXPECT_EQ(EnhancementMaterialSelect::Find(), nullptr) << "the base card's picture is decoded behind the overlay";
    ASSERT_TRUE(ReachScene(Scene::EnhancementMaterialSelect));

    EnhancementMaterialSelect* scene = nullptr;
    // Each call looks the scene up again, so the same lambda serves for the first opening and for
    // the rebuilt grid. It asks for two thumbnails at least because the test has to pick two
    // pieces.
    const auto shown = [&] {
        scene = EnhancementMaterialSelect::Find();
        const EnhancementMaterialSelectPage* page = scene ? scene->Page() : nullptr;
        return page && scene->GetInputListener() && !scene->IsRunningAnyEnumerators() && !page->IsRunningAppearEnumeartor() &&
               page->GetThums().size() >= 2;
    };
    ASSERT_TRUE(StepUntil(shown)) << "the material scene shows its grid";
    // The loop walks its own copy of the list, since every tap lets the client run on while the
    // loop is still going.
    const std::vector<Thum205x115Extend*> thums = scene->Page()->GetThums();
    std::vector<int32_t> free;
    for (Thum205x115Extend* thum : thums) {
        // Thumbnails with the alpha enabled are passed over as not selectable, and after two picks
        // the remaining ones are skipped.
        if (thum->GetAlphaEnable() || free.size() == 2) continue;
        ASSERT_NO_FATAL_FAILURE(TapOn(thum->GetObject()));
        free.push_back(thum->ReferencedSaveEquipmentData()->id);
    }
    ASSERT_EQ(free.size(), 2u) << "two pieces the base can take";
    // The ids were noted in the order of the taps, so this also checks that the selection keeps
    // that order.
    EXPECT_EQ(TemporaryEnhancementData::SelectedMaterialIdList(), free);
    app->Step(2);
    const engine::Text* count = scene->NodeGroup().Footer.SelectCount->GetComponent<engine::Text>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetText(), "2/20");

    ASSERT_NO_FATAL_FAILURE(TapOn(scene->NodeGroup().Header.SortButton->GetObject()));
    SortingOrder* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        const engine::Object* popups = PopupBase::ParentNode();
        popup = popups ? popups->GetComponentInChildren<SortingOrder>() : nullptr;
        return popup && popup->GetInputListener();
    })) << "the sort popup takes input";
    EXPECT_EQ(popup->SortingMenuNum(), SortingMenuNumber::EnhancementMaterialEquipment);
    const auto& rarities = popup->NodeGroup().Equipment.RarityType;
    ASSERT_FALSE(rarities.empty());
    // The key is kept before the tap so that the rebuilt list can be checked against the rarity
    // that was switched off.
    const Rarity dropped = rarities.begin()->first;
    ASSERT_NO_FATAL_FAILURE(TapOn(rarities.begin()->second->GetObject()));
    const engine::Ref<EnhancementMaterialSelectPage> before = scene->Page();
    ASSERT_NO_FATAL_FAILURE(TapOn(popup->NodeGroup().Common.DecideButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] {
        const engine::Object* popups = PopupBase::ParentNode();
        if (popups && popups->GetComponentInChildren<SortingOrder>()) return false;
        // The old page must be gone first, then shown() has to find a new one. It also renews
        // scene, which the checks below read.
        return !before && shown();
    })) << "the popup gone, the grid is built anew";
    EXPECT_TRUE(TemporaryEnhancementData::SelectedMaterialIdList().empty());
    // The wait has already demanded at least two thumbnails, so this doesn't pass merely because
    // the filter emptied the grid.
    for (const auto& piece : scene->Page()->Equipments()) EXPECT_NE(piece->MasterEquipment().rarity(), dropped) << piece->id;
    EXPECT_TRUE(scene->NodeGroup().Header.SortButtonNow->GetObject().ActiveSelf());
    // Back from the material scene leads one step up, to the base list, and not straight to the
    // top screen.
    ASSERT_NO_FATAL_FAILURE(TapOn(scene->NodeGroup().Header.BackButton->GetObject()));
    EXPECT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
}

}  // namespace
