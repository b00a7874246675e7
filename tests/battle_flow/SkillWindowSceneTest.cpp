// The skill window's preview in the sample battle: the advantage marks over the enemies a damage skill
// hits and the range marker of its effect rows, and their removal.

#include "BattleSceneFixture.h"

#include "battle/hud/CharacterMenu.h"
#include "battle/hud/SkillWindow.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcData.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Button.h"
#include "engine/PointerEvents.h"
#include "script/CharacterStatus.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The effect rows take ids counting up from the last constant. TearDown erases the skill and
// effect ids from the master data, so they must not be ids that other tests rely on.
constexpr int32_t SkillSceneFirstChara = 10201;
constexpr int32_t SkillSceneSkill = 9601;
constexpr int32_t SkillSceneFirstEffect = 9701;

/// The sample battle, fighting, with three fire members and a wind enemy far off; a small menu with the
/// first member's skill window in slot 1.
class SkillWindowScene : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        AddMembers(SkillSceneFirstChara, 3);
        // The members must be in the battle data before the battle is entered, as the party is
        // awaited below with all three of them alive.
        ASSERT_NE(EnterBattle(), nullptr);
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiPopup/Pack_BattleCharacterMenu"));
        AddEnemyOf("m00001", Attribute::Wind, 5000);
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
        // The Battle state alone is not enough: MemberAction searches the party's active members,
        // so the party object has to exist and be filled before a test body starts.
        ASSERT_TRUE(StepUntil([&] {
            const auto* members = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
            return members && members->GetAliveMainList().size() == 3;
        }));
    }
    // GoogleTest runs this even when SetUp skipped or failed, so it must cope with records that
    // were never added; erasing an absent id does nothing. The shared tables outlive the fixture,
    // which is why the rows are taken out by hand.
    void TearDown() override {
        RemoveMembers(SkillSceneFirstChara, 3);
        MasterData::charaSkillActive().erase(SkillSceneSkill);
        for (int32_t i = 0; i < 3; ++i) MasterData::originalSkillActive().erase(SkillSceneFirstEffect + i);
        BattleSceneTest::TearDown();
    }

    /// An enemy far off of the attribute, its status linking its record.
    void AddEnemyOf(const char* name, Attribute attribute, float x) {
        engine::Object& enemy = test.Create(name, Find("Enemies"));
        TemporaryMonsterBase base;
        base.hp = 1000000;
        base.attribute = static_cast<int32_t>(attribute);
        // EnemyData and CharacterStatus get the same record, so the attribute and HP read through
        // either one agree. The large HP keeps the enemy alive while the battle goes on during the
        // steps.
        auto record = std::make_shared<TemporaryBattleMonster>(base);
        enemy.AddComponent<EnemyData>().Data = record;
        enemy.AddComponent<CharacterStatus>().AttachReferenceDataObject(record);
        enemy.SetPosition({x, 0, 0});
        ASSERT_NE(EnemiesBehaviour::Instance(), nullptr);
        EnemiesBehaviour::Instance()->AddEnemy(enemy);
    }
    /// Skill 1 (or the type) of the first member with one effect row per range type.
    void GiveSkill(std::vector<std::pair<EffectType, RangeType>> rows, ActiveSkillType type = ActiveSkillType::ActiveSkill1) {
        // The slots start at zero and only the first ones are filled: two rows give 9701 and 9702.
        // Pass at most three rows, since TearDown erases just three effect ids.
        MasterOriginalSkillContents::Contents contents{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int32_t id = SkillSceneFirstEffect + static_cast<int32_t>(i);
            // Assigning rather than inserting lets a test call this twice; the second call
            // replaces the row stored under the same id.
            MasterData::originalSkillActive().insert_or_assign(
                id, std::make_shared<const MasterOriginalSkillActive>(id, rows[i].first, 10.0f, rows[i].second, 1.0f,
                                                                      MasterOriginalSkillActive::Conditions{}));
            contents[i] = id;
        }
        MasterData::charaSkillActive().insert_or_assign(
            SkillSceneSkill, std::make_shared<const MasterCharaSkillActive>(SkillSceneSkill, "紅蓮の槍", 3, "", contents));
        TemporaryBattleCharaActiveSkill skill;
        skill.m_CharaSkillActiveId = SkillSceneSkill;
        skill.m_ActiveSkillType = type;
        skill.m_MaxUsableCount = 3;
        skill.m_UsableCount = 3;
        // The whole list is replaced, so the member has exactly this one skill, even when its type
        // is ActiveSkill2.
        Member()->m_ActiveSkills = {skill};
    }
    static std::shared_ptr<TemporaryBattleCharacter> Member() { return TemporaryData::BattleData().CharacterList()[0]; }

    /// The window of skill 1 in slot 1, or of skill 2 in slot 2.
    SkillWindow& OpenWindow(ActiveSkillType type = ActiveSkillType::ActiveSkill1) {
        menu = &test.Create(CharacterMenu::ObjectName, test.runtime.Find("CanvasUI"));
        engine::Object& first = test.Create(SkillWindow::Slot1Name, menu);
        engine::Object& second = test.Create(SkillWindow::Slot2Name, menu);
        // Both slots are made in either case, but the window goes into the one that matches the
        // skill. Tests pass this slot on to Move and Reset.
        slot = type == ActiveSkillType::ActiveSkill2 ? &second : &first;
        test.Create(SkillWindow::MoveUpName, menu);
        test.Create(SkillWindow::CloseName, menu).AddComponent<engine::Button>();
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(SkillWindow::TemplatePath, slot);
        EXPECT_NE(made, nullptr);
        auto* window = made->GetComponent<SkillWindow>();
        // The window holds the member's shared record, so a skill given later through GiveSkill is
        // seen by the next Move without opening a new window.
        window->Setup(type, Member(),
                      [this](ActiveSkillType, const std::shared_ptr<TemporaryBattleCharacter>&) { ++presses; });
        test.Step();
        return *window;
    }
    // Destroyed objects are left out, and the rest keep their order in the window's list. The
    // tests rely on that order: the mark over an enemy comes before the range marker.
    std::vector<engine::Object*> Live(const SkillWindow& window) const {
        std::vector<engine::Object*> live;
        for (const auto& made : window.m_RangeObjects)
            if (made) live.push_back(made.Get());
        return live;
    }
    // Looked up afresh on each call and null while the canvas is absent, so a test asserts on it
    // before using the marker's parent.
    engine::Object* EffectRoot() const {
        engine::Object* canvas = test.runtime.Find(SkillWindow::EffectCanvasName);
        return canvas ? canvas->Find(SkillWindow::EffectRootName) : nullptr;
    }
    PcActionNormal* MemberAction() const {
        for (engine::Object* member : test.runtime.FindObjectOfType<BattlePartyBehaviour>()->GetActiveMember())
            if (member->GetComponent<PcData>()->Data == Member()) return member->GetComponent<PcActionNormal>();
        return nullptr;
    }

    engine::Object* menu = nullptr;
    engine::Object* slot = nullptr;
    int presses = 0;
};

