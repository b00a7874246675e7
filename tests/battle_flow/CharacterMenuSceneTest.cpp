/*
 * Runs the character menu inside a stepped battle scene and checks what the battle gives up while
 * the menu is open and gets back after it closes: the pause, animation speed, sound ratio, front
 * buttons and formations. CharacterMenuScene builds the battle and holds the helpers. The fixtures
 * derived from it change the party size before that set-up, and the parameterised suites run one
 * body over refusals, ways out or party sizes. Closing takes several frames, so tests step the
 * scene before they look at the restored state. Master tables, tutorial steps and the log sink
 * outlive a single test, so what a test puts there has to be taken out again.
 */
#include "BattleSceneFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "battle/hud/AttackRangeIcon.h"
#include "battle/hud/CharaChangeIcon.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/hud/PrismBurstIcon.h"
#include "battle/hud/SkillWindow.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/SdlRenderer.h"
#include "engine/Text.h"
#include "shell/TutorialSteps.h"
#include "ui/Thum205x115.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Ids count up from the two bases: members take 10101 onwards, one for each place in the party,
// and the two skills take 9101 and 9102. TearDown removes the same ranges, so a longer range here
// needs a longer one there.
constexpr int32_t CharacterMenuFirstChara = 10101;
constexpr int32_t CharacterMenuFirstSkill = 9101;
constexpr int32_t CharacterMenuStoneId = 20901;
constexpr int32_t CharacterMenuStoneSkillId = 2901;
constexpr int32_t CharacterMenuPatternId = 901;
// Has to differ from 1, the speed the menu holds while it is open. With equal values the checks
// for a restored speed would pass even if nothing were restored.
constexpr float CharacterMenuStoredSpeed = 2;
constexpr int CharacterMenuScreenWidth = 1136;
constexpr int CharacterMenuScreenHeight = 640;

/// The menu's sounds asked for, in order: the test scene has no cue sheets, so every request is
/// logged as a cue not found.
class CharacterMenuHearing {
public:
    CharacterMenuHearing() {
        // The sink keeps a pointer to this object, so only requests made during its lifetime are
        // collected, and cues may be read only while it lives.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
            constexpr std::string_view key = "cue name = ";
            const auto at = line.find(key);
            if (at == std::string_view::npos) return;
            const auto from = at + key.size();
            // The cue name runs up to the next comma. Without a comma find gives npos, the count
            // becomes huge and substr stops at the end of the line, so the name is still taken
            // whole.
            const std::string_view cue = line.substr(from, line.find(',', from) - from);
            // Other battle sounds are logged in the same form and would upset the exact
            // comparisons. The view points into the log line, so the name is copied into a string
            // of its own.
            if (cue.starts_with("se_btl_charaMenu_")) cues.emplace_back(cue);
        });
    }
    ~CharacterMenuHearing() { engine::SetLogSink({}); }
    // A copy would collect nothing, since the sink writes to the first object, and its destructor
    // would take the sink away while the first is still listening.
    CharacterMenuHearing(const CharacterMenuHearing&) = delete;
    CharacterMenuHearing& operator=(const CharacterMenuHearing&) = delete;

    std::vector<std::string> cues;
};

