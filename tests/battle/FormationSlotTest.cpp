// The header's formation slots on the sample bundles: visibility, cool-time digits, the formation-buff
// icon with its start effect and duration phases, the cool-time end effect, swaps during a buff and
// the buff kinds.

#include "../battle_flow/HitEffectFixture.h"

#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/FormationIconBuff.h"
#include "battle/hud/StatusAttributeColor.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/SoundManager.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The ids form a chain that AddStoneRows() builds: stone 20001 names skill 2001, whose content is
// effect row 901. Stone 20002 names skill 2002, which has no content row and covers the fallback.
constexpr int32_t FormationSlotStone = 20001;
constexpr int32_t FormationSlotSkill = 2001;
constexpr int32_t FormationSlotRow = 901;
constexpr int32_t FormationSlotBareStone = 20002;
constexpr int32_t FormationSlotBareSkill = 2002;

/// A header of formation slots only, a party of five with stones where a test gives them, and the
/// master rows of one stone whose skill's first effect row is ATTR_ATK_UP for 30 seconds.
struct FormationSlotTest : battle_flow_testing::HitEffectFixture {
    void SetUp() override {
        HitEffectFixture::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that function alone, so it has
        // to be checked here before the rest relies on the base's setup.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        TemporaryData::Reset();
        // The sink gathers the log lines that Cues() searches. It captures this fixture, so
        // TearDown() has to remove it before the fixture is gone.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        test.Create("SoundManager").AddComponent<SoundManager>();
        AddStoneRows(FormationSlotRow, EffectType::ATTR_ATK_UP, 30);
        for (int32_t i = 0; i < 5; ++i) {
            auto member = std::make_shared<TemporaryBattleCharacter>();
            member->m_BaseMaxHp = 100;
            member->SetHp(100);
            member->SetPartyIndex(i);
            party.push_back(member);
        }
        // The vector is copied but the members are shared: a change made through party shows in
        // the battle data, while swapping or resizing the list leaves party in its original order.
        TemporaryData::BattleData().CharacterList() = party;
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        TemporaryData::Reset();
        MasterData::Reset();
        HitEffectFixture::TearDown();
    }

    static void AddStoneRows(int32_t rowId, EffectType type, float seconds) {
        // insert_or_assign replaces a row of the same id, which lets a test call this again after
        // SetUp() to change the type and duration of row 901.
        MasterData::originalSkillActive().insert_or_assign(
            rowId, std::make_shared<MasterOriginalSkillActive>(rowId, type, seconds, RangeType::AllFriends, 10,
                                                               MasterOriginalSkillActive::Conditions{}));
        MasterData::formationPatternList().insert_or_assign(9, std::make_shared<MasterFormationPattern>(9, 9, 1, 5));
        MasterData::elementSkillActive().insert_or_assign(
            FormationSlotSkill, std::make_shared<MasterElementSkillActive>(FormationSlotSkill, "Skill", "", 9, 20,
                                                                           MasterElementSkillActive::Contents{rowId}));
        MasterData::elementStoneList().insert_or_assign(
            FormationSlotStone, std::make_shared<MasterElementStone>(FormationSlotStone, "Stone", Attribute::Fire, Rarity::SR,
                                                                     FormationSlotSkill, 0.05f, 5, 0, 0, 0, 0, ""));
        MasterData::elementSkillActive().insert_or_assign(
            FormationSlotBareSkill, std::make_shared<MasterElementSkillActive>(FormationSlotBareSkill, "Bare", "", 9, 20,
                                                                               MasterElementSkillActive::Contents{}));
        MasterData::elementStoneList().insert_or_assign(
            FormationSlotBareStone,
            std::make_shared<MasterElementStone>(FormationSlotBareStone, "Bare", Attribute::Water, Rarity::R,
                                                 FormationSlotBareSkill, 0.05f, 5, 0, 0, 0, 0, ""));
    }

