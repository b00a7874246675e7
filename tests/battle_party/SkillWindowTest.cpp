// The skill window on the sample template, under a small character menu of its own, without a party on
// the field.

#include "battle/hud/SkillWindow.h"

#include "../battle_flow/HitEffectFixture.h"

#include "battle/BattleComponents.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/hud/SkillPanel.h"
#include "content/AssetBundleCache.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PointerEvents.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "shell/TimeUtil.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Ids for the rows that SetUp puts into the static master tables and TearDown takes out again.
constexpr int32_t SkillWindowTestSkill = 9301;
constexpr int32_t SkillWindowTestOtherSkill = 9302;
constexpr int32_t SkillWindowTestEffect = 9401;
constexpr int32_t SkillWindowTestHealEffect = 9402;
// The expected log line in the test for a missing skill spells this out as 7001, so the two must
// change together.
constexpr int32_t SkillWindowTestUser = 7001;

/// The first tutorial battle is the step now played; counts the ends of its pause.
class SkillWindowTutorial final : public TutorialSteps, public TutorialWait {
public:
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
    void PauseEnd() override { ++pauseEnds; }
    int pauseEnds = 0;
};

struct SkillWindowTest : battle_flow_testing::HitEffectFixture {
    void SetUp() override {
        HitEffectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterBattleComponents(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiPopup/Pack_BattleCharacterMenu"));
        // Holds e50020, the effect placed on the button while a skill is running.
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Effect/Pack_e50020"));
        engine::SetLogSink([this](engine::LogLevel, std::string_view message) { logged += std::string(message) + "\n"; });
        // The owned characters are static data, and the fallback tests depend on how many of them
        // match one id, so the list must start empty.
        SaveData::CharacterList().clear();
        AddEffect(SkillWindowTestEffect, EffectType::DAMAGE);
        AddEffect(SkillWindowTestHealEffect, EffectType::RECOVER);
        // The first skill has both effects, the second only the healing one. Sharing an effect
        // lets a test tell a match by skill from a match by effect.
        AddSkill(SkillWindowTestSkill, "紅蓮の槍", {SkillWindowTestEffect, SkillWindowTestHealEffect});
        AddSkill(SkillWindowTestOtherSkill, "炎の加護", {SkillWindowTestHealEffect});
        // The member's own buffs carry invoker 1; the tests use index + 1, that is 2, for a buff
        // from somebody else.
        member->SetPartyIndex(1);
        BuildMenu();
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        // One test doubles the animation speed, which is global and would change the timing of
        // later tests.
        TimeUtil::Reset();
        SetTutorialSteps(nullptr);
        SetTutorialWait(nullptr);
        SaveData::CharacterList().clear();
        for (int32_t id : {SkillWindowTestSkill, SkillWindowTestOtherSkill}) MasterData::charaSkillActive().erase(id);
        for (int32_t id : {SkillWindowTestEffect, SkillWindowTestHealEffect}) MasterData::originalSkillActive().erase(id);
        HitEffectFixture::TearDown();
    }

    // The effects differ in id and type alone; the type decides which kind icons a window shows.
    static void AddEffect(int32_t id, EffectType type) {
        MasterData::originalSkillActive().insert_or_assign(
            id, std::make_shared<const MasterOriginalSkillActive>(id, type, 10.0f, RangeType::AllEnemies, 1.0f,
                                                                  MasterOriginalSkillActive::Conditions{}));
    }
    static void AddSkill(int32_t id, const char* name, std::vector<int32_t> effects) {
        // The contents start out empty, so slots beyond the given effects stay unused. The list
        // must not be longer than the slots.
        MasterOriginalSkillContents::Contents contents{};
        for (std::size_t i = 0; i < effects.size(); ++i) contents[i] = effects[i];
        MasterData::charaSkillActive().insert_or_assign(
            id, std::make_shared<const MasterCharaSkillActive>(id, name, 3, "敵に炎の一撃を放つ。", contents));
    }
    // Adds the skill with a maximum of 3, so usable 2 reads as 2/3. A second call appends another
    // entry and does not replace the first, hence the clearing between table cases.
    void GiveSkill(int32_t usable, ActiveSkillType type = ActiveSkillType::ActiveSkill1) {
        TemporaryBattleCharaActiveSkill skill;
        skill.m_CharaSkillActiveId = SkillWindowTestSkill;
        skill.m_ActiveSkillType = type;
        skill.m_MaxUsableCount = 3;
        skill.m_UsableCount = usable;
        member->m_ActiveSkills.push_back(skill);
    }
    /// A buff of the window's skill cast by the party index, with that much time left.
    void AddBuff(float timeLeft, int32_t invoker, int32_t skillId = SkillWindowTestSkill,
                 int32_t effectId = SkillWindowTestEffect) {
        TemporaryBattleBuff buff;
        buff.m_ActiveId = effectId;
        buff.m_Invoker = invoker;
        buff.m_CharaSkillActiveId = skillId;
        buff.m_TimeLeft = timeLeft;
        member->BuffList().push_back(buff);
    }

    /// The menu's sections, two slots, the place of an expanded window and the full-area close button.
    void BuildMenu() {
        // A plain object with the menu's name and no CharacterMenu component, so the fading,
        // locking and closing seen in the tests are not the menu's doing.
        menu = &test.Create(CharacterMenu::ObjectName);
        for (const char* name : {"Ref_CharaChange", "Ref_PrismBurst", "Ref_ElementInfo"}) {
            engine::Object& section = test.Create(name, menu);
            engine::Object& icon = test.Create("Icon", &section);
            icon.AddComponent<engine::Image>();
            icon.AddComponent<engine::Button>();
        }
        slot1 = &test.Create(SkillWindow::Slot1Name, menu);
        // The image lets the expand test watch this slot fade while the window from slot two
        // stands in front.
        slot1->AddComponent<engine::Image>();
        slot1->SetPosition({-100, 0, 0});
        slot2 = &test.Create(SkillWindow::Slot2Name, menu);
        // Slot two lies at -150 and the place of an expanded window at 200; the expand test checks
        // the trip between these two heights.
        slot2->SetPosition({-100, -150, 0});
        test.Create(SkillWindow::MoveUpName, menu).SetPosition({-100, 200, 0});
        close = &test.Create(SkillWindow::CloseName, menu);
        close->AddComponent<engine::Button>();
        // Hidden as long as no window is expanded; expanding shows it and closing hides it again.
        close->SetActive(false);
    }
    /// The sample window of the type, set up under the slot and past its first frame; nullptr when it
    /// cannot be built.
    SkillWindow* Open(engine::Object& slot, ActiveSkillType type = ActiveSkillType::ActiveSkill1) {
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(SkillWindow::TemplatePath, &slot);
        if (!made) return nullptr;
        // Puts the window exactly on its slot, so its world height can be compared with the
        // slot's.
        made->SetLocalPosition({});
        auto* window = made->GetComponent<SkillWindow>();
        // The callback stands in for the menu: it records each press and the member handed over,
        // so a double press shows up as two entries.
        window->Setup(type, member, [this](ActiveSkillType pressedType, const std::shared_ptr<TemporaryBattleCharacter>& who) {
            pressed.push_back(pressedType);
            pressedBy = who;
        });
        test.Step();
        return window;
    }

    static engine::Object& Node(SkillWindow& window, const char* path) {
        engine::Object* node = window.GetObject().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    static std::string TextOf(SkillWindow& window, const char* path) {
        return Node(window, path).GetComponent<engine::Text>()->GetText();
    }
    static bool Shown(SkillWindow& window, const char* path) { return Node(window, path).ActiveSelf(); }
    static void Click(engine::Object& node) {
        engine::PointerEventData event;
        node.GetComponent<engine::Button>()->OnPointerClick(event);
    }
    // Adding a half rounds to the nearest frame, so a product just under a whole number does not
    // lose one: at 20 frames a second, 0.2 s gives 4 frames and 0.35 s gives 7.
    void StepSeconds(float seconds) { test.Step(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
    static float AlphaOf(const engine::Object& object) { return object.GetComponent<engine::Image>()->GetColor().a; }
    // A section counts as touchable only when its button is enabled and its image takes touches.
    // The first section is read on behalf of all three.
    bool SectionsTouchable() const {
        engine::Object* icon = menu->Find("Ref_CharaChange/Icon");
        return icon->GetComponent<engine::Button>()->Enabled() && icon->GetComponent<engine::Image>()->RaycastTarget();
    }

    std::shared_ptr<TemporaryBattleCharacter> member = std::make_shared<TemporaryBattleCharacter>();
    engine::Object* menu = nullptr;
    engine::Object* slot1 = nullptr;
    engine::Object* slot2 = nullptr;
    engine::Object* close = nullptr;
    std::vector<ActiveSkillType> pressed;
    std::shared_ptr<TemporaryBattleCharacter> pressedBy;
    std::string logged;
};

TEST_F(SkillWindowTest, SecondsShownAreTheWholeSecondsPlusOne) {
    // This is not rounding up: 4.0 shows 5, where a ceiling would give 4. A count that is still
    // running therefore never shows 0, and 0.2 shows 1.
    const struct {
        float time;
        int32_t shown;
    } cases[] = {{2.5f, 3}, {4.3f, 5}, {4.0f, 5}, {0.2f, 1}};
    for (const auto& c : cases) EXPECT_EQ(SkillWindow::SecondsShown(c.time), c.shown) << c.time;
}

TEST_F(SkillWindowTest, TheButtonShowsUsableUsedUpOrRunning) {
    // A buff cast by another member (byOther) leaves the button as it would be without it.
    const struct {
        int32_t usable;
        float timeLeft;
        bool byOther;
        const char* uses;
        bool button, off, effect, label, time;
        const char* seconds;
    } cases[] = {
        {2, 0, false, "回数 2/3", true, false, false, false, false, ""},
        {0, 0, false, "回数 0/3", false, true, false, false, false, ""},
        {2, 2.5f, false, "回数 2/3", false, true, true, true, true, "3"},
        {1, 4.3f, false, "回数 1/3", false, true, true, true, true, "5"},
        {1, 4.0f, false, "回数 1/3", false, true, true, true, true, "5"},
        {2, 2.5f, true, "回数 2/3", true, false, false, false, false, ""},
        {0, 2.5f, true, "回数 0/3", false, true, false, false, false, ""},
    };
    // Button and its off state are opposites in every row, while effect, label and time go
    // together. Running wins over usable: with 2 uses left and 2.5 s to go the button is still
    // off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uses + std::string(c.timeLeft > 0 ? " running " + std::to_string(c.timeLeft) : "") +
                     (c.byOther ? " by another member" : ""));
        // All cases share one member, so skills and buffs of the case before have to go first.
        member->m_ActiveSkills.clear();
        member->BuffList().clear();
        GiveSkill(c.usable);
        // A time of 0 means no buff at all, not a buff that has run out.
        if (c.timeLeft > 0) AddBuff(c.timeLeft, member->PartyIndex() + (c.byOther ? 1 : 0));
        SkillWindow* window = Open(*slot1);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(*window, "Ref_element/Ref_UseCountText"), c.uses);
        EXPECT_EQ(TextOf(*window, "Ref_element/Ref_NameText"), "紅蓮の槍");
        EXPECT_EQ(Shown(*window, SkillWindow::ButtonPath), c.button);
        EXPECT_EQ(Shown(*window, SkillWindow::ButtonOffPath), c.off);
        EXPECT_EQ(Shown(*window, SkillWindow::ButtonEffectPath), c.effect);
        EXPECT_EQ(Shown(*window, SkillWindow::ActivateLabelPath), c.label);
        EXPECT_EQ(Shown(*window, SkillWindow::TimeCountPath), c.time);
        engine::Object& effectSlot = Node(*window, SkillWindow::ButtonEffectPath);
        // The slot being visible is not enough: the effect object has to exist under it while the
        // skill runs and be absent otherwise.
        EXPECT_EQ(effectSlot.FindDescendant("e50020") != nullptr, c.effect);
        EXPECT_EQ(test.runtime.Tweens().IsTweening(Node(*window, SkillWindow::ActivateLabelPath)), c.label);
        if (c.time) {
            EXPECT_EQ(TextOf(*window, SkillWindow::TimeCountTextPath), c.seconds);
            EXPECT_TRUE(test.runtime.Tweens().IsTweening(Node(*window, SkillWindow::TimeCountPath)));
        }
        // The old window is removed and given a frame to go before the next one is built in the
        // same slot.
        test.runtime.Destroy(window->GetObject());
        test.Step();
    }
}

TEST_F(SkillWindowTest, TheRunningEffectRepeatsAtTwiceItsScale) {
    GiveSkill(2);
    AddBuff(2.5f, member->PartyIndex());
    SkillWindow* window = Open(*slot1);
    ASSERT_NE(window, nullptr);
    engine::Object* effect = Node(*window, SkillWindow::ButtonEffectPath).FindDescendant("e50020");
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(effect->LocalScale().y, 2);
    test.Step(60);  // three seconds: past the sample motion's end
    // An effect that played once would be gone by now. The buff's 2.5 s have not run down either,
    // since nothing in this test lowers them.
    EXPECT_NE(Node(*window, SkillWindow::ButtonEffectPath).FindDescendant("e50020"), nullptr);
}

TEST_F(SkillWindowTest, OnlyTheMembersOwnBuffsOfTheSkillsEffectsCount) {
    GiveSkill(3);
    SkillWindow* window = Open(*slot1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSkillActiveTime(), 0);
    // Each of these three buffs misses by one trait: the caster, the skill or the effect. Their
    // times of 6, 5 and 4 are longer than the valid ones, so counting one by mistake would change
    // the result.
    AddBuff(6, member->PartyIndex() + 1);
    AddBuff(5, member->PartyIndex(), SkillWindowTestOtherSkill);
    AddBuff(4, member->PartyIndex(), SkillWindowTestSkill, 9999);
    EXPECT_EQ(window->GetSkillActiveTime(), 0);
    // Three valid buffs with 1.5, 2.5 and 0.5 s left give 2.5: the longest counts, not the sum of
    // 4.5, the first or the last. The second one matches through the skill's other effect.
    AddBuff(1.5f, member->PartyIndex());
    AddBuff(2.5f, member->PartyIndex(), SkillWindowTestSkill, SkillWindowTestHealEffect);
    AddBuff(0.5f, member->PartyIndex());
    EXPECT_FLOAT_EQ(window->GetSkillActiveTime(), 2.5f);
}

TEST_F(SkillWindowTest, TitleAndIconsFollowTheTypeAndTheSkillsKinds) {
    GiveSkill(1, ActiveSkillType::ActiveSkill2);
    SkillWindow* window = Open(*slot2, ActiveSkillType::ActiveSkill2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(*window, "Ref_skill_title/Ref_title_01"));
    EXPECT_TRUE(Shown(*window, "Ref_skill_title/Ref_title_02"));
    // The skill has a damaging and a healing effect, so two kind icons are lit and the third stays
    // off.
    EXPECT_TRUE(Shown(*window, "Ref_element/Ref_IconGridLayoutGroup/icon_r"));
    EXPECT_TRUE(Shown(*window, "Ref_element/Ref_IconGridLayoutGroup/icon_c"));
    EXPECT_FALSE(Shown(*window, "Ref_element/Ref_IconGridLayoutGroup/icon_l"));
    EXPECT_EQ(TextOf(*window, "Ref_element/Ref_FlavorText"), "敵に炎の一撃を放つ。");
}

TEST_F(SkillWindowTest, AMemberWithoutTheSkillTakesItFromTheOneOwnedCharacter) {
    // No skill is given to the member here, so the window has to find an owned character by this
    // id and take the skill of its own type from there.
    member->m_UserCharacterId = SkillWindowTestUser;
    auto owned = std::make_shared<SaveCharacter>();
    owned->id = SkillWindowTestUser;
    owned->active_skills[ActiveSkillType::ActiveSkill1] = MasterData::charaSkillActive().at(SkillWindowTestSkill);
    SaveData::CharacterList().push_back(owned);
    SkillWindow* window = Open(*slot1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(*window, "Ref_element/Ref_NameText"), "紅蓮の槍");
    // A skill taken from the owned character has no used count yet, so it is shown with all its
    // uses left.
    const int32_t max = owned->GetMaxActiveSkillCount(ActiveSkillType::ActiveSkill1);
    EXPECT_EQ(TextOf(*window, "Ref_element/Ref_UseCountText"), SkillPanel::UseCountText(max, max));
    // The skill found this way must also serve for matching buffs, not just for the texts.
    AddBuff(1.5f, member->PartyIndex());
    EXPECT_FLOAT_EQ(window->GetSkillActiveTime(), 1.5f);
}

TEST_F(SkillWindowTest, WithoutTheSkillAndWithoutOneMatchingCharacterTheWindowShowsNoSkill) {
    member->m_UserCharacterId = SkillWindowTestUser;
    // No owned character of the id, two of them, or the one without a skill of the window's type.
    const struct {
        int copies;
        ActiveSkillType owns;
    } cases[] = {{0, ActiveSkillType::ActiveSkill1}, {2, ActiveSkillType::ActiveSkill1}, {1, ActiveSkillType::ActiveSkill2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copies);
        SaveData::CharacterList().clear();
        for (int i = 0; i < c.copies; ++i) {
            auto owned = std::make_shared<SaveCharacter>();
            owned->id = SkillWindowTestUser;
            owned->active_skills[c.owns] = MasterData::charaSkillActive().at(SkillWindowTestSkill);
            SaveData::CharacterList().push_back(owned);
        }
        // The buff would match the skill if one were found; a time of 0 shows that nothing is
        // counted without a skill.
        AddBuff(2.5f, member->PartyIndex());
        // Emptied so that the message must come from this case and not from an earlier round of
        // the loop.
        logged.clear();
        SkillWindow* window = Open(*slot1);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetSkillActiveTime(), 0);
        EXPECT_NE(logged.find("skill window: no skill 1 for user character 7001"), std::string::npos) << logged;
        EXPECT_EQ(TextOf(*window, "Ref_element/Ref_NameText"), "");
        EXPECT_FALSE(Shown(*window, SkillWindow::ButtonPath));
        EXPECT_TRUE(Shown(*window, SkillWindow::ButtonOffPath));
        EXPECT_FALSE(Shown(*window, SkillWindow::ButtonEffectPath));
        test.runtime.Destroy(window->GetObject());
        test.Step();
    }
}