/// The first tutorial battle is the step now played.
class CharacterMenuTutorialStep final : public TutorialSteps {
public:
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

/// The sample battle, fighting at the stored speed 2, with members whose attack range is the whole
/// board: three unless a test asks for a bench.
class CharacterMenuScene : public battle_flow_testing::BattleSceneTest {
protected:
    // The waits come before the tests because the menu refuses to open outside the Battle state or
    // while the interface slides. A failed assertion only leaves this method, but gtest then skips
    // the test body and still runs TearDown.
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip in the base set-up returns from that method alone, so it has to be asked for here
        // before anything touches the runtime.
        if (IsSkipped()) return;
        engine::Object& service = test.runtime.CreateObject("SoundManager");
        test.runtime.DontDestroyOnLoad(service);
        sound = &service.AddComponent<SoundManager>();
        AddMembers(CharacterMenuFirstChara, partySize, AttackRange::All);
        // The phone screen of the picture, so that the top-anchored header lies inside it.
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(CharacterMenuScreenWidth,
                                                                                CharacterMenuScreenHeight);
        ASSERT_NE(EnterBattle(), nullptr);
        AddFarEnemy();
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
        ASSERT_TRUE(StepUntilHudAtRest());
        party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
        ASSERT_NE(party, nullptr);
        // Three members stand on the field whatever the party size; a fourth stays on the bench
        // and does not count here.
        ASSERT_TRUE(StepUntil([&] { return party->GetAliveMainList().size() == 3; }));
        // The speed goes to three places: the saved setting, the running animation scale and the
        // sound ratio. The tests compare the last two with the same constant after the menu has
        // gone.
        PlayerCaches::SetInt("BattleSystemSpeed", static_cast<int32_t>(CharacterMenuStoredSpeed));
        TimeUtil::SetAnimationTimeScale(CharacterMenuStoredSpeed);
        sound->SetSeFrequencyRatio(CharacterMenuStoredSpeed);
    }
    void TearDown() override {
        SetTutorialSteps(nullptr);
        PauseManager::ClearAll();
        RemoveMembers(CharacterMenuFirstChara, static_cast<int32_t>(partySize));
        // All ids are erased whether or not the test added them, as erasing an absent key removes
        // nothing. A test that calls GiveSkills or GiveStone therefore needs no cleaning of its
        // own.
        for (int32_t i = 0; i < 2; ++i) MasterData::charaSkillActive().erase(CharacterMenuFirstSkill + i);
        MasterData::elementStoneList().erase(CharacterMenuStoneId);
        MasterData::elementSkillActive().erase(CharacterMenuStoneSkillId);
        MasterData::formationPatternList().erase(CharacterMenuPatternId);
        BattleSceneTest::TearDown();
        SoundManager::UseAudio(nullptr);
    }

    // The index must be below partySize; 0 to 2 are the field members and 3 is the first on the
    // bench. The pointer is shared, so HP, stun or skills set through it change the battle's own
    // record.
    static std::shared_ptr<TemporaryBattleCharacter> Member(std::size_t index) {
        return TemporaryData::BattleData().CharacterList()[index];
    }
    // Looks the menu up anew at each call, so it turns null once the menu is gone. A pointer kept
    // from an earlier call must not be followed after that.
    CharacterMenu* Menu() const { return CharacterMenu::Find(test.runtime); }
    void Open(std::size_t index) { CharacterMenu::Open(test.runtime, Member(index)); }
    /// Steps until the menu is that old.
    void StepToAge(float age) {
        while (Menu() && Menu()->Age() < age) test.Step();
    }
    // A key without a manager counts as not paused, just like a manager that holds no paused
    // objects.
    static bool PausedFor(const char* key) {
        const PauseManager* pause = PauseManager::GetManagerDictionary(key);
        return pause && pause->hasPausedObjects();
    }
    static bool MenuPaused() { return PausedFor(PauseManager::CharacterActionMenuKey); }
    engine::Button* BackTap() const { return Find(CharacterMenu::BackTapName)->GetComponent<engine::Button>(); }
    // Raises the click event itself, with no pointer and no hit test. It shows what is hooked to
    // the tap, not whether a touch would reach the button.
    void TapBack() { BackTap()->OnClick().Raise(); }
    float SeRatio() const { return sound->SceneSePlayer().FrequencyRatio(); }
    /// Whether the front buttons' touch images all take touches, or all do not; nullopt when mixed.
    std::optional<bool> FrontButtonsTouch() const {
        // Takes the first button's state and compares the others with it: on, on, off ends with
        // nullopt at the third.
        std::optional<bool> all;
        for (const char* name : CharacterMenu::FrontButtonNames) {
            const engine::Object* button = test.runtime.Find(name);
            const engine::Object* area = button ? button->Find("TouchArea") : nullptr;
            const auto* image = area ? area->GetComponent<engine::Image>() : nullptr;
            // A missing button, area or image gives nullopt as well, which equals neither true nor
            // false. A renamed object thus fails the checks instead of passing them.
            if (!image) return std::nullopt;
            const bool on = image->RaycastTarget();
            if (all && *all != on) return std::nullopt;
            all = on;
        }
        return all;
    }
    bool StepUntilClosed() {
        return StepUntil([&] { return Menu() == nullptr; }, 60);
    }
    /// The menu's bundle gone and no built-in copy to load it from again: no menu can be made.
    static void RemoveMenuTemplate() {
        AssetBundleCache::RemoveAssetBunde(CharacterMenu::BundlePath);
        AssetBundleCache::UseBuiltinResources(nullptr);
    }

