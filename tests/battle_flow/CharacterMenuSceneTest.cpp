#include "BattleSceneFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "battle/hud/AttackRangeIcon.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/hud/SkillWindow.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/SdlRenderer.h"
#include "engine/Text.h"
#include "shell/TutorialSteps.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t CharacterMenuFirstChara = 10101;
constexpr int32_t CharacterMenuFirstSkill = 9101;

/// The first tutorial battle is the step now played.
class CharacterMenuTutorialStep final : public TutorialSteps {
public:
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

/// The sample battle, fighting, with three members whose attack range is the whole board.
class CharacterMenuScene : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        AddMembers(CharacterMenuFirstChara, 3, AttackRange::All);
        ASSERT_NE(EnterBattle(), nullptr);
        AddFarEnemy();
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
        PlaceHeaderAtRest();
        ASSERT_TRUE(StepUntil([&] {
            const auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
            return party && party->GetAliveMainList().size() == 3;
        }));
    }
    void TearDown() override {
        SetTutorialSteps(nullptr);
        PauseManager::ClearAll();
        RemoveMembers(CharacterMenuFirstChara, 3);
        for (int32_t i = 0; i < 2; ++i) MasterData::charaSkillActive().erase(CharacterMenuFirstSkill + i);
        BattleSceneTest::TearDown();
    }

    static std::shared_ptr<TemporaryBattleCharacter> Member(std::size_t index) {
        return TemporaryData::BattleData().CharacterList()[index];
    }
    CharacterMenu* Menu() const { return CharacterMenu::Find(test.runtime); }
    void Open(std::size_t index) { CharacterMenu::Open(test.runtime, Member(index)); }
    /// Steps until the menu is that old.
    void StepToAge(float age) {
        while (Menu() && Menu()->Age() < age) test.Step();
    }
    bool MenuPaused() const {
        const PauseManager* pause = PauseManager::GetManagerDictionary(PauseManager::CharacterActionMenuKey);
        return pause && pause->hasPausedObjects();
    }
    void TapBack() { Find("BackTapDetectionArea")->GetComponent<engine::Button>()->OnClick().Raise(); }
    bool StepUntilClosed() {
        return StepUntil([&] { return Menu() == nullptr; }, 60);
    }

    /// The member's two skills, with three and two uses left of three.
    static void GiveSkills(TemporaryBattleCharacter& member) {
        const char* names[] = {"紅蓮の槍", "炎の加護"};
        for (int32_t i = 0; i < 2; ++i) {
            const int32_t id = CharacterMenuFirstSkill + i;
            MasterData::charaSkillActive().insert_or_assign(
                id, std::make_shared<const MasterCharaSkillActive>(id, names[i], 3, "前方の敵に炎の一撃を放つ。",
                                                                   MasterOriginalSkillContents::Contents{}));
            TemporaryBattleCharaActiveSkill skill;
            skill.m_CharaSkillActiveId = id;
            skill.m_ActiveSkillType = i == 0 ? ActiveSkillType::ActiveSkill1 : ActiveSkillType::ActiveSkill2;
            skill.m_MaxUsableCount = 3;
            skill.m_UsableCount = 3 - i;
            member.m_ActiveSkills.push_back(skill);
        }
    }
};

enum class CharacterMenuRefusal { HpBelowOne, Stunned, FieldWon, BossNotStarted };

class CharacterMenuRefusals : public CharacterMenuScene, public testing::WithParamInterface<CharacterMenuRefusal> {
protected:
    void Arrange() {
        switch (GetParam()) {
        case CharacterMenuRefusal::HpBelowOne: Member(0)->SetHp(0); break;
        case CharacterMenuRefusal::Stunned: Member(0)->SetIsStun(true); break;
        case CharacterMenuRefusal::FieldWon:
            Find("Enemies/m00001")->GetComponent<EnemyData>()->Data->SetHp(0);
            break;
        case CharacterMenuRefusal::BossNotStarted:
            Find("BossGroup/Default")->CreateChild("Boss").AddComponent<BossActionNormal>();
            break;
        }
    }
};

TEST_P(CharacterMenuRefusals, ChangeNothing) {
    Arrange();
    const float scale = TimeUtil::AnimationTimeScale();
    const auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
    Open(0);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_FALSE(MenuPaused());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), scale);
    EXPECT_TRUE(party->IsEnableFormation);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterMenuRefusals,
                         testing::Values(CharacterMenuRefusal::HpBelowOne, CharacterMenuRefusal::Stunned,
                                         CharacterMenuRefusal::FieldWon, CharacterMenuRefusal::BossNotStarted));

