/*
 * Checks the helpers that build and fill scenario objects: making children, copying or moving
 * objects under a parent, placing content templates, swapping sprites, and opening and closing
 * popups by name. Most helpers are static and act on the objects they are given, while popups go
 * through the fixture's builder, which keeps track of the open names. Popup tests open a window
 * under the popup root, step frames until its fade is over, and then compare the name's state, the
 * objects left and the sounds played.
 */
#include "scenario/GameUtility.h"

#include "BuilderFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/PopUp.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using scenario_testing::ScenarioBuilderTest;
using Kind = GameUtility::COMPONENT_TYPE;

struct MakeChildCase {
    const char* what;
    Kind type;
    // Tells whether the child has the component that belongs to the type.
    std::function<bool(const engine::Object&)> carries;
};

class GameUtilityMakeChild : public ScenarioBuilderTest, public testing::WithParamInterface<MakeChildCase> {};

// The parent is scaled by 2 so that a child adjusted to keep its world size would show a local
// scale of 0.5 instead of 1.
TEST_P(GameUtilityMakeChild, GivesARectangleAndTheComponentOfTheType) {
    engine::Object& parent = test.Create("Layer");
    parent.SetLocalScale({2, 2, 1});
    engine::Object& child = GameUtility::makeChild(parent, "Unit", GetParam().type);
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(child.Name(), "Unit");
    EXPECT_EQ(child.LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(child.LocalScale(), engine::Vector3::One());
    ASSERT_NE(child.GetComponent<engine::RectTransform>(), nullptr);
    // The rectangle is always there, so NONE gives one component and every other type gives two.
    EXPECT_EQ(child.Components().size(), GetParam().type == Kind::NONE ? 1u : 2u);
    EXPECT_TRUE(GetParam().carries(child));
}

// NONE has no component to look for, so its check accepts any child.
INSTANTIATE_TEST_SUITE_P(
    Types, GameUtilityMakeChild,
    testing::Values(
        MakeChildCase{"NONE", Kind::NONE, [](const engine::Object&) { return true; }},
        MakeChildCase{"IMAGE", Kind::IMAGE, [](const engine::Object& o) { return o.GetComponent<engine::Image>() != nullptr; }},
        MakeChildCase{"TEXT", Kind::TEXT, [](const engine::Object& o) { return o.GetComponent<engine::Text>() != nullptr; }},
        MakeChildCase{"BUTTON", Kind::BUTTON, [](const engine::Object& o) { return o.GetComponent<engine::Button>() != nullptr; }},
        MakeChildCase{"CANVAS", Kind::CANVAS, [](const engine::Object& o) { return o.GetComponent<engine::Canvas>() != nullptr; }}),
    testing_support::NameFromWhat{});

// A text as the third argument picks another overload. The new child takes that text as its name,
// not the second argument, and gets no component at all, not even a rectangle.
TEST_F(ScenarioBuilderTest, APlainChildTakesTheAttachName) {
    engine::Object& parent = test.Create("Layer");
    engine::Object& child = GameUtility::makeChild(parent, "Background", "WipeWindow");
    EXPECT_EQ(child.Name(), "WipeWindow");
    EXPECT_TRUE(child.Components().empty());
}

// The source and its child share one material, and the child is inactive. A copy that skipped
// inactive objects or kept sharing the material would let a colour change on the copy reach the
// source.
TEST_F(ScenarioBuilderTest, ACopyKeepsItsLocalPositionTakesScaleOneAndItsOwnMaterial) {
    engine::Object& source = test.Create("Ruby");
    source.AddComponent<engine::RectTransform>();
    auto& sourceImage = source.AddComponent<engine::Image>();
    auto material = std::make_shared<engine::Material>("UI/Default");
    material->SetColor("_Color", engine::Color::White());
    sourceImage.SetMaterial(material);
    engine::Object& child = test.Create("Glyph", &source);
    child.AddComponent<engine::Image>().SetMaterial(material);
    child.SetActive(false);
    source.SetLocalPosition({10, 20, 0});
    source.SetLocalScale({3, 3, 1});
    engine::Object& window = test.Create("MessageWindow");
    window.SetLocalPosition({-200, 40, 0});

    // The window's own offset of (-200, 40) must not enter the copy's local position, which stays
    // (10, 20, 0).
    engine::Object& copy = GameUtility::addChild(window, source, "RubyCopy");
    EXPECT_EQ(copy.Parent(), &window);
    EXPECT_EQ(copy.Name(), "RubyCopy");
    EXPECT_EQ(copy.LocalPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(copy.LocalScale(), engine::Vector3::One());
    for (auto* image : copy.GetComponentsInChildren<engine::Image>(true)) {
        ASSERT_NE(image->GetMaterial(), nullptr);
        EXPECT_NE(image->GetMaterial(), material) << "every graphic has its own copy, inactive ones too";
        // Paints each copied material red; the shared one must still be white after the loop.
        image->GetMaterial()->SetColor("_Color", {1, 0, 0, 1});
    }
    EXPECT_EQ(material->GetColor("_Color"), engine::Color::White());
    EXPECT_EQ(sourceImage.GetMaterial(), material);
}

// With two objects and no name addChild moves the target itself and makes no copy. Its local
// position stays (5, 6, 0), so on screen it shifts along with the parent, and its scale goes from
// 2 to 1.
TEST_F(ScenarioBuilderTest, AnObjectMovedUnderAParentKeepsItsLocalPosition) {
    engine::Object& target = test.Create("Wipe");
    target.SetLocalPosition({5, 6, 0});
    target.SetLocalScale({2, 2, 2});
    engine::Object& parent = test.Create("Layer");
    parent.SetLocalPosition({100, 100, 0});
    GameUtility::addChild(parent, target);
    EXPECT_EQ(target.Parent(), &parent);
    EXPECT_EQ(target.LocalPosition(), (engine::Vector3{5, 6, 0}));
    EXPECT_EQ(target.LocalScale(), engine::Vector3::One());
}

TEST_F(ScenarioBuilderTest, ContentTemplatesAreCopiedAsTheyArePlaced) {
    engine::Object& parent = test.Create("Layer");
    parent.SetLocalScale({2, 2, 1});
    // The template can be given as one full path or as a folder and a name; the last argument
    // names the new object. The offset (0, 12, 0) checked below comes from the template, and a
    // missing template gives null instead of an empty object.
    engine::Object* byPath = GameUtility::addChild(parent, std::string(ScenarioUtility::PrefabPath) + "LogWindow", "LogWindow");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->Name(), "LogWindow");
    EXPECT_EQ(byPath->Parent(), &parent);
    EXPECT_EQ(byPath->LocalPosition(), (engine::Vector3{0, 12, 0}));
    engine::Object* byFolder = GameUtility::addChild(parent, ScenarioUtility::PrefabPath2, "LogWindow", "Entry");
    ASSERT_NE(byFolder, nullptr);
    EXPECT_EQ(byFolder->Name(), "Entry");
    EXPECT_EQ(byFolder->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(GameUtility::addChild(parent, ScenarioUtility::PrefabPath2, "Missing", "Entry"), nullptr);
}

// The sprite is 64 by 32 and the rectangle 100 by 40, so the two helpers can be told apart:
// SetResourceImage leaves the rectangle alone, and SetResourceResizeImage fits it to the sprite.
TEST_F(ScenarioBuilderTest, ASpriteSwappedInPlaceKeepsTheImageSize) {
    engine::Object& button = test.Create("AutoButton");
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({100, 40});
    button.SetLocalPosition({30, -8, 0});
    auto& image = button.AddComponent<engine::Image>();
    GameUtility::SetResourceImage(image, ScenarioUtility::TexturePathBase, "button_auto_on");
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->rect.width, 64);
    EXPECT_EQ(rect.Size(), (engine::Vector2{100, 40}));
    EXPECT_EQ(button.LocalPosition(), (engine::Vector3{30, -8, 0}));
    GameUtility::SetResourceResizeImage(image, ScenarioUtility::TexturePathBase, "button_auto_off");
    EXPECT_EQ(rect.Size(), (engine::Vector2{64, 32}));
    // A missing texture clears the sprite instead of keeping the old one, and the size stays as it
    // was.
    GameUtility::SetResourceImage(image, ScenarioUtility::TexturePathBase, "missing");
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(rect.Size(), (engine::Vector2{64, 32}));
}

// Instance must not hold on to a destroyed object: it gives null once the builder is gone, and
// finds the next one without being told about it.
TEST_F(ScenarioBuilderTest, TheInstanceIsFoundAgainOnceTheOneBeforeIsGone) {
    EXPECT_EQ(GameUtility::Instance(), builder);
    test.runtime.DestroyImmediate(builder->GetObject());
    EXPECT_EQ(GameUtility::Instance(), nullptr);
    auto& next = test.Create("Avg").AddComponent<GameUtility>();
    EXPECT_EQ(GameUtility::Instance(), &next);
}

class GameUtilityPopups : public ScenarioBuilderTest {
protected:
    // The key the popup is registered under. It differs from the content's object name, so a
    // mix-up of the two would fail.
    static constexpr const char* Name = "LogWindowBase";

    engine::Object* Open() {
        return builder->OpenPopupWindow(Name, std::string(ScenarioUtility::PrefabPath) + "LogWindow", "LogWindow");
    }
    int OpenPopups() const {
        int count = 0;
        // Adds 1 for each child with the popup's name; other children of the root do not count.
        for (const engine::Object* child : popupRoot->Children()) count += child->Name() == GameUtility::PopupObjectName;
        return count;
    }
};

// The chain is popup root, popup, BaseWindow, content. Two steps up from the content therefore
// reach the popup, which other tests here rely on.
TEST_F(GameUtilityPopups, OpenRegistersTheBuiltInPopupWithItsContentOnTheBaseWindow) {
    engine::Object* content = Open();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Name(), "LogWindow");
    EXPECT_EQ(content->Parent()->Name(), "BaseWindow");
    engine::Object& popup = *content->Parent()->Parent();
    EXPECT_EQ(popup.Name(), GameUtility::PopupObjectName);
    EXPECT_EQ(popup.Parent(), popupRoot);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_NE(popup.GetComponent<PopUp>(), nullptr);
    EXPECT_TRUE(builder->IsPopupWindow(Name));
    EXPECT_FALSE(builder->IsPopupWindow("Other"));
    EXPECT_TRUE(sounds.Playing(GameUtility::PopupOpenSe));
}