    /// The member's two skills, with three and two uses left of three.
    static void GiveSkills(TemporaryBattleCharacter& member) {
        const char* names[] = {"紅蓮の槍", "炎の加護"};
        for (int32_t i = 0; i < 2; ++i) {
            const int32_t id = CharacterMenuFirstSkill + i;
            // The member's record refers to this row by id only, so the row has to be in the table
            // before a menu looks the skill up.
            MasterData::charaSkillActive().insert_or_assign(
                id, std::make_shared<const MasterCharaSkillActive>(id, names[i], 3, "前方の敵に炎の一撃を放つ。",
                                                                   MasterOriginalSkillContents::Contents{}));
            TemporaryBattleCharaActiveSkill skill;
            skill.m_CharaSkillActiveId = id;
            skill.m_ActiveSkillType = i == 0 ? ActiveSkillType::ActiveSkill1 : ActiveSkillType::ActiveSkill2;
            skill.m_MaxUsableCount = 3;
            skill.m_UsableCount = 3 - i;
            // Appends to the member's list, so a second call for the same member would leave it
            // with four skills.
            member.m_ActiveSkills.push_back(skill);
        }
    }
    /// The member carries a stone of level 3 whose formation skill fires the top row.
    static void GiveStone(TemporaryBattleCharacter& member) {
        // The three rows hang together by id: the member names stone 20901, the stone names skill
        // 2901 and the skill names pattern 901. A lookup that starts at the member needs all of
        // them.
        MasterData::formationPatternList().insert_or_assign(
            CharacterMenuPatternId, std::make_shared<const MasterFormationPattern>(CharacterMenuPatternId, 3, 1, 2));
        MasterData::elementSkillActive().insert_or_assign(
            CharacterMenuStoneSkillId,
            std::make_shared<const MasterElementSkillActive>(CharacterMenuStoneSkillId, "紅蓮の陣", "前列の敵を焼く。",
                                                             CharacterMenuPatternId, 20.0f,
                                                             MasterOriginalSkillContents::Contents{}));
        MasterData::elementStoneList().insert_or_assign(
            CharacterMenuStoneId,
            std::make_shared<const MasterElementStone>(CharacterMenuStoneId, "紅蓮の石", Attribute::Fire, Rarity::R,
                                                       CharacterMenuStoneSkillId, 0.05f, 5, 0, 0, 0, 0, "小さな石。"));
        member.m_MasterElementStoneId = CharacterMenuStoneId;
        member.m_ElementStoneLevel = 3;
    }

    // Read once in SetUp, when the members are added, so a derived fixture must set it before
    // calling the base SetUp. Later changes would add no one, and would make TearDown remove the
    // wrong range.
    std::size_t partySize = 3;
    SoundManager* sound = nullptr;
    BattlePartyBehaviour* party = nullptr;
};

/// The same battle with a fourth member on the bench.
class CharacterMenuBenchScene : public CharacterMenuScene {
protected:
    void SetUp() override {
        partySize = 4;
        CharacterMenuScene::SetUp();
    }
};

// The values serve as indexes into the name table of CharacterMenuRefusalName, so both must keep
// the same order. A new reason needs a name there, a case in Arrange and an entry in the list of
// instantiated values.
enum class CharacterMenuRefusal {
    NotFighting,
    HpBelowOne,
    Stunned,
    FieldWon,
    SlidePlayers,
    HeaderOut,
    SwapInProgress,
    BossNotStarted,
    NoTemplate
};

