// The character's full view on its sample template: the drawn cue index and the words and voice that
// follow it, the limit break's panel only on the quest map, the script's sections, the leave through
// "OUT", and a character the master data lacks.

#include "roster/growth/CharaExtend.h"

#include "GrowthViewFixture.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "quest/map/CharacterView.h"
#include "roster/growth/ResultAwakeningCharacter.h"
#include "script/GrowthPort.h"
#include "shell/ViewBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testing::ElementsAre;

// Creates the view through the character view port and shows it as a caller would. Of the scripted
// sections only "[OK]" asks for the voice, so a test that listens for it has to use that label.
class CharaExtendTest : public roster_test::GrowthViewFixture {
protected:
    void SetUp() override {
        GrowthViewFixture::SetUp();
        if (IsSkipped()) return;
        // The voice of the view, as a content script would ask for it.
        Script("CharaExtend", std::string("[OK]\n0 self pc_voice Extend\n") + QuarterSection + "[CHARA_ADD_OK]\n" +
                                  QuarterSection + "[OUT]\n" + QuarterSection);
    }
    /// The view through the port, placed as the quest map places it and shown; it has started.
    CharaExtend& Show(const std::string& label = "OK") {
        // Create only makes the view. The label and the parent have to be set before Appear,
        // because showing it is what starts the section named by PlayLabel.
        ViewBase* created = GetCharacterView().Create(CharaId);
        EXPECT_NE(created, nullptr);
        // The port returns the base type; the cast also proves that the view made is a
        // CharaExtend.
        view = dynamic_cast<CharaExtend*>(created);
        EXPECT_NE(view.Get(), nullptr);
        view->PlayLabel = label;
        view->GetObject().SetParent(afterCanvas, false);
        view->Appear();
        test.Step();
        return *view;
    }

    // Turns false when the view is destroyed, and is pointed at the new view by each call of Show.
    engine::Ref<CharaExtend> view;
};

TEST_F(CharaExtendTest, TheCueIndexIsZeroOrThreeAndTheWordsAndVoiceFollowIt) {
    std::set<int32_t> drawn;
    // Fixed seeds keep the draw repeatable, and there are enough of them for both values to turn
    // up.
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // Seeded before the view is made, since the index is drawn while it opens.
        test.runtime.GetRandom().Seed(seed);
        // Empties the record of sounds, so the match below sees this round's voice alone.
        Heard();
        CharaExtend& shown = Show();
        const int32_t cue = shown.cueIndex;
        EXPECT_TRUE(cue == 0 || cue == 3) << cue;
        drawn.insert(cue);
        EXPECT_EQ(TextAt(shown.GetObject(), "Chara_text/Text"), "words " + std::to_string(cue));
        // The voice name ends in the drawn index: a draw of 3 shows "words 3" and plays "vo7_aw3".
        EXPECT_THAT(Heard(), ElementsAre(std::string(ResourceId) + " vo7_aw" + std::to_string(cue)));
        const auto port = GetGrowthPort().CharaExtend();
        ASSERT_TRUE(port);
        EXPECT_EQ(port->charaId, CharaId);
        EXPECT_EQ(port->cueIndex, cue);
        // Removed directly rather than through OK, so no closing sound or out section reaches the
        // next round. The step lets the removal finish before the next view is made.
        test.runtime.Destroy(shown.GetObject());
        test.Step();
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 3})) << "eight seeds draw both";
    // The port must give an empty value here, not the data of the last view shown.
    EXPECT_FALSE(GetGrowthPort().CharaExtend()) << "none once the view has gone";
}

struct ExtendSceneCase {
    const char* name;
    int32_t scene;
    // Whether the limit break panel is expected under "AfterStatus".
    bool panel;
};

class CharaExtendScene : public CharaExtendTest, public testing::WithParamInterface<ExtendSceneCase> {};

TEST_P(CharaExtendScene, CarriesTheLimitBreakPanelOnlyOnTheQuestMap) {
    // Set before the view is created, because the choice to carry the panel depends on the current
    // scene.
    screens.scene = GetParam().scene;
    CharaExtend& shown = Show();
    engine::Object* holder = shown.GetObject().Find("AfterStatus");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->ActiveSelf()) << "the script shows it";
    // The argument includes inactive objects. The holder is still hidden at this point, so without
    // it the panel would not be found even on the quest map.
    const auto* panel = holder->GetComponentInChildren<ResultAwakeningCharacter>(true);
    EXPECT_EQ(panel != nullptr, GetParam().panel);
    if (panel) {
        EXPECT_EQ(panel->GetObject().Parent(), holder);
        EXPECT_EQ(panel->GetObject().LocalPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(panel->GetObject().LocalScale(), (engine::Vector3{1, 1, 1}));
    }
    // Holds for the scenes without a panel too: nothing may be made on the main canvas and then
    // left there.
    EXPECT_EQ(mainCanvas->Children().size(), 0u) << "no panel left on the main canvas";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CharaExtendScene,
                         testing::Values(ExtendSceneCase{"QuestMap", ResultScreens::SceneQuestMap, true},
                                         ExtendSceneCase{"Title", ResultScreens::SceneTitle, false},
                                         ExtendSceneCase{"Gacha", ResultScreens::SceneGacha, false}),
                         [](const testing::TestParamInfo<ExtendSceneCase>& info) { return std::string(info.param.name); });

TEST_F(CharaExtendTest, PlaysItsLabelAndLeavesThroughOutOnOk) {
    // Both labels have to end the same way, so the leave does not depend on the section that was
    // played.
    for (const char* label : {"OK", "CHARA_ADD_OK"}) {
        SCOPED_TRACE(label);
        CharaExtend& shown = Show(label);
        EXPECT_TRUE(Playing(shown.GetObject(), "CharaExtend", label));
        PressOk(shown.GetObject());
        test.Step();
        // The press must not destroy the view at once; after one step it is still there and
        // running its leave.
        ASSERT_TRUE(view) << "the out section plays first";
        EXPECT_TRUE(view->IsRunningDisappearEnumeartor());
        EXPECT_TRUE(LeavingWith(view->GetObject(), "OUT"));
        // At most 16 frames are allowed for the out section, so a view that stays fails the check
        // below rather than looping forever.
        for (int frame = 0; frame < 16 && view; ++frame) test.Step();
        EXPECT_FALSE(view) << "destroyed at the end of \"OUT\"";
    }
}

TEST_F(CharaExtendTest, ACharacterWithoutAMasterRowCreatesNoView) {
    // The id after the sample character's, 8, has no row. The caller gets null, no half-made view
    // stays in the scene, and the reason is logged once.
    EXPECT_EQ(GetCharacterView().Create(CharaId + 1), nullptr);
    EXPECT_EQ(test.runtime.FindObjectOfType<CharaExtend>(), nullptr);
    EXPECT_EQ(Logged("no master character 8"), 1) << logged;
}

}  // namespace