    engine::Image& SlotImage(engine::Object& parent, const char* name) {
        engine::Object& node = test.Create(name, &parent);
        node.AddComponent<engine::RectTransform>();
        return node.AddComponent<engine::Image>();
    }
    /// The header's formation nodes, then its first frame.
    void StartHeader(int32_t partyCount = 5) {
        TemporaryData::BattleData().CharacterList().resize(static_cast<std::size_t>(partyCount));
        headerObject = &test.Create("Header");
        // Node names count from 1, while the helpers and the header's static calls take an index
        // from 0.
        for (int32_t k = 1; k <= BattleHeaderUI::FormationSlotCount; ++k) {
            engine::Object& slot = test.Create("FormationIcon" + std::to_string(k), headerObject);
            SlotImage(slot, "Base");
            SlotImage(slot, "Icon");
            SlotImage(slot, "edge");
            SlotImage(slot, "FlashOver").SetAlpha(0);
            engine::Object& grid = test.Create("CoolTime", &slot);
            grid.AddComponent<engine::RectTransform>();
            grid.AddComponent<engine::GridLayoutGroup>();
            test.Create("ActivatingEffect", &slot);
            test.Create("FormationIconNotSet" + std::to_string(k), headerObject);
        }
        header = &headerObject->AddComponent<BattleHeaderUI>();
        test.Step();
    }
    void GiveStone(int32_t index, int32_t stone = FormationSlotStone) {
        party[static_cast<std::size_t>(index)]->m_MasterElementStoneId = stone;
    }

    engine::Object& Slot(int32_t j) const { return *headerObject->Find("FormationIcon" + std::to_string(j + 1)); }
    engine::Object& NotSet(int32_t j) const { return *headerObject->Find("FormationIconNotSet" + std::to_string(j + 1)); }
    engine::Object& Effects(int32_t j) const { return *Slot(j).Find("ActivatingEffect"); }
    engine::Image& PatternIcon(int32_t j) const { return *Slot(j).Find("Icon")->GetComponent<engine::Image>(); }
    // Joins the child names in child order with a space after each: 13 seconds read "1 3 ", and no
    // digits read as the empty string.
    std::string Digits(int32_t j) const {
        std::string shown;
        for (const engine::Object* child : Slot(j).Find("CoolTime")->Children()) shown += child->Name() + " ";
        return shown;
    }
    // Counts direct children and not deeper nodes, so a doubled icon or effect shows up as 2.
    static int Named(const engine::Object& parent, const std::string& name) {
        int count = 0;
        for (const engine::Object* child : parent.Children()) count += child->Name() == name ? 1 : 0;
        return count;
    }
    engine::Object* BuffIcon(int32_t j) const { return Effects(j).Find("FormationIcon"); }
    // The phase is read from the last child, the one added latest, in case an earlier effect is
    // still there. No icon, no duration node and no children all give the empty string.
    std::string PhaseOf(int32_t j) const {
        engine::Object* icon = BuffIcon(j);
        engine::Object* duration = icon ? icon->Find(FormationIconBuff::EffectDurationName) : nullptr;
        if (!duration || duration->ChildCount() == 0) return "";
        return duration->Child(duration->ChildCount() - 1).Name();
    }
    int Cues(const std::string& cue) const {
        int count = 0;
        // The comma closes the name, so a cue whose name merely starts with this one is not
        // counted. The log runs from SetUp(), hence the count covers the whole test so far.
        const std::string needle = "cue name = " + cue + ",";
        for (auto at = logged.find(needle); at != std::string::npos; at = logged.find(needle, at + 1)) ++count;
        return count;
    }
    /// The name of the image's material, or of the material it is a tinted copy of.
    static std::string SlotMaterial(const engine::Image& image) {
        if (!image.GetMaterial()) return "";
        std::string name = image.GetMaterial()->Name();
        // A tinted copy has the clone mark after its source's name; cutting from the mark on
        // leaves the source's name to compare.
        if (const auto at = name.find(engine::Material::CloneMark); at != std::string::npos) name.erase(at);
        return name;
    }
    /// The formation buff of the member fires and the party's buff timer reports it.
    void Fire(int32_t index) {
        // Activation comes first, so the formation is already running when the header is told to
        // show it.
        party[static_cast<std::size_t>(index)]->ActivateFormation();
        BattleHeaderUI::PlayFormationBuffStartEffect(index);
    }
    // Needs at least one entry: front() of an empty list is undefined, so it must not be called
    // after a test clears the list.
    TemporaryBattleBuff& Buff() { return TemporaryData::BattleData().FormationBuffInfoList().front().buff; }

