// The pause reasons over a scene of stand-in parts registered under the names the sweep looks for:
// what each begin stops and keeps moving, how overlapping reasons restart things, and the grey-out.

#include "battle/flow/DropBound.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/party/FormationPanelCondition.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaDamage.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/ScrollRect.h"
#include "engine/TweenRunner.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

/// A stand-in part that counts the frames it is stepped.
class PauseStubPart : public engine::Component {
public:
    // Goes up only while the part is enabled and stepped, which is how the tests tell a running
    // part from a stopped one.
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

/// One type per registered kind, since the registry names types.
template <int Kind>
class PauseStubKind final : public PauseStubPart {};

/// A damage behaviour with nothing of its own.
class PauseStubDamage final : public CharaDamage {
protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};

// Pairs each type with the name at the same index, so names needs at least as many entries as the
// sequence has numbers: with the five names below, PauseStubKind<3> becomes "PcActionNormal".
template <int... Kinds>
void PauseStubRegister(engine::ComponentRegistry& registry, std::integer_sequence<int, Kinds...>,
                       const std::vector<const char*>& names) {
    (registry.Add<PauseStubKind<Kinds>>(names[Kinds]), ...);
}

class PauseManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The records live outside the fixture, so they are emptied before each test as well as
        // after it.
        PauseManager::ClearAll();
        PauseStubRegister(test.runtime.Registry(), std::make_integer_sequence<int, 5>{},
                          {"GaugeBehaviour", "PauseButton", "FormationPanel", "PcActionNormal", "TutorialPopup"});
    }
    void TearDown() override { PauseManager::ClearAll(); }

    engine::Object& Tinted(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& object = test.Create(name, parent);
        // Objects are handed the same material, yet the tests expect one to be grey while another
        // is not, so the tint has to be kept per object.
        object.AddComponent<engine::Image>().SetMaterial(tint);
        return object;
    }
    /// A part of the registered kind on a tinted object of its own.
    PauseStubPart& Part(const char* kind, const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& object = Tinted(name, parent);
        // The cast holds only for the kinds registered in SetUp, since these derive from
        // PauseStubPart.
        return static_cast<PauseStubPart&>(object.AddComponent(test.runtime.Registry().Create(kind)));
    }
    /// A character: its pause behaviour and its action part, which stops while it is paused.
    PauseBehaviour& Character(const std::string& name) {
        PauseStubPart& action = Part("PcActionNormal", name);
        return action.GetObject().AddComponent<PauseBehaviour>();
    }
    static PauseStubPart& ActionOf(const PauseBehaviour& character) {
        // Finds the part by its base class. The object must come from Character(), because the
        // result is used without a null check.
        return *character.GetObject().GetComponent<PauseStubPart>();
    }
    /// Whether the character's action part steps through the next frame.
    bool Moves(const PauseBehaviour& character) {
        // Asking steps the whole runtime by one frame, so each call also moves every other object
        // on.
        const int before = ActionOf(character).frames;
        test.Step();
        return ActionOf(character).frames > before;
    }
    static bool Grey(const engine::Object& object) { return SceneObjectExtentions::IsInactiveVisible(object, false); }

    testing_support::TestRuntime test;
    std::shared_ptr<engine::Material> tint = [] {
        auto material = std::make_shared<engine::Material>("UI/Tint");
        material->SetColor(SceneObjectExtentions::InactiveColorProperty, engine::Color::White());
        return material;
    }();
};