// Builds on the bench scene because a swap in progress needs a fourth member to come in.
class CharacterMenuRefusals : public CharacterMenuBenchScene, public testing::WithParamInterface<CharacterMenuRefusal> {
protected:
    // Brings the battle into the one state that must block the menu, asserting in the less direct
    // cases that the state was really reached. A failed assertion leaves only this method, so the
    // caller has to look for it.
    void Arrange() {
        Battle& battle = *Battle::Instance();
        switch (GetParam()) {
        case CharacterMenuRefusal::NotFighting:
            battle.StartWarningEffect({}, {});
            ASSERT_NE(battle.State(), Battle::Status::Battle);
            break;
        // Caught in the middle of the slide. HeaderOut below waits for the same slide to end, so
        // that only the header being out is left as the reason to refuse.
        case CharacterMenuRefusal::SlidePlayers:
            battle.SlideOutUI();
            ASSERT_TRUE(battle.IsSlidingUI());
            break;
        case CharacterMenuRefusal::HeaderOut:
            battle.SlideOutUI();
            ASSERT_TRUE(StepUntil([&] { return !battle.IsSlidingUI(); }, 120));
            ASSERT_TRUE(battle.IsSlidingOrOut());
            break;
        case CharacterMenuRefusal::SwapInProgress:
            // Swaps out the second member while the test asks for the first one's menu. The
            // refusal must therefore come from a swap going on at all, not from the asked member
            // leaving the field.
            party->MemberChange(party->GetGameObjectInMainMember(Member(1).get()), nullptr);
            ASSERT_FALSE(party->GetSubToMainMemberList().empty());
            break;
        case CharacterMenuRefusal::HpBelowOne: Member(0)->SetHp(0); break;
        case CharacterMenuRefusal::Stunned: Member(0)->SetIsStun(true); break;
        case CharacterMenuRefusal::FieldWon:
            // No frame is stepped after the HP drops, so the menu is asked for before the battle
            // has had a frame to react to the win.
            Find("Enemies/m00001")->GetComponent<EnemyData>()->Data->SetHp(0);
            break;
        case CharacterMenuRefusal::BossNotStarted:
            // The boss is created but never stepped before the menu is asked for, which keeps it
            // in the state of not having started.
            Find("BossGroup/Default")->CreateChild("Boss").AddComponent<BossActionNormal>();
            break;
        case CharacterMenuRefusal::NoTemplate: RemoveMenuTemplate(); break;
        }
    }
};

std::string CharacterMenuRefusalName(const testing::TestParamInfo<CharacterMenuRefusal>& info) {
    constexpr const char* names[] = {"NotFighting", "HpBelowOne",     "Stunned",        "FieldWon",  "SlidePlayers",
                                     "HeaderOut",   "SwapInProgress", "BossNotStarted", "NoTemplate"};
    // Indexes by the enumerator's value; one added without a name would read past the end of the
    // array.
    return names[static_cast<std::size_t>(info.param)];
}

TEST_P(CharacterMenuRefusals, ChangeNothing) {
    Arrange();
    if (HasFatalFailure()) return;
    // Taken after Arrange, which may itself have changed these values, so the comparison shows the
    // effect of Open alone.
    const float scale = TimeUtil::AnimationTimeScale();
    const bool formations = party->IsEnableFormation;
    Open(0);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_FALSE(MenuPaused());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), scale);
    EXPECT_EQ(SeRatio(), CharacterMenuStoredSpeed);
    EXPECT_EQ(party->IsEnableFormation, formations);
    EXPECT_EQ(FrontButtonsTouch(), true);
    EXPECT_EQ(test.runtime.FindObjectOfType<AttackRangeIcon>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterMenuRefusals,
                         testing::Values(CharacterMenuRefusal::NotFighting, CharacterMenuRefusal::HpBelowOne,
                                         CharacterMenuRefusal::Stunned, CharacterMenuRefusal::FieldWon,
                                         CharacterMenuRefusal::SlidePlayers, CharacterMenuRefusal::HeaderOut,
                                         CharacterMenuRefusal::SwapInProgress, CharacterMenuRefusal::BossNotStarted,
                                         CharacterMenuRefusal::NoTemplate),
                         CharacterMenuRefusalName);

