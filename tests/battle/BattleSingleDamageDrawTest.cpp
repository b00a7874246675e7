// The drawing of one started pop-up on the sample battle bundle: digit and label placement, the
// entry of each part, the hold and the exit, and the pop-up's end.

#include "battle/hud/BattleSingleDamageDraw.h"

#include "battle/BattleComponents.h"
#include "battle/hud/BattleDamageCritical.h"
#include "battle/hud/BattleDamageNum.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleDamageTotal.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SdlRenderer.h"
#include "engine/TweenRunner.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/ScriptComponents.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* DamageDrawBundle = "Download/UiScene/Pack_Battle";
constexpr const char* DamageDrawFolder = "DamagPopUp/number_fire";

// Builds a fresh runtime with the battle bundle loaded and the pop-up parameters in place, so a
// test takes a copy from NewPopUp, starts it with Damage, Total, Miss or Recovery, and steps the
// runtime. Digits and labels hang under Move/Scale and have entry tweens of their own, while the
// exit tweens Move and so carries them together.
class BattleSingleDamageDrawTest : public testing::Test {
protected:
    void SetUp() override {
        const char* samples = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // Skipping here also skips the test body, but TearDown still runs, so ResetDrawStores has
        // to work when nothing was loaded.
        if (!samples) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // The stores are static and outlive a single test, so they are cleared on the way in as
        // well as on the way out.
        ResetDrawStores();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(samples).parent_path()));
        // Registration comes before a template is copied, since NewPopUp looks up the drawing
        // component that the template names.
        engine::ComponentRegistry& registry = test.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterScriptComponents(registry);
        RegisterBattleComponents(registry);
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(DamageDrawBundle).Ok());
        param = &test.Create("BattleDamagePopUpParam").AddComponent<BattleDamagePopUpParam>();
        test.Step();
        ASSERT_EQ(BattleDamagePopUpParam::GetInstance(), param);
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the static stores are
    // cleared while the runtime still exists.
    void TearDown() override { ResetDrawStores(); }
    static void ResetDrawStores() {
        AssetBundleCache::Reset();
        BattleDamagePopUpParam::Reset();
        TimeUtil::Reset();
    }

    /// A pop-up copy under the root, as the receiver makes it.
    BattleSingleDamageDraw& NewPopUp() {
        engine::Object* copy = AssetBundleCache::GetInstantiatedTemplate(BattleSingleDamageDraw::TemplatePath, &root);
        EXPECT_NE(copy, nullptr);
        auto* draw = copy->GetComponent<BattleSingleDamageDraw>();
        EXPECT_NE(draw, nullptr) << "the template carries the drawing under its registered name";
        return *draw;
    }
    static engine::Object& ScaleOf(BattleSingleDamageDraw& draw) { return *draw.GetObject().Find("Move/Scale"); }
    static engine::Object& MoveOf(BattleSingleDamageDraw& draw) { return *draw.GetObject().Find("Move"); }
    static engine::Image& ImageOf(const engine::Object& part) {
        return *part.Find("Image")->GetComponent<engine::Image>();
    }
    /// The part shows the picture, which the bundle holds.
    static void ExpectPicture(const engine::Object& part, const std::string& path) {
        const auto expected = AssetBundleCache::GetSprite(path);
        // Without this check a missing picture would pass, as a null expectation equals the null
        // sprite of a part that shows nothing.
        EXPECT_NE(expected, nullptr) << path;
        EXPECT_EQ(ImageOf(part).GetSprite(), expected) << path;
    }
    bool Tweening(const engine::Object& object) { return test.runtime.Tweens().IsTweening(object); }
    /// Steps until the object tweens; the frames stepped, or -1 past the limit.
    int StepsUntilTweening(const engine::Object& object, int limit = 60) {
        // Steps first and looks afterwards, so the smallest result is 1, even for an object that
        // was already tweening at the call. A result of 7 means six steps without a tween and a
        // seventh that started it.
        for (int frames = 1; frames <= limit; ++frames) {
            test.Step();
            if (Tweening(object)) return frames;
        }
        return -1;
    }

    testing_support::TestRuntime test;
    // Declared after test because its initializer creates the object in that runtime, and members
    // are initialized in declaration order.
    engine::Object& root = test.Create("DamagePopupRoot");
    BattleDamagePopUpParam* param = nullptr;
};

void DamageDrawExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

/// The hold of 0.9 s starts in the pop-up's first step; the exit the step after it has run out.
void DamageDrawExpectHold(int framesToExit) {
    // The tests run at 30 steps a second, so 0.9 s is 27 frames. With the first step, which starts
    // the hold, that makes 28 at the earliest. The upper bound of 30 leaves two frames for the end
    // of the hold to be noticed.
    EXPECT_GE(framesToExit, 1 + 27);
    EXPECT_LE(framesToExit, 1 + 28 + 1);
}

TEST_F(BattleSingleDamageDrawTest, ADamageLaysItsDigitsLeftwardsAndEachWaitsSixFramesThenMovesBySlotVector) {
    BattleSingleDamageDraw& draw = NewPopUp();
    // The arguments are the value, the slot, the digit folder, the label picture name (empty for
    // none), the size and the running height offset.
    draw.Damage(1234, 0, DamageDrawFolder, "", 1, 0);
    ASSERT_EQ(draw.NumList.size(), 4u);
    ASSERT_EQ(ScaleOf(draw).ChildCount(), 4u);
    // NumList starts with the ones digit. For 1234 the pictures are 4, 3, 2, 1 at x = 0, -18, -36
    // and -54.
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Object& digit = draw.NumList[i]->GetObject();
        EXPECT_EQ(digit.Parent(), &ScaleOf(draw));
        DamageDrawExpectNear(digit.LocalPosition(), {-18.0f * static_cast<float>(i), 0, 0});
        EXPECT_EQ(digit.LocalScale(), (engine::Vector3{1, 1, 1}));
        ExpectPicture(digit, BattleSingleDamageDraw::DigitPicture(DamageDrawFolder, 4 - static_cast<int>(i)));
        EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(ImageOf(digit).GetObject()).a, 0) << "starts invisible";
    }
    engine::Object& ones = draw.NumList[0]->GetObject();
    // The wait grows by two frames for each digit after the first: four digits wait 6, the three
    // of 123 wait 4, the two of 56 wait 2, and a single digit starts in the first step. All digits
    // of a damage share this wait, unlike those of a total.
    EXPECT_EQ(StepsUntilTweening(ones), 7) << "six frames of waiting, then the move";
    for (const auto& digit : draw.NumList) EXPECT_TRUE(Tweening(digit->GetObject()));
    // The fade-in takes two frames from the start of the move, so alpha reads 0.5 after one more
    // step and 1 after two.
    test.Step();
    EXPECT_FLOAT_EQ(SceneObjectExtentions::GetMultiplicativeColor(ImageOf(ones).GetObject()).a, 0.5f);
    test.Step();
    EXPECT_FLOAT_EQ(SceneObjectExtentions::GetMultiplicativeColor(ImageOf(ones).GetObject()).a, 1);
    test.Step(7);  // 0.3 s after the move began
    // Each digit moves by the same (45, 50), so the spacing is kept: the four end at x = 45, 27, 9
    // and -9.
    for (std::size_t i = 0; i < 4; ++i)
        DamageDrawExpectNear(draw.NumList[i]->GetObject().LocalPosition(), {45 - 18.0f * static_cast<float>(i), 50, 0});
}

struct DamageDrawSlotCase {
    const char* name;
    int slot;
    float size;
    float totalOffset;
    engine::Vector3 target;  // of the ones digit
};

class BattleSingleDamageDrawSlots : public BattleSingleDamageDrawTest,
                                    public testing::WithParamInterface<DamageDrawSlotCase> {};

