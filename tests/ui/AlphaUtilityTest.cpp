/*
 * Checks the alpha change on a single text and on a whole tree of objects. Each text case starts a
 * label at the old alpha with tags carrying that alpha's two hex digits, and afterwards both the
 * label's colour and its tags must match the expected result.
 */
#include "ui/AlphaUtility.h"

#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TextCase {
    const char* name;
    float oldAlpha;
    float newAlpha;
    const char* before;
    const char* after;
};

// GoogleTest finds this through the namespace of TextCase; without it a failing case would be
// printed as raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

struct AlphaUtilityText : testing::TestWithParam<TextCase> {
    testing_support::TestRuntime test;
};

TEST_P(AlphaUtilityText, RewritesTheAlphaDigitsOfItsColourTags) {
    auto& text = test.Create("Label").AddComponent<engine::Text>();
    text.SetColor({1, 1, 1, GetParam().oldAlpha});
    text.SetText(GetParam().before);
    AlphaUtility::SetAlpha(text.GetObject(), GetParam().newAlpha);
    EXPECT_EQ(text.GetColor().a, GetParam().newAlpha);
    EXPECT_EQ(text.GetText(), GetParam().after);
}

// The expected digits are alpha times 255 with the fraction cut: 0.5 gives 127.5, so 7F and not
// 80, and 0.01 gives 2.55, so 02. The name ends up in the test's name, so it must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, AlphaUtilityText,
    testing::Values(TextCase{"HalfOfOpaque", 1, 0.5f, "<color=#FF0000FF>a</color><color=#00FF00FF>b</color>",
                             "<color=#FF00007F>a</color><color=#00FF007F>b</color>"},
                    TextCase{"BackToOpaque", 0.5f, 1, "<color=#FF00007F>a</color>", "<color=#FF0000FF>a</color>"},
                    TextCase{"LowerCaseTagsStay", 1, 0.5f, "<color=#ff0000ff>a</color>", "<color=#ff0000ff>a</color>"},
                    TextCase{"TwoDigitsAtLeast", 0.01f, 0, "<color=#FFFFFF02>a</color>", "<color=#FFFFFF00>a</color>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AlphaUtility, SetsTheAlphaOfImagesInAWholeTreeAndLeavesOtherObjects) {
    testing_support::TestRuntime test;
    engine::Object& root = test.Create("Root");
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    engine::Object& child = test.Create("Child", &root);
    auto& deep = test.Create("Deep", &child).AddComponent<engine::Image>();
    // A RawImage keeps its alpha of 1 although its parent is the root of the change.
    auto& raw = test.Create("Raw", &root).AddComponent<engine::RawImage>();
    AlphaUtility::AlphaObj(&root, 0.25f);
    EXPECT_EQ(image.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(deep.GetColor().a, 0.25f);
    EXPECT_EQ(raw.GetColor().a, 1);
    // A null root must be accepted without a crash.
    AlphaUtility::AlphaObj(nullptr, 0);
}

}  // namespace
