// The bag and box vacuums: the pull, the arrival line, the counters and their pulse.

#include "battle/flow/BattleField.h"
#include "battle/flow/FadeAtPoint.h"
#include "battle/flow/MaterialPrism.h"
#include "battle/flow/MaterialVacuum.h"
#include "battle/flow/TreasurePrism.h"
#include "battle/flow/TreasureVacuum.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The header's two counters and the two vacuums at the origin.
class CounterVacuumTest : public testing::Test {
protected:
    // The static state of TimeUtil and of both vacuums is cleared before new ones are added, so
    // nothing carries over from an earlier test. The counters start at 4 and 2, and the expected
    // texts build on those numbers. The closing step gives the new components one frame before a
    // test body begins.
    void SetUp() override {
        TimeUtil::Reset();
        MaterialVacuum::Reset();
        TreasureVacuum::Reset();
        material = &test.Create(MaterialPrism::VacuumName).AddComponent<MaterialVacuum>();
        treasure = &test.Create(TreasurePrism::VacuumName).AddComponent<TreasureVacuum>();
        bagNum = &test.Create("BagNum").AddComponent<engine::Text>();
        bagNum->SetText("4");
        boxNum = &test.Create("BoxNum").AddComponent<engine::Text>();
        boxNum->SetText("2");
        test.Create("BagX");
        test.Create("BoxX");
        engine::Object& header = test.Create(CounterVacuum::HeaderName);
        header.CreateChild("Bag");
        header.CreateChild("Box");
        test.Step();
    }
    // One test installs a sink that refers to a vector local to its body; clearing it here keeps
    // later log lines from reaching that vector.
    void TearDown() override { engine::SetLogSink(nullptr); }

    // Works for either kind of pickup. The position is set before Setup, and no frame is stepped,
    // so a test can still change the pickup (its AddCount, its enabled state) before the vacuum
    // first handles it.
    template <typename Pickup>
    Pickup& Place(engine::Vector3 at) {
        engine::Object& object = test.Create("Pickup");
        object.SetLocalPosition(at);
        auto& pickup = object.AddComponent<Pickup>();
        pickup.Setup();
        return pickup;
    }

    testing_support::TestRuntime test;
    MaterialVacuum* material = nullptr;
    TreasureVacuum* treasure = nullptr;
    engine::Text* bagNum = nullptr;
    engine::Text* boxNum = nullptr;
};

// No frame is stepped here, so everything checked is the work of Setup alone: the entry in the
// matching vacuum's list, the fade target and the zero velocity.
TEST_F(CounterVacuumTest, APickupSetsUpAtRestRegisteredAndFadingTowardsItsVacuum) {
    MaterialPrism& bag = Place<MaterialPrism>({-300, -400, 0});
    EXPECT_EQ(bag.Velocity(), (engine::Vector3{0, 0, 0}));
    ASSERT_EQ(material->m_PrismList.size(), 1u);
    EXPECT_EQ(material->m_PrismList[0].Get(), &bag);
    ASSERT_NE(bag.GetObject().GetComponent<FadeAtPoint>(), nullptr);
    EXPECT_EQ(bag.GetObject().GetComponent<FadeAtPoint>()->Target(), &material->GetObject());
    TreasurePrism& box = Place<TreasurePrism>({-300, -400, 0});
    EXPECT_EQ(box.AddCount, 0);
    EXPECT_EQ(treasure->m_PrismList.size(), 1u);
}

// Both bags start at y -150, already past the arrival line, so one step takes the counter from 4
// to 6.
TEST_F(CounterVacuumTest, TwoBagsArrivingInOneFrameCountTwoAndStartOnePulse) {
    Place<MaterialPrism>({-300, -150, 0});
    Place<MaterialPrism>({-320, -150, 0});
    test.Step();
    EXPECT_EQ(bagNum->GetText(), "6");
    EXPECT_TRUE(material->IsExistsEnumerator(CounterVacuum::PulseTag));
    ASSERT_NE(material->Bag(), nullptr);
    EXPECT_EQ(material->Bag()->Name(), "Bag");
    EXPECT_EQ(material->BagX()->Name(), "BagX");
    // The pulse is already listed under its tag in the arrival frame, but the icon's tween is only
    // expected one frame later.
    test.Step();
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(*material->Bag())) << "the counter swells";
    // Twenty more frames let the pulse run out. The icon must return to exactly 1, and the text
    // must still be 6, which shows that an arrived pickup is not counted again.
    test.Step(20);
    EXPECT_EQ(bagNum->GetText(), "6") << "each pickup counts once";
    EXPECT_EQ(material->Bag()->LocalScale(), (engine::Vector3{1, 1, 1}));
}

