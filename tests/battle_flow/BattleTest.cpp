/*
 * Drives a battle scene frame by frame and checks its states from the fade-in to the clear or the
 * failure. Most tests first enter the battle and step until a state is reached, then add or remove
 * one thing that should hold the clear: an enemy, a boss, a pop-up, a wave, a busy party, a
 * disabled view or a warning. An empty field clears in its first fighting frame, so whatever is to
 * hold it must be in place before that frame. The last part follows the HUD's slides by the
 * players they create and the header's position.
 */
#include "BattleSceneFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/flow/ShadowBehaviour.h"
#include "battle/hud/BattleHeaderUI.h"
#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "script/CharacterManager.h"
#include "engine/Button.h"
#include "shell/TutorialSteps.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

namespace {

using battle_flow_testing::BattleSceneTest;
using Status = Battle::Status;

class BattleLife : public BattleSceneTest {
protected:
    // The instance is looked up at every check, and a scene that has no battle yet counts as not
    // having reached the status.
    bool Reach(Status status) {
        return StepUntil([status] { return Battle::Instance() && Battle::Instance()->State() == status; });
    }
    // Also false when the scene has no touch area, which is why the tests look for true as well
    // once the battle has started.
    bool PrismTouchable() {
        engine::Object* area = Find("PrismGaugeTouchArea");
        return area && area->GetComponent<engine::Button>()->Interactable();
    }
    bool Tracing() {
        auto* trace = Battle::Instance()->GetObject().GetComponentInChildren<FormationPanelTraceController>(true);
        return trace && trace->Interactable();
    }
};

TEST_F(BattleLife, AFreshBattleWaitsForTheOverlayThenStartsAndFights) {
    Battle* battle = EnterBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(neighbours.preloads, 1) << "the scene manager ran the battle's preload";
    EXPECT_EQ(battle->State(), Status::FadeIn);
    EXPECT_FALSE(PrismTouchable());
    EXPECT_FALSE(Tracing());
    ASSERT_NE(Find("PanelGroup/FormationPanelBoard"), nullptr);
    EXPECT_FALSE(Find("PanelGroup/FormationPanelBoard")->ActiveSelf()) << "the start effect shows it";
    // One frame is not enough to leave the fade-in, unlike in a resumed battle, which is at Start
    // after the same single step.
    test.Step();
    EXPECT_EQ(battle->State(), Status::FadeIn) << "the overlay fades out first";
    ASSERT_TRUE(Reach(Status::Battle));
    EXPECT_TRUE(TemporaryData::BattleData().IsBattleStart());
    EXPECT_TRUE(PrismTouchable());
    EXPECT_TRUE(Tracing());
    EXPECT_NE(battle->GetObject().GetComponent<AutoPanelAction>(), nullptr);
}

TEST_F(BattleLife, ThePreloadReadsTheMotionsOfTheEffectsThatTheStartWarmsUp) {
    const std::vector<std::string> names = Battle::PreloadedCharacters(TemporaryData::BattleData());
    const std::vector<std::string> effects = {"e50002", "e50003", "e50004", "e10071", "e10072", "e11015", "e11019"};
    // Whole lists are compared, so the order counts as much as the names, and a name listed twice
    // would fail too.
    EXPECT_EQ(names, effects) << "a record without members or enemies: the party's warm-ups, then the panels'";
    engine::Routine preload = Battle::Preload();
    // The routine is driven by hand here: each check of the condition advances it once, and a
    // false from Advance() is taken as its end.
    ASSERT_TRUE(StepUntil([&] { return !preload.Advance(); }));
    // Two of the seven names are sampled, and for each the motion file, the image and its alpha
    // image must all be in the cache.
    for (const std::string& name : {std::string("e50002"), std::string("e11015")}) {
        for (const char* inside : {"/Other/all_motion.bytes", "/Image/all_0.png", "/Image/all_alpha_0.png"})
            EXPECT_TRUE(AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(CharacterResource::GetPath(name + inside))))
                << name << inside;
    }
    EXPECT_TRUE(AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(
        CharacterResource::GetPath(std::string(CharacterManager::ShadowTemplatePath)))));
    EXPECT_TRUE(AssetBundleCache::IsCached(
        AssetBundleCache::GetAssetNameByAssetPath(std::string(BattleHeaderUI::MaterialFolder) + "DefaultUIGrayscaleMaterial.mat")));
}

