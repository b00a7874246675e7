// The boss's command words on a boss body with the small test skeleton, its parts "arm_r" (lane 1)
// and "arm_l" (lane 3) and its script player: one section per word, played frame by frame.

#include "BossBodyFixture.h"

#include "../battle/BossSkillRows.h"

#include "battle/enemies/BossActioinScript.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossMaterialEffect.h"
#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossParts.h"
#include "content/MasterData.h"
#include "engine/Asset.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotFollow.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::BossBodyFixture;

// Number under which Acting files the skill row and which its action then names; the two must
// agree for the words to find their effects.
constexpr int32_t BossWordsSkill = 79;
/// The monster of the reinforcement rows' number 2.
constexpr int32_t BossWordsHelper = 2001;
/// An action aimed at the parts heals every lane but its own part's.
constexpr int32_t BossWordsAtParts = 10;

// One call of the player's damage callback: the section, the number of the line within it, and how
// many such lines the section has. Equality lets whole vectors be compared, and PrintTo makes a
// failure readable as "W 2/3".
struct BossWordsHit {
    std::string action;
    int32_t index;
    int32_t count;
    bool operator==(const BossWordsHit&) const = default;
    friend void PrintTo(const BossWordsHit& hit, std::ostream* out) {
        *out << hit.action << " " << hit.index << "/" << hit.count;
    }
};

