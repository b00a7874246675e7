#include "ui/SceneObjectExtentions.h"

#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "support/TestRuntime.h"
#include "ui/AdditiveUpdateSet.h"
#include "ui/InactiveUpdateSet.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using engine::Color;

struct SceneObjectExtentionsTest : testing::Test {
    void SetUp() override {
        shared->SetName("UI-Tint");
        shared->SetColor("_Color", Color::White());
        shared->SetColor("_AddiveColor", Color::Black());
        shared->SetColor("_InactiveColor", Color::White());
        SceneObjectExtentions::UseSkeletalTest([](const engine::Object& object) { return object.Name().starts_with("Body"); });
    }
    void TearDown() override { SceneObjectExtentions::UseSkeletalTest({}); }

    engine::Object& Tinted(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& object = test.Create(name, parent);
        object.AddComponent<engine::Image>().SetMaterial(shared);
        return object;
    }
    static std::shared_ptr<engine::Material> MaterialOf(const engine::Object& object) {
        return object.GetComponent<engine::Image>()->GetMaterial();
    }

    testing_support::TestRuntime test;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("UI/Tint");
};

TEST_F(SceneObjectExtentionsTest, TintingOneObjectLeavesAnotherOfTheSameMaterialUntouched) {
    engine::Object& first = Tinted("First");
    engine::Object& second = Tinted("Second");
    SceneObjectExtentions::SetMultiplicativeColor(first, {1, 0, 0, 1});
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(first), (Color{1, 0, 0, 1}));
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(second), Color::White());
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
    EXPECT_EQ(MaterialOf(first)->Name(), "UI-Tint(Clone)");
}

TEST_F(SceneObjectExtentionsTest, ASecondWriteReusesTheCopyExceptUnderAScrollView) {
    engine::Object& plain = Tinted("Plain");
    SceneObjectExtentions::SetMultiplicativeColor(plain, {1, 0, 0, 1});
    const auto copy = MaterialOf(plain);
    SceneObjectExtentions::SetMultiplicativeColor(plain, {0, 1, 0, 1});
    EXPECT_EQ(MaterialOf(plain), copy);

    engine::Object& scroll = test.Create("Scroll");
    scroll.AddComponent<engine::ScrollRect>();
    engine::Object& item = Tinted("Item", &scroll);
    SceneObjectExtentions::SetMultiplicativeColor(item, {1, 0, 0, 1});
    const auto first = MaterialOf(item);
    SceneObjectExtentions::SetMultiplicativeColor(item, {0, 0, 1, 1});
    EXPECT_NE(MaterialOf(item), first);
    EXPECT_TRUE(first->Destroyed());
    EXPECT_EQ(MaterialOf(item)->Name(), "UI-Tint(Clone)");
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(item), (Color{0, 0, 1, 1}));
}

TEST_F(SceneObjectExtentionsTest, AMaterialWithoutThePropertyOrAGraphicWithoutMaterialIsLeftAlone) {
    engine::Object& object = Tinted("Object");
    SceneObjectExtentions::SetMaterialValue(object, "_Missing", 1.0f);
    EXPECT_EQ(MaterialOf(object), shared);
    engine::Object& label = test.Create("Label");
    label.AddComponent<engine::Text>();
    label.AddComponent<engine::Image>().SetMaterial(shared);  // not the first graphic
    SceneObjectExtentions::SetMultiplicativeColor(label, {1, 0, 0, 1});
    EXPECT_EQ(MaterialOf(label), shared);
    engine::Object& bare = test.Create("Bare");
    SceneObjectExtentions::SetMultiplicativeColor(bare, {1, 0, 0, 1});
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(bare), Color{});
}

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
    EXPECT_EQ(SceneObjectExtentions::IsInactiveVisible(parent, true), GetParam().parentGrey || GetParam().childGrey);
    SceneObjectExtentions::SetInactiveVisible(parent, false, true, false);
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(child), Color::White());
    EXPECT_FALSE(SceneObjectExtentions::IsInactiveVisible(parent, true));
}

INSTANTIATE_TEST_SUITE_P(Calls, SceneObjectExtentionsGrey,
                         testing::Values(GreyCase{"ParentOnly", false, false, true, false},
                                         GreyCase{"WholeTree", true, false, true, true},
                                         GreyCase{"TutorialGrey", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneObjectExtentionsTest, ASkeletalObjectKeepsTheGreyOfItsFirstReapplier) {
    engine::Object& body = Tinted("Body");
    SceneObjectExtentions::SetInactiveVisible(body, true, false, false);
    SceneObjectExtentions::SetInactiveVisible(body, true, false, true);
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(body), SceneObjectExtentions::INACTIVE_COLOR_TUTORIAL);
    ASSERT_TRUE(body.GetComponent<InactiveUpdateSet>());
    test.Step();
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(body), SceneObjectExtentions::INACTIVE_COLOR);
    SceneObjectExtentions::SetInactiveVisible(body, false, false, false);
    test.Step();
    EXPECT_EQ(body.GetComponent<InactiveUpdateSet>(), nullptr);
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(body), Color::White());
}

TEST_F(SceneObjectExtentionsTest, TurningTheHighlightOffBlackensTheTreeAndRemovesSkeletalReappliers) {
    engine::Object& root = Tinted("Root");
    engine::Object& body = Tinted("Body", &root);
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
    const auto parentCopy = MaterialOf(parent), childCopy = MaterialOf(child);
    SceneObjectExtentions::DestroyNonSharedMaterial(parent, false);
    EXPECT_TRUE(parentCopy->Destroyed());
    EXPECT_FALSE(childCopy->Destroyed());
    SceneObjectExtentions::DestroyNonSharedMaterial(parent, true);
    EXPECT_TRUE(childCopy->Destroyed());
    EXPECT_FALSE(shared->Destroyed());
}

}  // namespace