TEST_F(BattleLife, AResumedBattleStartsInItsFirstFrame) {
    // Speed and resume flag are both set before the battle is entered, because its first frame
    // already acts on them.
    PlayerCaches::SetInt("BattleSystemSpeed", 2);
    TemporaryData::BattleData().SetBackupLoad(true);
    Battle* battle = EnterBattle();
    ASSERT_NE(battle, nullptr);
    test.Step();
    EXPECT_EQ(battle->State(), Status::Start) << "the reload effect starts in the first frame";
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    ASSERT_TRUE(Reach(Status::Battle));
    EXPECT_TRUE(TemporaryData::BattleData().IsBattleStart());
}

// The record holds no enemies, bosses or waves, so nothing delays the clear. The stored speed
// applies to the fight only: the time scale is 2 on reaching Battle and back to 1 one frame later
// at Clear, where buff timers, prism gauge and panel trace are switched off as well.
TEST_F(BattleLife, WithEveryTestAtItsDefaultTheBattleClearsInItsFirstFightingFrame) {
    PlayerCaches::SetInt("BattleSystemSpeed", 2);
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_TRUE(Reach(Status::Battle));
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    test.Step();
    EXPECT_EQ(Battle::Instance()->State(), Status::Clear);
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    EXPECT_FALSE(CharacterBuffStatus::BuffUpdatable());
    EXPECT_FALSE(PrismTouchable());
    EXPECT_FALSE(Tracing());
    EXPECT_NE(Find("ActionScriptPlayers/BattleHeaderUI"), nullptr) << "the HUD slides out";
    EXPECT_NE(Find("ActionScriptPlayers/OutAnimAllFront"), nullptr);
}

class BattleFieldLeft : public BattleLife, public testing::WithParamInterface<const char*> {};

// An enemy of the registry (a dying one too), a boss in the holder, a number under the pop-up root.
TEST_P(BattleFieldLeft, HoldsTheClearUntilItIsGone) {
    const std::string kind = GetParam();
    ASSERT_NE(EnterBattle(), nullptr);
    // Stops at the start flag so that the object can be placed before a clear test finds the field
    // empty.
    ASSERT_TRUE(StepUntil([] { return TemporaryData::BattleData().IsBattleStart(); }));
    engine::Object* parent = kind == "boss" ? Find("BossGroup/Default") : kind == "popup" ? Find("DamagePopupRoot")
                                                                                           : Find("Enemies");
    ASSERT_NE(parent, nullptr);
    engine::Object& object = test.Create(kind, parent);
    // A boss or a pop-up holds the clear by merely being a child of its parent object, so a bare
    // object will do. An enemy needs its data and an entry in the registry.
    if (kind == "enemy" || kind == "dyingEnemy") {
        auto& data = object.AddComponent<EnemyData>();
        TemporaryMonsterBase row;
        row.hp = 100;
        data.Data = std::make_shared<TemporaryBattleMonster>(row);
        // The dying enemy has 0 HP and still counts: the clear waits for the object to go, not for
        // its HP to run out.
        data.Data->SetHp(kind == "enemy" ? 10 : 0);
        EnemiesBehaviour::Instance()->AddEnemy(object);
    }
    // An empty field would clear after one frame, so still being in Battle after three shows that
    // the object holds it.
    test.Step(3);
    EXPECT_EQ(Battle::Instance()->State(), Status::Battle);
    test.runtime.Destroy(object);
    EXPECT_TRUE(Reach(Status::Clear));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BattleFieldLeft, testing::Values("enemy", "dyingEnemy", "boss", "popup"));

class BattleWavesLeft : public BattleLife, public testing::WithParamInterface<int32_t> {};

// A group of a type that creates nothing, released plainly (pre-performance 0) or after its warning (1).
TEST_P(BattleWavesLeft, HoldTheClearUntilTheLastGroupIsReleased) {
    StagePlacements placement;
    placement.creation_type = 3;
    placement.wave_group = 1;
    placement.pre_performance = GetParam();
    // The placement has to be in the record before the battle is entered, since the waves still to
    // come are taken from there.
    TemporaryData::BattleData().stagePlacementList = {placement};
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_TRUE(Reach(Status::Battle));
    test.Step(3);
    EXPECT_EQ(Battle::Instance()->State(), Status::Battle);
    ASSERT_TRUE(StepUntil([] { return TemporaryData::BattleData().m_Waves.empty(); }, 30 * 5));
    // With pre-performance 1 the list of waves is already empty while the warning runs, so an
    // empty list alone does not mean a clear. With 0 no state is checked here, because the battle
    // may have cleared in the same frame.
    if (GetParam() == 1) {
        EXPECT_EQ(Battle::Instance()->State(), Status::Warning) << "the warning holds it";
    }
    EXPECT_TRUE(Reach(Status::Clear));
}

