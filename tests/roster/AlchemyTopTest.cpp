// The alchemy top scene reached from home after a whole login against the development server: the
// generate entry's badge, the fire and the standing picture, the function description it offers, the
// way to the combine scene and back, and the back key.

#include "roster/alchemy/AlchemyTop.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "home/HomeViews.h"
#include "home/MainMenu.h"
#include "home/MainMenuSceneOverlay.h"
#include "net/DateTime.h"
#include "net/request/NoticeTargets.h"
#include "net/request/ServerNotices.h"
#include "roster/RosterViews.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "script/ScriptComponents.h"
#include "shell/Badge.h"
#include "shell/CommonPopup.h"
#include "shell/TutorialSteps.h"
#include "shell_scenes/LoginFixture.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// The sample's alchemy shop and another shop, both open.
constexpr int32_t AlchemyShop = 1;
// The id differs from the alchemy shop's, so a new offer stored under it shows whether the badge
// looks at the shop or only at whether the list has entries.
constexpr int32_t QuestShop = 3;

/// Records the function descriptions offered; one that is pending is shown (and so no longer pending).
class AlchemyDescriptions final : public TutorialSteps {
public:
    // Every offer is recorded before the pending check, so refused offers count in `offered` as
    // well. A match clears `pending` first, so a second offer of the same type gets false and
    // `shown` stays at 1. The end action is never run.
    bool OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType type, Action /*endAction*/) override {
        offered.push_back(type);
        if (type != pending) return false;
        pending = DescriptionOfFunctionType{};
        ++shown;
        return true;
    }
    DescriptionOfFunctionType pending{};
    std::vector<DescriptionOfFunctionType> offered;
    int shown = 0;
};

/// The sample's alchemy shop and another shop, both open whatever the player has cleared.
class AlchemyTopShops final : public NoticeTargets {
public:
    // Ties id 1 to the Alchemy type and id 3 to Quest. The badge table relies on that split: an
    // entry for id 3 must leave the alchemy entry bare.
    std::vector<ExchangeRow> ExchangeRows() const override {
        return {{AlchemyShop, ExchangeType::Alchemy}, {QuestShop, ExchangeType::Quest}};
    }
    bool IsOpenExchange(int32_t exchangeId) const override { return exchangeId == AlchemyShop || exchangeId == QuestShop; }
};

// Installs its own doubles into global seams and walks the login to the screen under test. Tests
// call ReachHome first and ReachTop second, and `top` is null until ReachTop has succeeded. The
// helpers assert fatally, which ends only the helper itself, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE.
class AlchemyTopTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before anything is registered on top of it.
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryEnhancementData::Reset();
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        RegisterScriptComponents(runtime.runtime.Registry());
        // The seam gets the address of a member, so TearDown has to clear it before the fixture is
        // destroyed.
        SetNoticeTargets(&shops);
        overlay.Register();
    }
    // Runs even when SetUp stopped early. The pointer script and the seams go first, while the
    // runtime and the members they refer to still exist; the base TearDown comes last.
    void TearDown() override {
        pointer.reset();
        SetMainMenuOverlay(nullptr);
        SetNoticeTargets(nullptr);
        // Puts the base fixture's steps back in place of `descriptions`, which is destroyed with
        // this class.
        SetTutorialSteps(&tutorial);
        UnregisterRosterSeams();
        TemporaryEnhancementData::Reset();
        LoginFixture::TearDown();
    }

    void ReachHome() {
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        // Installed only once home has settled, so offers made during the login do not reach
        // `offered` and a test can compare the whole list.
        SetTutorialSteps(&descriptions);
    }
    /// The top scene after its appearance, its listener attached.
    void ReachTop() {
        // The component is looked up again on every frame, so after a second visit `top` refers to
        // the scene now loaded. Waiting for the input listener matters because the scene can be
        // current before its appearance is over.
        manager->NextScene(Scene::AlchemyTop);
        ASSERT_TRUE(StepFrames([&] {
            if (!InScene(Scene::AlchemyTop)) return false;
            engine::Object* scene = runtime.runtime.Find(SceneList::Name(Scene::AlchemyTop));
            top = scene ? scene->GetComponent<AlchemyTop>() : nullptr;
            return top && top->GetInputListener();
        })) << Describe();
    }
    // Raises the click event directly, with no pointer position involved, so whatever the press
    // starts has begun by the time this returns.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    // The script is created on the first press and kept for later ones. The single step gives the
    // runtime a frame in which to see the key.
    void PressBackKey() {
        if (!pointer) pointer = std::make_unique<testing_support::PointerScript>(runtime);
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }
    // True as soon as the manager names `scene` as active, which the tests check straight after a
    // press without stepping a frame. InScene is what they wait on for the arrival.
    bool Leaving(Scene scene) const { return manager->ActiveScene() == scene; }
    std::size_t Badges() const {
        const engine::Object* position = top->NodeGroup().AlchemyGenerateButtonBadgePosition.Get();
        // 99 stands for a missing position node: it matches neither 0 nor 1, so an absent node
        // cannot pass as "no badge".
        return position ? position->GetComponentsInChildren<Badge>(true).size() : 99;
    }

    MainMenuSceneOverlay overlay;
    AlchemyDescriptions descriptions;
    AlchemyTopShops shops;
    std::unique_ptr<testing_support::PointerScript> pointer;
    engine::Ref<AlchemyTop> top;
};

