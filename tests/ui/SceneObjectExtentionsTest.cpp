/*
 * Exercises the tint, grey-out and highlight helpers on images, labels, mesh renderers and
 * skeletal objects. Most cases hand one shared material to the objects, write through the helpers,
 * then read the colours back and check that the shared material kept its own. Skeletal objects
 * also gain update-set components that act when the runtime steps, so those cases call Step
 * between writing and reading. The last suite draws with a headless renderer and compares pixels,
 * and it runs only when the sample bundles are named in the environment.
 */
#include "ui/SceneObjectExtentions.h"

#include "engine/Bundle.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/ScrollRect.h"
#include "engine/SdlRenderer.h"
#include "engine/Text.h"
#include "platform/SkeletonAnimation.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"
#include "ui/AdditiveUpdateSet.h"
#include "ui/InactiveUpdateSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Color;

struct SceneObjectExtentionsTest : testing::Test {
    void SetUp() override {
        // A copy carries this name with "(Clone)" appended, which is how the tests tell a copy
        // from the original.
        shared->SetName("UI-Tint");
        // Neutral starting values: white leaves a multiplied colour as it is and black adds
        // nothing, so any other value read back later was written by a test.
        shared->SetColor("_Color", Color::White());
        shared->SetColor("_AddiveColor", Color::Black());
        shared->SetColor("_InactiveColor", Color::White());
    }

    engine::Object& Tinted(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& object = test.Create(name, parent);
        object.AddComponent<engine::Image>().SetMaterial(shared);
        return object;
    }
    /// A mesh renderer of the shared material, with a skeleton animator when skeletal.
    engine::Object& Meshed(const std::string& name, bool skeletal, engine::Object* parent = nullptr) {
        engine::Object& object = test.Create(name, parent);
        // The tintable material goes first because MaterialOf and the colour checks look at that
        // one; the second shows what happens to a material lacking the property.
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterials({shared, untinted});
        // The materials must be in place before this line: the animator takes its copies as it is
        // added, and the skeletal tests start from those copies.
        if (skeletal) object.AddComponent<platform::SkeletonAnimation>();
        return object;
    }
    // Needs an Image or a MeshRenderer on the object. A label's material is not visible here, so
    // the label test asks its Text directly.
    static std::shared_ptr<engine::Material> MaterialOf(const engine::Object& object) {
        if (const auto* image = object.GetComponent<engine::Image>()) return image->GetMaterial();
        return object.GetComponent<engine::MeshRenderer>()->SharedMaterial();
    }

    testing_support::TestRuntime test;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("UI/Tint");
    std::shared_ptr<engine::Material> untinted = std::make_shared<engine::Material>("Plain");  // without tints
};

TEST_F(SceneObjectExtentionsTest, TintingOneObjectLeavesAnotherOfTheSameMaterialUntouched) {
    engine::Object& first = Tinted("First");
    engine::Object& second = Tinted("Second");
    // The write moves the first object onto a copy of its own, while the second still reads the
    // shared material and so stays white.
    SceneObjectExtentions::SetMultiplicativeColor(first, {1, 0, 0, 1});
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(first), (Color{1, 0, 0, 1}));
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(second), Color::White());
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
    EXPECT_EQ(MaterialOf(first)->Name(), "UI-Tint(Clone)");
}

TEST_F(SceneObjectExtentionsTest, ASecondWriteReusesTheCopyExceptUnderAScrollView) {
    engine::Object& plain = Tinted("Plain");
    SceneObjectExtentions::SetMultiplicativeColor(plain, {1, 0, 0, 1});
    // Holding the pointer keeps the copy's address from being reused, so the comparison after the
    // second write really means the same material.
    const auto copy = MaterialOf(plain);
    SceneObjectExtentions::SetMultiplicativeColor(plain, {0, 1, 0, 1});
    EXPECT_EQ(MaterialOf(plain), copy);

    // Below a ScrollRect each write makes a new copy and destroys the previous one. The held
    // pointer keeps that previous material alive long enough to ask whether it was destroyed.
    engine::Object& scroll = test.Create("Scroll");
    scroll.AddComponent<engine::ScrollRect>();
    engine::Object& item = Tinted("Item", &scroll);
    SceneObjectExtentions::SetMultiplicativeColor(item, {1, 0, 0, 1});
    const auto first = MaterialOf(item);
    SceneObjectExtentions::SetMultiplicativeColor(item, {0, 0, 1, 1});
    EXPECT_NE(MaterialOf(item), first);
    EXPECT_TRUE(first->Destroyed());
    // A single "(Clone)" even after the second write: the suffix does not pile up when a copy is
    // replaced.
    EXPECT_EQ(MaterialOf(item)->Name(), "UI-Tint(Clone)");
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(item), (Color{0, 0, 1, 1}));
}