TEST_F(PauseManagerTest, ThePauseMenuDuringASkillRestoresTheSkillsLookAndRestartsSharedTargetsOnlyWithTheSkill) {
    PauseBehaviour& actor = Character("Actor");
    PauseBehaviour& enemy = Character("Enemy");
    PauseStubPart& gauge = Part("GaugeBehaviour", "Gauge");
    PauseStubPart& pauseButton = Part("PauseButton", "PauseButton");
    test.Step();

    // The skill's sweep spares its actor and leaves gauges and the pause button alone; the enemy
    // stops and turns grey.
    PauseManager::PauseForActiveSkillStart(&actor.GetObject());
    EXPECT_TRUE(Moves(actor));
    EXPECT_FALSE(Moves(enemy));
    EXPECT_TRUE(gauge.Enabled());
    EXPECT_TRUE(pauseButton.Enabled());
    EXPECT_TRUE(Grey(enemy.GetObject()));
    EXPECT_FALSE(Grey(actor.GetObject()));
    EXPECT_FALSE(Grey(gauge.GetObject()));

    // The menu spares nobody but the pause button. It now lists the actor and the gauge alone, and
    // the enemy together with the skill.
    PauseManager::PauseForPauseMenuStart();
    EXPECT_FALSE(Moves(actor));
    EXPECT_FALSE(gauge.Enabled());
    EXPECT_TRUE(pauseButton.Enabled()) << "a second tap ends the menu";
    EXPECT_TRUE(Grey(actor.GetObject()));
    EXPECT_FALSE(Grey(pauseButton.GetObject()));

    // Ending the menu restarts what no other reason lists. The enemy is still on the skill's
    // record, so it stays stopped, and its grey look from before the menu comes back as it was.
    PauseManager::ResumeForPauseMenuEnd();
    EXPECT_TRUE(Moves(actor));
    EXPECT_FALSE(Moves(enemy));
    EXPECT_TRUE(gauge.Enabled());
    EXPECT_TRUE(Grey(enemy.GetObject())) << "greyed by the skill before the menu";
    EXPECT_FALSE(Grey(actor.GetObject()));
    EXPECT_TRUE(PauseManager::IsPausingAnyone());

    // The last reason to list the enemy ends here, so it moves again and loses its grey look.
    PauseManager::ResumeForActiveSkillEnd();
    EXPECT_TRUE(Moves(enemy));
    EXPECT_FALSE(Grey(enemy.GetObject()));
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

TEST_F(PauseManagerTest, ATreasureBoxBegunTwiceAndEndedOnceLeavesNothingPausedAndDropsDestroyedCharacters) {
    PauseBehaviour& box = Character("Box");
    PauseBehaviour& enemy = Character("Enemy");
    PauseBehaviour& doomed = Character("Doomed");
    PauseStubPart& bar = Part("GaugeBehaviour", "Bar");
    test.Step();

    PauseManager::PauseForTreasureOpenStart(&box.GetObject(), &bar.GetObject());
    // Beginning twice does not count up: the single end below has to release everything.
    PauseManager::PauseForTreasureOpenStart(&box.GetObject(), &bar.GetObject());
    EXPECT_TRUE(Moves(box));
    EXPECT_FALSE(Moves(enemy));
    EXPECT_TRUE(bar.Enabled());
    EXPECT_FALSE(Grey(box.GetObject()));
    EXPECT_FALSE(Grey(bar.GetObject()));
    EXPECT_TRUE(Grey(enemy.GetObject()));

    // Destroyed while the record lists it. The end must cope with the missing character, restart
    // the others and leave no entry behind, which hasPausedObjects checks.
    test.runtime.DestroyImmediate(doomed.GetObject());
    EXPECT_TRUE(PauseManager::IsPausingAnyone());
    PauseManager::ResumeForTreasureOpenEnd();
    EXPECT_TRUE(Moves(enemy));
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
    EXPECT_FALSE(PauseManager::GetManagerDictionary(PauseManager::TreasureOpenKey)->hasPausedObjects());
}

struct PauseManagerEndCase {
    const char* name;
    bool bulkResume;  ///< else ClearAll
};

// Both ways of ending leave no reason behind. They differ in what happens to the enemy: the
// cut-in's end restarts it, whereas ClearAll only forgets it.
class PauseManagerEnds : public PauseManagerTest, public testing::WithParamInterface<PauseManagerEndCase> {};

TEST_P(PauseManagerEnds, SomeonePausedFromTheStartUntilTheBulkResumeOrClearAll) {
    PauseBehaviour& enemy = Character("Enemy");
    test.Step();
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
    PauseManager::PauseForCutinStart();
    EXPECT_TRUE(PauseManager::IsPausingAnyone());
    EXPECT_TRUE(PauseManager::IsPausingAnyCharacter(&enemy));
    if (GetParam().bulkResume) {
        PauseManager::ResumeForCutinEnd();
    } else {
        PauseManager::ClearAll();
    }
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
    EXPECT_EQ(Moves(enemy), GetParam().bulkResume) << "ClearAll restarts nothing";
}

INSTANTIATE_TEST_SUITE_P(Ends, PauseManagerEnds,
                         testing::Values(PauseManagerEndCase{"BulkResume", true}, PauseManagerEndCase{"ClearAll", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseManagerTest, ReleasingATargetNoReasonPausedSwitchesItOnUnlessAnotherReasonListsIt) {
    PauseStubPart& part = Part("GaugeBehaviour", "Gauge");
    part.SetEnabled(false);
    PauseManager* cutin = PauseManager::GetManagerDictionary(PauseManager::CutinKey);
    PauseManager* menu = PauseManager::GetManagerDictionary(PauseManager::PauseMenuKey);
    // The cut-in never paused this part, but releasing it switches it on all the same, because no
    // record lists it.
    cutin->ResumeBehaviour(&part);
    EXPECT_TRUE(part.Enabled());

    menu->PauseBehaviourTarget(&part);
    // Pausing the same target twice gives one entry, so one release by the menu is enough later
    // on.
    menu->PauseBehaviourTarget(&part);
    cutin->PauseBehaviourTarget(&part);
    // The cut-in gives up its entry, but the part stays off until the menu lets go too.
    cutin->ResumeBehaviour(&part);
    EXPECT_FALSE(part.Enabled()) << "the menu still lists it";
    menu->ResumeBehaviours();
    EXPECT_TRUE(part.Enabled());
    EXPECT_FALSE(PauseManager::IsPausingAnyone()) << "listed once however often paused";

    // Null targets are accepted and listed nowhere, otherwise the record would count as pausing
    // someone.
    cutin->PauseBehaviourTarget(nullptr);
    cutin->PauseCharacter(nullptr);
    cutin->PauseTween(nullptr);
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

TEST_F(PauseManagerTest, TheTweenListPausesTheObjectsOwnTweensOnly) {
    engine::Object& parent = test.Create("Parent");
    engine::Object& child = parent.CreateChild("Child");
    engine::TweenRunner& tweens = test.runtime.Tweens();
    const engine::TweenId own = tweens.Value(parent, 0.0f, 1.0f, {}, [](float) {});
    const engine::TweenId below = tweens.Value(child, 0.0f, 1.0f, {}, [](float) {});
    PauseManager* record = PauseManager::GetManagerDictionary(PauseManager::PreTreasureOpenKey);
    // Takes the tweens of the given object only. The child's tween goes on, unlike in a character
    // pause, which reaches the tweens of children too.
    record->PauseTween(&parent);
    EXPECT_TRUE(tweens.IsPaused(own));
    EXPECT_FALSE(tweens.IsPaused(below));
    EXPECT_TRUE(PauseManager::IsPausingAnyTween(&parent));
    record->ResumeTweens();
    EXPECT_FALSE(tweens.IsPaused(own));
}

TEST_F(PauseManagerTest, AMemberComingFromTheBenchStaysPausedUntilTheBurstEnds) {
    PauseBehaviour& burster = Character("Burster");
    PauseBehaviour& bench = Character("Bench");
    test.Step();
    PauseManager::PauseForPrismBurstStart({&burster.GetObject()});
    EXPECT_FALSE(Grey(burster.GetObject()));
    // The bench member is now on the burst's record.
    PauseManager::PauseCharacterForPrismBurst(&bench);
    // This release works on the skill's record, which does not list the member. The burst's entry
    // still holds it, so it may not move before the burst ends.
    PauseManager::ResumeCharacterForActiveSkill(&bench);
    EXPECT_FALSE(Moves(bench)) << "released on the skill's record, still listed by the burst";
    PauseManager::ResumeForPrismBurstEnd();
    EXPECT_TRUE(Moves(bench));
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

struct PauseManagerMenuCase {
    const char* name;
    bool menuOpen;
};

class PauseManagerCharacterMenu : public PauseManagerTest, public testing::WithParamInterface<PauseManagerMenuCase> {};

TEST_P(PauseManagerCharacterMenu, TheSweepSwitchesOffTheMenusButtonsOnlyWhileTheMenuIsThere) {
    // The sweep finds the character menu by the name of its object. Under another name the same
    // button is left on, so ordinary buttons are not touched by the pause menu.
    engine::Object& menu = test.Create(GetParam().menuOpen ? "System_Battle_CharacterMenu" : "OtherMenu");
    auto& button = menu.CreateChild("Skill").AddComponent<engine::Button>();
    PauseManager::PauseForPauseMenuStart();
    EXPECT_EQ(button.Enabled(), !GetParam().menuOpen);
    PauseManager::ResumeForPauseMenuEnd();
    EXPECT_TRUE(button.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Menus, PauseManagerCharacterMenu,
                         testing::Values(PauseManagerMenuCase{"Open", true}, PauseManagerMenuCase{"None", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseManagerTest, ADropSweptByThePauseMenuMovesOnWithoutFramesUntilASkillBegins) {
    engine::Object& drop = test.Create("Drop");
    drop.SetLocalPosition({0, 100, 0});
    auto& bound = drop.AddComponent<DropBound>();
    bound.Setup({1, 10, 0}, {1, 10, 0}, 0.98f, 0.7f, {});
    test.Step();
    PauseManager::PauseForPauseMenuStart();
    EXPECT_FALSE(bound.Enabled());
    // The position is kept so that the drop can be shown to stand still for three frames and then
    // go on from there after the menu.
    const engine::Vector3 held = drop.LocalPosition();
    test.Step(3);
    EXPECT_EQ(drop.LocalPosition(), held);
    PauseManager::ResumeForPauseMenuEnd();
    EXPECT_TRUE(bound.Enabled());
    test.Step();
    EXPECT_NE(drop.LocalPosition(), held) << "the bounce goes on";
    // Begun without an actor. Drops are not among the things a skill stops, so the bounce stays
    // enabled.
    PauseManager::PauseForActiveSkillStart(nullptr);
    EXPECT_TRUE(bound.Enabled()) << "released by the skill";
    PauseManager::ResumeForActiveSkillEnd();
}

TEST_F(PauseManagerTest, ATutorialPopupOutsideTheBattleSwitchesOnlyButtonsAndScrollViews) {
    PauseBehaviour& character = Character("Character");
    PauseStubPart& gauge = Part("GaugeBehaviour", "Gauge");
    engine::Object& popupRoot = Tinted("PopupRoot");
    // The popup sits below PopupRoot, which keeps that root out of the grey-out while the gauge
    // outside it turns grey.
    Part("TutorialPopup", "Popup", &popupRoot);
    auto& button = test.Create("Button").AddComponent<engine::Button>();
    auto& scroll = test.Create("Scroll").AddComponent<engine::ScrollRect>();
    engine::Object& greyBefore = Tinted("GreyBefore");
    // Greyed before the popup begins, so the end must restore this state instead of clearing the
    // tint on everything.
    SceneObjectExtentions::SetInactiveVisible(greyBefore, true, false, false);
    test.Step();

    // Outside the battle only input is blocked: the button and the scroll view go off, while the
    // gauge and the character keep running even though they are greyed.
    PauseManager::PauseForTutorialPopupStart();
    EXPECT_FALSE(button.Enabled());
    EXPECT_FALSE(scroll.Enabled());
    EXPECT_TRUE(gauge.Enabled());
    EXPECT_TRUE(Moves(character));
    EXPECT_TRUE(Grey(gauge.GetObject())) << "the normal tint outside the battle and the quest map";
    EXPECT_FALSE(Grey(popupRoot));

    auto& later = test.Create("Later").AddComponent<engine::Button>();
    // No record can list this button, since it was made after the popup began. The end switches it
    // on nevertheless, so buttons disabled for other reasons come back on as well.
    later.SetEnabled(false);
    PauseManager::ResumeForTutorialPopupEnd();
    EXPECT_TRUE(button.Enabled());
    EXPECT_TRUE(scroll.Enabled());
    EXPECT_TRUE(later.Enabled()) << "made while the popup showed";
    EXPECT_FALSE(Grey(gauge.GetObject()));
    EXPECT_TRUE(Grey(greyBefore)) << "greyed before the popup";
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

TEST_F(PauseManagerTest, HitAnimationsPlayAgainForABurstWithoutTouchingAnyRecord) {
    PauseBehaviour& enemy = Character("Enemy");
    auto& damage = enemy.GetObject().AddComponent<PauseStubDamage>();
    engine::TweenRunner& tweens = test.runtime.Tweens();
    // Naming the shake on the damage behaviour is what sets it apart from the other tween on the
    // same object.
    damage.SetDamageShakeTween(tweens.Shake(enemy.GetObject(), {4, 4, 0}, 1));
    const engine::TweenId other = tweens.Value(enemy.GetObject(), 0.0f, 1.0f, {}, [](float) {});
    test.Step();
    // Added after the frame: with nothing to animate they would remove themselves.
    auto& additive = enemy.GetObject().AddComponent<CharaAddiveColorAnimationBehaviour>();
    auto& slots = enemy.GetObject().AddComponent<SkeletonSlotColorAnimation>();
    PauseManager::PauseForCutinStart();
    // Switched off by hand, so that both are known to be off before the call under test, whatever
    // the cut-in did with them.
    additive.SetEnabled(false);
    slots.SetEnabled(false);
    ASSERT_TRUE(tweens.IsPaused(damage.DamageShakeTween()));

    // Wakes the shake and the two colour animations but not the character: its other tween stays
    // paused, and the cut-in still lists it, so a later end of the cut-in restarts the rest.
    PauseManager::ResumeDamageAnimationForPrismBurst();
    EXPECT_TRUE(additive.Enabled());
    EXPECT_TRUE(slots.Enabled());
    EXPECT_FALSE(tweens.IsPaused(damage.DamageShakeTween()));
    EXPECT_TRUE(tweens.IsPaused(other));
    EXPECT_TRUE(enemy.IsPause());
    EXPECT_TRUE(PauseManager::IsPausingAnyCharacter(&enemy));
    PauseManager::ResumeForCutinEnd();
}

TEST_F(PauseManagerTest, TheRegistryHoldsTheEightReasonsAndAnUnknownKeyIsNoneWithALogLine) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::vector<const PauseManager*> records;
    for (const char* key : {PauseManager::CharacterActionMenuKey, PauseManager::PauseMenuKey,
                            PauseManager::PreTreasureOpenKey, PauseManager::TreasureOpenKey,
                            PauseManager::ActiveSkillKey, PauseManager::PrismBurstKey, PauseManager::CutinKey,
                            PauseManager::TutorialPopupKey}) {
        const PauseManager* record = PauseManager::GetManagerDictionary(key);
        ASSERT_NE(record, nullptr) << key;
        // Compares with the records gathered so far, so two keys sharing a record would fail;
        // overlapping reasons rely on having separate lists.
        for (const PauseManager* other : records) EXPECT_NE(record, other) << key;
        records.push_back(record);
    }
    EXPECT_TRUE(lines.empty());
    // An unknown key gives null, not a new record, and writes one log line that names the key; the
    // eight known keys have logged nothing.
    EXPECT_EQ(PauseManager::GetManagerDictionary("Pause"), nullptr);
    engine::SetLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Pause\""), std::string::npos) << lines[0];
}

TEST_F(PauseManagerTest, TheReasonLocksNoPanelOutsideTheBattle) {
    auto& conditions = test.Create("Conditions").AddComponent<FormationPanelCondition>();
    PauseManager::PauseForTutorialPopupStart();
    for (const auto& panel : conditions.Values) EXPECT_TRUE(panel.empty());
    PauseManager::ResumeForTutorialPopupEnd();
    // Panel numbers count from one, so number 1 is Values[0]. The call with 10 must leave that
    // panel with its single Pause condition.
    FormationPanelCondition::SetConditionByPanelNo(1, FormationPanelCondition::ConditionType::Pause);
    FormationPanelCondition::SetConditionByPanelNo(10, FormationPanelCondition::ConditionType::Pause);
    EXPECT_EQ(conditions.Values[0].count(FormationPanelCondition::ConditionType::Pause), 1u);
    // Taking the condition away empties the panel's set again.
    FormationPanelCondition::DeleteConditionByPanelNo(1, FormationPanelCondition::ConditionType::Pause);
    EXPECT_TRUE(conditions.Values[0].empty());
}

}  // namespace