TEST_P(BattleSingleDamageDrawSlots, TheDigitsSizeAndTargetFollowTheSlotSizeAndRunningOffset) {
    // The digit step of 18 scales with the size, but the slot's movement does not. At size 1.3 the
    // tens digit starts at -23.4, while the ones digit still travels the full 75 to the right.
    const DamageDrawSlotCase& c = GetParam();
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Damage(56, c.slot, DamageDrawFolder, "", c.size, c.totalOffset);
    ASSERT_EQ(draw.NumList.size(), 2u);
    DamageDrawExpectNear(draw.NumList[1]->GetObject().LocalPosition(), {-18 * c.size, 0, 0});
    EXPECT_EQ(draw.NumList[1]->GetObject().LocalScale(), (engine::Vector3{c.size, c.size, 1}));
    // Two digits wait two frames, the third step starts the move, and nine more frames (0.3 s)
    // finish it.
    test.Step(3 + 9);
    DamageDrawExpectNear(draw.NumList[0]->GetObject().LocalPosition(), c.target);
}

// The target's y is the slot's own height plus the running offset: 80 + 8 = 88 in slot 1, 110 - 1
// = 109 in slot 2, and 140 + 16 = 156 in slot 3. Slot 7 has no vector of its own and takes that of
// slot 3, hence (85, 140).
INSTANTIATE_TEST_SUITE_P(Slots, BattleSingleDamageDrawSlots,
                         testing::Values(DamageDrawSlotCase{"FirstNeutral", 0, 1, 0, {45, 50, 0}},
                                         DamageDrawSlotCase{"SecondAdvantage", 1, 1.3f, 8, {75, 88, 0}},
                                         DamageDrawSlotCase{"ThirdDisadvantage", 2, 0.8f, -1, {55, 109, 0}},
                                         DamageDrawSlotCase{"FourthRaised", 3, 1, 16, {85, 156, 0}},
                                         DamageDrawSlotCase{"OutOfRangeClamped", 7, 1, 0, {85, 140, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleSingleDamageDrawTest, ATotalSpacesItsDigitsAndEntersFromTheLeadingDigitUnderItsLabel) {
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Total(1234, 0, "DamagPopUp/number_total", 0);
    ASSERT_EQ(draw.NumList.size(), 4u);
    engine::Object& scale = ScaleOf(draw);
    ASSERT_EQ(scale.ChildCount(), 5u);
    engine::Object& label = scale.Child(0);
    ASSERT_NE(label.GetComponent<BattleDamageTotal>(), nullptr) << "the label comes first, beneath the digits";
    // The label's x follows from the digit count as -34 * (count - 1) - 12, so four digits give
    // -102 - 12 = -114. Adding or removing a digit moves it by one digit step.
    DamageDrawExpectNear(label.LocalPosition(), {-114, 32, 0});
    ExpectPicture(label, std::string(BattleSingleDamageDraw::TotalPicture));
    for (std::size_t i = 0; i < 4; ++i)
        DamageDrawExpectNear(draw.NumList[i]->GetObject().LocalPosition(), {-34.0f * static_cast<float>(i), 0, 0});
    // The digits of a total start two frames apart, from the highest place down: steps 1, 3, 5 and
    // 7 for 1234. The two counts below continue from this step, so 2 and 4 stand for steps 3 and
    // 7.
    test.Step();
    EXPECT_TRUE(Tweening(label));
    EXPECT_TRUE(Tweening(draw.NumList[3]->GetObject())) << "the leading digit goes first";
    EXPECT_FALSE(Tweening(draw.NumList[2]->GetObject()));
    EXPECT_EQ(StepsUntilTweening(draw.NumList[2]->GetObject()), 2);
    EXPECT_EQ(StepsUntilTweening(draw.NumList[0]->GetObject()), 4) << "the ones digit six frames after the first";
}

TEST_F(BattleSingleDamageDrawTest, NegativeValuesShowNoDigitsButATotalKeepsItsLabel) {
    BattleSingleDamageDraw& damage = NewPopUp();
    damage.Damage(-5, 0, DamageDrawFolder, "Critical", 1, 0);
    EXPECT_TRUE(damage.NumList.empty());
    EXPECT_EQ(ScaleOf(damage).GetComponentInChildren<BattleDamageNum>(), nullptr);
    BattleSingleDamageDraw& total = NewPopUp();
    total.Total(-5, 1, "DamagPopUp/number_total", 0);
    EXPECT_TRUE(total.NumList.empty());
    ASSERT_EQ(ScaleOf(total).ChildCount(), 1u);
    // With no digits the label formula gives -34 * (0 - 1) - 12 = 22, so the label stands right of
    // the origin.
    DamageDrawExpectNear(ScaleOf(total).Child(0).LocalPosition(), {22, 32, 0});
}

TEST_F(BattleSingleDamageDrawTest, ACriticalHitOfZeroShowsTheDigitZeroAndNoLabel) {
    BattleSingleDamageDraw& draw = NewPopUp();
    // Zero still needs one digit, so splitting a value into digits must run at least once. The
    // label name is passed here but must be ignored, because the hit did no damage.
    draw.Damage(0, 0, DamageDrawFolder, "Critical", 1.3f, 0);
    ASSERT_EQ(draw.NumList.size(), 1u);
    EXPECT_EQ(ScaleOf(draw).ChildCount(), 1u);
    ExpectPicture(draw.NumList[0]->GetObject(), BattleSingleDamageDraw::DigitPicture(DamageDrawFolder, 0));
    EXPECT_EQ(ScaleOf(draw).GetComponentInChildren<BattleDamageCritical>(), nullptr);
}

TEST_F(BattleSingleDamageDrawTest, TheCriticalLabelScalesUpLateInTheEntryThenFlashesWhiteAndBack) {
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Damage(57, 2, DamageDrawFolder, "Critical", 1.3f, 8);
    engine::Object& label = ScaleOf(draw).Child(0);
    ASSERT_NE(label.GetComponent<BattleDamageCritical>(), nullptr);
    // The label starts 18 * size to the left for each digit and 24 * size up: two digits at 1.3
    // give (-46.8, 31.2).
    DamageDrawExpectNear(label.LocalPosition(), {-2 * 18 * 1.3f, 24 * 1.3f, 0});
    EXPECT_FLOAT_EQ(label.LocalScale().x, 1.3f);
    ExpectPicture(label, "Download/UiScene/Pack_Battle/DamagPopUp/Critical.png");
    engine::Object& picture = ImageOf(label).GetObject();
    std::vector<float> scales;
    std::vector<float> whites;
    // Samples are taken after the step, so index k holds the state after k + 1 frames. scales[1]
    // is thus two frames in, about 0.067 s, which is still inside the 0.1 s wait.
    for (int frame = 0; frame < 12; ++frame) {
        test.Step();
        scales.push_back(picture.LocalScale().x);
        whites.push_back(SceneObjectExtentions::GetAddiveColor(picture).r);
    }
    EXPECT_EQ(scales[1], 0) << "the scale waits 0.1 s";
    EXPECT_GT(scales[4], 0);
    EXPECT_FLOAT_EQ(scales.back(), 1);
    EXPECT_EQ(whites[2], 0) << "the flash follows the two alpha frames and one more";
    EXPECT_FLOAT_EQ(*std::max_element(whites.begin(), whites.end()), 1);
    EXPECT_EQ(whites.back(), 0) << "and goes back to no additive colour";
    // The component that animates the additive colour must not stay on the picture once the flash
    // is over.
    EXPECT_EQ(picture.GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    test.Step(3);
    // The label travels by the same slot vector and running offset as the digits, (55, 110 + 8),
    // and ends at (8.2, 149.2).
    DamageDrawExpectNear(label.LocalPosition(), {-2 * 18 * 1.3f + 55, 24 * 1.3f + 110 + 8, 0});
}

TEST_F(BattleSingleDamageDrawTest, AMissSitsRightOfTheOriginAndHoldsAtOnce) {
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Miss(1);
    EXPECT_TRUE(draw.NumList.empty());
    ASSERT_EQ(ScaleOf(draw).ChildCount(), 1u);
    engine::Object& sign = ScaleOf(draw).Child(0);
    DamageDrawExpectNear(sign.LocalPosition(), {18, 0, 0});
    // A miss has no digits to wait for, so the same frame bounds apply as for a damage whose
    // digits are still in their start delay.
    ExpectPicture(sign, std::string(BattleSingleDamageDraw::MissPicture));
    // First step: the hold begins; 0.9 s later the exit.
    DamageDrawExpectHold(StepsUntilTweening(MoveOf(draw)));
}

TEST_F(BattleSingleDamageDrawTest, ARecoveryUsesTheHealDigitsAndTheRecoveryVectors) {
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Recovery(0, 1);
    ASSERT_EQ(draw.NumList.size(), 1u);
    engine::Object& digit = draw.NumList[0]->GetObject();
    ExpectPicture(digit, "Download/UiScene/Pack_Battle/DamagPopUp/number_heal/0.png");
    // A single digit has no start delay: one step starts the move and nine finish it. The end
    // point lies left of the start, whereas the damage vectors go right.
    test.Step(1 + 9);
    DamageDrawExpectNear(digit.LocalPosition(), {-30, 90, 0});
}

TEST_F(BattleSingleDamageDrawTest, APopUpDestroysItselfAfterEntryHoldAndExitTakingItsMaterialCopies) {
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Damage(42, 0, DamageDrawFolder, "", 1, 0);
    // The Ref turns false once the object is destroyed, which makes it usable as the loop
    // condition below, where a plain reference could not tell.
    engine::Ref<engine::Object> popUp(draw.GetObject());
    // Held weakly so that the test does not keep the material alive itself. The shared pointer
    // taken by lock() below lasts for one statement only.
    std::weak_ptr<engine::Material> copy = ImageOf(draw.NumList[0]->GetObject()).GetMaterial();
    ASSERT_FALSE(copy.expired());
    EXPECT_TRUE(copy.lock()->IsCopy());
    engine::Object& move = MoveOf(draw);
    // The hold starts at once, since digits still in their start delay count as ended.
    DamageDrawExpectHold(StepsUntilTweening(move));
    EXPECT_EQ(popUp->Parent(), &root);
    int exitFrames = 0;
    engine::Vector3 last;
    for (; popUp && exitFrames < 30; ++exitFrames) {
        // Read before the step, because that step may destroy the pop-up and move with it. The
        // last value kept is therefore the position just before destruction, 40 up from the start.
        last = move.LocalPosition();
        test.Step();
    }
    EXPECT_FALSE(popUp);
    EXPECT_GE(exitFrames, 9) << "the exit takes OutTime";
    EXPECT_LE(exitFrames, 11);
    DamageDrawExpectNear(last, {0, 40, 0});
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_TRUE(copy.expired());
}

TEST_F(BattleSingleDamageDrawTest, WithoutAHoldTheExitStartsOnceEveryDigitHasEnded) {
    // Set before the pop-up is made. It changes only this test, as the fixture creates a new
    // parameter component each time.
    param->StayTime = 0;
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Miss(0);
    engine::Ref<engine::Object> popUp(draw.GetObject());
    EXPECT_EQ(StepsUntilTweening(MoveOf(draw)), 1);
    // Nine frames of exit and one more for the destruction that follows it.
    test.Step(10);
    EXPECT_FALSE(popUp);
}

TEST_F(BattleSingleDamageDrawTest, ADigitHasEndedWhenAttachedAndNotTweening) {
    engine::Object& loose = *AssetBundleCache::GetInstantiatedTemplate(BattleSingleDamageDraw::NumTemplatePath, &root);
    // The loose digit is not tweening either, so this shows that standing still is not enough for
    // IsEnd.
    EXPECT_FALSE(loose.GetComponent<BattleDamageNum>()->IsEnd()) << "not attached";
    BattleSingleDamageDraw& draw = NewPopUp();
    draw.Damage(123, 0, DamageDrawFolder, "", 1, 0);
    BattleDamageNum& digit = *draw.NumList[0];
    std::vector<bool> ended;
    for (int frame = 0; frame < 18; ++frame) {
        // Recorded before the step, so ended[k] is the state after k frames. The three digits of
        // 123 wait four frames, which makes ended[4] the last sample of the delay and ended[5] the
        // first of the move.
        ended.push_back(digit.IsEnd());
        test.Step();
    }
    EXPECT_TRUE(ended[0]) << "in its start delay";
    EXPECT_TRUE(ended[4]);
    EXPECT_FALSE(ended[5]) << "moving";
    EXPECT_FALSE(ended[14]) << "still fading in";
    EXPECT_TRUE(ended[17]);
}

/// Lit pixels (any channel above 40) in a band of the frame, y counted from the top.
int DamageDrawLitPixels(const engine::Texture& frame, int left, int top, int right, int bottom) {
    int lit = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Rows run from the top with four bytes to a pixel. In a frame 480 wide, x = 80 and y
            // = 115 give (115 * 480 + 80) * 4 = 221120. Right and bottom are exclusive, and the
            // band has to lie inside the frame because nothing is clipped here.
            const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
            if (frame.rgba[i] > 40 || frame.rgba[i + 1] > 40 || frame.rgba[i + 2] > 40) ++lit;
        }
    return lit;
}

TEST_F(BattleSingleDamageDrawTest, ADamageACriticalATotalAndARecoveryInFlightShowInAHeadlessScreenshot) {
    auto renderer = engine::SdlRenderer::Headless(480, 270);
    ASSERT_TRUE(renderer) << renderer.Error();
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {480, 270});
    // NewPopUp puts its copies under root, so root has to hang under the canvas for them to be
    // part of the rendered picture.
    root.SetParent(&canvas, false);
    // Four receivers' places, left to right (canvas units from its centre).
    const auto place = [this](float x, float y) -> BattleSingleDamageDraw& {
        BattleSingleDamageDraw& draw = NewPopUp();
        draw.GetObject().SetLocalPosition({x, y, 0});
        return draw;
    };
    place(-150, -40).Damage(1234, 0, "DamagPopUp/number_normal", "", 1, 0);
    place(-20, -40).Damage(777, 2, DamageDrawFolder, "Critical", 1.3f, 8);
    place(130, -40).Total(4096, 0, "DamagPopUp/number_total", 0);
    place(170, -110).Recovery(250, 0);
    // Four digits need 7 + 9 = 16 steps to arrive, and the exit starts no earlier than step 28, so
    // 20 falls between the two.
    test.Step(20);  // every digit has entered; the hold runs
    (*renderer)->Render(test.runtime);
    const engine::Texture frame = (*renderer)->Capture();
    const auto written = std::filesystem::path(testing::TempDir()) / "damage_popups.png";
    // The file is only for looking at; the pixel counts below use the captured frame.
    ASSERT_TRUE((*renderer)->SavePng(written.string()).Ok());
    std::cout << "the pop-ups in flight: " << written.string() << "\n";
    // The damage's digits end up about 50 up and 45 right of its place; the others likewise.
    EXPECT_GT(DamageDrawLitPixels(frame, 240 - 150 - 10, 135 - 20, 240 - 150 + 60, 135 + 5), 50) << "damage";
    // The canvas centre is pixel (240, 135) and canvas y points up while rows count down. The ones
    // digit ends at -20 + 55 = 35 across and -40 + 118 = 78 up, which is pixel (275, 57), inside
    // this band.
    EXPECT_GT(DamageDrawLitPixels(frame, 240 - 60, 135 - 100, 240 + 50, 135 - 40), 50) << "critical";
    EXPECT_GT(DamageDrawLitPixels(frame, 240 + 40, 135 - 40, 240 + 190, 135 + 5), 50) << "total";
    EXPECT_GT(DamageDrawLitPixels(frame, 240 + 120, 135 + 30, 240 + 190, 135 + 70), 50) << "recovery";
}

}  // namespace