TEST_F(SceneObjectExtentionsTest, AMaterialWithoutThePropertyOrAGraphicWithoutMaterialIsLeftAlone) {
    engine::Object& object = Tinted("Object");
    SceneObjectExtentions::SetMaterialValue(object, "_Missing", 1.0f);
    EXPECT_EQ(MaterialOf(object), shared);
    engine::Object& label = test.Create("Label");
    // The Text is added first, so it is the graphic the helper picks. It has no material, so the
    // write ends there and never reaches the Image.
    label.AddComponent<engine::Text>();
    label.AddComponent<engine::Image>().SetMaterial(shared);  // not the first graphic
    SceneObjectExtentions::SetMultiplicativeColor(label, {1, 0, 0, 1});
    EXPECT_EQ(MaterialOf(label), shared);
    engine::Object& bare = test.Create("Bare");
    SceneObjectExtentions::SetMultiplicativeColor(bare, {1, 0, 0, 1});
    // With neither a graphic nor a renderer the write does nothing, and the read answers a
    // default-constructed colour.
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(bare), Color{});
}

TEST_F(SceneObjectExtentionsTest, ALabelIsTintedOnItsOwnCopy) {
    engine::Object& label = test.Create("Label");
    label.AddComponent<engine::Text>().SetMaterial(shared);
    SceneObjectExtentions::SetMultiplicativeColor(label, {1, 0, 0, 1});
    const auto copy = label.GetComponent<engine::Text>()->GetMaterial();
    EXPECT_NE(copy, shared);
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(label), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
    SceneObjectExtentions::DestroyNonSharedMaterial(label, false);
    EXPECT_TRUE(copy->Destroyed());
}

// One call of SetInactiveVisible on a parent with one child, and what IsInactiveVisible must then
// say of each. The last two fields mean ordinary grey only, so the tutorial case expects false for
// both although the whole tree was greyed.
struct GreyCase {
    const char* name;
    bool recursive;
    bool isTutorial;
    bool parentGrey;
    bool childGrey;
};

void PrintTo(const GreyCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

struct SceneObjectExtentionsGrey : SceneObjectExtentionsTest, testing::WithParamInterface<GreyCase> {};

TEST_P(SceneObjectExtentionsGrey, GreysTheObjectOrItsTreeAndOnlyTheOrdinaryGreyCounts) {
    engine::Object& parent = Tinted("Parent");
    engine::Object& child = Tinted("Child", &parent);
    SceneObjectExtentions::SetInactiveVisible(parent, true, GetParam().recursive, GetParam().isTutorial);
    EXPECT_EQ(SceneObjectExtentions::IsInactiveVisible(parent, false), GetParam().parentGrey);
    EXPECT_EQ(SceneObjectExtentions::IsInactiveVisible(child, false), GetParam().childGrey);
    // Passing true also counts grey below the parent: ParentOnly expects true || false, which is
    // true, and TutorialGrey expects false || false, which is false.
    EXPECT_EQ(SceneObjectExtentions::IsInactiveVisible(parent, true), GetParam().parentGrey || GetParam().childGrey);
    // Clearing is always recursive and never marked as tutorial, whichever way the case greyed the
    // tree, so the tutorial grey has to come off by this call too.
    SceneObjectExtentions::SetInactiveVisible(parent, false, true, false);
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(child), Color::White());
    EXPECT_FALSE(SceneObjectExtentions::IsInactiveVisible(parent, true));
}

