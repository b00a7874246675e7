// The character menu in the sample quest's boss fight in the whole client: once the boss has come and
// the player takes over from automatic play, a tap on a member standing on the board opens its menu.
#include "BattleRoadFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/AutoUI.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/PcData.h"
#include "engine/Object.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <string>

namespace {

constexpr const char* BossFightMenuTapAreas = "FormationPanelTapDetectionAreas";

class BossFightMenuInClientTest : public app_test::BattleRoadFixture {
protected:
    /// The tap area of a panel on which a member stands who may take a menu; nullptr while none does.
    engine::Object* MemberTapArea() const {
        engine::Runtime& runtime = app->Runtime();
        const auto* party = runtime.FindObjectOfType<BattlePartyBehaviour>();
        const Battle* battle = Battle::Instance();
        if (!party || party->GetState() != BattlePartyBehaviour::State::EveryoneIsStandby || !battle ||
            battle->State() != Battle::Status::Battle || battle->IsSlidingOrOut())
            return nullptr;
        for (int32_t number = 1; number <= 9; ++number) {
            const FormationPanel* panel = FormationPanel::GetFromPanelNumber(number);
            const engine::Object* member = panel ? panel->GetPcGameObject() : nullptr;
            const auto* data = member ? member->GetComponent<PcData>() : nullptr;
            if (!data || !data->Data || data->Data->Hp() < 1 || data->Data->IsStun()) continue;
            if (engine::Object* area = runtime.Find(std::string(BossFightMenuTapAreas) + "/" + std::to_string(number)))
                return area;
        }
        return nullptr;
    }
};

TEST_F(BossFightMenuInClientTest, InTheSampleQuestsBossFightATapOnAMemberOpensItsMenu) {
    ASSERT_NO_FATAL_FAILURE(DevelopmentStartAs("fighter"));
    engine::Runtime& runtime = app->Runtime();
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            const auto* boss = runtime.FindObjectOfType<BossActionNormal>();
            return boss && boss->IsStart && State() == Battle::Status::Battle;
        },
        FightFrames))
        << "the boss came; " << FieldDescription();
    runtime.FindObjectOfType<AutoUI>()->On();
    ASSERT_FALSE(runtime.FindObjectOfType<AutoPanelAction>()->On()) << "the player takes over";
    engine::Object* area = nullptr;
    ASSERT_TRUE(StepFramesUntil([&] { return (area = MemberTapArea()) != nullptr; }, StepFrames))
        << "a member stands by on the board";
    ASSERT_NO_FATAL_FAILURE(TapOn(*area));
    ASSERT_TRUE(StepFramesUntil([&] { return CharacterMenu::IsOpen(runtime); }, 30))
        << "the tap opens the member's character menu";
    const CharacterMenu* menu = CharacterMenu::Find(runtime);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->Member(), nullptr);
    EXPECT_NE(runtime.FindObjectOfType<BossActionNormal>(), nullptr) << "in the boss fight";
}

}  // namespace
