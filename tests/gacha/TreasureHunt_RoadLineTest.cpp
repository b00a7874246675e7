// The road line between its two markers: its width and place, the operations on its ends, the texture
// that flows a fixed amount a frame and wraps, and the normal of a path.
#include "gacha/TreasureHunt_RoadLine.h"

#include "engine/EngineComponents.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/ViewTemplate.h"
#include "gacha/GachaViews.h"
#include "support/MapAssetResolver.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Markers at (-200, 10) and (300, 30): the default line is hypot(500, 20) wide around (50, 20).
constexpr const char* LineTemplate = R"({"name": "Road", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [800, 200]}}], "children": [
  {"name": "Start", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-200, 10], "sizeDelta": [4, 4]}}]},
  {"name": "End", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [300, 30], "sizeDelta": [4, 4]}}]},
  {"name": "Line", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 14]}},
    {"type": "RawImage", "fields": {"uvRect": [0, 0, 4, 1]}},
    {"type": "TreasureHunt_RoadLine", "fields": {"UvSpeed": SPEED, "startPos": {"path": "Start"}, "endPos": {"path": "End"}}}]}]})";

// Builds the road from the template for each test. The start and end pointers are null until Make
// has run, so a test calls Make before it moves or reads a marker.
class TreasureHunt_RoadLineTest : public testing::Test {
protected:
    // The template names its components by type string, so both registrations have to come before
    // Make parses and instantiates it.
    void SetUp() override {
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterGachaViews(test.runtime.Registry());
    }
    TreasureHunt_RoadLine& Make(float speed) {
        std::string json = LineTemplate;
        // The search is case-sensitive and passes over UvSpeed, so it finds the placeholder.
        // std::to_string writes 0.25 as 0.250000, which is still a valid JSON number.
        json.replace(json.find("SPEED"), 5, std::to_string(speed));
        const auto parsed = engine::ViewTemplate::Parse(json, "Road.prefab", testing_support::MapAssetResolver());
        EXPECT_TRUE(parsed) << parsed.Error();
        engine::Object& road = parsed.Value()->Instantiate(test.runtime);
        start = road.Find("Start");
        end = road.Find("End");
        return *road.Find("Line")->GetComponent<TreasureHunt_RoadLine>();
    }
    static float Width(const TreasureHunt_RoadLine& line) {
        return line.GetObject().GetComponent<engine::RectTransform>()->SizeDelta().x;
    }
    testing_support::TestRuntime test;
    engine::Object* start = nullptr;
    engine::Object* end = nullptr;
};

TEST_F(TreasureHunt_RoadLineTest, IsStretchedBetweenItsMarkersAndRepeatsItsTextureWhenCreated) {
    TreasureHunt_RoadLine& line = Make(0);
    EXPECT_FLOAT_EQ(Width(line), std::hypot(500.0f, 20.0f));
    EXPECT_FLOAT_EQ(line.GetObject().GetComponent<engine::RectTransform>()->SizeDelta().y, 14) << "height kept";
    EXPECT_FLOAT_EQ(line.GetObject().LocalPosition().x, 50);
    EXPECT_FLOAT_EQ(line.GetObject().LocalPosition().y, 20);
    // The defaults are taken from the markers at creation; ResetPos goes back to these values
    // wherever the markers stand by then.
    EXPECT_FLOAT_EQ(line.defaultStartPos.x, -200);
    EXPECT_FLOAT_EQ(line.defaultEndPos.x, 300);
    ASSERT_NE(line.image(), nullptr);
    // The rectangle is 4 wide and moves below zero, so the texture is sampled outside 0 to 1 and
    // has to repeat there.
    EXPECT_EQ(line.image()->WrapMode(), engine::TextureWrapMode::Repeat);
}

struct EndsCase {
    const char* name;
    // A pointer to a member without arguments, so one test body can run each of the operations.
    void (TreasureHunt_RoadLine::*operation)();
    float width;
    float x;           ///< the line's local x afterwards
    float startX;      ///< the markers' local x afterwards
    float endX;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const EndsCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class TreasureHunt_RoadLineEnds : public TreasureHunt_RoadLineTest, public testing::WithParamInterface<EndsCase> {};

TEST_P(TreasureHunt_RoadLineEnds, MoveTheMarkersAndTheLine) {
    const EndsCase& c = GetParam();
    TreasureHunt_RoadLine& line = Make(0);
    // Displaced markers first: every operation starts from a line that is not the default.
    start->SetLocalPosition({-10, 10, 0});
    end->SetLocalPosition({20, 30, 0});
    // Fits the line to the moved markers: hypot(30, 20) wide around x = 5. Without this the line
    // would still be the default one, and the reset case could not show that ResetPos changes it.
    line.CorrectIndicatingLine();
    (line.*c.operation)();
    EXPECT_NEAR(Width(line), c.width, 1e-3f);
    EXPECT_NEAR(line.GetObject().LocalPosition().x, c.x, 1e-3f);
    EXPECT_FLOAT_EQ(start->LocalPosition().x, c.startX);
    EXPECT_FLOAT_EQ(end->LocalPosition().x, c.endX);
}

// Each row follows from markers at x = -10 and 20. final_step moves the end to -295, so the line
// spans 285 around (-10 - 295) / 2 = -152.5. start_road draws from 295 to 20, which is 275 around
// 157.5. width_clear leaves the markers and the centre (-10 + 20) / 2 = 5 and takes away only the
// width. The names become test name suffixes, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, TreasureHunt_RoadLineEnds,
    testing::Values(EndsCase{"reset", &TreasureHunt_RoadLine::ResetPos, std::hypot(500.0f, 20.0f), 50, -200, 300},
                    EndsCase{"final_step", &TreasureHunt_RoadLine::SetFinalStepPos, std::hypot(285.0f, 20.0f), -152.5f, -10, -295},
                    // The marker goes back to its default, the line keeps starting at 295.
                    EndsCase{"start_road", &TreasureHunt_RoadLine::SetStartRoadPos, std::hypot(275.0f, 20.0f), 157.5f, -200, 20},
                    EndsCase{"width_clear", &TreasureHunt_RoadLine::VerticalWidthClear, 0, 5, -10, 20}),
    [](const testing::TestParamInfo<EndsCase>& info) { return std::string(info.param.name); });