struct BossWordsTest : BossBodyFixture {
    // These stores are shared by the whole process, so they are emptied before the base fixture
    // takes its objects down. A row left behind would give the next test's boss a second row of
    // its id.
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        ForgetRows();
        CharacterBuffStatus::Reset();
        BossBodyFixture::TearDown();
    }
    /// The boss with its parts, the word set beside its script player, which has run "[SETUP]".
    TvActionScript& WordsBoss(const std::string& sections) {
        BossBodyPart("arm_r", 1);
        BossBodyPart("arm_l", 3);
        controller = &BossBody(1000, true);
        bossBody->GetComponent<CharacterBodySkeleton>()->SkeletonAnimation()->SetEnabled(false);
        controller->SetupDamageCollision();
        set = &bossBody->AddComponent<BossActioinScript>();
        LoadScriptText("boss_words", "[SETUP]\n" + sections);
        player = &bossBody->AddComponent<TvActionScript>();
        // Attached before Setup, because the setup section may already hold damage lines and their
        // calls would otherwise go unrecorded.
        player->OnAttackDamage = [this](const std::string& action, int32_t index, int32_t count) {
            hits.push_back({action, index, count});
        };
        player->Setup("boss_words", nullptr);
        test.Step();
        return *player;
    }
    // Loads a section and lets frames pass. Three frames are enough for lines at time 0; a section
    // with later times needs more, such as FramesPerSecond for a full second.
    void Play(const std::string& tag, int frames = 3) {
        player->LoadAction(tag);
        test.Step(frames);
    }
    /// The boss performing an action of the effects that names the part "arm_r"; the monster row
    /// "boss_reinforce_2" answers its reinforcement rows.
    void Acting(const std::vector<std::pair<EffectType, float>>& effects, int32_t targetCharacter = 0) {
        TemporaryMonsterBase helper = Row(BossWordsHelper, "m00001", 100);
        helper.label = "boss_reinforce_2";
        TemporaryData::BattleData().monsterBaseList.push_back(helper);
        boss_rows::AddBossSkill(BossWordsSkill, effects);
        MasterBossAction::Texts texts;
        texts.ai_label = BossBodyAi;
        texts.label = "act";
        texts.act_parts_00 = "arm_r";
        const MasterBossAction::Corrections corrections{100, 100, 0, 0, -1, -1, -1, 0, -1, -1};
        controller->CurrentAction = std::make_shared<const MasterBossAction>(
            1, texts, 0, 0, -1, MasterBossAction::Weights{1, 0, 0, 0, 0, 0, 0}, 0, BossWordsSkill, targetCharacter, corrections);
        bossStatus->SetCullentAction(controller->CurrentAction);
    }
    /// The monster, part and skill rows of the case before; WordsBoss adds the boss's again.
    static void ForgetRows() {
        TemporaryData::BattleData().monsterBaseList.clear();
        MasterData::battleBossParts().clear();
        MasterData::bossSkillActive().clear();
        MasterData::bossOriginalSkillActive().clear();
    }
    /// A fresh boss for one case of a table: the sections, "plain" and the action of the effects.
    void WordsCase(const std::string& sections, const std::vector<std::pair<EffectType, float>>& effects,
                   int32_t targetCharacter = 0) {
        ForgetRows();
        logged.clear();
        WordsBoss(sections);
        PlainSubject();
        Acting(effects, targetCharacter);
    }
    /// The sub-enemy "helper" a first section has created; the sections follow it.
    engine::Object* Summoned(const std::string& sections) {
        WordsCase("[C]\n0 self boss_create_monster 2 900 1 helper false\n" + sections, {{EffectType::REINFORCE_ENEMY_ID, 2}});
        Play("C");
        return player->GetObjInDict("helper");
    }
    // The step gives the destruction a frame to finish before the next case builds its own boss.
    void EndWordsCase() {
        test.runtime.Destroy(*bossBody);
        test.Step();
    }
    /// "plain", an object without boss controller, in the script's object table.
    void PlainSubject() { player->AddObject("plain", test.Create("plain")); }
    // Looks for the text inside any log line, so a test need not know the rest of the message.
    bool Logged(const std::string& text) const {
        return std::any_of(logged.begin(), logged.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Valid for lanes 1 and 3, where WordsBoss has put parts. A lane without a part answers null,
    // which must not be dereferenced.
    TemporaryBattleBossParts& Part(int32_t lane) const { return *bossStatus->GetPartsInLine(lane); }
    // Looks through the direct children of the popup root in their order, so the copies come back
    // in the order in which they stand there.
    std::vector<engine::Object*> Effects(const std::string& name) const {
        std::vector<engine::Object*> found;
        for (std::size_t i = 0; i < popupRoot->ChildCount(); ++i)
            if (popupRoot->Child(i).Name() == name) found.push_back(&popupRoot->Child(i));
        return found;
    }
    float SlotAlpha(const std::string& slot) const {
        return bossBody->GetComponent<CharacterBodySkeleton>()->GetSlotAlpha(slot);
    }

    BossActionNormal* controller = nullptr;
    BossActioinScript* set = nullptr;
    TvActionScript* player = nullptr;
    // Grows over the whole test; clear it before a section whose calls are to be compared on their
    // own.
    std::vector<BossWordsHit> hits;
};

// The total is known with the first call: the line at 0 seconds already reports 3, although the
// other two come 0.1 and 0.2 seconds later. The setup section reports a total of 0.
TEST_F(BossWordsTest, AttackDamageLinesCountTheirSectionAndStartAgainWithIt) {
    if (IsSkipped()) return;
    WordsBoss("0 self boss_atk_dmg\n[W]\n0 self boss_atk_dmg\n0.1 self boss_atk_dmg\n0.2 self boss_atk_dmg\n");
    EXPECT_EQ(hits, (std::vector<BossWordsHit>{{"SETUP", 1, 0}})) << "[SETUP] counts none";
    hits.clear();
    Play("W", FramesPerSecond);
    EXPECT_EQ(hits, (std::vector<BossWordsHit>{{"W", 1, 3}, {"W", 2, 3}, {"W", 3, 3}}));
    hits.clear();
    // Two frames end before the line at 0.1 seconds, so one call arrives. Its number is 1 again
    // and not 4, while the total stays 3.
    Play("W", 2);
    EXPECT_EQ(hits, (std::vector<BossWordsHit>{{"W", 1, 3}})) << "the section starts the count again";
}

// The line asks for effect e10001 turned by 90 degrees and scaled 2 by 3. The other section gives
// no effect name and a subject that does not exist, which separates the counting from the drawing.
TEST_F(BossWordsTest, AttackDamageMakesOneTurnedScaledEffectPerTargetPanelAndAnEmptyEffectStillCounts) {
    if (IsSkipped()) return;
    WordsBoss("[W]\n0 self boss_atk_dmg e10001 90 2 3\n[N]\n0 nobody boss_atk_dmg\n");
    MasterBossAction::Texts texts;
    texts.ai_label = BossBodyAi;
    texts.label = "tilt";
    const MasterBossAction::Corrections corrections{100, 100, 0, 0, -1, -1, -1, 0, -1, -1};
    const MasterBossAction tilt(1, texts, 0, 0, -1, MasterBossAction::Weights{1, 0, 0, 0, 0, 0, 0}, 5, 0, 0, corrections);
    // The panels are chosen before the section plays, because the word puts its effects on the
    // panels the status holds at that moment.
    bossStatus->SelectPanel(tilt);
    const std::vector<int32_t> panels = bossStatus->TargetPanelIdList();
    ASSERT_EQ(panels.size(), 3u);
    Play("W", 1);
    const auto copies = Effects("e10001");
    ASSERT_EQ(copies.size(), 3u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // The copies follow the order of the selected panels, and each stands on the centre of its
        // own.
        const engine::Vector3 centre = PanelGroup::Instance()->getPanelCenter(panels[i]);
        EXPECT_NEAR(copies[i]->Position().x, centre.x, 1e-3);
        EXPECT_NEAR(copies[i]->Position().y, centre.y, 1e-3);
        EXPECT_FLOAT_EQ(copies[i]->LocalScale().x, 2);
        EXPECT_FLOAT_EQ(copies[i]->LocalScale().y, 3);
        EXPECT_NEAR(copies[i]->LocalRotation().EulerZ(), 90, 1e-3);
    }
    // Three effects but a single call: the count goes by script lines and not by panels.
    EXPECT_EQ(hits.size(), 1u);
    Play("N", 1);
    EXPECT_EQ(Effects("e10001").size(), 3u) << "no effect for an empty p0";
    EXPECT_EQ(hits.back(), (BossWordsHit{"N", 1, 1})) << "a subject that is no boss still counts";
}

// The first parameter names the piece the marker belongs to. For anything other than
// "boss_main_body" the stored slot stays empty, and the offset's third value, which the line does
// not give, becomes 0.
TEST_F(BossWordsTest, TheCancelSlotIsSetOnlyForTheMainBody) {
    if (IsSkipped()) return;
    WordsBoss("[W]\n0 self boss_action_cancel_ui_pos other b 1 2\n[M]\n0 self boss_action_cancel_ui_pos boss_main_body a 3 4\n");
    Play("W");
    EXPECT_EQ(bossStatus->ActionCancelSlot(), "");
    Play("M");
    EXPECT_EQ(bossStatus->ActionCancelSlot(), "a");
    EXPECT_EQ(bossStatus->ActionCancelOffset(), (std::array<float, 3>{3, 4, 0}));
}

// The break-slot word fills two lists of the part, the slots to hide on breaking and the slots
// that take the damage colour. The line for "ghost" names no part and must leave the others as
// they are.
TEST_F(BossWordsTest, BreakSlotsAndLoopEffectsGoToTheLabelledPartAndABrokenPartKeepsItsSlotHidden) {
    if (IsSkipped()) return;
    WordsBoss("0 self boss_break_slot_include_name arm_r b\n0 self boss_parts_break_loop_effect arm_l a e10001\n"
              "0 self boss_break_slot_include_name ghost a\n"
              "[HIDE]\n0 self boss_visible_slot b false\n[SHOW]\n0 self boss_visible_slot b true\n");
    ASSERT_TRUE(Part(1).BreakPartsSlotList);
    EXPECT_EQ(*Part(1).BreakPartsSlotList, std::vector<std::string>{"b"});
    EXPECT_EQ(Part(1).DamageColorSlotList, std::vector<std::string>{"b"});
    ASSERT_EQ(Part(3).BreakPartsSlotEffectList.size(), 1u);
    EXPECT_EQ(Part(3).BreakPartsSlotEffectList[0].SlotNameInclude, "a");
    EXPECT_EQ(Part(3).BreakPartsSlotEffectList[0].EffectName, "e10001");
    Play("HIDE", FramesPerSecond);
    EXPECT_NEAR(SlotAlpha("b"), 0, 1e-3);
    // The break comes between hiding and showing. The show line finds slot b among a broken part's
    // slots and leaves it hidden, and once the part has HP again the same line brings the slot
    // back.
    Part(1).SetHp(0);
    Play("SHOW", FramesPerSecond);
    EXPECT_NEAR(SlotAlpha("b"), 0, 1e-3) << "kept hidden while its part is broken";
    Part(1).SetHp(100);
    Play("SHOW", FramesPerSecond);
    EXPECT_NEAR(SlotAlpha("b"), 1, 1e-3) << "shown after the revive";
}

// Two lines aim at one slot 0.1 seconds apart, and the later one decides the end state even though
// the first asked for the slot to be shown.
TEST_F(BossWordsTest, TheLastVisibleSlotLineWinsAndSetupHidesTheBreakSwitchSlots) {
    if (IsSkipped()) return;
    WordsBoss("[W]\n0 self boss_visible_slot b true\n0.1 self boss_visible_slot b false\n[S]\n0 self setup_boss_parts_slot\n");
    Play("W", FramesPerSecond);
    EXPECT_NEAR(SlotAlpha("b"), 0, 1e-3);
    // Filled in by hand before the section plays, as the setup word hides what is listed at that
    // time.
    Part(3).BreakSwitchPartsSlotDic = {"a"};
    Play("S", FramesPerSecond);
    EXPECT_NEAR(SlotAlpha("a"), 0, 1e-3);
}

// Switching the whole collision changes whether the three lane objects can be targeted. Switching
// lane 3 instead sets a flag on its part, and lane 1 keeps its own. The flag is the reverse of the
// parameter: false turns the switching on. "TRUE" shows that the case of the letters does not
// matter.
TEST_F(BossWordsTest, CollisionSwitchesIgnoreHitsAndSendLaneThreesAttacksToTheBody) {
    if (IsSkipped()) return;
    WordsBoss("[OFF]\n0 self boss_collision false\n[ON]\n0 self boss_collision TRUE\n"
              "[P3OFF]\n0 self boss_parts_collision false 3\n[P3ON]\n0 self boss_parts_collision true 3\n");
    // Counts the lanes that accept a target; a lane that has no object is skipped.
    const auto targetable = [&] {
        int count = 0;
        for (const auto& lane : controller->PartsDamage())
            count += lane && lane->GetComponent<EnemyData>()->IsEnableTarget();
        return count;
    };
    Play("OFF");
    EXPECT_EQ(targetable(), 0);
    Play("ON");
    EXPECT_EQ(targetable(), 3);
    Play("P3OFF");
    EXPECT_TRUE(Part(3).IsDamageSwitch);
    EXPECT_FALSE(Part(1).IsDamageSwitch);
    Play("P3ON");
    EXPECT_FALSE(Part(3).IsDamageSwitch);
}

// Both mists start at time 0 as separate components on the body, with durations of 0.5 and 1
// second. After two frames and another three quarters of a second the first is over and the second
// still runs; a further second ends it too.
TEST_F(BossWordsTest, TwoMistsRunAtOnceEachUntilItsOwnDuration) {
    if (IsSkipped()) return;
    WordsBoss("[W]\n0 self boss_mist 0 1 0.5 black\n0 self boss_mist 1 0 1 white\n");
    Play("W", 2);
    EXPECT_EQ(bossBody->GetComponents<BossMaterialEffect>().size(), 2u);
    // The multiplication has to come first: in whole numbers 3 / 4 is 0, and no frame would pass.
    test.Step(FramesPerSecond * 3 / 4);
    EXPECT_EQ(bossBody->GetComponents<BossMaterialEffect>().size(), 1u);
    test.Step(FramesPerSecond);
    EXPECT_TRUE(bossBody->GetComponents<BossMaterialEffect>().empty());
}

// The fade is looked for on an object in the controller's effect list, since that list is what the
// word works through. The section with an unknown subject plays first, because the fade component
// added by the other would hide a wrong result.
TEST_F(BossWordsTest, TheDeathFadeOutFadesTheBossEffectsAndTheFlagsStay) {
    if (IsSkipped()) return;
    WordsBoss("[W]\n0 self boss_death_fadeout 0.5\n0 self boss_create_lineA_enemy_back\n[N]\n0 nobody boss_death_fadeout 0.5\n");
    engine::Object& effect = test.Create("loop", bossBody);
    controller->CreateEffects.emplace_back(&effect);
    Play("N");
    EXPECT_EQ(effect.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr) << "no boss, no fade";
    Play("W");
    EXPECT_NE(effect.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr);
    EXPECT_TRUE(controller->CreateEnemyLineABack);
}

// An entry following slot "a" is registered under "key". The word makes an entry under the tag
// "hit" with the offset 1, 2, 3.
TEST_F(BossWordsTest, FollowOffsetsCopyTheKeysEntriesUnderTheTag) {
    if (IsSkipped()) return;
    // The boss has to exist before its component can be asked for, so both happen in one call that
    // yields the reference.
    auto& follow = [&]() -> SkeletonSlotFollow& {
        WordsBoss("[W]\n0 self boss_follow_slot_offset key hit 1 2 3\n");
        return bossBody->GetOrAddComponent<SkeletonSlotFollow>();
    }();
    // Set before the section plays, since the word copies the entries it finds under the key at
    // that time.
    follow.SetFollow("key", "a");
    Play("W");
    const auto entries = follow.GetSlotFollowList("key", "hit");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Offset, (engine::Vector3{1, 2, 3}));
}