INSTANTIATE_TEST_SUITE_P(PrePerformance, BattleWavesLeft, testing::Values(0, 1));

/// A fighting battle of three members and one on the bench, held by a far enemy that never falls.
class BattleOfAParty : public BattleLife {
protected:
    /// The sample characters, whose bodies jump, land and fall.
    static constexpr int32_t FirstMember = 10001;
    // The tutorial steps belong to a test body, so the global pointer to them is dropped before
    // the next test. The members go before the base class takes the scene down.
    void TearDown() override {
        SetTutorialSteps(nullptr);
        RemoveMembers(FirstMember, 4);
        BattleLife::TearDown();
    }
    // Members are added before the battle is entered, so that the party is built from them. The
    // far enemy needs the scene and therefore comes after, but still before the fight, or the
    // first clear test would end it. Of the four members three must be alive in the main list; the
    // fourth is on the bench. Null means that one of these steps failed.
    BattlePartyBehaviour* Fight() {
        AddMembers(FirstMember, 4);
        if (!EnterBattle()) return nullptr;
        AddFarEnemy();
        if (!Reach(Status::Battle)) return nullptr;
        auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
        if (!party || !StepUntil([&] { return party->GetAliveMainList().size() == 3; })) return nullptr;
        return party;
    }
};

TEST_F(BattleOfAParty, ABusyPartyHoldsTheClearUntilItStandsBy) {
    BattlePartyBehaviour* party = Fight();
    ASSERT_NE(party, nullptr);
    ASSERT_FALSE(party->GetSubMemberList().empty());
    // Swaps the second main member for the first one on the bench, which keeps the party busy for
    // a while.
    party->MemberChange(party->GetAliveMainList()[1], party->GetSubMemberList().front().Get());
    // With the far enemy gone, the party is the only thing left that can hold the clear.
    test.runtime.Destroy(*Find("Enemies/m00001"));
    test.Step(2);
    // An assertion, because the check after it would say nothing about the party if the change
    // were already over.
    ASSERT_EQ(party->GetState(), BattlePartyBehaviour::State::AnyoneIsBusy) << "the member is on its way out";
    EXPECT_EQ(Battle::Instance()->State(), Status::Battle) << "the empty field waits for the party";
    ASSERT_TRUE(StepUntil([&] { return party->GetState() != BattlePartyBehaviour::State::AnyoneIsBusy; }, 30 * 10));
    EXPECT_TRUE(Reach(Status::Clear));
}

/// The first tutorial battle is the step now played.
class BattleLifeTutorial final : public TutorialSteps {
public:
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

class BattleWipeOut : public BattleOfAParty, public testing::WithParamInterface<bool> {};

// The same wipe-out runs twice. Outside the tutorial it ends in Failed; while the tutorial battle
// is the current step the state stays at Battle.
TEST_P(BattleWipeOut, FailsOutsideTheTutorialOnly) {
    const bool tutorial = GetParam();
    BattleLifeTutorial steps;
    if (tutorial) SetTutorialSteps(&steps);
    BattlePartyBehaviour* party = Fight();
    ASSERT_NE(party, nullptr);
    // The bench is emptied too, so nobody is left to step in for the fallen. Empty places in the
    // list are skipped.
    for (const auto& member : TemporaryData::BattleData().CharacterList())
        if (member) member->SetHp(0);
    ASSERT_TRUE(StepUntil([&] { return party->GetState() == BattlePartyBehaviour::State::EveryoneIsDead; }, 30 * 10));
    // A few frames more give the failure time to show, so that in the tutorial case staying at
    // Battle is a real result and not just an early look.
    test.Step(5);
    EXPECT_EQ(Battle::Instance()->State(), tutorial ? Status::Battle : Status::Failed);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, BattleWipeOut, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InTheBattleTutorial" : "Plain"; });

TEST_F(BattleLife, ADisabledViewTestsNothingUntilItIsEnabledAgain) {
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_TRUE(StepUntil([] { return TemporaryData::BattleData().IsBattleStart(); }));
    Battle* battle = Battle::Instance();
    // The pause menu disables the view in the frame it reaches Battle.
    battle->SetEnabled(false);
    // The field is empty, so an enabled view would have cleared in the first of these frames.
    test.Step(3);
    EXPECT_EQ(battle->State(), Status::Battle);
    battle->SetEnabled(true);
    // One frame after enabling is enough: the tests resume where they stopped, without a new
    // start.
    test.Step();
    EXPECT_EQ(battle->State(), Status::Clear);
}

TEST_F(BattleLife, AWarningHoldsTheTestsAndItsEndRunsTheLastStoredActionOnce) {
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_TRUE(Reach(Status::Battle));
    Battle& battle = *Battle::Instance();
    int replaced = 0, ends = 0;
    // Both warnings start in the same frame, so the first one's end action is still only stored
    // when the second takes its place. The empty second argument leaves out the action in the
    // middle of the effect.
    battle.StartWarningEffect([&] { ++replaced; }, {});
    battle.StartWarningEffect([&] { ++ends; }, {});
    EXPECT_EQ(battle.State(), Status::Warning);
    // Thirty frames on an empty field, where a single one would clear the battle if the tests were
    // running.
    test.Step(30);
    EXPECT_EQ(battle.State(), Status::Warning) << "no clear test runs during the warning";
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }, 200));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(replaced, 0) << "the second warning replaced the stored action";
    EXPECT_NE(battle.State(), Status::Warning);
}