TEST_F(CharacterMenuScene, OpensPausedWithTheFormationsAndSpeedHeldUntilItCloses) {
    PlayerCaches::SetInt("BattleSystemSpeed", 2);
    TimeUtil::SetAnimationTimeScale(2);
    Open(0);
    CharacterMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Member(), Member(0));
    EXPECT_TRUE(MenuPaused());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    EXPECT_FALSE(test.runtime.FindObjectOfType<BattlePartyBehaviour>()->IsEnableFormation);
    ASSERT_NE(menu->AttackRange(), nullptr);
    EXPECT_EQ(menu->AttackRange()->GetObject().Parent(), menu->GetObject().Parent());
    EXPECT_TRUE(Find(CharacterMenu::BackTapName)->GetComponent<engine::Button>()->Enabled());
    EXPECT_FALSE(Find(CharacterMenu::BackTapName)->GetComponent<engine::Button>()->OnClick().Empty());

    StepToAge(0.5f);
    Open(0);
    EXPECT_EQ(Menu(), menu) << "a second tap within the first second";
    EXPECT_FALSE(menu->IsChange());
    StepToAge(1);
    EXPECT_TRUE(menu->IsChange());
    EXPECT_TRUE(menu->IsPlayCloseSe);
    Open(0);
    EXPECT_TRUE(menu->IsRunningDisappearEnumeartor());
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_FALSE(MenuPaused());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    EXPECT_TRUE(test.runtime.FindObjectOfType<BattlePartyBehaviour>()->IsEnableFormation);
}

TEST_F(CharacterMenuScene, AnotherMemberSwitchesTheMenuAndKeepsThePause) {
    Open(0);
    CharacterMenu* first = Menu();
    ASSERT_NE(first, nullptr);
    test.Step();
    Open(1);
    CharacterMenu* second = Menu();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Member(), Member(1));
    EXPECT_TRUE(MenuPaused());
    test.Step();
    test.Step();
    EXPECT_TRUE(MenuPaused()) << "the old menu's closing steps never ran";
    EXPECT_EQ(test.runtime.FindObjectOfType<AttackRangeIcon>()->CharacterData.lock(), Member(1));
}

TEST_F(CharacterMenuScene, ATapDuringTheClosingAnimationDropsTheOldMenusSteps) {
    Open(0);
    StepToAge(1);
    CharacterMenu::Close(test.runtime);
    test.Step();
    ASSERT_NE(Menu(), nullptr);
    ASSERT_TRUE(Menu()->IsRunningDisappearEnumeartor());
    Open(1);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->Member(), Member(1));
    for (int frame = 0; frame < 10; ++frame) test.Step();
    EXPECT_TRUE(MenuPaused()) << "the new menu keeps the pause";
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
}

TEST_F(CharacterMenuScene, TheBackTapClosesWithoutSoundButNotUnderThePauseMenu) {
    Open(0);
    test.Step();
    PauseMenu* pause = PauseMenu::Create();
    ASSERT_NE(pause, nullptr);
    TapBack();
    test.Step();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->IsRunningDisappearEnumeartor());
    test.runtime.DestroyImmediate(pause->GetObject());
    TapBack();
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_FALSE(MenuPaused());
}

TEST_F(CharacterMenuScene, CloseThenActRunsTheActionOnceTheMenuHasGone) {
    int acted = 0;
    CharacterMenu::CloseThenAct(test.runtime, [&] { ++acted; });
    EXPECT_EQ(acted, 1) << "at once without a menu";
    Open(0);
    test.Step();
    CharacterMenu::CloseThenAct(test.runtime, [&] { ++acted; });
    EXPECT_EQ(acted, 1);
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_EQ(acted, 2);
}

TEST_F(CharacterMenuScene, TheRangeMarkerSitsUnderPanelEightAndMarksEveryPanelAfterTheBoardsClearing) {
    Open(0);
    test.Step();
    test.Step();
    AttackRangeIcon* icon = test.runtime.FindObjectOfType<AttackRangeIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetObject().Name(), AttackRangeIcon::ObjectName);
    EXPECT_TRUE(icon->GetObject().Find("Ref_Range_Icon/Ref_Range_ALL")->ActiveSelf());
    EXPECT_FALSE(icon->GetObject().Find("Ref_Range_Icon/Ref_Range_Near")->ActiveSelf());
    const PanelGroup* group = PanelGroup::Instance();
    ASSERT_NE(group, nullptr);
    EXPECT_NEAR(icon->GetObject().Position().x, group->getPanel(8)->Position().x, 0.01f);
    EXPECT_LT(icon->GetObject().Position().y, group->getPanel(8)->Position().y);
    for (int32_t panel = 1; panel <= 9; ++panel) {
        const engine::Object* mark = group->getPanel(panel)->Find("PauseRangeEffect");
        ASSERT_NE(mark, nullptr) << panel;
        EXPECT_TRUE(mark->ActiveSelf()) << panel;
    }
}

