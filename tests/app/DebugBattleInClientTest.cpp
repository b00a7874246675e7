// The development option "--debug-battle": the status overlay over the sample quest's fight, its
// labels on the members and enemies, the pause menu's effect viewer button over the paused fight, and
// the lane markers of the sample boss following its lanes.
#include "ClientLoginFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/flow/Battle.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "debug/BattleDebugParam.h"
#include "debug/DebugBattle.h"
#include "debug/DebugDrawBossColl.h"
#include "debug/EffectViewer.h"
#include "engine/Button.h"
#include "engine/KeyCode.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ScriptedInputSource.h"
#include "engine/Text.h"
#include "script/CharacterBodyImage.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

// Both tests set fixture fields before the client starts, then step frames until the state they
// need exists. The two helpers search the object tree again on every call and return nullptr while
// their target is absent, so they can serve as polling conditions.
class DebugBattleInClientTest : public app_test::ClientLoginFixture {
protected:
    // Needs the "Battle" object first, then its child named by DebugBattle::OverlayName. A caller
    // that dereferences the result must first have waited for it to be non-null.
    BattleDebugParam* Overlay() const {
        engine::Object* battle = app->Runtime().Find("Battle");
        engine::Object* overlay = battle ? battle->Find(DebugBattle::OverlayName) : nullptr;
        return overlay ? overlay->GetComponent<BattleDebugParam>() : nullptr;
    }
    // Reports a popup as soon as it is found under the popup root, without checking that it takes
    // input yet; hence the extra frames stepped before the taps below.
    template <typename Popup> static Popup* Shown() {
        const engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<Popup>() : nullptr;
    }
};

TEST_F(DebugBattleInClientTest, TheOverlayLabelsFollowTheFightAndThePauseMenuOpensTheEffectViewerOverIt) {
    Control("/control/player", {{"player", "fighter"}});
    quest = 1;
    // Has to be set before the client is started. The same name comes back as the overlay's mode,
    // checked below as ParamDatal::None.
    debugBattle = "None";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }));
    const BattlePartyBehaviour* party = nullptr;
    // An absent registry counts as no enemies, so polling before the fight is set up keeps waiting
    // instead of dereferencing null.
    const auto enemies = [] {
        EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
        return registry ? registry->getAllEnemyList() : std::vector<engine::Object*>{};
    };
    // True once both sides are present and the overlay holds one label per living member, one per
    // enemy and one more: 4 members and 3 enemies need 8 labels. Each call also refreshes `party`,
    // which the checks after the wait rely on.
    const auto settled = [&] {
        party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
        const BattleDebugParam* overlay = Overlay();
        return party && overlay && !party->GetAliveMainList().empty() && !enemies().empty() &&
               overlay->Texts().size() == party->GetAliveMainList().size() + enemies().size() + 1;
    };
    ASSERT_TRUE(StepFramesUntil(settled, 1800));
    app->Step(30);
    // The 30 frames just stepped may have changed who is alive, so the counts are matched again
    // and `party` is looked up anew.
    ASSERT_TRUE(StepFramesUntil(settled, 300));
    const BattleDebugParam& overlay = *Overlay();
    EXPECT_EQ(overlay.Mode(), BattleDebugParam::ParamDatal::None);
    // No frame is stepped between these three reads, so the lists describe the same moment and can
    // be paired by index.
    const auto members = party->GetAliveMainList();
    const auto foes = enemies();
    const auto labels = overlay.Texts();
    ASSERT_EQ(labels.size(), members.size() + foes.size() + 1);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto* body = members[i]->GetComponent<CharacterBodyImage>();
        ASSERT_NE(body, nullptr);
        const auto* text = labels[i]->GetComponent<engine::Text>();
        EXPECT_EQ(text->FontSize(), 14);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(text->GetText().rfind("Lv:", 0), 0u) << text->GetText();
        EXPECT_EQ(labels[i]->LocalPosition().x, body->GetHitLocalPosition().x) << i;
        EXPECT_EQ(labels[i]->LocalPosition().y, body->GetHitLocalPosition().y) << i;
    }
    for (std::size_t i = 0; i < foes.size(); ++i) {
        const auto* body = foes[i]->GetComponent<CharacterBodyImage>();
        ASSERT_NE(body, nullptr) << foes[i]->Name();
        // Enemy labels follow the member labels: with 4 members, enemy 2 has label 6.
        const engine::Object& label = *labels[members.size() + i];
        const auto* text = label.GetComponent<engine::Text>();
        EXPECT_EQ(text->FontSize(), 20);
        EXPECT_EQ(text->GetText().rfind("HP:", 0), 0u) << text->GetText();
        // An enemy may walk on after the overlay's step in the frame: a step's worth apart at most.
        EXPECT_NEAR(label.LocalPosition().x, body->GetHitLocalPosition().x, 12) << foes[i]->Name();
        EXPECT_NEAR(label.LocalPosition().y, body->GetHitLocalPosition().y, 12) << foes[i]->Name();
    }
    EXPECT_EQ(labels.back()->GetComponent<engine::Text>()->FontSize(), 25) << "the prism label last";
    ASSERT_NO_FATAL_FAILURE(SaveScreenshot(std::filesystem::path(testing::TempDir()) / "debug_battle_overlay.png"));

    // The pause menu's effect viewer button over the paused fight.
    ASSERT_TRUE(StepFramesUntil([] { return Battle::Instance() && Battle::Instance()->State() == Battle::Status::Battle; }, 900));
    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepFramesUntil([] { return Shown<PauseMenu>() != nullptr; }, 30)) << "the back key pauses";
    // The menu can be up before its effect button exists, so the button gets its own wait, and the
    // menu is looked up afresh each frame.
    ASSERT_TRUE(StepFramesUntil(
        [] { return Shown<PauseMenu>() && Shown<PauseMenu>()->GetObject().Find(DebugBattle::EffectButtonPath); }, 30));
    app->Step(15);
    TapOn(*Shown<PauseMenu>()->GetObject().Find(DebugBattle::EffectButtonPath));
    // The viewer must have replaced the menu, not merely opened on top of it.
    ASSERT_TRUE(StepFramesUntil([] { return Shown<EffectViewer>() != nullptr && Shown<PauseMenu>() == nullptr; }, 120));
    // Held as a Ref because the wait after the close tap ends when it turns empty; a raw pointer
    // would stay non-null after the popup is gone.
    const engine::Ref<EffectViewer> viewer = Shown<EffectViewer>();
    app->Step(15);
    EXPECT_FALSE(Battle::Instance()->Enabled()) << "the fight stays paused under the viewer";
    EXPECT_TRUE(PauseManager::IsPausingAnyone());
    ASSERT_TRUE(viewer && viewer->NodeGroup().Close);
    TapOn(viewer->NodeGroup().Close->GetObject());
    ASSERT_TRUE(StepFramesUntil([&] { return !viewer; }, 120));
    EXPECT_TRUE(Battle::Instance()->Enabled()) << "the fight goes on";
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
    StopClient();
}