TEST_F(SkillWindowTest, APressHandsTheSkillToTheMenuOnceAndEndsTheTutorialPause) {
    SkillWindowTutorial tutorial;
    SetTutorialSteps(&tutorial);
    SetTutorialWait(&tutorial);
    GiveSkill(2, ActiveSkillType::ActiveSkill2);
    SkillWindow* window = Open(*slot2, ActiveSkillType::ActiveSkill2);
    ASSERT_NE(window, nullptr);
    engine::Object& button = Node(*window, SkillWindow::ButtonPath);
    Click(button);
    // The first press has already made the button non-interactable, so this one must reach neither
    // the callback nor the tutorial.
    Click(button);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], ActiveSkillType::ActiveSkill2);
    EXPECT_EQ(pressedBy, member);
    EXPECT_EQ(tutorial.pauseEnds, 1);
    EXPECT_FALSE(button.GetComponent<engine::Button>()->Interactable());
}

TEST_F(SkillWindowTest, ExpandingInSlotTwoMovesUpAndTheCloseButtonWaitsAThirdOfASecond) {
    // At battle speed 2 the animation clock would pass 0.3 s in 0.15 s; the waits count engine time.
    TimeUtil::SetAnimationTimeScale(2);
    GiveSkill(2, ActiveSkillType::ActiveSkill2);
    SkillWindow* window = Open(*slot2, ActiveSkillType::ActiveSkill2);
    ASSERT_NE(window, nullptr);
    engine::Object& self = window->GetObject();
    engine::Object& area = *self.FindDescendant(SkillWindow::AreaButtonName);
    EXPECT_FALSE(area.Find("ON")->ActiveSelf());
    // The inactive half of the area button is the one to press for expanding; the halves swap at
    // once, before any frame runs.
    Click(*area.Find("OFF"));
    EXPECT_TRUE(area.Find("ON")->ActiveSelf());
    EXPECT_FALSE(area.Find("OFF")->ActiveSelf());
    EXPECT_TRUE(close->ActiveSelf());
    // The sections are locked as soon as the window expands, so a tap during the movement cannot
    // open another one.
    EXPECT_FALSE(SectionsTouchable());
    test.Step(4);  // 0.2 s
    // Only 0.2 s have passed, so this tap falls into the waiting time and is lost; it is not kept
    // for later either, as the window is still open at 0.4 s.
    Click(*close);
    StepSeconds(0.2f);
    EXPECT_TRUE(close->ActiveSelf()) << "a tap before 0.3 s does nothing";
    // After 0.4 s the movement is over: the window has risen from -150 to 200 and grown, and slot
    // one and the menu's icons have faded out.
    EXPECT_NEAR(self.Position().y, 200, 0.01f);
    EXPECT_NEAR(self.LocalScale().x, SkillWindow::MoveUpScale, 1e-4f);
    EXPECT_NEAR(AlphaOf(*slot1), 0, 1e-4f);
    EXPECT_NEAR(AlphaOf(*menu->Find("Ref_PrismBurst/Icon")), 0, 1e-4f);

    // At 0.4 s the wait is over and the same tap is accepted. The area button switches back at
    // once, while the close button and the sections need another 0.3 s.
    Click(*close);
    EXPECT_FALSE(area.Find("ON")->ActiveSelf());
    EXPECT_TRUE(area.Find("OFF")->ActiveSelf());
    EXPECT_FALSE(SectionsTouchable()) << "the buttons come back only 0.3 s later";
    // Seven frames, just past the wait of 0.3 s that holds back the sections.
    StepSeconds(0.35f);
    EXPECT_FALSE(close->ActiveSelf());
    EXPECT_TRUE(SectionsTouchable());
    // Height, scale and alpha must all return to their starting values, or the next expansion
    // would begin from a shifted state.
    EXPECT_NEAR(self.Position().y, -150, 0.01f);
    EXPECT_NEAR(self.LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(AlphaOf(*slot1), 1, 1e-4f);
}

}  // namespace