TEST_F(CharacterMenuScene, ATapOnTheFirstTapAreaOpensTheMenuWithItsSkillWindowsAndRangeMarker) {
    GiveSkills(*Member(0));
    Find("FormationTapDetectionAreas/Member1")->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_NE(Menu(), nullptr);
    test.Step(10);
    engine::Object& root = Menu()->GetObject();
    for (const char* slot : {SkillWindow::Slot1Name, SkillWindow::Slot2Name})
        EXPECT_NE(root.Find(slot)->GetComponentInChildren<SkillWindow>(), nullptr) << slot;
    ASSERT_NE(Menu()->AttackRange(), nullptr);

    auto renderer = engine::SdlRenderer::Headless(1136, 640);
    ASSERT_TRUE(renderer) << renderer.Error();
    (*renderer)->Render(test.runtime);
    const auto written = std::filesystem::path(testing::TempDir()) / "battle_character_menu.png";
    ASSERT_TRUE((*renderer)->SavePng(written.string()).Ok());
    std::cout << "the character menu of the first member: " << written.string() << "\n";
}

TEST(AttackRangeIconColumns, EachRangeIsOneColumnUnderItsBottomPanel) {
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::Short), (std::vector<int32_t>{3, 6, 9}));
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::Mid), (std::vector<int32_t>{2, 5, 8}));
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::Long), (std::vector<int32_t>{1, 4, 7}));
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::All).size(), 9u);
    EXPECT_TRUE(AttackRangeIcon::RangePanels(AttackRange{0}).empty());
    EXPECT_EQ(AttackRangeIcon::MarkerPanel(AttackRange::Short), 9);
    EXPECT_EQ(AttackRangeIcon::MarkerPanel(AttackRange::Long), 7);
    EXPECT_EQ(AttackRangeIcon::MarkerPanel(AttackRange::All), 8);
}

TEST_F(CharacterMenuScene, TheStonePanelOpensInATenthOfASecondAndShowsNotSetWithoutAStone) {
    Open(0);
    test.Step();
    engine::Object& root = Menu()->GetObject();
    engine::Object* info = root.Find("Ref_ElementInfo/Ref_Info");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->ActiveSelf());
    root.Find("Ref_ElementInfo/Ref_ElementInfoButton/Ref_button_open")->GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_TRUE(info->ActiveSelf());
    EXPECT_TRUE(info->Find("Ref_not_set")->ActiveSelf());
    EXPECT_FALSE(info->Find("Ref_Element")->ActiveSelf());
    for (int frame = 0; frame < 3; ++frame) test.Step();
    EXPECT_FLOAT_EQ(info->LocalScale().x, 1) << "0.1 s is three frames";
    info->Find("layer")->GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_FALSE(info->ActiveSelf());
}

struct CharacterMenuLockCase {
    int32_t hp;
    bool locked;
};

class CharacterMenuTutorialLock : public testing::TestWithParam<CharacterMenuLockCase> {
protected:
    void TearDown() override {
        SetTutorialSteps(nullptr);
        TemporaryData::Reset();
    }
};

TEST_P(CharacterMenuTutorialLock, HoldsUntilTheBossIsDownToAQuarter) {
    TemporaryBattleData& record = TemporaryData::BattleData();
    TemporaryMonsterBase row;
    row.id = 901;
    row.hp = 103;
    record.monsterBaseList.push_back(row);
    auto boss = TemporaryBattleBoss::Create(row.id);
    ASSERT_NE(boss, nullptr);
    boss->SetHp(GetParam().hp);
    record.BossList() = {boss};
    EXPECT_FALSE(CharacterMenu::IsTutorial()) << "outside the tutorial";
    CharacterMenuTutorialStep step;
    SetTutorialSteps(&step);
    EXPECT_EQ(CharacterMenu::IsTutorial(), GetParam().locked) << GetParam().hp;
    SetTutorialSteps(nullptr);
}

// 103 / 4 is 25.
INSTANTIATE_TEST_SUITE_P(BossHp, CharacterMenuTutorialLock,
                         testing::Values(CharacterMenuLockCase{41, true}, CharacterMenuLockCase{26, true},
                                         CharacterMenuLockCase{25, false}, CharacterMenuLockCase{10, false}));

}  // namespace
