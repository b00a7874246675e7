/*
 * Checks the meshes that labels hand to mesh modifiers. A recorder component on the label copies
 * each mesh it receives; a test changes the text or its rectangle, steps the runtime and reads the
 * recorded quads. Meshes arrive during a step and only after a change, so the tests clear the
 * recorder between steps when they count them. Quads match the characters of the raw string one to
 * one, and characters that draw nothing keep a quad of zero width.
 */
#include "engine/TextGeometry.h"

#include "engine/MeshModifier.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiMesh.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

/// Keeps every mesh it is handed.
class TextGeometryRecorder : public engine::MeshModifier {
public:
    void ModifyMesh(engine::UiMesh& mesh) override { meshes.push_back(mesh); }
    std::vector<engine::UiMesh> meshes;
};

// A quad is six vertices, and vertices 0 and 3 of it are opposite corners, so their x distance is
// the width whichever way the quad is wound. The bound k + 5 leaves out an incomplete group at the
// end.
std::vector<float> TextGeometryWidths(const engine::UiMesh& mesh) {
    std::vector<float> widths;
    for (std::size_t k = 0; k + 5 < mesh.vertices.size(); k += 6)
        widths.push_back(std::abs(mesh.vertices[k + 3].position.x - mesh.vertices[k].position.x));
    return widths;
}

// The members are built in order of declaration, each from the ones above it: runtime, canvas,
// rectangle, then the components on its object.
struct TextGeometryTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {800, 600});
    engine::RectTransform& rect = testing_support::MakeRect(canvas, "Label", {400, 40});
    engine::Text& text = rect.GetObject().AddComponent<engine::Text>();
    TextGeometryRecorder& recorder = rect.GetObject().AddComponent<TextGeometryRecorder>();

    void SetUp() override {
        text.SetFontSize(20);
        text.SetText("ab");
        // This step uses up the mesh caused by creating and filling the label, so a test begins
        // with an unchanged label and an empty recorder.
        test.runtime.Step();
        recorder.meshes.clear();
    }
};

TEST_F(TextGeometryTest, HandsOverOneQuadPerCharacterAfterEachChange) {
    test.runtime.Step();
    EXPECT_TRUE(recorder.meshes.empty()) << "nothing changed";

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The text change comes first, so each later entry also works on three characters: 3 quads of
    // 6 vertices give the 18 expected below.
    const std::vector<Change> changes{
        {"text", [&] { text.SetText("xyz"); }},
        {"size", [&] { text.SetFontSize(24); }},
        {"rectangle", [&] { rect.SetSizeDelta({300, 40}); }},
        {"alignment", [&] { text.SetAlignment(engine::TextAnchor::MiddleCenter); }},
        {"forced", [&] { text.SetVerticesDirty(); }},
    };
    for (const Change& change : changes) {
        change.apply();
        test.runtime.Step();
        ASSERT_EQ(recorder.meshes.size(), 1u) << change.name;
        EXPECT_EQ(recorder.meshes[0].vertices.size(), 18u) << change.name;
        EXPECT_EQ(recorder.meshes[0].indices.size(), 18u) << change.name;
        recorder.meshes.clear();
        test.runtime.Step();
        EXPECT_TRUE(recorder.meshes.empty()) << change.name << ": once";
    }
    text.SetText("xyz");
    test.runtime.Step();
    EXPECT_TRUE(recorder.meshes.empty()) << "the same text again";
}

