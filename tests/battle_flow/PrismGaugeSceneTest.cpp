/*
 * Fills the prism gauge in a battle of three made-up party members, saves a picture of the screen
 * and then starts a burst from the gauge's touch area. The fixture writes master data, party and
 * prism stock before it enters the battle, then adds the enemy and waits for the fighting state.
 * The test steps until the gauge shows as full, renders the scene without a window and raises the
 * click last, so the picture shows the gauge before the burst. The picture is written for a person
 * to look at; the test checks that saving worked, not what it shows.
 */
#include "BattleSceneFixture.h"

#include "battle/hud/PrismGauge.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/SdlRenderer.h"
#include "engine/Button.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

/// The phone screen of the picture; the battle's canvases are sized to it before the battle starts.
constexpr int PrismGaugeSceneWidth = 1136;
constexpr int PrismGaugeSceneHeight = 640;

/// The sample battle with the sample characters 10001 to 10003 (fire, water, wind) as its members, a full
/// prism stock and an enemy far off that keeps it fighting.
class PrismGaugeScene : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        auto& party = TemporaryData::BattleData().CharacterList();
        const Attribute attributes[] = {Attribute::Fire, Attribute::Water, Attribute::Wind};
        for (int32_t i = 0; i < 3; ++i) {
            MasterChara::Columns columns;
            columns.id = 10001 + i;
            columns.attribute = attributes[i];
            // Replaces any entry already held under this id; TearDown erases the same three ids
            // again.
            MasterData::charaList().insert_or_assign(columns.id, std::make_shared<const MasterChara>(columns));
            auto record = std::make_shared<TemporaryBattleCharacter>();
            record->m_MasterCharaId = 10001 + i;
            record->m_BaseMaxHp = 100;
            // Gives 100, 70 and 40 of 100 hit points for i = 0, 1 and 2, so the members' health
            // differs in the picture.
            record->SetHp(100 - 30 * i);
            party.push_back(record);
        }
        TemporaryData::BattleData().SetPrism(TemporaryBattleData::MAX_PRISM);
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(PrismGaugeSceneWidth,
                                                                                PrismGaugeSceneHeight);
        ASSERT_NE(EnterBattle(), nullptr);
        // An assertion failing inside the helper would return from the helper alone; this wrapper
        // makes it end SetUp too.
        ASSERT_NO_FATAL_FAILURE(AddFarEnemy());
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
    }
    void TearDown() override {
        for (int32_t i = 0; i < 3; ++i) MasterData::charaList().erase(10001 + i);
        BattleSceneTest::TearDown();
    }
    // Needs the gauge in the scene, as neither lookup is tested for null; Full() passes crystals 1
    // to 3.
    bool Lit(int k) const { return Find("PrismGauge")->Find(PrismGauge::CrystalChargePath(k))->ActiveSelf(); }
    bool Full() const {
        const engine::Object* gauge = Find("PrismGauge");
        return Lit(1) && Lit(2) && Lit(3) && gauge->Find(PrismGauge::BurstSignPath)->ActiveSelf() &&
               gauge->Find(PrismGauge::FullEffectPath);
    }
};

TEST_F(PrismGaugeScene, TheSampleGaugeFillsUpBesideTheHeaderAndItsTouchAreaStartsABurst) {
    engine::Object* gauge = Find("PrismGauge");
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->GetComponent<PrismGauge>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Full(); }, 200));
    test.Step(10);

    auto renderer = engine::SdlRenderer::Headless(PrismGaugeSceneWidth, PrismGaugeSceneHeight);
    ASSERT_TRUE(renderer) << renderer.Error();
    (*renderer)->Render(test.runtime);
    const auto written = std::filesystem::path(testing::TempDir()) / "battle_header_prism_gauge.png";
    ASSERT_TRUE((*renderer)->SavePng(written.string()).Ok());
    std::cout << "the header and the full prism gauge: " << written.string() << "\n";

    auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
    ASSERT_NE(party, nullptr);
    Find(PrismGauge::TouchAreaName)->GetComponent<engine::Button>()->OnClick().Raise();
    // Checked without a step, so the click handler itself must have begun the burst.
    EXPECT_TRUE(party->IsBurstOrSkill());
}

}  // namespace