// The wind enemy and the fire member give one advantage mark, placed in the menu, and the range
// row gives one marker, placed under the effect root. That makes the two live objects.
TEST_F(SkillWindowScene, ADamageSkillMarksTheEnemyItBeatsAndItsRangeUnderTheEffectRoot) {
    GiveSkill({{EffectType::DAMAGE, RangeType::AllEnemies}});
    SkillWindow& window = OpenWindow();
    window.Move(*slot);
    ASSERT_EQ(Live(window).size(), 2u);
    engine::Object& mark = *Live(window)[0];
    EXPECT_EQ(mark.Parent(), menu);
    EXPECT_TRUE(mark.Find("Ref_Advantage")->ActiveSelf());
    EXPECT_FALSE(mark.Find("Ref_Disadvantage")->ActiveSelf());
    engine::Object& marker = *Live(window)[1];
    // Finding the text at position 0 is a test for a prefix, so anything that follows it in the
    // object's name does not matter.
    EXPECT_EQ(marker.Name().rfind("Range_All", 0), 0u) << marker.Name();
    ASSERT_NE(EffectRoot(), nullptr);
    EXPECT_EQ(marker.Parent(), EffectRoot());
    EXPECT_FLOAT_EQ(marker.LocalPosition().x, -160);
    EXPECT_FLOAT_EQ(marker.LocalPosition().y, PanelGroup::getOriginPanelLineLocalY(2));
    EXPECT_FALSE(marker.Find("Ref_NoTarget")->ActiveSelf());
    ASSERT_NE(MemberAction(), nullptr);
    EXPECT_TRUE(MemberAction()->Targets().IsDispTarget());

    // The references are copied first because Reset empties the window's list. The list is checked
    // at once, the objects themselves only after a step has let their destruction take effect.
    const std::vector<engine::Ref<engine::Object>> made = window.m_RangeObjects;
    window.Reset(*slot);
    EXPECT_TRUE(window.m_RangeObjects.empty());
    EXPECT_FALSE(MemberAction()->Targets().IsDispTarget());
    test.Step();
    for (const auto& object : made) EXPECT_FALSE(object);
}

