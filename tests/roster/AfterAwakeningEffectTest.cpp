// The awakening effect on its sample template under "AfterCanvasRoot": the script of the awakened
// kind, the result panel in the hidden holder, the character's words by the count before the
// awakening (an entry outside the list an empty text), the OK that destroys it, and the replay of the
// character script by RootAwakening, which the words box's "OK" clip event calls.

#include "roster/growth/AfterAwakeningEffect.h"

#include "GrowthViewFixture.h"

#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/Rarity.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/growth/ResultAwakeningCharacter.h"
#include "roster/growth/ResultAwakeningElementStone.h"
#include "roster/growth/RootAwakening.h"
#include "script/TvActionScript.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/EnhancementTopItem.h"
#include "ui/extensions/Attribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class AfterAwakeningEffectTest : public roster_test::GrowthViewFixture {
protected:
    /// The copy of the character before its awakening, at the count.
    static void CharacterBefore(int32_t awakenings) {
        // The selected item tells the effect which kind was awakened, so it has to be set along
        // with the copy and before Show.
        TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::AwakeningCharacter;
        auto before = std::make_shared<SaveCharacter>();
        before->id = 70;
        before->chara_id = CharaId;
        before->lv = 40;
        before->awakening_cnt = awakenings;
        // The shared pointer is stored, so a test can still change the copy through SaveData up to
        // the moment Show is called, as the one about the rises does with the hp.
        SaveData::BeforeEnhancemntCharacter() = before;
    }
    /// The effect as the awakening's answer shows it; it has started.
    AfterAwakeningEffect& Show() {
        effect = AfterAwakeningEffect::Create(*afterCanvas);
        // An ASSERT would need a function returning void, and this one returns a reference, so
        // only EXPECT can be used here.
        EXPECT_NE(effect.Get(), nullptr);
        // One frame lets the effect start; the texts and the running script are read only after
        // that.
        test.Step();
        return *effect;
    }

    // Turns false once the effect is destroyed, which lets the tests check its end without
    // touching a dead object.
    engine::Ref<AfterAwakeningEffect> effect;
};

// The count before the awakening and the text expected for it, empty where the list has no words
// for that count.
struct AwakeningWordsCase {
    int32_t before;
    const char* words;
};

class AfterAwakeningEffectWords : public AfterAwakeningEffectTest, public testing::WithParamInterface<AwakeningWordsCase> {};

TEST_P(AfterAwakeningEffectWords, ShowsTheWordsOfTheCountBeforeTheAwakening) {
    CharacterBefore(GetParam().before);
    AfterAwakeningEffect& shown = Show();
    EXPECT_EQ(shown.GetObject().Parent(), afterCanvas);
    EXPECT_EQ(TextAt(shown.GetObject(), "Chara_text/Text"), GetParam().words);
    EXPECT_TRUE(ShownAt(shown.GetObject(), "Chara_text"));
    // Both scripts are asked for, since the effect must run the one of the awakened kind and leave
    // the other alone.
    EXPECT_TRUE(Playing(shown.GetObject(), "CharaAwakening", "OK"));
    EXPECT_FALSE(Playing(shown.GetObject(), "ElementAwakening", "OK"));
    engine::Object* holder = shown.GetObject().Find("AfterStatus");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->ActiveSelf()) << "the script shows it";
    // The holder is still inactive, so the search has to include inactive objects; without the
    // true it would not find the panel.
    const auto* panel = holder->GetComponentInChildren<ResultAwakeningCharacter>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetObject().Parent(), holder);
    EXPECT_FALSE(ShownAt(panel->GetObject(), "Ref_ActiveSkill1")) << "no skill lines after an awakening";
    EXPECT_FALSE(ShownAt(panel->GetObject(), "Ref_ActiveSkill2Label"));
}

// The words go up by three entries per count: 1 gives entry 0, 2 gives entry 3 and 3 gives entry
// 6. Counts 0 and 4 fall outside on either side and must give an empty text, not an error.
INSTANTIATE_TEST_SUITE_P(Counts, AfterAwakeningEffectWords,
                         testing::Values(AwakeningWordsCase{1, "words 0"}, AwakeningWordsCase{2, "words 3"},
                                         AwakeningWordsCase{3, "words 6"}, AwakeningWordsCase{0, ""},
                                         AwakeningWordsCase{4, ""}));