TEST_F(DebugBattleInClientTest, TheSampleBossCarriesBothLaneMarkersFollowingItsReceivers) {
    debugBattle = "Other";
    ASSERT_NO_FATAL_FAILURE(BossQuestInProgress());
    ASSERT_TRUE(StepUntil([] { return Battle::Instance() != nullptr; }));
    BossActionNormal* boss = nullptr;
    // The boss is searched for again each frame, and counts as ready only when started with three
    // damage parts, which the loop below indexes.
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            boss = app->Runtime().FindObjectOfType<BossActionNormal>();
            return boss && boss->IsStart && boss->PartsDamage().size() == 3;
        },
        1800));
    app->Step(3);
    EXPECT_TRUE(boss->DebugCollDraw);
    EXPECT_TRUE(boss->DebugNullDraw);
    const auto* bars = boss->GetComponent<DebugDrawBossColl>();
    const auto* slots = boss->GetComponent<DebugDrawSkeletonSlot>();
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(slots, nullptr);
    // These fatal checks keep the loop's indexing within both marker lists.
    ASSERT_EQ(bars->Markers().size(), 3u);
    ASSERT_EQ(slots->Markers().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Vector3 at = boss->PartsDamage()[i]->GetObject().LocalPosition();
        // The bar's height is compared exactly: a part at local y 40 needs its bar at 40 plus
        // BarRise. For the slot markers only a local z of 0 is checked.
        EXPECT_EQ(bars->Markers()[i]->LocalPosition().y, at.y + DebugDrawBossColl::BarRise) << i;
        EXPECT_EQ(slots->Markers()[i]->LocalPosition().z, 0) << i;
    }
    StopClient();
}

}  // namespace