TEST_F(TextGeometryTest, BlanksBreaksAndMarkupHaveNoWidth) {
    text.SetText("a <color=#ff0000>b</color>\nこ");
    test.runtime.Step();
    ASSERT_EQ(recorder.meshes.size(), 1u);
    const std::vector<float> widths = TextGeometryWidths(recorder.meshes[0]);
    // These are the bytes ahead of the wide character, all ASCII, so one byte stands for one
    // character: 2 + 15 + 1 + 8 + 1 = 27, and the wide one makes 28 quads.
    const std::string raw = "a <color=#ff0000>b</color>\n";
    ASSERT_EQ(widths.size(), raw.size() + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The only letter b in raw is the one between the tags, so comparing the character is
        // enough to find it.
        const bool drawn = i == 0 || raw[i] == 'b';
        EXPECT_EQ(widths[i] > 0.1f, drawn) << "character " << i;
    }
    EXPECT_NEAR(widths.back(), 20, 1e-3) << "a wide character takes one em";
    EXPECT_NEAR(widths[0], 10, 1e-3);
}

TEST_F(TextGeometryTest, QuadsFollowTheTextFromLeftToRight) {
    text.SetText("こんに");
    test.runtime.Step();
    ASSERT_EQ(recorder.meshes.size(), 1u);
    const auto& vertices = recorder.meshes[0].vertices;
    const float left = rect.LocalRect().x;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto a = vertices[6 * k].position;
        const auto b = vertices[6 * k + 3].position;
        // Either corner may be the left one, hence the minimum. The three quads start at left + 0,
        // + 20 and + 40.
        EXPECT_NEAR(std::min(a.x, b.x), left + 20.0f * static_cast<float>(k), 1e-3) << k;
        EXPECT_NEAR(std::abs(b.y - a.y), 20, 1e-3) << "opposite corners";
    }
}

TEST_F(TextGeometryTest, CountsWrappedBlanksAsEmptyQuads) {
    // At size 20 the whole text is 50 wide and each word 20, so a width of 25 breaks at the blank.
    // The blank still holds its place as quad 2.
    rect.SetSizeDelta({25, 100});
    text.SetText("ab cd");
    test.runtime.Step();
    ASSERT_EQ(recorder.meshes.size(), 1u);
    const std::vector<float> widths = TextGeometryWidths(recorder.meshes[0]);
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_EQ(widths, (std::vector<float>{10, 10, 0, 10, 10}));
}

TEST_F(TextGeometryTest, SkipsLabelsWithoutModifiersAndDisabledOnes) {
    recorder.SetEnabled(false);
    text.SetText("changed");
    test.runtime.Step();
    EXPECT_TRUE(recorder.meshes.empty());
    // With its modifier disabled the label is still counted, though no mesh is handed over.
    // Disabling the label itself takes it out of the count at once, without a step.
    EXPECT_GE(test.runtime.Service<engine::TextGeometry>().Count(), 1u);
    text.SetEnabled(false);
    EXPECT_EQ(test.runtime.Service<engine::TextGeometry>().Count(), 0u);
}

TEST_F(TextGeometryTest, TruncatingLeavesOutTheLinesBelowTheRectangleAndOverflowKeepsThem) {
    // Four lines of 20 need 80 units in a rectangle of 40. Line breaks have quads too, so the
    // seven quads put the letter d at index 6.
    text.SetText("a\nb\nc\nd");
    struct Case {
        engine::VerticalWrapMode mode;
        bool lastDrawn;
    };
    for (const Case c : {Case{engine::VerticalWrapMode::Overflow, true}, Case{engine::VerticalWrapMode::Truncate, false}}) {
        text.SetVerticalOverflow(c.mode);
        // Asks for a mesh in both rounds, even where setting the mode leaves it as it was.
        text.SetVerticesDirty();
        test.runtime.Step();
        ASSERT_EQ(recorder.meshes.size(), 1u);
        const std::vector<float> widths = TextGeometryWidths(recorder.meshes.back());
        ASSERT_EQ(widths.size(), 7u);
        EXPECT_GT(widths[0], 0.1f) << "the first line fits";
        EXPECT_EQ(widths[6] > 0.1f, c.lastDrawn) << "the fourth line lies below the 40 units";
        recorder.meshes.clear();
    }
    EXPECT_EQ(engine::Text{}.VerticalOverflow(), engine::VerticalWrapMode::Overflow) << "as the labels were drawn so far";
}

}  // namespace
