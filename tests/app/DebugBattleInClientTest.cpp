// The development option "--debug-battle": the status overlay over the sample quest's fight, its
// labels on the members and enemies, and the lane markers of the sample boss following its lanes.
#include "ClientLoginFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/flow/Battle.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "debug/BattleDebugParam.h"
#include "debug/DebugBattle.h"
#include "debug/DebugDrawBossColl.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "script/CharacterBodyImage.h"
#include "shell/scenes/SceneManager.h"

#include <filesystem>
#include <string>

namespace {

using Scene = SceneList::Scene;

class DebugBattleInClientTest : public app_test::ClientLoginFixture {
protected:
    BattleDebugParam* Overlay() const {
        engine::Object* battle = app->Runtime().Find("Battle");
        engine::Object* overlay = battle ? battle->Find(DebugBattle::OverlayName) : nullptr;
        return overlay ? overlay->GetComponent<BattleDebugParam>() : nullptr;
    }
};

TEST_F(DebugBattleInClientTest, TheOverlayLabelsFollowTheMembersOverTheSampleFight) {
    Control("/control/player", {{"player", "fighter"}});
    quest = 1;
    debugBattle = "None";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }));
    const auto* party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            party = app->Runtime().FindObjectOfType<BattlePartyBehaviour>();
            const BattleDebugParam* overlay = Overlay();
            return party && overlay && !party->GetAliveMainList().empty() &&
                   overlay->Texts().size() > party->GetAliveMainList().size();
        },
        1800));
    app->Step(30);
    const BattleDebugParam& overlay = *Overlay();
    EXPECT_EQ(overlay.Mode(), BattleDebugParam::ParamDatal::None);
    const auto members = party->GetAliveMainList();
    const auto labels = overlay.Texts();
    ASSERT_GT(labels.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto* body = members[i]->GetComponent<CharacterBodyImage>();
        ASSERT_NE(body, nullptr);
        const auto* text = labels[i]->GetComponent<engine::Text>();
        EXPECT_EQ(text->FontSize(), 14);
        EXPECT_EQ(text->GetText().rfind("Lv:", 0), 0u) << text->GetText();
        EXPECT_EQ(labels[i]->LocalPosition().x, body->GetHitLocalPosition().x) << i;
        EXPECT_EQ(labels[i]->LocalPosition().y, body->GetHitLocalPosition().y) << i;
    }
    EXPECT_EQ(labels.back()->GetComponent<engine::Text>()->FontSize(), 25) << "the prism label last";
    ASSERT_NO_FATAL_FAILURE(SaveScreenshot(std::filesystem::path(testing::TempDir()) / "debug_battle_overlay.png"));
    StopClient();
}

TEST_F(DebugBattleInClientTest, TheSampleBossCarriesBothLaneMarkersFollowingItsReceivers) {
    debugBattle = "Other";
    ASSERT_NO_FATAL_FAILURE(BossQuestInProgress());
    ASSERT_TRUE(StepUntil([] { return Battle::Instance() != nullptr; }));
    BossActionNormal* boss = nullptr;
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
    ASSERT_EQ(bars->Markers().size(), 3u);
    ASSERT_EQ(slots->Markers().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Vector3 at = boss->PartsDamage()[i]->GetObject().LocalPosition();
        EXPECT_EQ(bars->Markers()[i]->LocalPosition().y, at.y + DebugDrawBossColl::BarRise) << i;
        EXPECT_EQ(slots->Markers()[i]->LocalPosition().z, 0) << i;
    }
    StopClient();
}

}  // namespace
