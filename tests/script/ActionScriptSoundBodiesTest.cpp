// The words that play music, sound effects and voices, and those that place the gacha draw's effects.
#include "GachaFixture.h"
#include "PlayerFixture.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "script/GrowthPort.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/MenuCharacterVoiceTable.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Objects named in members carry a battle voice player; each voice is written down.
struct SoundBodiesParty final : BattlePartyPort {
    // The result tells the word whether the object has a battle voice. For false it goes on to the
    // menu voices, so "c00012" is heard through the voice table while "Member" is not.
    bool PlayMemberVoice(engine::Object& object, PcVoiceType type) override {
        if (object.Name() != "Member") return false;
        told.push_back("member " + std::to_string(static_cast<int>(type)));
        return true;
    }
    std::vector<std::string> told;
};

// Voice types are written as numbers, so the cases below also show which value a word was turned
// into. An empty part label shows as "[]".
struct SoundBodiesEnemies final : BattleEnemyPort {
    void PlayEnemyVoice(engine::Object& enemy, EnemyVoiceType type) override {
        told.push_back("enemy " + enemy.Name() + " " + std::to_string(static_cast<int>(type)));
    }
    void PlayBossVoice(BossVoiceType type, const std::string& partLabel) override {
        told.push_back("boss " + std::to_string(static_cast<int>(type)) + " [" + partLabel + "]");
    }
    std::vector<std::string> told;
};

// Both views start out naming character 7 with a 1 beside it, one by number and the other by the
// id "c00007". The fields are public so that a case can change the rank or take a view away before
// the line plays.
struct SoundBodiesGrowth final : GrowthPort {
    std::optional<CharaExtendView> CharaExtend() const override { return extend; }
    std::optional<CharaExtendForSkillView> CharaExtendForSkill() const override { return skill; }
    std::optional<CharaExtendView> extend = CharaExtendView{7, 1};
    std::optional<CharaExtendForSkillView> skill = CharaExtendForSkillView{"c00007", 1};
};

/// A menu voice row with the lists given by column index of ScriptMenuCharacterVoice.
std::shared_ptr<const ScriptMenuCharacterVoice> SoundBodiesRow(
    const std::string& id, const std::vector<std::pair<std::size_t, std::vector<std::string>>>& lists) {
    // Columns that are not named stay empty, which is how a row lacks a voice.
    ScriptMenuCharacterVoice::Lists all;
    for (const auto& [index, names] : lists) all[index] = names;
    return std::make_shared<const ScriptMenuCharacterVoice>(id, all);
}

struct ActionScriptSoundBodiesTest : script_test::PlayerFixture {
    // Positions in the lists of ScriptMenuCharacterVoice. They must follow that type's column
    // order, or the rows below fill the wrong voices.
    static constexpr std::size_t MainIn = 2, Awakening = 5, ActiveSkill2 = 9, Growth01 = 10, Growth02 = 11;

    void SetUp() override {
        PlayerFixture::SetUp();
        // These stores are static and outlive a test, so they are emptied here and again in
        // TearDown.
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        UsePorts(field, party, enemies);
        SetGrowthPort(&growth);
        SetGachaPort(&gacha);
        MenuCharacterVoiceTable::Register();
        TemporaryData::VoiceMap<ScriptMenuCharacterVoice> rows;
        rows.emplace("c00001", SoundBodiesRow("c00001", {{MainIn, {"vo1_main"}}}));
        // The blank first entry must be passed over: MainIn of this character is heard as
        // "vo12_main".
        rows.emplace("c00012", SoundBodiesRow("c00012", {{MainIn, {"", "vo12_main"}}}));
        // Four awakening voices, so that the index taken from the saved count can fall inside the
        // list or just past its end.
        rows.emplace("c00007", SoundBodiesRow("c00007", {{Awakening, {"vo7_aw0", "vo7_aw1", "vo7_aw2", "vo7_aw3"}},
                                                         {ActiveSkill2, {"vo7_skill2", "vo7_skill2b"}},
                                                         {Growth01, {"vo7_g1"}},
                                                         {Growth02, {"vo7_g2"}}}));
        TemporaryData::SetMenuCharacterVoiceList(std::move(rows));
        MasterChara::Columns columns;
        columns.id = 7;
        MasterData::charaList().insert_or_assign(7, std::make_shared<const MasterChara>(columns));
        // The character as it was before the enhancement. With a count of 2 the awakening voice is
        // entry 2 + 1 = 3, "vo7_aw3".
        auto before = std::make_shared<SaveCharacter>();
        before->chara_id = 7;
        before->awakening_cnt = 2;
        SaveData::BeforeEnhancemntCharacter() = before;
        sound = &test.Create("SoundManager").AddComponent<SoundManager>();
        // Lets the sound service start before a test plays its first line.
        test.Step();
    }
    void TearDown() override {
        // The ports are members of this fixture and are taken away before the stores are emptied
        // and the base fixture is torn down.
        SetGachaPort(nullptr);
        SetGrowthPort(nullptr);
        SetMenuVoiceTable(nullptr);
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
        PlayerFixture::TearDown();
    }