TEST_F(GameUtilityPopups, CloseForgetsTheNameAtOnceAndThePopupGoesAfterItsFade) {
    engine::Object* content = Open();
    ASSERT_NE(content, nullptr);
    // Turns false when the popup is destroyed, which a plain pointer could not show.
    const engine::Ref<engine::Object> popup(content->Parent()->Parent());
    test.Step(13);
    int closed = 0;
    // The name is free as soon as the call returns, but the callback waits for the fade. It must
    // have run exactly once after 14 frames, with the popup gone by then.
    builder->ClosePopupWindow(Name, [&] { ++closed; });
    EXPECT_FALSE(builder->IsPopupWindow(Name));
    EXPECT_TRUE(sounds.Playing(GameUtility::PopupCloseSe));
    test.Step(14);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup);
}

// A name can have only one popup. A second open returns the existing content, so the caller gets a
// usable object either way, and no second window is stacked on the first.
TEST_F(GameUtilityPopups, ASecondOpenUnderTheSameNameIsRefused) {
    engine::Object* content = Open();
    test.Step();
    EXPECT_EQ(Open(), content) << "the content already open comes back";
    EXPECT_EQ(OpenPopups(), 1);
    builder->ClosePopupWindow(Name);
    test.Step(14);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_NE(Open(), nullptr) << "once closed the name opens again";
    EXPECT_EQ(OpenPopups(), 1);
}