// SetStartRoadPos leaves the line starting somewhere other than its marker, and SetFinalStepPos
// moves the end marker. ResetPos has to undo both, or the width or the centre would come out
// different.
TEST_F(TreasureHunt_RoadLineTest, SetStartRoadPosThenResetPosGivesTheDefaultLine) {
    TreasureHunt_RoadLine& line = Make(0);
    line.SetStartRoadPos();
    line.SetFinalStepPos();
    line.ResetPos();
    EXPECT_FLOAT_EQ(Width(line), std::hypot(500.0f, 20.0f));
    EXPECT_FLOAT_EQ(line.GetObject().LocalPosition().x, 50);
    EXPECT_FLOAT_EQ(end->LocalPosition().x, 300);
}

struct FlowCase {
    const char* name;
    float speed;
    std::vector<float> uvX;  ///< the texture rectangle's x after each frame
    // Differs from uvX only in the frame that wraps: the rectangle still shows the value reached,
    // while UvSc is already back at 0.
    std::vector<float> uvSc;
};

void PrintTo(const FlowCase& c, std::ostream* out) { *out << c.name; }

class TreasureHunt_RoadLineFlow : public TreasureHunt_RoadLineTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(TreasureHunt_RoadLineFlow, MovesTheTextureEachFrameAndWrapsAtMinusOne) {
    const FlowCase& c = GetParam();
    TreasureHunt_RoadLine& line = Make(c.speed);
    int calls = 0;
    line.Func = [&calls] { ++calls; };
    // Stays set until the texture wraps, which clears it; a line that does not move keeps it.
    line.signalFunc = true;
    bool wrapped = false;
    for (std::size_t frame = 0; frame < c.uvX.size(); ++frame) {
        test.Step();
        EXPECT_NEAR(line.image()->UvRect().x, c.uvX[frame], 1e-5f) << "frame " << frame + 1;
        EXPECT_NEAR(line.UvSc, c.uvSc[frame], 1e-5f) << "frame " << frame + 1;
        // Taken from the expected values and not from the line, so the signalFunc check below does
        // not depend on the code under test.
        wrapped = wrapped || c.uvX[frame] <= -1;
        EXPECT_FLOAT_EQ(line.image()->UvRect().width, 4) << "width kept";
    }
    EXPECT_EQ(calls, static_cast<int>(c.uvX.size())) << "Func runs every frame";
    EXPECT_EQ(line.signalFunc, !wrapped);
    EXPECT_FLOAT_EQ(line.rate, 1);
}

// Reaching -1 exactly already wraps: at 0.25 the fourth frame shows -1 and the fifth starts over
// at -0.25. Any overshoot is dropped: at 0.3 the fourth frame shows -1.2 and the fifth -0.3, not
// -0.5.
INSTANTIATE_TEST_SUITE_P(
    Speeds, TreasureHunt_RoadLineFlow,
    testing::Values(FlowCase{"still", 0, {0, 0, 0}, {0, 0, 0}},
                    FlowCase{"quarter", 0.25f, {-0.25f, -0.5f, -0.75f, -1, -0.25f}, {-0.25f, -0.5f, -0.75f, 0, -0.25f}},
                    FlowCase{"past_minus_one", 0.3f, {-0.3f, -0.6f, -0.9f, -1.2f, -0.3f}, {-0.3f, -0.6f, -0.9f, 0, -0.3f}}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

struct NormalCase {
    // Empty at the first point of a path, as next is at the last; the one neighbour left then
    // gives the direction.
    std::optional<engine::Vector2> previous;
    engine::Vector2 current;
    std::optional<engine::Vector2> next;
    engine::Vector2 normal;
};

class TreasureHunt_RoadLineNormal : public testing::TestWithParam<NormalCase> {};

// The normal is the direction of travel (x, y) turned to (y, -x), so a path towards +x gives (0,
// -1) and one towards +y gives (1, 0).
TEST_P(TreasureHunt_RoadLineNormal, IsTheUnitNormalOfThePathAtThePoint) {
    const NormalCase& c = GetParam();
    const engine::Vector2 normal = TreasureHunt_RoadLine::CalcNormal(c.previous, c.current, c.next);
    EXPECT_NEAR(normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(normal.y, c.normal.y, 1e-5f);
}

// The first row has neighbours at distances 2 and 3, yet the normal keeps length 1. In the fourth
// the path turns from +x to +y, and the result lies halfway between (0, -1) and (1, 0), scaled to
// unit length. A point with no neighbours has no direction and gives the zero vector, not a
// division by zero.
INSTANTIATE_TEST_SUITE_P(
    Paths, TreasureHunt_RoadLineNormal,
    testing::Values(NormalCase{engine::Vector2{-2, 0}, {0, 0}, engine::Vector2{3, 0}, {0, -1}},
                    NormalCase{std::nullopt, {0, 0}, engine::Vector2{0, 5}, {1, 0}},
                    NormalCase{engine::Vector2{0, 4}, {0, 0}, std::nullopt, {-1, 0}},
                    NormalCase{engine::Vector2{-1, 0}, {0, 0}, engine::Vector2{0, 1}, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
                    NormalCase{std::nullopt, {1, 1}, std::nullopt, {0, 0}}));

}  // namespace