    /// Plays the lines as section "A" with the subjects "Member" (a battle voice owner) and "Enemy";
    /// the lines of time 0 have played.
    TvActionScript& Play(const std::string& lines) {
        // The subjects are added after LoadAction but before the step, so the lines find them when
        // they play and not when they are built. Each call makes a new player and new subjects, so
        // a test may call it twice.
        Script("Test", "[A]\n" + lines);
        TvActionScript& player = test.Create("Player").AddComponent<TvActionScript>();
        player.Setup("Test", nullptr);
        player.LoadAction("A");
        player.AddObject("Member", test.Create("Member"));
        player.AddObject("Enemy", test.Create("Enemy"));
        test.Step();
        return player;
    }
    /// What the battle's voice players were asked, then each cue the sound service was asked for as
    /// the sheet's name and the cue; the sheets are missing, so each request is logged.
    std::vector<std::string> Heard() const {
        // The order is by source, not by time: member voices, enemy and boss voices, then cues in
        // the order they were logged. The log is not cleared in between, so a second call lists
        // earlier cues again.
        std::vector<std::string> heard = party.told;
        heard.insert(heard.end(), enemies.told.begin(), enemies.told.end());
        static const std::string cueMark = "Cue Not Found: cue name = ";
        for (std::size_t at = logged.find(cueMark); at != std::string::npos; at = logged.find(cueMark, at + 1)) {
            const std::size_t cue = at + cueMark.size();
            const std::size_t comma = logged.find(", acb = ", cue);
            const std::size_t end = logged.find('\n', comma);
            // The 8 is the length of ", acb = ". A message for cue "se_btl_slash" whose path ends
            // in "/menu.acb" becomes "menu se_btl_slash".
            const std::string path = logged.substr(comma + 8, end - comma - 8);
            // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the name then
            // starts at the beginning of the path.
            const std::size_t slash = path.rfind('/') + 1;
            heard.push_back(path.substr(slash, path.find('.', slash) - slash) + " " + logged.substr(cue, comma - cue));
        }
        return heard;
    }

    script_test::PlayerFixtureField field;
    SoundBodiesParty party;
    SoundBodiesEnemies enemies;
    SoundBodiesGrowth growth;
    script_test::GachaFixture gacha{test};
    // The runtime's object owns this component, so the pointer is dead once a test destroys that
    // object.
    SoundManager* sound = nullptr;
};

// A sound effect is looked up in the sheet "menu", music in a sheet with the cue's own name. The
// music counts as current even though its sheet is not there, and it starts at full volume instead
// of fading in.
TEST_F(ActionScriptSoundBodiesTest, SoundEffectsAndMusicGoToTheSoundServiceByName) {
    Play("0 system play_se se_btl_slash\n0 system play_bgm bgm_boss\n");
    EXPECT_THAT(Heard(), ElementsAre("menu se_btl_slash", "bgm_boss bgm_boss")) << logged;
    EXPECT_EQ(sound->GetCurrentBgmName(), "bgm_boss");
    EXPECT_FLOAT_EQ(sound->BgmPlayer(sound->CurrentBgmPlayerIndex()).FadeVolume(), 1);
}

TEST_F(ActionScriptSoundBodiesTest, WithoutTheSoundServiceNothingPlays) {
    // Destroyed at once and before Play, so that no line finds the service. Even the request is
    // then absent from the log, menu voices included.
    test.runtime.DestroyImmediate(sound->GetObject());
    Play("0 system play_se se_btl_slash\n0 system play_bgm bgm_boss\n0 c00012 pc_voice MainIn\n");
    EXPECT_THAT(Heard(), IsEmpty());
}

// What a case changes in the growth views or in the saved character before its line plays.
enum class SoundVoiceState { Default, Rank2, NoBefore, AwakeningZero, AwakeningPastList, NoViews };

struct SoundVoiceCase {
    // The subject, the word and its argument; the test puts the time 0 before them.
    const char* line;
    SoundVoiceState state;
    const char* heard;  // nullptr: nothing
};