TEST_F(AfterAwakeningEffectTest, ACharacterFromThreeToFourShowsAllThreeIconsAndTheRises) {
    CharacterBefore(3);
    // Pushes the copy's hp down to 1 so that the status after the awakening is sure to be higher
    // and the rise mark has to show.
    SaveData::BeforeEnhancemntCharacter()->hp = 1;
    AfterAwakeningEffect& shown = Show();
    const engine::Object* holder = shown.GetObject().Find("AfterStatus");
    ASSERT_NE(holder, nullptr);
    const auto* panel = holder->GetComponentInChildren<ResultAwakeningCharacter>(true);
    ASSERT_NE(panel, nullptr);
    for (const char* icon : {"Ref_Awakening_01", "Ref_Awakening_02", "Ref_Awakening_03"})
        EXPECT_TRUE(panel->GetObject().Find(std::string("Ref_AwakeningIcons/") + icon)->ActiveSelf()) << icon;
    // The level stays at the copy's 40; the second number is the limit after the awakening.
    EXPECT_EQ(TextAt(panel->GetObject(), "Ref_LevelText"), "40/80");
    EXPECT_NE(TextAt(panel->GetObject(), "Ref_Hp/Ref_NowText"), "-");
    EXPECT_TRUE(panel->GetObject().Find("Ref_Hp/Ref_Rise")->ActiveSelf()) << "the status after against the copy";
    // The icons already show the state after the awakening, while the words still go by the count
    // before it, 3, which gives entry 6.
    EXPECT_EQ(TextAt(shown.GetObject(), "Chara_text/Text"), "words 6");
}

/// A stone whose passives name their descriptions; grade 4 blesses with the change-main one.
void AwakeningStoneBefore(int32_t grade) {
    // Selects the stone kind, so the effect reads the stone set below and not a character copy.
    TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::AwakeningElementStone;
    MasterData::elementStoneList().insert_or_assign(
        4, std::make_shared<const MasterElementStone>(4, "Stone", Attribute::Fire, Rarity::SR, 1, 0.1f, 5, 11, 12, 13, 14, ""));
    // Each passive carries its own id in its description, so the text on the panel tells which of
    // the four was picked: "bless 14" can only come from passive 14.
    for (const int32_t id : {11, 12, 13, 14})
        MasterData::elementSkillPassive().insert_or_assign(
            id, std::make_shared<const MasterElementSkillPassive>(id, "passive " + std::to_string(id),
                                                                  "bless " + std::to_string(id),
                                                                  MasterOriginalSkillContents::Contents{}));
    auto stone = std::make_shared<SaveElementStone>();
    stone->id = 31;
    stone->element_stone_id = 4;
    stone->grade = grade;
    // Comes back on the panel as the formation level "2".
    stone->skill_level = 2;
    SaveData::BeforeElementStone() = stone;
}

// The grade before the awakening and the description of the passive expected on the panel.
struct AwakeningStoneCase {
    int32_t gradeBefore;
    const char* bless;
};

class AfterAwakeningEffectStone : public AfterAwakeningEffectTest, public testing::WithParamInterface<AwakeningStoneCase> {};

TEST_P(AfterAwakeningEffectStone, BlessesWithTheChangeMainPassiveOnceTheCountReachesThree) {
    AwakeningStoneBefore(GetParam().gradeBefore);
    AfterAwakeningEffect& shown = Show();
    const engine::Object* holder = shown.GetObject().Find("AfterStatus");
    ASSERT_NE(holder, nullptr);
    // The holder is inactive here as well, hence the search that includes inactive objects.
    const auto* panel = holder->GetComponentInChildren<ResultAwakeningElementStone>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt(panel->GetObject(), "Ref_Bless/Ref_Text"), GetParam().bless);
    EXPECT_EQ(TextAt(panel->GetObject(), "Ref_FormationLv/Ref_NowText"), "2");
}

// Grades 1 and 2 become 2 and 3 and keep passive 11. Grade 3 becomes 4, and from there the
// blessing is passive 14, so the change lies between the last two cases.
INSTANTIATE_TEST_SUITE_P(Grades, AfterAwakeningEffectStone,
                         testing::Values(AwakeningStoneCase{1, "bless 11"}, AwakeningStoneCase{2, "bless 11"},
                                         AwakeningStoneCase{3, "bless 14"}));

