// The guide on the home screen's tutorial mask, from the sample mask template.
#include "settings/tutorial/MyPageGuidTutorial.h"

#include "TutorialScreensFixture.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using SceneList::Scene;

// The path of the template inside the bundle that SetUp loads; the bundle has to be loaded before
// the template is instantiated.
constexpr const char* GuideMaskTemplate = "Download/UiScene/Pack_MyPage/Tutorial/Mask.prefab";

class MyPageGuidTutorialTest : public tutorial_testing::TutorialScreensTest {
protected:
    void SetUp() override {
        TutorialScreensTest::SetUp();
        // An ASSERT or a skip in the base SetUp leaves just that method, so both outcomes are
        // checked before the scene is switched.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(SwitchTo(Scene::MyPage));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_MyPage"));
        engine::Object* mask = AssetBundleCache::GetInstantiatedTemplate(GuideMaskTemplate, &PopupRoot());
        ASSERT_NE(mask, nullptr);
        guide = mask->GetComponent<MyPageGuidTutorial>();
        ASSERT_NE(guide, nullptr) << "the mask carries the guide";
    }
    /// A main-menu button in a menu placed away from the screen's centre.
    engine::Object& MenuButton(const char* name) {
        // The offsets of the menu and the button add up to (240, -120). Moving the button to
        // another parent without correcting its local position would therefore visibly shift it.
        engine::Object& menu = test.Create("GuideMenu");
        menu.AddComponent<engine::RectTransform>();
        menu.SetLocalPosition({200, -150, 0});
        engine::Object& button = test.Create(name, &menu);
        button.AddComponent<engine::RectTransform>();
        button.AddComponent<engine::Button>();
        button.SetLocalPosition({40, 30, 0});
        return button;
    }
    // Finds the cursor as the first child of the guide that is not the lifted button. It is meant
    // for use after the button has been taken: with Ref_Button still null, no child is left out.
    engine::Object* Cursor() const {
        for (engine::Object* child : guide->GetObject().Children())
            if (child != guide->Ref_Button()) return child;
        return nullptr;
    }

    // A Ref and not a raw pointer, since pressing the button destroys the mask that carries the
    // guide.
    engine::Ref<MyPageGuidTutorial> guide;
};

struct GuideCase {
    const char* name;
    TutorialType step;
    const char* button;
    // Offset from the button's local position once both are children of the guide: 100 to the left
    // for the gacha step, 50 above for the party step.
    engine::Vector3 cursorFromButton;
    float cursorDegrees;
};

class MyPageGuidTutorialSteps : public MyPageGuidTutorialTest, public testing::WithParamInterface<GuideCase> {};

// The step is pending for three frames before the button exists, which shows that the guide keeps
// looking. One frame after the button appears it must be lifted, with the cursor in place.
TEST_P(MyPageGuidTutorialSteps, WaitForTheButtonLiftItAndPointTheCursorAtIt) {
    const GuideCase& guideCase = GetParam();
    steps.pending = guideCase.step;
    test.Step(3);
    EXPECT_EQ(guide->Ref_Button(), nullptr) << "frame after frame until the button exists";

    engine::Object& button = MenuButton(guideCase.button);
    // Taken before the guide moves the button to itself; the world position must come out the same
    // after the change of parent.
    const engine::Vector3 onScreen = button.Position();
    test.Step();
    ASSERT_EQ(guide->Ref_Button(), &button);
    EXPECT_EQ(button.Parent(), &guide->GetObject());
    EXPECT_NEAR(button.Position().x, onScreen.x, 0.01f);
    EXPECT_NEAR(button.Position().y, onScreen.y, 0.01f);
    const engine::Object* cursor = Cursor();
    ASSERT_NE(cursor, nullptr);
    // rfind with position 0 tests for a prefix, so a suffix added to the name on instantiation
    // does not matter.
    EXPECT_EQ(cursor->Name().rfind("TutorialCursor2", 0), 0u) << cursor->Name();
    const engine::Vector3 expected = button.LocalPosition() + guideCase.cursorFromButton;
    EXPECT_NEAR(cursor->LocalPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(cursor->LocalPosition().y, expected.y, 0.01f);
    // Angles are compared modulo a full turn: a cursor reported at 270 against the expected -90
    // differs by 360, whose remainder is 0.
    EXPECT_NEAR(std::remainder(cursor->LocalEulerZ() - guideCase.cursorDegrees, 360.0f), 0.0f, 0.01f);

    const engine::Ref<engine::Object> mask = guide->GetObject();
    button.GetComponent<engine::Button>()->OnClick().Raise();
    test.Step();
    EXPECT_FALSE(mask) << "the guide goes with the button's press";
}

INSTANTIATE_TEST_SUITE_P(
    HomeSteps, MyPageGuidTutorialSteps,
    testing::Values(GuideCase{"Gacha", TutorialType::TutorialGacha, "Ref_GuildButton", {-100, 0, 0}, 0},
                    GuideCase{"Party", TutorialType::TutorialParty, "Ref_PartyButton", {0, 50, 0}, -90}),
    [](const testing::TestParamInfo<GuideCase>& info) { return info.param.name; });

// Both buttons are on screen, so what keeps the guide from acting is the pending step and not a
// missing button. No cursor may be made either.
TEST_F(MyPageGuidTutorialTest, WithNeitherStepPendingNoButtonIsTaken) {
    steps.pending = TutorialType::HowToPlayPopup;
    engine::Object& gacha = MenuButton("Ref_GuildButton");
    engine::Object& party = MenuButton("Ref_PartyButton");
    test.Step(5);
    EXPECT_EQ(guide->Ref_Button(), nullptr);
    EXPECT_EQ(gacha.Parent()->Name(), "GuideMenu");
    EXPECT_EQ(party.Parent()->Name(), "GuideMenu");
    EXPECT_TRUE(guide->GetObject().Children().empty());
}

// The button of the other step is present while the awaited one is missing; the guide must go on
// waiting and not take what it finds.
TEST_F(MyPageGuidTutorialTest, TheGachaStepTakesItsButtonAndLeavesThePartyButton) {
    steps.pending = TutorialType::TutorialGacha;
    engine::Object& party = MenuButton("Ref_PartyButton");
    test.Step(3);
    EXPECT_EQ(guide->Ref_Button(), nullptr);
    EXPECT_EQ(party.Parent()->Name(), "GuideMenu");
}

}  // namespace