// Two arrivals, three frames apart, take the counter from 4 to 6. The second must first undo the
// half-finished swelling, or the new pulse would start from an enlarged icon.
TEST_F(CounterVacuumTest, AnArrivalDuringAPulseSnapsTheCountersBackAndRestartsIt) {
    Place<MaterialPrism>({-300, -150, 0});
    test.Step(3);
    engine::Object& bag = *material->Bag();
    ASSERT_GT(bag.LocalScale().x, 1) << "the first pulse swells the icon";
    // The vacuum's own scale is distorted on purpose, so that its reset by the new pulse can be
    // seen further down.
    material->GetObject().SetLocalScale({2, 2, 1});
    Place<MaterialPrism>({-300, -150, 0});
    test.Step();
    EXPECT_EQ(bagNum->GetText(), "6");
    // In the arrival frame itself the icon is back at 1 with no tween on it; the restarted pulse
    // acts in the frame after.
    EXPECT_EQ(bag.LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(test.runtime.Tweens().IsTweening(bag));
    test.Step();
    EXPECT_EQ(material->GetObject().LocalScale(), (engine::Vector3{1, 1, 1})) << "the new pulse resets the vacuum";
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(bag));
}

// Two tweens run on the material vacuum and one on the treasure vacuum, and both kinds of pickup
// arrive in the same frame. Only the tween started first on the material vacuum may stop.
TEST_F(CounterVacuumTest, TheArrivalStopsTheFirstTweenOfTheMaterialVacuumOnly) {
    engine::TweenSettings settings;
    const engine::TweenId first = test.runtime.Tweens().Value(material->GetObject(), 0.0f, 1.0f, settings, [](float) {});
    const engine::TweenId second = test.runtime.Tweens().Value(material->GetObject(), 0.0f, 1.0f, settings, [](float) {});
    const engine::TweenId box = test.runtime.Tweens().Value(treasure->GetObject(), 0.0f, 1.0f, settings, [](float) {});
    Place<MaterialPrism>({-300, -150, 0});
    // Setup leaves AddCount at 0, which would make the box arrive silently. With 1 it is a counted
    // arrival, so the surviving tween is not just the result of nothing having happened.
    Place<TreasurePrism>({-300, -150, 0}).AddCount = 1;
    test.Step();
    EXPECT_FALSE(test.runtime.Tweens().IsRunning(first));
    EXPECT_TRUE(test.runtime.Tweens().IsRunning(second));
    EXPECT_TRUE(test.runtime.Tweens().IsRunning(box));
}

// A start position relative to the vacuum at the origin, and whether one frame there is enough to
// be counted. The name becomes part of the test's name.
struct CounterLineCase {
    const char* name;
    engine::Vector3 at;
    bool counted;
};

class CounterVacuumLine : public CounterVacuumTest, public testing::WithParamInterface<CounterLineCase> {};

// The counter text and the pickup's IsEnd flag must change together: 4 becomes 5 and the flag is
// set, or neither happens.
TEST_P(CounterVacuumLine, CountsAPickupAboveTheLineBelowItsVacuumWhateverItsX) {
    MaterialPrism& bag = Place<MaterialPrism>(GetParam().at);
    test.Step();
    EXPECT_EQ(bagNum->GetText(), GetParam().counted ? "5" : "4");
    EXPECT_EQ(bag.IsEnd, GetParam().counted);
}

// A pickup 250 below the vacuum is not counted and one 150 below is, so the line lies between
// them. The cases at x -1100 and 1100 show that horizontal distance plays no part.
INSTANTIATE_TEST_SUITE_P(Lines, CounterVacuumLine,
                         testing::Values(CounterLineCase{"Below250", {0, -250, 0}, false},
                                         CounterLineCase{"Below150", {-300, -150, 0}, true},
                                         CounterLineCase{"Below150FarLeft", {-1100, -150, 0}, true},
                                         CounterLineCase{"Below150FarRight", {1100, -150, 0}, true},
                                         CounterLineCase{"Above", {-300, 100, 0}, true}),
                         [](const testing::TestParamInfo<CounterLineCase>& info) { return std::string(info.param.name); });

// The chest starts past the line and brings 3, so the box counter goes from 2 to 5. The lid gets
// no count, keeps the 0 from Setup, and at y -400 is too low to arrive in this frame.
TEST_F(CounterVacuumTest, TheFieldMakesAScriptObjectATreasurePrismWithItsCountOrTheSetUpOne) {
    BattleField field;
    engine::Object& counted = test.Create("Chest");
    counted.SetLocalPosition({-300, -150, 0});
    field.MakeTreasurePrism(counted, 3);
    engine::Object& plain = test.Create("Lid");
    plain.SetLocalPosition({-300, -400, 0});
    field.MakeTreasurePrism(plain, std::nullopt);
    ASSERT_NE(plain.GetComponent<TreasurePrism>(), nullptr);
    EXPECT_EQ(plain.GetComponent<TreasurePrism>()->AddCount, 0);
    EXPECT_EQ(treasure->m_PrismList.size(), 2u);
    test.Step();
    EXPECT_EQ(boxNum->GetText(), "5");
}