struct BossWordsBadCase {
    const char* line;
};
// Lines with a field that cannot be read: "maybe" and "yes" stand where true or false belongs,
// "three" and "soon" where a number does, and "eten" has letters where e10001 has digits.
constexpr BossWordsBadCase BossWordsBadLines[] = {
    {"0 self boss_collision maybe"},        {"0 self boss_parts_collision false three"},
    {"0 self boss_mist 0 x 1 white"},       {"0 self boss_atk_dmg eten"},
    {"0 self boss_atk_dmg e10001 wide"},    {"0 self boss_create_monster 1 0 1 m yes"},
    {"0 self boss_death_fadeout soon"},     {"0 self boss_visible_slot b perhaps"},
    {"0 self boss_panel_target_view 1"},    {"0 self boss_follow_slot_offset k t 1 2 z"},
};

// Each line gets a section of its own, B0 onwards, so one bad line cannot mask another. The check
// is for the line's own text in the log, which lets a script writer find it.
TEST_F(BossWordsTest, ALineWhoseNumberOrFlagDoesNotReadLogsTheLineAndDoesNothing) {
    if (IsSkipped()) return;
    std::string sections;
    for (std::size_t i = 0; i < std::size(BossWordsBadLines); ++i)
        sections += "[B" + std::to_string(i) + "]\n" + BossWordsBadLines[i].line + "\n";
    WordsBoss(sections);
    for (std::size_t i = 0; i < std::size(BossWordsBadLines); ++i) {
        SCOPED_TRACE(BossWordsBadLines[i].line);
        logged.clear();
        hits.clear();
        Play("B" + std::to_string(i));
        // A damage line that cannot be read is not counted as a hit either, unlike one whose
        // effect name is merely absent.
        EXPECT_TRUE(hits.empty());
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
            return line.find(BossWordsBadLines[i].line) != std::string::npos;
        })) << "the line is logged";
    }
    // Looked at once after all sections have run: the lanes are still targetable, lane 3 is not
    // switched and no mist was made, so no line was half carried out.
    int targetable = 0;
    for (const auto& lane : controller->PartsDamage()) targetable += lane->GetComponent<EnemyData>()->IsEnableTarget();
    EXPECT_EQ(targetable, 3);
    EXPECT_FALSE(Part(3).IsDamageSwitch);
    EXPECT_TRUE(bossBody->GetComponents<BossMaterialEffect>().empty());
}