    std::vector<std::shared_ptr<TemporaryBattleCharacter>> party;
    engine::Object* headerObject = nullptr;
    BattleHeaderUI* header = nullptr;
    std::string logged;
};

TEST_F(FormationSlotTest, MemberWithoutStoneShowsNotSet) {
    GiveStone(1);
    StartHeader();
    test.Step();
    EXPECT_FALSE(Slot(0).ActiveSelf());
    EXPECT_TRUE(NotSet(0).ActiveSelf());
    EXPECT_EQ(Digits(0), "");
    EXPECT_TRUE(Slot(1).ActiveSelf());
    EXPECT_FALSE(NotSet(1).ActiveSelf());
    const std::string folder(BattleHeaderUI::FormationIconFolder);
    EXPECT_EQ(PatternIcon(1).GetSprite(), AssetBundleCache::GetSprite(folder + "1_5_9.png"));
    EXPECT_NE(PatternIcon(1).GetSprite(), nullptr);
    EXPECT_NE(Slot(1).Find("edge")->GetComponent<engine::Image>()->GetSprite(), nullptr) << "Edge_Frame/Fire.png";
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(PatternIcon(1).GetObject()), StatusAttributeColor::FireColorMul);
}

TEST_F(FormationSlotTest, CoolTimeDigitsRoundUp) {
    // The seconds are rounded up: 2.4 shows 3, 2.0 stays 2, 0.3 shows 1 and 12.5 shows 1 and 3.
    // The 0 after other values also checks that old digits are taken away.
    const std::pair<float, const char*> cases[] = {{2.4f, "3 "}, {2.0f, "2 "}, {0.3f, "1 "}, {0, ""}, {12.5f, "1 3 "}};
    GiveStone(0);
    StartHeader();
    for (const auto& [seconds, shown] : cases) {
        party[0]->m_FormationCoolTimeLeft = seconds;
        test.Step(2);
        EXPECT_EQ(Digits(0), shown) << seconds << " s";
        const auto base = Slot(0).Find("Base")->GetComponent<engine::Image>()->GetSprite();
        const char* file = seconds > 0 ? "disabled.png" : "enabled.png";
        EXPECT_EQ(base, AssetBundleCache::GetSprite(std::string(BattleHeaderUI::FormationIconFolder) + file)) << seconds;
        EXPECT_NE(base, nullptr);
    }
    engine::Object* three = Slot(0).Find("CoolTime/3");
    ASSERT_NE(three, nullptr);
    EXPECT_NE(three->GetComponent<engine::Image>()->GetSprite(), nullptr) << "number_cool/3.png";
}

TEST_F(FormationSlotTest, FiredFormationShowsItsIconOnce) {
    GiveStone(0);
    StartHeader();
    EXPECT_EQ(SlotMaterial(PatternIcon(0)), BattleHeaderUI::DefaultMaterialName);
    Fire(0);
    EXPECT_EQ(SlotMaterial(PatternIcon(0)), BattleHeaderUI::GrayscaleMaterialName);
    EXPECT_EQ(Named(Effects(0), "FormationIcon"), 1);
    EXPECT_EQ(Named(Effects(0), "e50001"), 1);
    for (int frame = 0; frame < 5; ++frame) {
        // Repeats the report for a buff that is already shown. With the call in Fire() that makes
        // six, and together they must add one icon and play one start cue.
        BattleHeaderUI::PlayFormationBuffStartEffect(0);
        test.Step();
    }
    EXPECT_EQ(Named(Effects(0), "FormationIcon"), 1);
    // The start effect may have ended within these frames, so none or one is accepted.
    EXPECT_LE(Named(Effects(0), "e50001"), 1);
    EXPECT_EQ(Cues(FormationIconBuff::StartSe), 1);
    engine::Object* icon = BuffIcon(0);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetComponent<FormationIconBuff>(), nullptr);
    // Stone 20001 has the effect ATTR_ATK_UP, Fire and SR. Its kind takes the Attack icon and its
    // own text but the Unique base, so the three parts are checked apart.
    EXPECT_TRUE(icon->Find("BuffIcon/Buff/Attack")->ActiveSelf());
    EXPECT_FALSE(icon->Find("BuffIcon/Buff/Unique")->ActiveSelf());
    EXPECT_TRUE(icon->Find("BuffText/ATTR_ATK_UP")->ActiveSelf());
    EXPECT_FALSE(icon->Find("BuffText/ATK_UP")->ActiveSelf());
    EXPECT_TRUE(icon->Find("Base/Unique")->ActiveSelf());
    EXPECT_FALSE(icon->Find("Base/Attack")->ActiveSelf());
    EXPECT_TRUE(icon->Find("BuffIcon/Edge/Fire")->ActiveSelf());
    EXPECT_FALSE(icon->Find("BuffIcon/Edge/Water")->ActiveSelf());
    EXPECT_TRUE(icon->Find("BuffIcon/Rarity/SR")->ActiveSelf());
    EXPECT_FALSE(icon->Find("BuffIcon/Rarity/R")->ActiveSelf());
}