// Starts from Clear because that state leaves the most to undo: buff timers are stopped and
// slide-out players sit beside the battle's own player. Afterwards only that player is left, the
// timers may run and the shadow material is reset.
TEST_F(BattleLife, DestructionKeepsTheBattlePlayerAndLetsBuffTimersRun) {
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_TRUE(Reach(Status::Clear));
    Battle* battle = Battle::Instance();
    // Taken before the destruction: only the component is destroyed, so its object can still be
    // searched, while the battle pointer must not be used again.
    engine::Object& view = battle->GetObject();
    ShadowBehaviour::SetMaterialName(ShadowBehaviour::AnotherWorldMaterial);
    test.runtime.DestroyImmediate(*battle);
    test.Step();
    engine::Object* players = view.Find("ActionScriptPlayers");
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->ChildCount(), 1u);
    EXPECT_EQ(players->Child(0).Name(), "ActionScriptPlayer");
    EXPECT_TRUE(CharacterBuffStatus::BuffUpdatable());
    EXPECT_EQ(ShadowBehaviour::MaterialName(), "");
}

/// Where a section of the HUD starts in a real road.
enum class SlideFrom {
    Waiting,  ///< the place of a fresh battle view, or of a boss's entrance after its shift
    Out,      ///< after an out section: a game over before its continue, a boss's comeback
    Rest,
};

// One row of the slide table: the call to make, the section it must start on the three HUD pieces,
// the player and section of the automatic-play button if that moves too, the starting place, and
// whether the header ends up away.
struct SlideCase {
    const char* name;
    std::function<void(Battle&)> slide;
    const char* section;
    const char* autoPlayer;  ///< nullptr: the automatic-play button is not touched
    const char* autoSection;
    SlideFrom from;
    bool out;  ///< the section takes the header away from its place
};

void BattleHudShiftX(engine::Object& object, float dx) {
    engine::Vector3 position = object.LocalPosition();
    position.x += dx;
    object.SetLocalPosition(position);
}

class BattleHudSlides : public BattleLife, public testing::WithParamInterface<SlideCase> {};