// Follows one menu by its age. Asking for the same member at 0.5 does nothing, while at 1 the same
// call starts the closing, and the held values come back only when the menu is gone.
TEST_F(CharacterMenuScene, OpensPausedWithTheFormationsAndSpeedHeldUntilItCloses) {
    CharacterMenuHearing hearing;
    Open(0);
    CharacterMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Member(), Member(0));
    EXPECT_TRUE(MenuPaused());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    EXPECT_EQ(SeRatio(), 1);
    EXPECT_EQ(FrontButtonsTouch(), false);
    EXPECT_FALSE(party->IsEnableFormation);
    ASSERT_NE(menu->AttackRange(), nullptr);
    // The marker lies beside the menu and not under it, so removing the menu's object alone would
    // leave the marker in the scene.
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
    // Neither the opening nor the ignored second tap may sound. The list is still empty here, so
    // the closing sound expected below is the only one from the whole life of the menu.
    EXPECT_TRUE(hearing.cues.empty());
    Open(0);
    EXPECT_TRUE(menu->IsRunningDisappearEnumeartor());
    EXPECT_EQ(hearing.cues, std::vector<std::string>{CharacterMenu::CloseSe});
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_FALSE(MenuPaused());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), CharacterMenuStoredSpeed);
    EXPECT_EQ(SeRatio(), CharacterMenuStoredSpeed);
    EXPECT_EQ(FrontButtonsTouch(), true);
    EXPECT_TRUE(party->IsEnableFormation);
}

enum class CharacterMenuExit { Close, BackTap, Skill, Burst, Swap };

struct CharacterMenuExitCase {
    CharacterMenuExit exit;
    const char* name;
    /// The menu's sound at the choice; nullptr for none.
    const char* heard;
    /// The pause the battle goes on in; nullptr for none.
    const char* nextPause;
    // Whether the alpha of the menu's canvas group drops below 1 on the way out. The table expects
    // that of the back tap alone.
    bool fadesOut;
};

class CharacterMenuExits : public CharacterMenuBenchScene, public testing::WithParamInterface<CharacterMenuExitCase> {
protected:
    // Does the one action of the case and steps no frame, so the caller still finds the menu in
    // its closing phase. The menu must be open and at least 1 old, or the Close case would be
    // ignored as a second tap.
    void Leave() {
        engine::Object& root = Menu()->GetObject();
        switch (GetParam().exit) {
        case CharacterMenuExit::Close: Open(0); break;
        case CharacterMenuExit::BackTap: TapBack(); break;
        case CharacterMenuExit::Skill: {
            auto* window = root.Find(SkillWindow::Slot1Name)->GetComponentInChildren<SkillWindow>();
            ASSERT_NE(window, nullptr);
            window->GetObject().Find(SkillWindow::ButtonPath)->GetComponent<engine::Button>()->OnClick().Raise();
            break;
        }
        case CharacterMenuExit::Burst: {
            auto* icon = root.GetComponentInChildren<PrismBurstIcon>();
            ASSERT_NE(icon, nullptr);
            ASSERT_TRUE(icon->Func);
            // Calls the icon's function directly instead of going through a button, hence the
            // check above that one is set.
            icon->Func();
            break;
        }
        case CharacterMenuExit::Swap: {
            auto* icon = root.GetComponentInChildren<CharaChangeIcon>();
            ASSERT_NE(icon, nullptr);
            icon->GetObject().Find(CharaChangeIcon::FaceName)->GetComponent<engine::Button>()->OnClick().Raise();
            EXPECT_FALSE(party->GetSubToMainMemberList().empty()) << "the swap starts at the tap";
            break;
        }
        }
    }
};