// With a wind and a fire enemy on the field, a mark for each would make three objects with the
// range marker; two shows that one enemy was passed over. The heal leaves the marker alone.
TEST_F(SkillWindowScene, AnEnemyOfTheSameAttributeGetsNoMarkAndAHealGetsNone) {
    AddEnemyOf("m00002", Attribute::Fire, 4000);
    GiveSkill({{EffectType::DAMAGE, RangeType::AllEnemies}});
    SkillWindow& window = OpenWindow();
    window.Move(*slot);
    ASSERT_EQ(Live(window).size(), 2u);
    EXPECT_EQ(Live(window)[0]->Parent(), menu);
    EXPECT_EQ(Live(window)[1]->Name().rfind("Range_All", 0), 0u);
    window.Reset(*slot);

    GiveSkill({{EffectType::RECOVER, RangeType::AllEnemies}});
    window.Move(*slot);
    ASSERT_EQ(Live(window).size(), 1u);
    EXPECT_EQ(Live(window)[0]->Name().rfind("Range_All", 0), 0u);
}

TEST_F(SkillWindowScene, ASingleTargetWithoutEnemiesSitsOnTheMembersLaneShowingNoTarget) {
    // This is the only enemy that SetUp added, so afterwards the skill has nothing to aim at and
    // no mark can appear.
    test.runtime.Destroy(*Find("Enemies")->Find("m00001"));
    test.Step();
    GiveSkill({{EffectType::DAMAGE, RangeType::MostFrontOneEnemy}});
    SkillWindow& window = OpenWindow();
    window.Move(*slot);
    ASSERT_EQ(Live(window).size(), 1u);
    engine::Object& marker = *Live(window)[0];
    EXPECT_EQ(marker.Name().rfind("Range_Single", 0), 0u) << marker.Name();
    EXPECT_FLOAT_EQ(marker.LocalPosition().x, -64);
    // The lane is read from the member's object instead of being fixed, so the check holds
    // wherever the member stands.
    const int32_t lane = PanelGroup::GetLineNo(MemberAction()->GetObject());
    EXPECT_FLOAT_EQ(marker.LocalPosition().y, PanelGroup::getOriginPanelLineLocalY(lane));
    EXPECT_TRUE(marker.Find("Ref_NoTarget")->ActiveSelf());
}

// One mark and one marker are expected for the two rows. A lane marker kept beside Range_All would
// bring the count to three.
TEST_F(SkillWindowScene, ALaneRowFollowedByAnAllEnemiesRowShowsOnlyRangeAll) {
    GiveSkill({{EffectType::DAMAGE, RangeType::EnemiesInOwnLine}, {EffectType::DAMAGE, RangeType::AllEnemies}});
    SkillWindow& window = OpenWindow();
    window.Move(*slot);
    ASSERT_EQ(Live(window).size(), 2u);
    EXPECT_EQ(Live(window)[1]->Name().rfind("Range_All", 0), 0u);
}

// A press clears the preview as Reset does, but unlike Reset it leaves the target display switched
// on, so the two ways out must not be merged without keeping that difference.
TEST_F(SkillWindowScene, APressWhileExpandedRemovesThePreviewButLeavesTheTargetDisplay) {
    GiveSkill({{EffectType::DAMAGE, RangeType::AllEnemies}});
    SkillWindow& window = OpenWindow();
    window.Move(*slot);
    ASSERT_FALSE(Live(window).empty());
    engine::PointerEventData event;
    const std::vector<engine::Ref<engine::Object>> made = window.m_RangeObjects;
    window.GetObject().Find(SkillWindow::ButtonPath)->GetComponent<engine::Button>()->OnPointerClick(event);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(window.m_RangeObjects.empty());
    test.Step();
    for (const auto& object : made) EXPECT_FALSE(object);
    EXPECT_TRUE(MemberAction()->Targets().IsDispTarget());
}

// The skill's type decides both the slot and the name shown with the targets, so the second skill
// must appear as SKILL2 even though it is the member's only one.
TEST_F(SkillWindowScene, ExpandingInSlotTwoShowsTheSecondSkillsTargetsUntilTheCollapse) {
    GiveSkill({{EffectType::DAMAGE, RangeType::AllEnemies}}, ActiveSkillType::ActiveSkill2);
    SkillWindow& window = OpenWindow(ActiveSkillType::ActiveSkill2);
    ASSERT_EQ(slot->Name(), SkillWindow::Slot2Name);
    window.Move(*slot);
    ASSERT_NE(MemberAction(), nullptr);
    EXPECT_TRUE(MemberAction()->Targets().IsDispTarget());
    EXPECT_EQ(MemberAction()->Targets().SkillName(), "SKILL2");
    ASSERT_EQ(Live(window).size(), 2u) << "the mark over the enemy and the range marker";
    window.Reset(*slot);
    EXPECT_FALSE(MemberAction()->Targets().IsDispTarget());
    EXPECT_TRUE(window.m_RangeObjects.empty());
}

}  // namespace