struct ActionScriptSoundVoice : ActionScriptSoundBodiesTest, testing::WithParamInterface<SoundVoiceCase> {};

TEST_P(ActionScriptSoundVoice, PlaysTheVoiceItsSubjectAndWordName) {
    // Runs after SetUp has filled in the defaults and before the line plays, so each case departs
    // from them in one respect.
    switch (GetParam().state) {
        case SoundVoiceState::Default: break;
        case SoundVoiceState::Rank2: growth.skill->rank = 2; break;
        case SoundVoiceState::NoBefore: SaveData::BeforeEnhancemntCharacter().reset(); break;
        case SoundVoiceState::AwakeningZero: SaveData::BeforeEnhancemntCharacter()->awakening_cnt = 0; break;
        case SoundVoiceState::AwakeningPastList: SaveData::BeforeEnhancemntCharacter()->awakening_cnt = 3; break;
        case SoundVoiceState::NoViews:
            growth.extend.reset();
            growth.skill.reset();
            break;
    }
    Play(std::string("0 ") + GetParam().line + "\n");
    if (GetParam().heard) {
        // Exactly one voice: a line that reached both the battle port and the sound service would
        // fail here.
        EXPECT_THAT(Heard(), ElementsAre(GetParam().heard)) << logged;
    } else {
        EXPECT_THAT(Heard(), IsEmpty()) << logged;
    }
}

// Awakening, Extend and the skill voices belong to the character being grown, so lines with
// subject c00012 play c00007. An awakening count of 3 asks for entry 4 of a list of four and plays
// nothing, as does a count of 0. ActiveSkill takes the first of its two names, and the rank
// chooses between the two growth columns. A word that is no voice type plays MainIn for a menu
// voice. Case matters for enemies: "Dying" gives 0 and "dying" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionScriptSoundVoice,
    testing::Values(SoundVoiceCase{"Member pc_voice Damage", SoundVoiceState::Default, "member 5"},
                    SoundVoiceCase{"Member pc_voice mainin", SoundVoiceState::Default, "member 7"},
                    SoundVoiceCase{"Enemy pc_voice MainIn", SoundVoiceState::Default, nullptr},
                    SoundVoiceCase{"c00012 pc_voice MainIn", SoundVoiceState::Default, "c00012 vo12_main"},
                    SoundVoiceCase{"c00012 pc_voice Gibberish", SoundVoiceState::Default, "c00012 vo12_main"},
                    SoundVoiceCase{"c00012 pc_voice QuestresultLevelup", SoundVoiceState::Default, nullptr},
                    SoundVoiceCase{"c00099 pc_voice MainIn", SoundVoiceState::Default, nullptr},
                    SoundVoiceCase{"Enhancement pc_voice MainIn", SoundVoiceState::Default, "c00001 vo1_main"},
                    SoundVoiceCase{"c00012 pc_voice Awakening", SoundVoiceState::Default, "c00007 vo7_aw3"},
                    SoundVoiceCase{"c00012 pc_voice Awakening", SoundVoiceState::NoBefore, nullptr},
                    SoundVoiceCase{"c00012 pc_voice Awakening", SoundVoiceState::AwakeningZero, nullptr},
                    SoundVoiceCase{"c00012 pc_voice Awakening", SoundVoiceState::AwakeningPastList, nullptr},
                    SoundVoiceCase{"c00012 pc_voice Extend", SoundVoiceState::Default, "c00007 vo7_aw1"},
                    SoundVoiceCase{"c00012 pc_voice ActiveSkill", SoundVoiceState::Default, "c00007 vo7_skill2"},
                    SoundVoiceCase{"c00012 pc_voice ActiveSkillRank", SoundVoiceState::Default, "c00007 vo7_g1"},
                    SoundVoiceCase{"c00012 pc_voice ActiveSkillRank", SoundVoiceState::Rank2, "c00007 vo7_g2"},
                    SoundVoiceCase{"c00012 pc_voice Extend", SoundVoiceState::NoViews, nullptr},
                    SoundVoiceCase{"c00012 pc_voice ActiveSkill", SoundVoiceState::NoViews, nullptr},
                    SoundVoiceCase{"c00012 pc_voice ActiveSkillRank", SoundVoiceState::NoViews, nullptr},
                    SoundVoiceCase{"Enemy enemy_voice Dying", SoundVoiceState::Default, "enemy Enemy 0"},
                    SoundVoiceCase{"Enemy enemy_voice dying", SoundVoiceState::Default, "enemy Enemy 1"},
                    SoundVoiceCase{"system boss_voice Shout", SoundVoiceState::Default, "boss 2 []"},
                    SoundVoiceCase{"system boss_voice Action10", SoundVoiceState::Default, "boss 13 []"},
                    SoundVoiceCase{"system boss_voice Roar", SoundVoiceState::Default, "boss 0 []"}));