// Every way out: the glow and the back tap end first, the out animation plays, then the stored speed,
// the front buttons and formations come back, and only then does the way's own step end the pause.
TEST_P(CharacterMenuExits, KeepTheirStepsInOrderWithTheirSound) {
    const CharacterMenuExitCase& way = GetParam();
    // Given before the menu opens, because the Skill case looks for a skill window in the first
    // slot.
    GiveSkills(*Member(0));
    Open(0);
    StepToAge(1);
    CharacterMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // Doubles as a phase counter: size 0 before the out animation, 1 while it plays and 2 once the
    // values are restored. The hooks write to it by reference, so the menu has to close within
    // this test.
    std::vector<std::string> steps;
    menu->AddBeforeDisappearAction([&](ViewBase&) {
        steps.emplace_back("before");
        EXPECT_TRUE(BackTap()->OnClick().Empty()) << "the glow's end unhooks the back tap";
        EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    });
    menu->AddAfterDisappearAction([&](ViewBase&) {
        steps.emplace_back("restore");
        EXPECT_EQ(TimeUtil::AnimationTimeScale(), CharacterMenuStoredSpeed);
        EXPECT_EQ(SeRatio(), CharacterMenuStoredSpeed);
        EXPECT_EQ(FrontButtonsTouch(), true);
        EXPECT_TRUE(party->IsEnableFormation);
        EXPECT_TRUE(MenuPaused()) << "the way's own step comes after";
        EXPECT_FALSE(PausedFor(PauseManager::ActiveSkillKey));
        EXPECT_FALSE(PausedFor(PauseManager::PrismBurstKey));
    });
    {
        // Listens only for the length of the choice, so a sound made later in the closing is not
        // counted against the way out.
        CharacterMenuHearing hearing;
        Leave();
        if (HasFatalFailure()) return;
        EXPECT_EQ(hearing.cues, way.heard ? std::vector<std::string>{way.heard} : std::vector<std::string>{});
    }
    ASSERT_EQ(Menu(), menu);
    EXPECT_TRUE(menu->IsRunningDisappearEnumeartor());
    // The skill, burst and swap choices clear the flag, while the two plain closings leave it set.
    // That includes the back tap, for which no sound is expected.
    const bool quiet = way.exit == CharacterMenuExit::Close || way.exit == CharacterMenuExit::BackTap;
    EXPECT_EQ(menu->IsPlayCloseSe, quiet);
    // The group goes away with the menu during the stepping below, so the reference is tested
    // before each read of the alpha.
    const engine::Ref<engine::CanvasGroup> group(menu->GetObject().GetComponent<engine::CanvasGroup>());
    int outFrames = 0;
    float lowestAlpha = 1;
    // The condition also measures as it is asked: it counts the turns between the two hooks and
    // keeps the lowest alpha seen. A menu that vanished at once would leave outFrames too low.
    ASSERT_TRUE(StepUntil([&] {
        if (steps.size() == 1) ++outFrames;
        if (group) lowestAlpha = std::min(lowestAlpha, group->Alpha());
        return Menu() == nullptr;
    }, 60));
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "restore"}));
    EXPECT_GT(outFrames, 1) << "the out animation plays between";
    EXPECT_EQ(lowestAlpha < 1, way.fadesOut);
    EXPECT_FALSE(MenuPaused());
    // Both keys are checked so that a way out cannot start the other one's pause. A null nextPause
    // is sorted out first, as a string_view must not be built from null, and the view compares the
    // text, not the addresses.
    for (const char* key : {PauseManager::ActiveSkillKey, PauseManager::PrismBurstKey})
        EXPECT_EQ(PausedFor(key), way.nextPause && std::string_view(way.nextPause) == key) << key;
    EXPECT_EQ(test.runtime.FindObjectOfType<AttackRangeIcon>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CharacterMenuExits,
    testing::Values(CharacterMenuExitCase{CharacterMenuExit::Close, "Close", CharacterMenu::CloseSe, nullptr, false},
                    CharacterMenuExitCase{CharacterMenuExit::BackTap, "BackTap", nullptr, nullptr, true},
                    CharacterMenuExitCase{CharacterMenuExit::Skill, "Skill", CharacterMenu::OkSe,
                                          PauseManager::ActiveSkillKey, false},
                    CharacterMenuExitCase{CharacterMenuExit::Burst, "Burst", CharacterMenu::OkSe,
                                          PauseManager::PrismBurstKey, false},
                    CharacterMenuExitCase{CharacterMenuExit::Swap, "Swap", CharacterMenu::OkSe, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The party size is the parameter: 3 leaves the change slots empty and 4 fills one of them.
class CharacterMenuSwapIcons : public CharacterMenuScene, public testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        partySize = GetParam();
        CharacterMenuScene::SetUp();
    }
};

TEST_P(CharacterMenuSwapIcons, OfferTheBenchMembersInTheirSlots) {
    Open(0);
    test.Step();
    engine::Object& root = Menu()->GetObject();
    std::size_t filled = 0;
    for (std::size_t slot = 0; slot < std::size(CharacterMenu::ChangeSlotNames); ++slot) {
        const engine::Object* holder = root.FindDescendant(CharacterMenu::ChangeSlotNames[slot]);
        ASSERT_NE(holder, nullptr);
        const auto* icon = holder->GetComponentInChildren<CharaChangeIcon>(true);
        ASSERT_NE(icon, nullptr) << slot;
        // With four members slot 0 stands for index 3 and is filled; the slots after it reach past
        // the party and must show no face and hold no character.
        const std::size_t index = CharacterMenu::BenchFirstIndex + slot;
        const bool benched = index < partySize;
        EXPECT_EQ(icon->GetObject().Find(CharaChangeIcon::FaceName)->ActiveSelf(), benched) << slot;
        EXPECT_EQ(icon->m_Character.lock(), benched ? Member(index) : nullptr) << slot;
        // Checked for empty slots too: each icon knows the member whose menu is open, the one who
        // would leave the field.
        EXPECT_EQ(icon->m_Current.lock(), Member(0));
        filled += benched ? 1 : 0;
    }
    EXPECT_EQ(filled, partySize - 3);
}

INSTANTIATE_TEST_SUITE_P(PartySizes, CharacterMenuSwapIcons, testing::Values(std::size_t{3}, std::size_t{4}));

// The switch works after a single frame. The wait until age 1 holds only for a tap on the member
// whose menu is already open.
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

// The new menu has to exist before the old one is given up. If the old one were removed first, a
// failed creation would leave the battle paused with no menu to close.
TEST_F(CharacterMenuScene, AMenuThatCannotBeMadeLeavesTheOpenOneAsItWas) {
    Open(0);
    CharacterMenu* first = Menu();
    ASSERT_NE(first, nullptr);
    test.Step();
    RemoveMenuTemplate();
    Open(1);
    EXPECT_EQ(Menu(), first);
    EXPECT_EQ(first->Member(), Member(0));
    EXPECT_TRUE(first->GetObject().ActiveSelf());
    EXPECT_NE(first->AttackRange(), nullptr);
    EXPECT_TRUE(MenuPaused());
    test.Step(2);
    EXPECT_EQ(Menu(), first) << "still open";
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
    // Gives leftover closing steps of the first menu time to run. If they did, the pause would end
    // and the scale would jump from 1 back to 2 under the new menu.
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
    // Removes the pause menu without waiting for a frame, so the tap on the next line already
    // finds it gone. The two taps are otherwise alike.
    test.runtime.DestroyImmediate(pause->GetObject());
    TapBack();
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_FALSE(MenuPaused());
}

// The counter tells the two paths apart: 1 straight after the call without a menu, still 1 while
// the open menu is closing, and 2 once it has gone.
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
    // Panel 8 is what MarkerPanel gives for AttackRange::All, the range of all members in this
    // scene. Positions are floats, so x is compared with a small tolerance, and a smaller y lies
    // lower.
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
    // Goes through the tap area's own button and not through Open, so it also covers the hook
    // between the battle's interface and the menu.
    Find("FormationTapDetectionAreas/Member1")->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_NE(Menu(), nullptr);
    test.Step(10);
    engine::Object& root = Menu()->GetObject();
    for (const char* slot : {SkillWindow::Slot1Name, SkillWindow::Slot2Name})
        EXPECT_NE(root.Find(slot)->GetComponentInChildren<SkillWindow>(), nullptr) << slot;
    ASSERT_NE(Menu()->AttackRange(), nullptr);

    // Draws without a window. The picture is saved for a person to look at and compared with
    // nothing, so the test fails only if drawing or saving does.
    auto renderer = engine::SdlRenderer::Headless(CharacterMenuScreenWidth, CharacterMenuScreenHeight);
    ASSERT_TRUE(renderer) << renderer.Error();
    (*renderer)->Render(test.runtime);
    const auto written = std::filesystem::path(testing::TempDir()) / "battle_character_menu.png";
    ASSERT_TRUE((*renderer)->SavePng(written.string()).Ok());
    std::cout << "the character menu of the first member: " << written.string() << "\n";
}