TEST_F(FormationSlotTest, DurationPhasesFollowTheBuff) {
    GiveStone(0);
    StartHeader();
    Fire(0);
    test.Step(2);
    EXPECT_EQ(PhaseOf(0), "e50005");
    // 20 / 30 is 0.666667 and lies just over the limit of 0.66666, which is 19.9998 seconds. The
    // step that follows must therefore not run the buff down itself, or the phase would change
    // early.
    Buff().ReduceTimeLeft(10);  // 20 of 30 left: above 0.66666
    test.Step();
    EXPECT_EQ(PhaseOf(0), "e50005");
    Buff().ReduceTimeLeft(0.1f);
    test.Step(2);
    EXPECT_EQ(PhaseOf(0), "e50006");
    // The three reductions add up to 20 seconds, so 10 / 30 = 0.333333 stays just above the second
    // limit; a further 0.1 gives 0.33 and the last phase.
    Buff().ReduceTimeLeft(9.9f);  // 10 left: above 0.33333
    test.Step();
    EXPECT_EQ(PhaseOf(0), "e50006");
    Buff().ReduceTimeLeft(0.1f);
    test.Step(2);
    EXPECT_EQ(PhaseOf(0), "e50007");
    EXPECT_EQ(Cues(FormationIconBuff::FinishSe), 0);
    // Taking the entry out of the list is what ends the buff for the header. The finish cue plays
    // then and not on entering the last phase.
    TemporaryData::BattleData().FormationBuffInfoList().clear();
    test.Step(2);
    EXPECT_EQ(Cues(FormationIconBuff::FinishSe), 1);
    EXPECT_EQ(BuffIcon(0), nullptr);
}

TEST_F(FormationSlotTest, FullDurationOfZeroGoesToTheLastPhase) {
    // Replaces the row from SetUp() and has to precede Fire(). With a full duration of 0 no
    // fraction of time left can be formed, and the last phase is expected right away.
    AddStoneRows(FormationSlotRow, EffectType::ATK_UP, 0);
    GiveStone(0);
    StartHeader();
    Fire(0);
    test.Step(2);
    EXPECT_EQ(PhaseOf(0), "e50007");
    EXPECT_TRUE(BuffIcon(0)->Find("Base/Attack")->ActiveSelf());
    TemporaryData::BattleData().FormationBuffInfoList().clear();
    test.Step(2);
    EXPECT_EQ(BuffIcon(0), nullptr);
}

TEST_F(FormationSlotTest, CoolTimeEndFlashesAndScalesIn) {
    GiveStone(0);
    StartHeader();
    Fire(0);
    TemporaryData::BattleData().FormationBuffInfoList().clear();
    // The material returns within the call, while flash and scale need frames: they start high and
    // fall to 0 and 1.
    BattleHeaderUI::PlayCoolTimeEndEffect(0);
    EXPECT_EQ(SlotMaterial(PatternIcon(0)), BattleHeaderUI::DefaultMaterialName);
    engine::Image& flash = *Slot(0).Find("FlashOver")->GetComponent<engine::Image>();
    test.Step();
    EXPECT_GT(flash.Alpha(), 0.5f);
    EXPECT_GT(Slot(0).LocalScale().x, 1.5f);
    test.Step(static_cast<int>(BattleHeaderUI::CoolTimeEndTime * FramesPerSecond) + 1);
    EXPECT_FLOAT_EQ(flash.Alpha(), 0);
    EXPECT_FLOAT_EQ(Slot(0).LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Slot(0).LocalScale().y, 1);
    // Index 3 has no stone and -1 is no member. Both calls and the step after them are expected to
    // run through without a result to check.
    BattleHeaderUI::PlayCoolTimeEndEffect(3);
    BattleHeaderUI::PlayFormationBuffStartEffect(-1);
    test.Step();
}