TEST_F(AfterAwakeningEffectTest, AStoneHidesTheWordsAndPlaysItsOwnScript) {
    AwakeningStoneBefore(2);
    AfterAwakeningEffect& shown = Show();
    EXPECT_FALSE(ShownAt(shown.GetObject(), "Chara_text"));
    EXPECT_TRUE(Playing(shown.GetObject(), "ElementAwakening", "OK"));
    EXPECT_FALSE(Playing(shown.GetObject(), "CharaAwakening", "OK"));
    const engine::Object* holder = shown.GetObject().Find("AfterStatus");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponentInChildren<ResultAwakeningElementStone>(true), nullptr);
    // The same 120 frames within which the character's words box does start the replay in the next
    // test, so finding no player afterwards means that none was started.
    test.Step(120);
    EXPECT_EQ(players->Find(RootAwakening::ScriptName), nullptr) << "the hidden words box replays nothing";
}

TEST_F(AfterAwakeningEffectTest, TheWordsBoxsOkClipEventReplaysTheCharacterScript) {
    CharacterBefore(2);
    Show();
    EXPECT_EQ(players->Find(RootAwakening::ScriptName), nullptr) << "not before the clip's event";
    // Steps until the clip has reached its event, at most 120 frames. The lookup in the condition
    // ends the loop on the frame in which the replay appears, while its action can still be read.
    for (int frame = 0; frame < 120 && !players->Find(RootAwakening::ScriptName); ++frame) test.Step();
    const engine::Object* replay = players->Find(RootAwakening::ScriptName);
    ASSERT_NE(replay, nullptr) << "the clip's event reached RootAwakening";
    ASSERT_NE(replay->GetComponent<TvActionScript>(), nullptr);
    EXPECT_EQ(replay->GetComponent<TvActionScript>()->CurrentAction(), "OK");
    EXPECT_TRUE(effect) << "the effect stays until its OK button";
}

TEST_F(AfterAwakeningEffectTest, OkDestroysTheEffectAndLeavesWhatIsBelow) {
    CharacterBefore(2);
    // An object on the canvas below, there to show that the OK removes the effect and nothing
    // outside it.
    engine::Object& grid = test.Create("Grid", mainCanvas);
    AfterAwakeningEffect& shown = Show();
    PressOk(shown.GetObject());
    // The destruction takes effect with the next frame, so the reference and the canvas are
    // checked only after a step.
    test.Step();
    EXPECT_FALSE(effect);
    EXPECT_EQ(afterCanvas->Children().size(), 0u);
    EXPECT_EQ(grid.Parent(), mainCanvas) << "the base selection stays";
}

TEST_F(AfterAwakeningEffectTest, RootAwakeningOkReplacesTheRunningCharacterScript) {
    // Replaces the script with one that waits 10, so the first player is certain to be still
    // running when OK is called again. With a short script it might have ended by itself and the
    // check would prove nothing.
    Script("CharaAwakening", "[OK]\n0 self wait time 10\n");
    engine::Object& holder = test.Create("Root");
    auto& root = holder.AddComponent<RootAwakening>();
    root.OK();
    test.Step();
    engine::Object* first = players->Find(RootAwakening::ScriptName);
    ASSERT_NE(first, nullptr);
    // Kept as an engine reference because the second OK destroys the object; the raw pointer must
    // not be used after that.
    const engine::Ref<engine::Object> firstRef(first);
    root.OK();
    test.Step();
    EXPECT_FALSE(firstRef) << "the running player is destroyed";
    // Find would return one player even if two were there. Collecting the children by name shows
    // that the old one was replaced and not joined by a second.
    std::vector<const engine::Object*> named;
    for (const engine::Object* child : players->Children())
        if (child->Name() == RootAwakening::ScriptName) named.push_back(child);
    ASSERT_EQ(named.size(), 1u);
    const auto* player = named.front()->GetComponent<TvActionScript>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CurrentAction(), "OK");
    // The new player sits at the origin of its parent.
    EXPECT_EQ(named.front()->LocalPosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