// The object named in the script exists but has no boss controller. The words must not fall back
// to the boss that owns the player, so its lanes, cancel slot and flag are checked along with the
// plain object.
TEST_F(BossWordsTest, ASubjectThatIsNoBossMakesTheWordsDoNothing) {
    if (IsSkipped()) return;
    WordsBoss("[W]\n0 plain boss_collision false\n0 plain boss_parts_collision false 3\n0 plain boss_mist 0 1 1 white\n"
              "0 plain boss_action_cancel_ui_pos boss_main_body a 1 1\n0 plain boss_create_lineA_enemy_back\n");
    engine::Object& plain = test.Create("plain");
    // Added before and after loading, so that the name is in the player's table both when the
    // section is read and when its lines run.
    player->AddObject("plain", plain);
    player->LoadAction("W");
    player->AddObject("plain", plain);
    test.Step(3);
    for (const auto& lane : controller->PartsDamage()) EXPECT_TRUE(lane->GetComponent<EnemyData>()->IsEnableTarget());
    EXPECT_FALSE(Part(3).IsDamageSwitch);
    EXPECT_EQ(plain.GetComponent<BossMaterialEffect>(), nullptr);
    EXPECT_EQ(bossStatus->ActionCancelSlot(), "");
    EXPECT_FALSE(controller->CreateEnemyLineABack);
}