TEST_F(FormationSlotTest, SwapDuringBuff) {
    GiveStone(0);
    // The incoming member needs a stone too, so slot 0 stays a set slot after the swap and the
    // missing icon comes from the missing buff.
    GiveStone(3);
    StartHeader();
    Fire(0);
    test.Step();
    auto& list = TemporaryData::BattleData().CharacterList();
    std::swap(list[0], list[3]);
    BattleHeaderUI::SwitchMember(3, 0);
    test.Step();
    EXPECT_EQ(BuffIcon(0), nullptr) << "the new member has no formation running";
    // The buff entry of the first member was kept during the swap, so swapping back has to bring
    // an icon although the start effect is not called again.
    std::swap(list[0], list[3]);
    BattleHeaderUI::SwitchMember(3, 0);
    test.Step();
    ASSERT_NE(BuffIcon(0), nullptr) << "a member with a running formation gets a new icon";
    EXPECT_EQ(Named(Effects(0), "FormationIcon"), 1);
}

// KindOf() on a bare effect type needs no header or bundles, so this test runs without the
// fixture.
TEST(FormationIconBuffKind, Table) {
    using Kind = FormationIconBuff::Kind;
    // A kind names the node under BuffIcon/Buff, the one under BuffText and the one under Base.
    // Pursuit effects share one text whatever their element, and an empty text name means that
    // none is shown.
    const std::pair<EffectType, Kind> cases[] = {
        {EffectType::ATK_UP, {"Attack", "ATK_UP", "Attack"}},
        {EffectType::DEF_UP, {"Defense", "DEF_UP", "Defense"}},
        {EffectType::CRT_UP, {"Critical", "CRT_UP", "Unique"}},
        {EffectType::EVA_UP, {"Dodge", "EVA_UP", "Unique"}},
        {EffectType::PRISM_UP, {"Unique", "PRISM_UP", "Unique"}},
        {EffectType::ATTR_PURSUIT_FIRE, {"Unique", "ATTR_PURSUIT", "Unique"}},
        {EffectType::ATTR_PURSUIT_EARTH, {"Unique", "ATTR_PURSUIT", "Unique"}},
        {EffectType::ATTR_ATK_UP, {"Attack", "ATTR_ATK_UP", "Unique"}},
        {EffectType::ATTR_DEF_UP, {"Defense", "ATTR_DEF_UP", "Unique"}},
        {EffectType::EQUIPMENT_LAST_ATK_UP, {"Unique", {}, "Unique"}},
    };
    for (const auto& [type, kind] : cases)
        EXPECT_EQ(FormationIconBuff::KindOf(type), kind) << static_cast<int32_t>(type);
}

TEST_F(FormationSlotTest, StoneSkillWithoutRowsCountsAsOther) {
    GiveStone(0, FormationSlotBareStone);
    const FormationIconBuff::Kind other{"Unique", {}, "Unique"};
    EXPECT_EQ(FormationIconBuff::KindOf(*party[0]), other);
    EXPECT_EQ(FormationIconBuff::KindOf(*party[1]), other) << "no stone";
    StartHeader();
    party[0]->m_FormationCoolTimeLeft = 0;
    // The entry is pushed by hand in place of Fire(), to give member 0 a default-built buff
    // without a duration from a skill row.
    TemporaryData::BattleData().FormationBuffInfoList().push_back({0, TemporaryBattleBuff{}});
    BattleHeaderUI::PlayFormationBuffStartEffect(0);
    test.Step(2);
    engine::Object* icon = BuffIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Find("BuffIcon/Buff/Unique")->ActiveSelf());
    EXPECT_TRUE(icon->Find("BuffIcon/Edge/Water")->ActiveSelf());
    for (const engine::Object* text : icon->Find("BuffText")->Children()) EXPECT_FALSE(text->ActiveSelf()) << text->Name();
    EXPECT_EQ(PhaseOf(0), "e50007") << "an entry without a buff ends the first two phases at once";
}

}  // namespace