INSTANTIATE_TEST_SUITE_P(Calls, SceneObjectExtentionsGrey,
                         testing::Values(GreyCase{"ParentOnly", false, false, true, false},
                                         GreyCase{"WholeTree", true, false, true, true},
                                         GreyCase{"TutorialGrey", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneObjectExtentionsTest, AMeshRendererIsTintedOnCopiesOfItsMaterialsAndASkeletalOneOnItsOwn) {
    engine::Object& mesh = Meshed("Mesh", false);
    SceneObjectExtentions::SetMaterialValue(mesh, "_Missing", 1.0f);
    EXPECT_EQ(MaterialOf(mesh), shared) << "no material has the property: nothing copied";
    SceneObjectExtentions::SetMultiplicativeColor(mesh, {1, 0, 0, 1});
    const auto& copies = mesh.GetComponent<engine::MeshRenderer>()->SharedMaterials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Name(), "UI-Tint(Clone)");
    EXPECT_TRUE(copies[1]->IsCopy()) << "every material is copied";
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(mesh), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());

    engine::Object& body = Meshed("Body", true);
    // The animator's copy already belongs to this object alone, so later writes go straight into
    // it: the pointer stays the same while the colour ends at the last value written.
    const auto own = MaterialOf(body);
    EXPECT_EQ(own->Name(), "UI-Tint(Clone)") << "the animator took its copies at set-up";
    SceneObjectExtentions::SetMultiplicativeColor(body, {0, 1, 0, 1});
    SceneObjectExtentions::SetMultiplicativeColor(body, {0, 0, 1, 1});
    EXPECT_EQ(MaterialOf(body), own) << "written as it is";
    EXPECT_EQ(own->GetColor("_Color"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
    // The tints written above must not be taken for grey.
    EXPECT_FALSE(SceneObjectExtentions::IsInactiveVisible(body, false));
    SceneObjectExtentions::SetInactiveVisible(body, true, false, false);
    EXPECT_TRUE(SceneObjectExtentions::IsInactiveVisible(body, false));
}

TEST_F(SceneObjectExtentionsTest, ASkeletalObjectKeepsTheGreyOfItsFirstReapplier) {
    engine::Object& body = Meshed("Body", true);
    SceneObjectExtentions::SetInactiveVisible(body, true, false, false);
    // This second call writes the tutorial grey to the material at once, but the InactiveUpdateSet
    // added by the first call keeps the colour it was given then.
    SceneObjectExtentions::SetInactiveVisible(body, true, false, true);
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(body), SceneObjectExtentions::INACTIVE_COLOR_TUTORIAL);
    ASSERT_TRUE(body.GetComponent<InactiveUpdateSet>());
    // The step lets the component write its own colour again, so the ordinary grey replaces the
    // tutorial one.
    test.Step();
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(body), SceneObjectExtentions::INACTIVE_COLOR);
    SceneObjectExtentions::SetInactiveVisible(body, false, false, false);
    // Stepping lets the removal take effect, and also shows that nothing writes the grey back over
    // the white.
    test.Step();
    EXPECT_EQ(body.GetComponent<InactiveUpdateSet>(), nullptr);
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(body), Color::White());
}

TEST_F(SceneObjectExtentionsTest, TurningTheHighlightOffBlackensTheTreeAndRemovesSkeletalReappliers) {
    engine::Object& root = Tinted("Root");
    // The skeletal object sits between two plain ones, so the highlight has to pass through it to
    // reach the innermost image.
    engine::Object& body = Meshed("Body", true, &root);
    engine::Object& plain = Tinted("Plain", &body);
    plain.AddComponent<AdditiveUpdateSet>();  // put there by someone else: kept on a plain object
    SceneObjectExtentions::SetAdditive(root, true);
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(plain), SceneObjectExtentions::ADDTIVE_COLOR_TUTORIAL);
    ASSERT_TRUE(body.GetComponent<AdditiveUpdateSet>());
    EXPECT_EQ(body.GetComponent<AdditiveUpdateSet>()->AdditiveColor(), SceneObjectExtentions::ADDTIVE_COLOR_TUTORIAL);
    SceneObjectExtentions::SetAdditive(root, false);
    test.Step();
    for (engine::Object* object : {&root, &body})
        EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(*object), Color::Black()) << object->Name();
    EXPECT_EQ(body.GetComponent<AdditiveUpdateSet>(), nullptr);
    EXPECT_TRUE(plain.GetComponent<AdditiveUpdateSet>());
}

TEST_F(SceneObjectExtentionsTest, DestroyingNonSharedMaterialsLeavesTheSharedOne) {
    engine::Object& parent = Tinted("Parent");
    engine::Object& child = Tinted("Child", &parent);
    SceneObjectExtentions::SetInactiveVisible(parent, true, true, false);
    // Greying the tree gave parent and child a copy each. Both pointers are held so that the
    // materials can still be questioned after they are destroyed.
    const auto parentCopy = MaterialOf(parent), childCopy = MaterialOf(child);
    SceneObjectExtentions::DestroyNonSharedMaterial(parent, false);
    EXPECT_TRUE(parentCopy->Destroyed());
    EXPECT_FALSE(childCopy->Destroyed());
    // The recursive call meets a parent whose copy is already destroyed and must still go on to
    // the child.
    SceneObjectExtentions::DestroyNonSharedMaterial(parent, true);
    EXPECT_TRUE(childCopy->Destroyed());
    EXPECT_FALSE(shared->Destroyed());
}