// The popup is destroyed directly, without ClosePopupWindow. The name must still count as closed,
// or it could never be opened again.
TEST_F(GameUtilityPopups, APopupDestroyedWithItsSceneCountsAsClosed) {
    engine::Object* content = Open();
    test.runtime.DestroyImmediate(*content->Parent()->Parent());
    EXPECT_FALSE(builder->IsPopupWindow(Name));
    EXPECT_NE(Open(), nullptr);
    EXPECT_EQ(OpenPopups(), 1);
}

// A failed open must leave nothing behind: no window without content, and no registered name that
// would block the next open.
TEST_F(GameUtilityPopups, AMissingContentTemplateOpensAndRegistersNothing) {
    EXPECT_EQ(builder->OpenPopupWindow(Name, std::string(ScenarioUtility::PrefabPath) + "NoSuchWindow", "LogWindow"),
              nullptr);
    EXPECT_FALSE(builder->IsPopupWindow(Name));
    EXPECT_EQ(OpenPopups(), 0) << "no window is left without its content";
    EXPECT_NE(Open(), nullptr) << "the name stays free";
    EXPECT_EQ(OpenPopups(), 1);
}

// The callback belongs to a popup that closes, so with none open it is never run, not even after
// the 14 frames a real close needs. Code that waits for it must check IsPopupWindow first.
TEST_F(GameUtilityPopups, ClosingANameThatIsNotOpenOnlyPlaysTheSound) {
    int closed = 0;
    builder->ClosePopupWindow(Name, [&] { ++closed; });
    EXPECT_TRUE(sounds.Playing(GameUtility::PopupCloseSe));
    test.Step(14);
    EXPECT_EQ(closed, 0);
}

}  // namespace