// Needs no scene, as both functions work from the range alone. Panels of a column lie three
// numbers apart and the marker takes the last: 3, 6, 9 gives 9. All spans three columns and takes
// 8, the end of the middle one.
TEST(AttackRangeIconColumns, EachRangeIsOneColumnUnderItsBottomPanel) {
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::Short), (std::vector<int32_t>{3, 6, 9}));
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::Mid), (std::vector<int32_t>{2, 5, 8}));
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::Long), (std::vector<int32_t>{1, 4, 7}));
    EXPECT_EQ(AttackRangeIcon::RangePanels(AttackRange::All).size(), 9u);
    // Zero is none of the four ranges above and yields an empty list.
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
    // The panel's state and contents are checked without a step in between, so they must be set at
    // the click; only the scale needs frames to reach 1.
    EXPECT_TRUE(info->ActiveSelf());
    EXPECT_TRUE(info->Find("Ref_not_set")->ActiveSelf());
    EXPECT_FALSE(info->Find("Ref_Element")->ActiveSelf());
    for (int frame = 0; frame < 3; ++frame) test.Step();
    EXPECT_FLOAT_EQ(info->LocalScale().x, 1) << "0.1 s is three frames";
    info->Find("layer")->GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_FALSE(info->ActiveSelf());
}