TEST_F(ActionScriptSoundBodiesTest, BossVoiceGoesToTheConnectedBossSet) {
    Script("Test", "[A]\n0 system boss_voice Shout\n");
    TvActionScript& player = test.Create("Boss").AddComponent<TvActionScript>();
    // The boss set sits on the player's own object and is added before Setup, so the player can
    // connect to it from the start.
    auto& boss = player.GetObject().AddComponent<script_test::RecordingBossSet>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    test.Step(2);
    EXPECT_THAT(boss.bound, ElementsAre(86));
    EXPECT_THAT(boss.played, ElementsAre("Shout"));
    // With a connected set the voice goes there alone; the enemy port would have noted it as "boss
    // 2 []".
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ActionScriptSoundBodiesTest, BossVoiceWithoutABossVoicePlayerPlaysNothing) {
    // Takes away the port that SetUp installed. The word then has nobody to ask, which is no error
    // and is not logged.
    SetBattleEnemyPort(nullptr);
    Play("0 system boss_voice Shout\n");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Logged("boss_voice"), 0) << logged;
}

struct ActionScriptSoundGachaAbsent : ActionScriptSoundBodiesTest, testing::WithParamInterface<const char*> {};

TEST_P(ActionScriptSoundGachaAbsent, DoesNothingWithoutTheDrawPresentation) {
    gacha.present = false;
    // Gives the change words jewels to work on, so that their silence comes from the absent
    // presentation and not from an empty list.
    gacha.changeNo = {3, 7};
    Play(std::string("0 system ") + GetParam() + "\n");
    // Time enough for a staggered placement to show up if one had been requested.
    test.Step(4);
    EXPECT_THAT(gacha.told, IsEmpty());
    EXPECT_EQ(gacha.Placed(), 0U);
    // The root keeps its own five children and gains none.
    EXPECT_EQ(gacha.Root().Children().size(), 5U);
    EXPECT_EQ(Logged("change_gacha"), 0) << logged;
}

// Some of these lines have arguments that are refused when the presentation is there, such as "x"
// and "1.5". Here even they leave no message.
INSTANTIATE_TEST_SUITE_P(Words, ActionScriptSoundGachaAbsent,
                         testing::Values("change_gacha_stone center", "change_gacha_stone change x",
                                         "change_gacha_effect Eff front 2", "change_gacha_effect Eff center 2 0",
                                         "change_gacha_effect Eff all 1 0", "change_gacha_effect Eff change 1 0 0",
                                         "change_gacha_effect Eff front 1.5", "change_gacha_effect_fade Eff 0.5"));

struct SoundGachaCase {
    const char* line;
    // Decides which image a centred effect is drawn with.
    int originMax;
    // The exact requests in order; an empty list means that the presentation is not asked at all.
    std::vector<std::string> told;
    const char* refused;  // the text the line's error names; nullptr when it plays
};

struct ActionScriptSoundGacha : ActionScriptSoundBodiesTest, testing::WithParamInterface<SoundGachaCase> {};

TEST_P(ActionScriptSoundGacha, AsksThePresentationAsTheModeSays) {
    gacha.originMax = GetParam().originMax;
    Play(std::string("0 system ") + GetParam().line + "\n");
    EXPECT_EQ(gacha.told, GetParam().told);
    // With nullptr the log is not checked, so a row such as "sideways" says only that nothing was
    // requested.
    if (GetParam().refused) {
        EXPECT_EQ(Logged(std::string("\"") + GetParam().refused + "\" is not"), 1) << logged;
    }
}

