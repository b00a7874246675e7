/*
 * Enters the sample battle with chosen preferences and checks the speed, automatic play and pause
 * controls. Preferences have to be stored before the first frame, because that is when the time
 * scale, the sound ratios, the automatic driver and the button sprites take them up. Clicks are
 * raised on the buttons' own events, and the outcome is read from the preference, the running
 * state and the sprite together, so the three cannot drift apart unnoticed.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/AutoFrontButtonArea.h"
#include "battle/flow/AutoUI.h"
#include "battle/flow/PauseButton.h"
#include "battle/flow/SpeedButton.h"
#include "battle/party/AutoPanelAction.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using battle_flow_testing::BattleSceneTest;

class BattleControlsScene : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        engine::Object& service = test.runtime.CreateObject("SoundManager");
        // The service has to outlive the change into the battle scene, otherwise the pointer kept
        // in sound would dangle after EnterBattle.
        test.runtime.DontDestroyOnLoad(service);
        sound = &service.AddComponent<SoundManager>();
    }
    void TearDown() override {
        BattleSceneTest::TearDown();
        // The audio is set statically, so it is dropped once the scene has been taken down.
        SoundManager::UseAudio(nullptr);
    }
    /// Enters the battle and steps its first frame.
    bool FirstFrame() {
        if (!EnterBattle()) return false;
        test.Step();
        return true;
    }
    static void Click(engine::Object* object) { object->GetComponent<engine::Button>()->OnClick().Raise(); }
    static bool Shows(engine::Object* object, const char* path) {
        // A missing sprite counts as not shown. Without the first test, two failed loads would
        // compare equal as nulls and pass.
        const auto& sprite = object->GetComponent<engine::Image>()->GetSprite();
        return sprite && sprite == AssetBundleCache::GetSprite(path);
    }
    float SeRatio() const { return sound->SceneSePlayer().FrequencyRatio(); }

    SoundManager* sound = nullptr;
};

// An empty stored value means that the player has no preference yet, which must behave like normal
// speed.
struct BattleControlsSpeedCase {
    std::optional<int> stored;
    int firstSpeed;
    int afterClick;
};

class BattleControlsSpeed : public BattleControlsScene,
                            public testing::WithParamInterface<BattleControlsSpeedCase> {};

TEST_P(BattleControlsSpeed, TheFirstFrameAppliesTheStoredSpeedAndAClickSwitchesIt) {
    const BattleControlsSpeedCase& c = GetParam();
    if (c.stored) PlayerCaches::SetInt("BattleSystemSpeed", *c.stored);
    ASSERT_TRUE(FirstFrame());
    engine::Object* button = Find("AllFrontButton/SpeedButton");
    ASSERT_NE(button, nullptr);
    // One speed has to arrive in five places: the preference, the time scale, both sound effect
    // players and the button's sprite.
    const auto expect = [&](int speed) {
        EXPECT_EQ(PlayerCaches::GetInt("BattleSystemSpeed", 0), speed);
        EXPECT_EQ(TimeUtil::AnimationTimeScale(), static_cast<float>(speed));
        EXPECT_EQ(SeRatio(), static_cast<float>(speed));
        EXPECT_EQ(sound->CommonSePlayer().FrequencyRatio(), static_cast<float>(speed));
        EXPECT_TRUE(Shows(button, speed == 1 ? SpeedButton::NormalSprite : SpeedButton::DoubleSprite));
    };
    // The preference is read back as well, so a stored 3 must have been rewritten to 2 by the
    // first frame, and a missing one to 1. A click then moves 2 to 1 and 1 to 2.
    expect(c.firstSpeed);
    Click(button);
    expect(c.afterClick);
}

INSTANTIATE_TEST_SUITE_P(Stored, BattleControlsSpeed,
                         testing::Values(BattleControlsSpeedCase{std::nullopt, 1, 2}, BattleControlsSpeedCase{1, 1, 2},
                                         BattleControlsSpeedCase{2, 2, 1}, BattleControlsSpeedCase{3, 2, 1}));

TEST_F(BattleControlsScene, ASpeedClickWhileTheViewIsDisabledChangesNothing) {
    PlayerCaches::SetInt("BattleSystemSpeed", 2);
    ASSERT_TRUE(FirstFrame());
    engine::Object* button = Find("AllFrontButton/SpeedButton");
    ASSERT_NE(button, nullptr);
    // Only the battle view is disabled. The button's event is still raised, so the click has to be
    // turned down by whoever handles it.
    Battle::Instance()->SetEnabled(false);
    Click(button);
    EXPECT_EQ(PlayerCaches::GetInt("BattleSystemSpeed", 0), 2);
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    EXPECT_EQ(SeRatio(), 2);
    EXPECT_TRUE(Shows(button, SpeedButton::DoubleSprite));
}

TEST_F(BattleControlsScene, ReapplyingTheStoredSpeedLeavesTheButtonAlone) {
    PlayerCaches::SetInt("BattleSystemSpeed", 2);
    ASSERT_TRUE(FirstFrame());
    // Time scale and sound ratio are moved away from 2 by hand, so the 2 read at the end can only
    // come from applying the stored speed again.
    TimeUtil::SetAnimationTimeScale(1);
    sound->SetSeFrequencyRatio(1);
    PlayerCaches::SetInt("BattleSystemSpeed", 1);
    Battle::Instance()->SetButtleSpeed();
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    // 7 lies above the highest speed and is applied as 2. The sprite is not refreshed by this call
    // and still shows double speed from the first frame.
    PlayerCaches::SetInt("BattleSystemSpeed", 7);
    Battle::Instance()->SetButtleSpeed();
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2) << "kept to double speed";
    EXPECT_EQ(SeRatio(), 2);
    EXPECT_TRUE(Shows(Find("AllFrontButton/SpeedButton"), SpeedButton::DoubleSprite));
}

TEST_F(BattleControlsScene, TheClearTakesTheSpeedAndPauseButtonsAway) {
    ASSERT_TRUE(FirstFrame());
    // No enemy is added here, and the battle reaches its clear by itself.
    ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Clear; }));
    EXPECT_FALSE(Find("AllFrontButton/SpeedButton")->GetComponent<engine::Button>()->Interactable());
    EXPECT_FALSE(Battle::Instance()->GetObject().GetComponentInChildren<PauseButton>(true)->Interactable());
}

struct BattleControlsAutoCase {
    std::optional<int> stored;
    bool onAtStart;
};

class BattleControlsAuto : public BattleControlsScene, public testing::WithParamInterface<BattleControlsAutoCase> {};

TEST_P(BattleControlsAuto, TheButtonShowsTheDriverAndTwoClicksRestoreFlagAndPreference) {
    const BattleControlsAutoCase& c = GetParam();
    if (c.stored) PlayerCaches::SetInt("AutoButtle", *c.stored);
    ASSERT_TRUE(FirstFrame());
    auto* driver = Battle::Instance()->GetObject().GetComponent<AutoPanelAction>();
    engine::Object* button = Find("AllFrontButton/AutoButton");
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(button, nullptr);
    const auto expect = [&](bool on) {
        EXPECT_EQ(driver->On(), on);
        // The fallback of -1 keeps a missing preference from passing as off. A stored 5 counts as
        // on and must read back as 1 after the first frame.
        EXPECT_EQ(PlayerCaches::GetInt("AutoButtle", -1), on ? 1 : 0);
        EXPECT_TRUE(Shows(button, on ? AutoUI::OnSprite : AutoUI::OffSprite));
    };
    expect(c.onAtStart);
    Click(button);
    expect(!c.onAtStart);
    Click(button);
    // The second click has to bring back the switch, the preference and the sprite, so the button
    // carries no state of its own that could get out of step.
    expect(c.onAtStart);
}

INSTANTIATE_TEST_SUITE_P(Stored, BattleControlsAuto,
                         testing::Values(BattleControlsAutoCase{std::nullopt, false}, BattleControlsAutoCase{0, false},
                                         BattleControlsAutoCase{1, true}, BattleControlsAutoCase{5, true}));

TEST_F(BattleControlsScene, TheDriverStoresItsSwitchWhenItGoes) {
    PlayerCaches::SetInt("AutoButtle", 5);
    ASSERT_TRUE(FirstFrame());
    auto* driver = Battle::Instance()->GetObject().GetComponent<AutoPanelAction>();
    ASSERT_NE(driver, nullptr);
    // The first frame has already turned the 5 into 1, so it is stored once more. The 1 read at
    // the end can then only have been written by the driver's destruction.
    PlayerCaches::SetInt("AutoButtle", 5);
    test.runtime.DestroyImmediate(*driver);
    EXPECT_EQ(PlayerCaches::GetInt("AutoButtle", -1), 1);
}

TEST_F(BattleControlsScene, TheAutomaticPlayAreaTakesTheMainCanvasSizeAndRemovesItself) {
    ASSERT_TRUE(FirstFrame());
    // One more step lets the area component finish its single task and remove itself before the
    // object is examined.
    test.Step();
    engine::Object* area = Find("AutoFrontButtonArea");
    const engine::Object* canvas = test.runtime.Find("MainCanvas");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(area->GetComponent<AutoFrontButtonArea>(), nullptr);
    EXPECT_NE(area->GetComponent<engine::RectTransform>(), nullptr);
    const engine::Vector2 size = area->GetComponent<engine::RectTransform>()->Size();
    const engine::Vector2 expected = canvas->GetComponent<engine::RectTransform>()->Size();
    // Without this check, two sizes of zero would pass as a match.
    EXPECT_GT(expected.x, 0);
    EXPECT_EQ(size.x, expected.x);
    EXPECT_EQ(size.y, expected.y);
    EXPECT_EQ(area->LocalPosition().x, 0);
    EXPECT_EQ(area->LocalPosition().y, 0);
    EXPECT_EQ(area->LocalScale().x, 1);
}

}  // namespace
