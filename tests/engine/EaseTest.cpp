/*
 * Checks the easing curves against a table of expected values and checks the conversion between
 * curves and their names. One table row per curve feeds the parameterised tests, which sample it
 * at five times and beyond both ends. The table's order must equal the numeric order of the enum,
 * because other tests cast indices to curves and pin some numbers. A new curve therefore needs a
 * table row and a new count in both places that state 33.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace engine {
namespace {

// Penner's closed forms (and the spring and punch curves) at t = 0, 0.25, 0.5, 0.75, 1.
struct EaseCase {
    Ease ease;
    // Expected results, index for index with Times.
    std::array<float, 5> values;
};

// Quarter steps are exact in binary floating point, so no rounding of the input adds to the error.
constexpr std::array<float, 5> Times{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// An out curve mirrors its in curve as out(t) = 1 - in(1 - t), which helps to check a row:
// easeInQuad gives 0.5625 at 0.75, so easeOutQuad gives 0.4375 at 0.25. Back and elastic curves
// leave the range 0 to 1 on purpose, so results must not be clamped. Punch is the one curve that
// ends at 0 rather than 1.
constexpr EaseCase Cases[] = {
    {Ease::easeInQuad, {0, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::easeOutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::easeInOutQuad, {0, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::easeInCubic, {0, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::easeOutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::easeInOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::easeInQuart, {0, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::easeOutQuart, {0, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::easeInOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::easeInQuint, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::easeOutQuint, {0, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::easeInOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::easeInSine, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::easeOutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::easeInOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::easeInExpo, {0, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::easeOutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::easeInOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::easeInCirc, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::easeOutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::easeInOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::linear, {0, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::spring, {0, 0.6633367f, 1.051016f, 0.9863451f, 1.0f}},
    {Ease::easeInBounce, {0, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::easeOutBounce, {0, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::easeInOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    {Ease::easeInBack, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::easeOutBack, {0, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::easeInOutBack, {0, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {Ease::easeInElastic, {0, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
    {Ease::easeOutElastic, {0, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::easeInOutElastic, {0, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
    {Ease::punch, {0, -0.1530931f, -0.02706329f, 0, 0}},
};
static_assert(std::size(Cases) == 33);

class EaseCurveTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, MatchesTheClosedFormAtQuarterSteps) {
    const EaseCase& c = GetParam();
    // The tolerance is absolute. It is tight enough to demand a true 0 at the start of easeInExpo,
    // where the bare formula 2^(10(t - 1)) would give about 0.00098.
    for (std::size_t i = 0; i < Times.size(); ++i)
        EXPECT_NEAR(EvaluateEase(c.ease, Times[i]), c.values[i], 1e-5f) << EaseName(c.ease) << " at t = " << Times[i];
}

TEST_P(EaseCurveTest, ClampsTimeOutsideZeroToOne) {
    const Ease ease = GetParam().ease;
    // Compared with the curve's own end values and not with 0 and 1, since punch ends at 0.
    // Equality can be exact because both calls evaluate the same clamped time.
    EXPECT_EQ(EvaluateEase(ease, -0.5f), EvaluateEase(ease, 0.0f));
    EXPECT_EQ(EvaluateEase(ease, 3.0f), EvaluateEase(ease, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurveTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<EaseCase>& info) {
                             return std::string(EaseName(info.param.ease));
                         });

TEST(EaseTest, TableCoversEveryValueInOrder) {
    // A swapped, repeated or skipped row breaks the match, for example when linear is no longer at
    // index 21.
    for (std::size_t i = 0; i < std::size(Cases); ++i) EXPECT_EQ(static_cast<std::size_t>(Cases[i].ease), i);
}

TEST(EaseTest, NamesAndValuesRoundTrip) {
    const auto names = EaseNames();
    ASSERT_EQ(names.size(), 33u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseName(ease), names[i]);
        // Looking up each name must return the same index, so two curves cannot share a name.
        EXPECT_EQ(EaseFromName(names[i]), ease) << names[i];
    }
}

TEST(EaseTest, NamesAreMatchedExactly) {
    EXPECT_EQ(EaseFromName("punch"), Ease::punch);
    EXPECT_EQ(static_cast<int>(*EaseFromName("punch")), 32);
    EXPECT_EQ(EaseFromName("easeOutQuad"), Ease::easeOutQuad);
    // Case and surrounding spaces count, and a failed lookup gives an empty optional instead of
    // some default curve.
    EXPECT_EQ(EaseFromName("easeoutquad"), std::nullopt);
    EXPECT_EQ(EaseFromName(" linear"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

TEST(EaseTest, UnknownNamesFallBackToTheCallersCurve) {
    EXPECT_EQ(EaseFromNameOr("easeoutquad", Ease::linear), Ease::linear);
    // Pins the number behind the fallback, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(EaseFromNameOr("easeoutquad", Ease::linear)), 21);
    EXPECT_EQ(EaseFromNameOr("spring", Ease::linear), Ease::spring);
}

}  // namespace
}  // namespace engine