// The bag lies past the line but is ended before the vacuum's first step with it, so the counter
// stays at 4.
TEST_F(CounterVacuumTest, AnEndedPickupIsNotCounted) {
    Place<MaterialPrism>({-300, -150, 0}).StartDelete();
    test.Step();
    EXPECT_EQ(bagNum->GetText(), "4");
}

// The count a box carries, the counter text after its arrival from a start of 2, and whether a
// pulse runs.
struct TreasureCountCase {
    int32_t addCount;
    const char* shown;
    bool pulse;
};

class TreasureVacuumCounts : public CounterVacuumTest, public testing::WithParamInterface<TreasureCountCase> {};

// The box ends in every case, even when its count changes nothing, and the bag counter must stay
// untouched.
TEST_P(TreasureVacuumCounts, RaiseTheBoxCounterByTheirCountOrArriveSilently) {
    TreasurePrism& box = Place<TreasurePrism>({-300, -150, 0});
    box.AddCount = GetParam().addCount;
    test.Step();
    EXPECT_TRUE(box.IsEnd);
    EXPECT_EQ(boxNum->GetText(), GetParam().shown);
    EXPECT_EQ(treasure->IsExistsEnumerator(CounterVacuum::PulseTag), GetParam().pulse);
    ASSERT_NE(treasure->Box(), nullptr) << "the counters are looked up in any case";
    EXPECT_EQ(treasure->BoxNum(), &boxNum->GetObject());
    EXPECT_EQ(bagNum->GetText(), "4");
}

// From 2, a count of 3 shows 5 and a count of 1 shows 3. Zero and -2 both leave 2 without a pulse,
// so a negative count does not lower the counter.
INSTANTIATE_TEST_SUITE_P(Counts, TreasureVacuumCounts,
                         testing::Values(TreasureCountCase{3, "5", true}, TreasureCountCase{1, "3", true},
                                         TreasureCountCase{0, "2", false}, TreasureCountCase{-2, "2", false}));

// The text "x2" is read as 0 rather than 2, so one bag makes it "1". Exactly one line may be
// logged for it.
TEST_F(CounterVacuumTest, ACounterTextThatIsNoNumberCountsFromZeroAndIsLogged) {
    std::vector<std::string> logged;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    bagNum->SetText("x2");
    Place<MaterialPrism>({-300, -150, 0});
    test.Step();
    EXPECT_EQ(bagNum->GetText(), "1");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "vacuum: the counter BagNum shows \"x2\", not a number; it counts from 0");
}

// Both sides are disabled: the vacuum so that it does not count, the bag so that it does not move.
// The bag already lies past the line, so a single frame after enabling is enough to go from 4 to
// 5.
TEST_F(CounterVacuumTest, ADisabledVacuumHoldsItsPickupsUntilItIsEnabled) {
    material->SetEnabled(false);
    MaterialPrism& bag = Place<MaterialPrism>({-300, -150, 0});
    bag.SetEnabled(false);
    test.Step(5);
    EXPECT_EQ(bagNum->GetText(), "4");
    EXPECT_EQ(bag.GetObject().LocalPosition(), (engine::Vector3{-300, -150, 0}));
    material->SetEnabled(true);
    bag.SetEnabled(true);
    test.Step();
    EXPECT_EQ(bagNum->GetText(), "5");
}

// The start is far below the line, which leaves time to compare speeds: under 100 after 15 frames,
// then more than four times that speed only 9 frames later. Both components end up positive
// because the vacuum lies to the upper right of the pickup.
TEST_F(CounterVacuumTest, ThePullBarelyMovesAFreshPickupAndThenRushesItIn) {
    MaterialPrism& bag = Place<MaterialPrism>({-600, -700, 0});
    test.Step(15);
    const float early = bag.Velocity().Magnitude();
    EXPECT_LT(early, 100);
    test.Step(9);
    EXPECT_GT(bag.Velocity().Magnitude(), early * 4);
    EXPECT_GT(bag.Velocity().x, 0);
    EXPECT_GT(bag.Velocity().y, 0);
}

// At y -400 the bag has not arrived, so its entry can only leave the list because its object was
// destroyed.
TEST_F(CounterVacuumTest, ADestroyedPickupLeavesTheListAtTheNextStep) {
    MaterialPrism& bag = Place<MaterialPrism>({-300, -400, 0});
    test.runtime.Destroy(bag.GetObject());
    test.Step(2);
    EXPECT_TRUE(material->m_PrismList.empty());
}

}  // namespace