struct Pixel {
    int r, g, b;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints channel values
// instead of raw bytes.
void PrintTo(const Pixel& p, std::ostream* out) { *out << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

Pixel At(const engine::Texture& frame, int x, int yFromTop) {
    // Rows run from the top with four bytes per pixel. In a frame 320 wide, x 60 and y 80 give (80
    // * 320 + 60) * 4 = 102640. The coordinates must lie inside the frame.
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * frame.width + x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
}

/// The sample UI material the picture is drawn with.
struct SceneObjectExtentionsPicture : testing::TestWithParam<const char*> {};

// Three images of one colour and one label, all with one of the sample's UI materials: the first image
// untouched, the second greyed out, the third highlighted, the label tinted red.
TEST_P(SceneObjectExtentionsPicture, AGreyedOutAHighlightedImageAndATintedLabelShowInAHeadlessScreenshot) {
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    auto materials = engine::Bundle::FromFile(std::filesystem::path(bundles) / "Other/Pack_Material.assetbundle");
    ASSERT_TRUE(materials) << materials.Error();
    const std::string name = GetParam();
    const auto material = materials.Value()->Load<engine::Material>(name + ".mat");
    ASSERT_TRUE(material);
    auto renderer = engine::SdlRenderer::Headless(320, 240);
    ASSERT_TRUE(renderer) << renderer.Error();

    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {320, 240});
    std::vector<engine::Object*> images;
    for (const float x : {-100.0f, 0.0f, 100.0f}) {  // centres at x 60, 160, 260, y from top 80
        // Positions are offsets from the canvas centre with y pointing up, so {-100, 40} lands at
        // x 160 - 100 = 60 and y 120 - 40 = 80 from the top.
        auto& image = testing_support::MakeRect(canvas, "Image", {60, 60}, {x, 40}).GetObject().AddComponent<engine::Image>();
        image.SetSprite(testing_support::WhiteSprite(4));
        // On a white sprite the untouched image shows this colour itself: 0.4, 0.6 and 0.8 of 255
        // are 102, 153 and 204.
        image.SetColor({0.4f, 0.6f, 0.8f, 1});
        image.SetMaterial(material);
        images.push_back(&image.GetObject());
    }
    auto& label = testing_support::MakeRect(canvas, "Label", {300, 60}, {0, -60}).GetObject().AddComponent<engine::Text>();
    label.SetFontSize(24);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetText("赤い文字");  // y from top 150..210
    label.SetMaterial(material);

    SceneObjectExtentions::SetInactiveVisible(*images[1], true, false, false);
    SceneObjectExtentions::SetAdditive(*images[2], true);
    SceneObjectExtentions::SetMultiplicativeColor(label.GetObject(), {1, 0.3f, 0.3f, 1});
    (*renderer)->Render(test.runtime);
    const engine::Texture frame = (*renderer)->Capture();

    // Glyph positions and blended edges are hard to predict, so the highest value of each channel
    // over the label's whole rectangle stands for a fully covered pixel. The tint makes that 255
    // and 0.3 * 255 = 76.5, drawn as 77.
    Pixel brightest{0, 0, 0};
    for (int y = 150; y < 210; ++y)
        for (int x = 10; x < 310; ++x) {
            const Pixel p = At(frame, x, y);
            brightest = {std::max(brightest.r, p.r), std::max(brightest.g, p.g), std::max(brightest.b, p.b)};
        }
    // Checked once ahead of the expectations so that the picture is saved only on a mismatch. The
    // grey turns 102 into 0.7 * 102 = 71.4, drawn as 71. The highlight adds 63.75, so 102 becomes
    // 166, while 204 would pass 255 and is capped there.
    const bool matches = At(frame, 60, 80) == Pixel{102, 153, 204} && At(frame, 160, 80) == Pixel{71, 107, 143} &&
                         At(frame, 260, 80) == Pixel{166, 217, 255} && brightest == Pixel{255, 77, 77};
    if (!matches) {
        // The material name is part of the file name, so the runs for the two materials do not
        // overwrite each other's picture.
        const auto written = std::filesystem::path(testing::TempDir()) / (name + "_tints.png");
        ASSERT_TRUE((*renderer)->SavePng(written.string()).Ok());
        ADD_FAILURE() << "the drawn picture is in " << written;
    }
    EXPECT_EQ(At(frame, 60, 80), (Pixel{102, 153, 204})) << "untouched";
    EXPECT_EQ(At(frame, 160, 80), (Pixel{71, 107, 143})) << "greyed out: 0.7 of each channel";
    EXPECT_EQ(At(frame, 260, 80), (Pixel{166, 217, 255})) << "highlighted: a quarter added";
    EXPECT_EQ(brightest, (Pixel{255, 77, 77})) << "the label: white times the tint";
}

// Each value serves as asset name, picture name and test name suffix, so it has to match a
// material in the bundle and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SampleMaterials, SceneObjectExtentionsPicture,
                         testing::Values("DefaultUIMaterial", "DefaultUIMaterial_AndAlpha"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