TEST_P(BattleHudSlides, MakeOnePlayerPerPieceOnTheirSectionAndLeaveTheHeaderInPlaceOrAway) {
    ASSERT_NE(EnterBattle(), nullptr);
    ASSERT_NE(Find("Header"), nullptr);
    engine::Object& header = *Find("Header");
    engine::Object* right = header.Find("BattleHeaderRightUI");
    ASSERT_NE(right, nullptr);
    // Before the start both wait 800 units from their places, the right part against the header, so
    // that it stands on the screen where it rests.
    const float headerWaiting = header.LocalPosition().x;
    const float rightWaiting = right->LocalPosition().x;
    const float rightOnScreen = right->Position().x;
    ASSERT_TRUE(Reach(Status::Clear));
    Battle& battle = *Battle::Instance();
    // The clear starts an out slide of its own. It has to finish first, or its movement would mix
    // with that of the slide under test.
    ASSERT_TRUE(StepUntil([&] { return !battle.IsSlidingUI(); }));
    EXPECT_TRUE(battle.IsSlidingOrOut()) << "the clear took the header away";
    switch (GetParam().from) {
    case SlideFrom::Waiting:
        // A boss's entrance brings them back by 800 after its out section.
        BattleHudShiftX(header, 800);
        // The right part is a child of the header, so it is moved the opposite way: 800 and -800
        // cancel out and it keeps its place on the screen.
        BattleHudShiftX(*right, -800);
        ASSERT_NEAR(header.LocalPosition().x, headerWaiting, 0.5f);
        ASSERT_NEAR(right->LocalPosition().x, rightWaiting, 0.5f);
        break;
    case SlideFrom::Rest:
        // After the clear the header is out, so a slide in is needed to bring it to rest before an
        // out section can be tried.
        battle.SlideInUI(true);
        ASSERT_TRUE(StepUntil([&] { return !battle.IsSlidingOrOut(); }));
        break;
    case SlideFrom::Out: break;
    }
    engine::Object* players = Find("ActionScriptPlayers");
    // Players left over from earlier slides are removed so that the count below covers this slide
    // alone. The battle's own player stays.
    for (engine::Object* child : players->Children())
        if (child->Name() != "ActionScriptPlayer") test.runtime.DestroyImmediate(*child);
    GetParam().slide(battle);
    for (const char* name : {"BattleHeaderUI", "BattleHeaderRightUI", "FormationPanelBoard"}) {
        engine::Object* player = players->Find(name);
        ASSERT_NE(player, nullptr) << name;
        EXPECT_EQ(player->GetComponent<TvActionScript>()->CurrentAction(), GetParam().section) << name;
    }
    // The battle's own player and one each for the header, its right part and the panel board make
    // 4; the automatic-play button adds a fifth.
    const std::size_t pieces = GetParam().autoPlayer ? 5u : 4u;
    EXPECT_EQ(players->ChildCount(), pieces);
    if (GetParam().autoPlayer) {
        engine::Object* player = players->Find(GetParam().autoPlayer);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->GetComponent<TvActionScript>()->CurrentAction(), GetParam().autoSection);
    }
    EXPECT_TRUE(battle.IsSlidingUI());
    // Also true for a slide in: the header does not count as resting until the section has ended.
    EXPECT_TRUE(battle.IsSlidingOrOut());
    ASSERT_TRUE(StepUntil([&] { return !battle.IsSlidingUI(); }, 60)) << "the players go at their section's end";
    EXPECT_EQ(battle.IsSlidingOrOut(), GetParam().out) << "the header rests again only after an in section";
    // In: 800 right of the waiting place; out: 800 left of it, out of the way of a boss's shift.
    const float away = GetParam().out ? -800.0f : 800.0f;
    // Measured from the waiting place and not from where the slide began. An out section from rest
    // goes from +800 to -800, which is 1600 units, while an in section from the waiting place
    // covers only 800.
    EXPECT_NEAR(header.LocalPosition().x, headerWaiting + away, 0.5f);
    EXPECT_NEAR(right->LocalPosition().x, rightWaiting - away, 0.5f);
    EXPECT_NEAR(right->Position().x, rightOnScreen, 0.5f) << "the right part only fades";
}

// Each call is paired with the place its section starts from: IN and RELOAD from waiting, STAY_IN
// from out, OUT from rest. A wrong pairing would end at the wrong position. SlideInUI picks IN for
// false and STAY_IN for true.
INSTANTIATE_TEST_SUITE_P(
    Table, BattleHudSlides,
    testing::Values(
        SlideCase{"SlideInUI", [](Battle& b) { b.SlideInUI(false); }, "IN", nullptr, nullptr, SlideFrom::Waiting, false},
        SlideCase{"SlideInUIStay", [](Battle& b) { b.SlideInUI(true); }, "STAY_IN", nullptr, nullptr, SlideFrom::Out, false},
        SlideCase{"SlideStayInUI", [](Battle& b) { b.SlideStayInUI(); }, "STAY_IN", "InAnimAllFront", "IN", SlideFrom::Out, false},
        SlideCase{"ReloadUI", [](Battle& b) { b.ReloadUI(true); }, "RELOAD", nullptr, nullptr, SlideFrom::Waiting, false},
        SlideCase{"UIOutBoss", [](Battle& b) { b.UIOutBoss(); }, "OUT", nullptr, nullptr, SlideFrom::Rest, true},
        SlideCase{"SlideOutUI", [](Battle& b) { b.SlideOutUI(); }, "OUT", "OutAnimAllFront", "OUT", SlideFrom::Rest, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