// One creation line, the effects of the boss's action, and what is expected. The last two fields
// are compared only when an enemy has been made.
struct BossWordsCreateCase {
    const char* line;
    std::vector<std::pair<EffectType, float>> effects;
    bool created;
    bool forcing;
    bool knockBack;
};

// An enemy appears when the subject is a boss, its action has a reinforcement effect and a monster
// row is labelled with that effect's number. The last three cases take away one of these each: the
// effect, the matching row (7 instead of 2) and the boss.
TEST_F(BossWordsTest, CreateMonsterNamesTheSubEnemyInTheScriptWhenTheActionHasItsRow) {
    if (IsSkipped()) return;
    const BossWordsCreateCase cases[] = {
        {"0 self boss_create_monster 2 900 18 helper true", {{EffectType::REINFORCE_ENEMY_ID, 2}}, true, true, true},
        {"0 self boss_create_monster 3 900 1 helper false", {{EffectType::REINFORCE_ENEMY_ID, 2}}, true, false, false},
        {"0 self boss_create_monster 2 900 1 helper false", {{EffectType::ATK_DOWN, 1}}, false, false, false},
        {"0 self boss_create_monster 2 900 1 helper false", {{EffectType::REINFORCE_ENEMY_ID, 7}}, false, false, false},
        {"0 plain boss_create_monster 2 900 1 helper false", {{EffectType::REINFORCE_ENEMY_ID, 2}}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WordsCase(std::string("[C]\n") + c.line + "\n", c.effects);
        Play("C");
        engine::Object* helper = player->GetObjInDict("helper");
        ASSERT_EQ(helper != nullptr, c.created);
        EXPECT_EQ(controller->CreateEnemies().size(), c.created ? 1u : 0u);
        if (helper) {
            EXPECT_EQ(helper, controller->CreateEnemies().front().Get());
            // The line with 18 and true yields an enemy that has both flags set, the one with 1
            // and false an enemy that has neither.
            EXPECT_EQ(helper->GetComponent<EnemyActionNormal>()->ForcingAttack, c.forcing);
            EXPECT_EQ(helper->GetComponent<EnemyData>()->IsKnockBack, c.knockBack);
        }
        EndWordsCase();
    }
}

// The name is only a handle for later script lines. If it is taken, the enemy is still made and
// stays in the controller's list, but the name keeps pointing to its first holder, even when that
// is the boss itself under "self".
TEST_F(BossWordsTest, CreateMonsterUnderANameTheScriptHoldsKeepsTheEnemyAndRefusesTheName) {
    if (IsSkipped()) return;
    WordsBoss("[C]\n0 self boss_create_monster 1 900 1 twin false\n0.1 self boss_create_monster 3 900 1 twin false\n"
              "0.2 self boss_create_monster 2 900 1 self false\n");
    Acting({{EffectType::REINFORCE_ENEMY_ID, 2}});
    Play("C", FramesPerSecond);
    const auto& created = controller->CreateEnemies();
    ASSERT_EQ(created.size(), 3u) << "every enemy is kept";
    for (const auto& enemy : created) EXPECT_NE(enemy.Get(), nullptr);
    EXPECT_EQ(player->GetObjInDict("twin"), created[0].Get()) << "the first keeps the name";
    EXPECT_EQ(player->GetObjInDict("self"), bossBody);
    EXPECT_TRUE(Logged("holds \"twin\" already"));
    EXPECT_TRUE(Logged("holds \"self\" already"));
}

// A second enemy of the same monster is created directly through the registry and so is not in the
// boss's list. It must survive, which shows that the word goes by that list and not by the
// monster's id. The boss's own lane objects are left alone too.
TEST_F(BossWordsTest, AllDeathStartsTheDeathOfTheBossSummonsOnly) {
    if (IsSkipped()) return;
    engine::Object* helper =
        Summoned("[PLAIN]\n0 plain boss_create_monster_all_death\n[D]\n0 self boss_create_monster_all_death\n");
    ASSERT_NE(helper, nullptr);
    engine::Object* other = registry->CreateEnemyAtLine(BossWordsHelper, 1, 100, 0, true);
    ASSERT_NE(other, nullptr);
    // The plain subject comes first, as a death once begun could not be told from one that the
    // second section started.
    const struct {
        const char* section;
        bool dying;
    } cases[] = {{"PLAIN", false}, {"D", true}};
    for (const auto& c : cases) {
        Play(c.section);
        EXPECT_EQ(helper->GetComponent<EnemyActionDeathBehaviour>() != nullptr, c.dying) << c.section;
        EXPECT_EQ(other->GetComponent<EnemyActionDeathBehaviour>(), nullptr) << c.section;
        for (const auto& lane : controller->PartsDamage()) EXPECT_EQ(lane->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
    }
}

// The summon data sits on a child object of the enemy, where the word has to find it. The cases
// build on each other: the plain subject leaves level 1, the first run gives 2 and the second 3.
// The script runs on a child named after the enemy, "helper" plus "Lvup".
TEST_F(BossWordsTest, LevelUpRaisesTheSummonsAndPlaysTheLevelScriptUnderTheEnemyByItsNameAndLvup) {
    if (IsSkipped()) return;
    // The level script has to be known under this name before the word plays it; the empty setup
    // section is enough, as the test asks for the player and not for what it does.
    LoadScriptText("helper_lvup", "[SETUP]\n");
    engine::Object* helper = Summoned("[PLAIN]\n0 plain boss_create_monster_lvup\n[L]\n0 self boss_create_monster_lvup\n");
    ASSERT_NE(helper, nullptr);
    auto& summon = test.Create("summon", helper).AddComponent<EnemySummon>();
    summon.SetSummonLevel(2);
    summon.SetLevelupActionScript("helper_lvup");
    const struct {
        const char* section;
        int32_t level;
        bool script;
    } cases[] = {{"PLAIN", 1, false}, {"L", 2, true}, {"L", 3, true}};
    for (const auto& c : cases) {
        Play(c.section);
        EXPECT_EQ(helper->GetComponent<EnemyData>()->Data->SummonLevel, c.level) << c.section;
        const engine::Object* script = helper->Find("helperLvup");
        EXPECT_EQ(script != nullptr && script->GetComponent<TvActionScript>() != nullptr, c.script) << c.section;
    }
}

// The action names "arm_r" as the acting part and aims at the parts, so lane 3 is healed and lane
// 1 is not. Without a RECOVER effect nobody is healed and the lack is logged; with a plain subject
// nobody is healed and nothing is logged about the row.
TEST_F(BossWordsTest, RecoveryHealsByTheActionsRowAndLeavesTheActingPart) {
    if (IsSkipped()) return;
    const struct {
        const char* name;
        const char* subject;
        std::vector<std::pair<EffectType, float>> effects;
        bool healed;
    } cases[] = {{"row", "self", {{EffectType::RECOVER, 0.5f}}, true},
                 {"no row", "self", {{EffectType::ATK_DOWN, 0.5f}}, false},
                 {"no boss", "plain", {{EffectType::RECOVER, 0.5f}}, false}};
    // Set ahead of the loop because the bodies are built inside it.
    bossBodyAttack = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordsCase(std::string("[R]\n0 ") + c.subject + " boss_recovery\n", c.effects, BossWordsAtParts);
        // Both parts start at 1, alive and almost empty, so that a heal of any size is visible and
        // none is mistaken for a revival.
        Part(1).SetHp(1);
        Part(3).SetHp(1);
        Play("R");
        EXPECT_EQ(Part(1).Hp(), 1) << "the acting part";
        EXPECT_EQ(Part(3).Hp() > 1, c.healed);
        EXPECT_EQ(Logged("no RECOVER row"), c.effects.front().first != EffectType::RECOVER);
        EndWordsCase();
    }
}

// Two words are compared. The first revives the action's own part, "arm_r" in lane 1, to the share
// its REVIVAL effect gives: 0.5 of 1000 is 500. The second takes a label, needs no effect and
// fills the part completely.
TEST_F(BossWordsTest, RevivesBringBackTheActionsPartByItsRowOrAPartByLabel) {
    if (IsSkipped()) return;
    const struct {
        const char* line;
        std::vector<std::pair<EffectType, float>> effects;
        int32_t lane;
        int32_t hp;  ///< of the maximum 1000
        // A null text means that the case makes no demand on the log.
        const char* log;
    } cases[] = {
        {"0 self boss_revives", {{EffectType::REVIVAL, 0.5f}}, 1, 500, nullptr},
        {"0 self boss_revives", {{EffectType::RECOVER, 0.5f}}, 1, 0, "revives no part"},
        {"0 plain boss_revives", {{EffectType::REVIVAL, 0.5f}}, 1, 0, nullptr},
        {"0 self boss_revives_parts arm_l", {}, 3, 1000, nullptr},
        {"0 self boss_revives_parts ghost", {}, 3, 0, "no lane object of the part ghost"},
        {"0 plain boss_revives_parts arm_l", {}, 3, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WordsCase(std::string("[V]\n") + c.line + "\n", c.effects);
        for (const int32_t lane : {1, 3}) {
            // A round maximum makes the expected HP easy to read; setting 0 afterwards breaks the
            // part.
            Part(lane).SetMaxHp(1000);
            Part(lane).SetHp(0);
        }
        Play("V");
        EXPECT_EQ(Part(c.lane).Hp(), c.hp);
        // The lanes in use are 1 and 3, so 4 minus one of them gives the other.
        EXPECT_EQ(Part(4 - c.lane).Hp(), 0) << "the other part stays broken";
        EXPECT_TRUE(!c.log || Logged(c.log));
        EndWordsCase();
    }
}

// The comeback has to undo four things together: the body's loss, the part's loss, the blocked
// panel input and the halted buff clock. For a plain subject all four must stay as they were set.
TEST_F(BossWordsTest, DeathRevivesBringTheBossBackWithEveryLaneHealedAndTheInputBack) {
    if (IsSkipped()) return;
    const struct {
        const char* subject;
        bool revived;
    } cases[] = {{"plain", false}, {"self", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        WordsCase(std::string("[UP]\n0 ") + c.subject + " boss_death_revives\n", {});
        // The comeback runs as the controller's routine; no entry walk beside it.
        controller->SetEnabled(true);
        test.Step();
        // Comes after a step, because the entry walk has to have begun before it can be stopped.
        controller->StopAllAction();
        Part(1).SetHp(10);
        bossStatus->Damage(500, 2, false);
        const int32_t body = bossStatus->BodyHp();
        // Both switches are shared by the whole process, so they are turned off again in each pass
        // and not carried over from the one before.
        FormationPanelTapHandler::SetIntaractable(false);
        CharacterBuffStatus::SetBuffUpdatable(false);
        // Ten frames in place of the usual three, as the comeback is a routine that runs over
        // several frames.
        Play("UP", 10);
        EXPECT_EQ(bossStatus->BodyHp() == bossStatus->BodyHpMax(), c.revived) << body;
        EXPECT_EQ(Part(1).Hp() == Part(1).BaseMaxHp(), c.revived);
        EXPECT_EQ(FormationPanelTapHandler::Intaractable(), c.revived);
        EXPECT_EQ(CharacterBuffStatus::BuffUpdatable(), c.revived);
        EndWordsCase();
    }
}

// The comparison respects case: "Action03" is found, "action03" is not. Unknown and empty names
// fall back to Damage without an error, so a misspelt name in a script plays as a damage voice.
// The function is static and needs no boss, hence the plain test.
TEST(BossActioinScriptVoice, TheTypeNameMatchesExactlyAndAnyOtherTextIsDamage) {
    const std::tuple<const char*, BossVoiceType> cases[] = {{"Action03", BossVoiceType::Action03},
                                                            {"action03", BossVoiceType::Damage},
                                                            {"Shout", BossVoiceType::Shout},
                                                            {"Action10", BossVoiceType::Action10},
                                                            {"", BossVoiceType::Damage},
                                                            {"Roar", BossVoiceType::Damage}};
    for (const auto& [name, type] : cases) EXPECT_EQ(BossActioinScript::GetBossVoiceType(name), type) << name;
}

}  // namespace