// The same centred line gets image_UR for a maximum of 3, image_LE for 4 and image_R_SR for 5. The
// first number must be whole for front and center, so 1.5 is refused there, although all accepts
// it as a scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionScriptSoundGacha,
    testing::Values(
        SoundGachaCase{"change_gacha_stone center", 2, {"stone center 0"}, nullptr},
        SoundGachaCase{"change_gacha_stone change 0.3", 2, {"stone change 0.3"}, nullptr},
        SoundGachaCase{"change_gacha_stone change soon", 2, {}, "soon"},
        SoundGachaCase{"change_gacha_effect Eff front 2", 2, {"self Eff 2"}, nullptr},
        SoundGachaCase{"change_gacha_effect Eff front 1.5", 2, {}, "1.5"},
        SoundGachaCase{"change_gacha_effect Eff center 2 -3", 4, {"effect Eff 0 2 -3 image_LE"}, nullptr},
        SoundGachaCase{"change_gacha_effect Eff center 2 -3", 3, {"effect Eff 0 2 -3 image_UR"}, nullptr},
        SoundGachaCase{"change_gacha_effect Eff center 2 -3", 5, {"effect Eff 0 2 -3 image_R_SR"}, nullptr},
        SoundGachaCase{"change_gacha_effect Eff center 1.5 0", 4, {}, "1.5"},
        SoundGachaCase{"change_gacha_effect Eff sideways 1 0", 2, {}, nullptr},
        SoundGachaCase{"change_gacha_effect_fade Eff 0.5", 2, {"fade Eff 0.5"}, nullptr},
        SoundGachaCase{"change_gacha_effect_fade Eff", 2, {}, ""}));

TEST_F(ActionScriptSoundBodiesTest, AllPlacesTenEffectsOnJewelsOneToTen) {
    Play("0 system change_gacha_effect Eff all 1.5 -2\n");
    // An assertion, because front and back below need a list that is not empty.
    ASSERT_EQ(gacha.told.size(), 10U);
    EXPECT_EQ(gacha.told.front(), "effect Eff 1 1.5 -2 -");
    EXPECT_EQ(gacha.told.back(), "effect Eff 10 1.5 -2 -");
    engine::Object* anchor = gacha.Root().Find("Eff_PutIn_01");
    // Guards the indexing in the loop, which expects one child for each jewel in the order of
    // their numbers.
    ASSERT_EQ(gacha.Placed(), 10U);
    for (std::size_t jewel = 1; jewel <= 10; ++jewel) {
        const engine::Object& effect = *anchor->Children()[jewel - 1];
        // The jewels stand 10 apart, so jewel 3 has its effect at x 30. The line's last number is
        // the depth, and its scale goes to x and y while z stays 1.
        EXPECT_EQ(effect.Position(), (engine::Vector3{10.0f * static_cast<float>(jewel), 0, -2})) << jewel;
        EXPECT_EQ(effect.LocalScale(), (engine::Vector3{1.5f, 1.5f, 1}));
    }
}

TEST_F(ActionScriptSoundBodiesTest, ChangeStaggersTheChangingJewelsAndStopsWhenTheStageMoves) {
    // These numbers count from 0 and the jewels from 1: 3 and 7 become jewels 4 and 8.
    gacha.changeNo = {3, 7};
    Play("0 system change_gacha_effect Eff change 1 0 0.2 se_gacha_shine\n");
    // The first jewel is served at once and the next one 0.2 s later, which falls within the two
    // steps below. The sound is asked for right away.
    EXPECT_THAT(gacha.told, ElementsAre("effect Eff 4 1 0 -"));
    EXPECT_THAT(Heard(), ElementsAre("menu se_gacha_shine"));
    test.Step(2);  // 0.25 s
    EXPECT_THAT(gacha.told, ElementsAre("effect Eff 4 1 0 -", "effect Eff 8 1 0 -"));

    gacha.told.clear();
    Play("0 system change_gacha_effect Eff change 1 0 0.2\n");
    EXPECT_THAT(gacha.told, ElementsAre("effect Eff 4 1 0 -"));
    // The stage moves on while jewel 8 is still waiting for its turn. Its placement must then be
    // dropped, or the effect would appear in the wrong part of the draw.
    gacha.animNo = 2;
    test.Step(2);
    EXPECT_THAT(gacha.told, ElementsAre("effect Eff 4 1 0 -"));
}

// The placements are due at 0, 0.25 and 0.5 s, so two of them are outstanding when the section is
// replaced. All three arriving shows that ResetAction and the new section do not cancel them,
// unlike a move of the stage.
TEST_F(ActionScriptSoundBodiesTest, ChangePlacementsOutliveANewSection) {
    gacha.changeNo = {0, 1, 2};
    TvActionScript& player = Play("0 system change_gacha_effect Eff change 1 0 0.25\n");
    // Section A is now empty, so the later placements can come only from the line that has already
    // played.
    Script("Test", "[A]\n[B]\n0 system span 1\n");
    player.ResetAction();
    player.LoadAction("B");
    test.Step(4);  // 0.5 s
    EXPECT_THAT(gacha.told, ElementsAre("effect Eff 1 1 0 -", "effect Eff 2 1 0 -", "effect Eff 3 1 0 -"));
}

}  // namespace