// One saved shop entry and the badge count it must give. `endAt` is parsed only when `exchangeId`
// is not 0, so the empty text of the first row is never read.
struct AlchemyBadgeCase {
    const char* what;
    int32_t exchangeId;  // 0: no entry
    const char* endAt;
    std::size_t badges;
};

class AlchemyTopBadge : public AlchemyTopTest, public testing::WithParamInterface<AlchemyBadgeCase> {};

TEST_P(AlchemyTopBadge, TheGenerateEntryCarriesOneBadgeWhileTheAlchemyShopHasNewOffers) {
    const AlchemyBadgeCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // The login's notices may name new offers of their own; the table sets the entries alone.
    SaveData::Notify().Badge.NewExchangeList.clear();
    if (row.exchangeId != 0)
        SaveData::Notify().Badge.NewExchangeList.push_back({row.exchangeId, ParseDateTimeLeniently(std::string(row.endAt))});
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    EXPECT_EQ(Badges(), row.badges) << "on entry";
    // Three rebuilds in a row: if each added a badge and left the old one, the count would be 4
    // instead of 1.
    for (int call = 0; call < 3; ++call) top->Refresh();
    EXPECT_EQ(Badges(), row.badges) << "rebuilt, never doubled";
    // Counted again two frames later, so work that a rebuild leaves to a following frame is
    // covered too.
    runtime.Step(2);
    EXPECT_EQ(Badges(), row.badges);
    if (row.badges == 1) {
        const Badge* badge = top->NodeGroup().AlchemyGenerateButtonBadgePosition->GetComponentInChildren<Badge>(true);
        ASSERT_TRUE(badge->NodeGroup().Text);
        EXPECT_EQ(badge->NodeGroup().Text->GetText(), "!");
    }
    // What the recipe list does to the shop's entries before the after-disappear Refresh.
    ServerNotices::RemoveExchangeFromBadgeTargets(AlchemyShop);
    // No frame is stepped before the count, so the Refresh itself has to drop the badge. The row
    // that had 1 goes to 0 and the others stay at 0.
    top->Refresh();
    EXPECT_EQ(Badges(), 0u);
}

// The end dates lie far on either side of the present, so the rows do not depend on the day of the
// run. The names become test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyTopBadge,
    testing::Values(AlchemyBadgeCase{"NoNewOffers", 0, "", 0},
                    AlchemyBadgeCase{"TheAlchemyShopsNewOffers", AlchemyShop, "2199-01-01 00:00:00", 1},
                    AlchemyBadgeCase{"AnExpiredEntry", AlchemyShop, "2001-01-01 00:00:00", 0},
                    AlchemyBadgeCase{"AnotherShopsNewOffers", QuestShop, "2199-01-01 00:00:00", 0}),
    [](const testing::TestParamInfo<AlchemyBadgeCase>& info) { return info.param.what; });