TEST_F(CharacterMenuScene, TheStonePanelShowsTheStonesNameSkillLevelThumbnailAndPattern) {
    GiveStone(*Member(0));
    Open(0);
    test.Step();
    engine::Object* element = Menu()->GetObject().Find("Ref_ElementInfo/Ref_Info/Ref_Element");
    ASSERT_NE(element, nullptr);
    // ActiveSelf is the object's own flag, so it can be true although this test never opens the
    // panel around it.
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_FALSE(Menu()->GetObject().Find("Ref_ElementInfo/Ref_Info/Ref_not_set")->ActiveSelf());
    const auto text = [&](const char* path) { return element->Find(path)->GetComponent<engine::Text>()->GetText(); };
    EXPECT_EQ(text("Ref_element_name"), "紅蓮の石");
    // This text is the description of the stone's skill. The stone's own description, 小さな石。, is
    // not what is expected here.
    EXPECT_EQ(text("Ref_element_Detail/Ref_FlavorText"), "前列の敵を焼く。");
    EXPECT_EQ(text("Ref_element_Detail/Ref_lv"), "3");

    const auto* thumbnail = element->Find("Ref_Thum205x115")->GetComponentInChildren<Thum205x115>(true);
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_NE(thumbnail->ReferenceMasterElementStoneData(), nullptr);
    EXPECT_EQ(thumbnail->ReferenceMasterElementStoneData()->id(), CharacterMenuStoneId);
    // An image that took touches would catch the taps meant for what lies behind the thumbnail.
    for (const engine::Image* image : thumbnail->GetObject().GetComponentsInChildren<engine::Image>(true))
        EXPECT_FALSE(image->RaycastTarget()) << image->GetObject().Name();

    const auto& icon = element->Find("Ref_Formation_Icon")->GetComponent<engine::Image>()->GetSprite();
    ASSERT_NE(icon, nullptr);
    // The pattern was registered with its panels as 3, 1, 2, yet the sprite is named 1_2_3, so the
    // name has to be built from the panels in ascending order.
    EXPECT_EQ(icon, AssetBundleCache::GetSprite("Download/UiScene/Pack_Common/Formation/1_2_3.png"));
}

struct CharacterMenuLockCase {
    int32_t hp;
    bool locked;
};

class CharacterMenuTutorialLock : public testing::TestWithParam<CharacterMenuLockCase> {
protected:
    // Needs no battle scene, so it clears the shared record itself. The tutorial steps are reset
    // here as well because a failed assertion can leave the test before its last line, with the
    // pointer aimed at a local object.
    void TearDown() override {
        SetTutorialSteps(nullptr);
        TemporaryData::Reset();
    }
};

TEST_P(CharacterMenuTutorialLock, HoldsUntilTheBossIsDownToAQuarter) {
    TemporaryBattleData& record = TemporaryData::BattleData();
    TemporaryMonsterBase row;
    row.id = 901;
    // Not a multiple of four, so the rounding matters: 25.75 cut to 25 keeps the lock at 26 HP,
    // whereas rounding up to 26 would already open it there.
    row.hp = 103;
    record.monsterBaseList.push_back(row);
    auto boss = TemporaryBattleBoss::Create(row.id);
    ASSERT_NE(boss, nullptr);
    boss->SetHp(GetParam().hp);
    record.BossList() = {boss};
    // Asked with the boss's HP already set, which shows that even a high HP locks nothing unless
    // the tutorial battle is being played.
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