TEST_F(AlchemyTopTest, ShowsThePictureAndTheFireAndOffersTheAlchemyDescriptionOnlyWhilePending) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Has to be set before the scene appears, because the offer is made on the way in.
    descriptions.pending = DescriptionOfFunctionType::Alchemy;
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    EXPECT_EQ(descriptions.offered, std::vector<DescriptionOfFunctionType>{DescriptionOfFunctionType::Alchemy});
    EXPECT_EQ(descriptions.shown, 1);
    const engine::Image* picture = top->NodeGroup().ImageCharacter.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetSprite(), nullptr) << "the standing picture";
    const engine::Object* background = top->NodeGroup().BG.Get();
    ASSERT_NE(background, nullptr);
    const engine::Object* fire = background->FindDescendant(AlchemyTop::FireRootName);
    ASSERT_NE(fire, nullptr) << "the background effect lies under the background";
    EXPECT_EQ(fire->ChildCount(), 1u) << "the fire";
    // Long enough to tell repeating from the alternatives: a fire that ended and was removed would
    // leave 0 children, one started again beside the old would leave 2.
    runtime.Step(90);
    EXPECT_EQ(fire->ChildCount(), 1u) << "the fire repeats its motion";

    // Through the combine scene and back: the description is no longer pending.
    ASSERT_NO_FATAL_FAILURE(Press(top->NodeGroup().AlchemyMixButton));
    EXPECT_TRUE(Leaving(Scene::AlchemyCombine)) << Describe();
    AlchemyCombineSelect* combine = nullptr;
    // The combine scene is searched for on each frame and the pointer set back to null until it is
    // current, so the press below uses the instance that accepts input.
    ASSERT_TRUE(StepFrames([&] {
        combine = InScene(Scene::AlchemyCombine) ? AlchemyCombineSelect::Find() : nullptr;
        return combine && combine->GetInputListener();
    })) << Describe();
    ASSERT_NO_FATAL_FAILURE(Press(combine->NodeGroup().BackButton));
    EXPECT_TRUE(Leaving(Scene::AlchemyTop)) << Describe();
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    // The screen offers the description on each visit; it is the steps object that declines the
    // second time, so two offers give one showing.
    EXPECT_EQ(descriptions.offered.size(), 2u);
    EXPECT_EQ(descriptions.shown, 1) << "shown on the first visit only";
}

TEST_F(AlchemyTopTest, TheGenerateEntryOpensNothingWithoutAnAlchemyShopAndTheBackButtonGoesHome) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    auto& shops = MasterData::exchange();
    // The rows go after the screen is up, so the press itself meets a master without an alchemy
    // shop. Null rows are kept, and the check keeps them from being dereferenced. This local
    // `shops` is the master table and hides the fixture's member of that name.
    std::erase_if(shops, [](const auto& row) { return row && row->type() == ExchangeType::Alchemy; });
    ASSERT_NO_FATAL_FAILURE(Press(top->NodeGroup().AlchemyGenerateButton));
    runtime.Step(2);
    EXPECT_TRUE(InScene(Scene::AlchemyTop)) << Describe();
    ASSERT_NO_FATAL_FAILURE(Press(top->NodeGroup().BackButton));
    EXPECT_TRUE(Leaving(Scene::MyPage)) << Describe();
    EXPECT_TRUE(StepFrames([&] { return InScene(Scene::MyPage); })) << Describe();
}

// At most one of `popup` and `menuOpen` is set per row, so a failure points to the cover that did
// not hold the key back.
struct AlchemyTopBackKeyCase {
    const char* what;
    bool popup;
    bool menuOpen;
    bool leaves;
};

class AlchemyTopBackKey : public AlchemyTopTest, public testing::WithParamInterface<AlchemyTopBackKeyCase> {};

TEST_P(AlchemyTopBackKey, GoesHomeOnlyWhileNothingCoversTheScreen) {
    const AlchemyTopBackKeyCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    if (row.popup) CommonPopup::Open(CommonPopupMiddleNode::Favorite, {}, {});
    if (row.menuOpen) {
        engine::Object* menu = manager->MainMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->GetComponent<MainMenu>(), nullptr);
        menu->GetComponent<MainMenu>()->OpenImmediately();
    }
    // Lets the popup or menu get its first frames before the key arrives.
    runtime.Step(2);
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    runtime.Step(2);
    // Checks only whether home became the active scene, for the rows that leave and the rows that
    // stay alike.
    EXPECT_EQ(Leaving(Scene::MyPage), row.leaves) << Describe();
}

INSTANTIATE_TEST_SUITE_P(Table, AlchemyTopBackKey,
                         testing::Values(AlchemyTopBackKeyCase{"NothingShownGoesHome", false, false, true},
                                         AlchemyTopBackKeyCase{"APopupKeepsTheScreen", true, false, false},
                                         AlchemyTopBackKeyCase{"TheOpenMainMenuKeepsTheScreen", false, true, false}),
                         [](const testing::TestParamInfo<AlchemyTopBackKeyCase>& info) { return info.param.what; });

}  // namespace
