#include "scenario/actions/CharacterAction.h"

#include "CharaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/SdlRenderer.h"
#include "scenario/ScenarioUtility.h"
#include "support/CaseNames.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using scenario_testing::CharaSceneTest;
using ScenarioScript::CharacterAction;

struct CharaDisplayCase {
    const char* what;
    std::vector<std::string> pieces;
    int frames;
    std::function<void(CharaSceneTest&)> check;
};

class CharaDisplayCases : public CharaSceneTest, public testing::WithParamInterface<CharaDisplayCase> {};

TEST_P(CharaDisplayCases, PlaceShowAndHide) {
    for (const std::string& piece : GetParam().pieces) Chara().DoAction(piece);
    Step(GetParam().frames);
    GetParam().check(*this);
}

// c10001's table row has no x offset and Y -40; npc01's has x 10 and Y -30.
INSTANTIATE_TEST_SUITE_P(
    Characters, CharaDisplayCases,
    testing::Values(
        CharaDisplayCase{"three land left centre right and a fourth where the command before stood",
                         {"<chara=c10001 subname=A standname=pose type=cutin>",
                          "<chara=c10001 subname=B standname=pose type=cutin>",
                          "<chara=c10001 subname=C standname=pose type=cutin>",
                          "<chara=c10001 subname=D standname=pose type=cutin>"},
                         0,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Shown("A").pos, "left");
                             EXPECT_EQ(t.Shown("B").pos, "center");
                             EXPECT_EQ(t.Shown("C").pos, "right");
                             EXPECT_EQ(t.Shown("D").pos, "right");
                             EXPECT_EQ(t.Position("A"), (engine::Vector3{-384, -40, 0}));
                             EXPECT_EQ(t.Position("D"), (engine::Vector3{384, -40, 0}));
                             EXPECT_EQ(t.Area().Children().size(), 4u);
                         }},
        CharaDisplayCase{"the position none is the centre",
                         {"<chara=c10001 subname=A type=cutin>", "<chara=npc01 pos=none type=cutin>"},
                         0,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Chara().CharaLists().back()->pos, "center");
                             EXPECT_EQ(t.Chara().CharaLists().back()->img->LocalPosition().x, -10);
                         }},
        CharaDisplayCase{"a shown character given another position moves there at once without a fade",
                         {"<chara=c10001 subname=A pos=left type=cutin>",
                          "<chara=c10001 subname=A pos=right type=fadein alpha=20>"},
                         1,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Chara().CharaLists().size(), 1u);
                             EXPECT_EQ(t.Position("A"), (engine::Vector3{384, -40, 0}));
                             EXPECT_EQ(t.GroupAlpha("A"), 1) << "no fade, no new alpha";
                             EXPECT_EQ(t.Shown("A").alpha, 1);
                         }},
        CharaDisplayCase{"rev at left adds the table offset",
                         {"<chara=npc01 pos=left rev=1 type=cutin>"},
                         0,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Position(""), (engine::Vector3{-374, -30, 0}));
                             EXPECT_FLOAT_EQ(t.Picture("").LocalScale().x, -1.05f) << "mirrored, then the table scale";
                         }},
        CharaDisplayCase{"without rev the table offset counts the other way",
                         {"<chara=npc01 pos=left type=cutin>"},
                         0,
                         [](CharaSceneTest& t) { EXPECT_EQ(t.Position(""), (engine::Vector3{-394, -30, 0})); }},
        CharaDisplayCase{"the command's offsets add to the table's",
                         {"<chara=npc01 pos=left x=5 y=7 type=cutin>"},
                         0,
                         [](CharaSceneTest& t) { EXPECT_EQ(t.Position(""), (engine::Vector3{-399, -23, 0})); }},
        CharaDisplayCase{"alpha without fadein stays at 0 until the next highlighting",
                         {"<chara=c10001 subname=A type=cutin alpha=50>"},
                         30,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.GroupAlpha("A"), 0);
                             EXPECT_FLOAT_EQ(t.Shown("A").alpha, 0.5f);
                             t.Chara().ChangeActiveChara();
                             EXPECT_FLOAT_EQ(t.GroupAlpha("A"), 0.5f);
                         }},
        CharaDisplayCase{"a new sub name takes the place of a standing picture",
                         {"<chara=c10001 subname=A pos=left type=cutin>", "<chara=c10001 subname=B pos=left type=cutin>"},
                         1,
                         [](CharaSceneTest& t) {
                             ASSERT_EQ(t.Chara().CharaLists().size(), 1u);
                             EXPECT_EQ(t.Chara().CharaLists()[0]->subName, "B");
                             EXPECT_EQ(t.Chara().PriorityLists().size(), 1u);
                             EXPECT_EQ(t.Area().Children().size(), 1u) << "the picture is gone";
                         }},
        CharaDisplayCase{"a new sub name stays beside a picture of another stand name",
                         {"<chara=c10001 subname=A pos=left standname=sit type=cutin>",
                          "<chara=c10001 subname=B pos=left type=cutin>"},
                         1,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Chara().CharaLists().size(), 2u);
                             EXPECT_EQ(t.Position("A"), t.Position("B"));
                         }},
        CharaDisplayCase{"a slide-out at x 0 without posTo goes right",
                         {"<chara=npc01 subname=K pos=center x=-10 type=cutin>", "<chara=npc01 subname=K type=slideout>"},
                         4,
                         [](CharaSceneTest& t) {
                             ASSERT_EQ(t.Chara().CharaLists().size(), 1u) << "selectable while it slides";
                             EXPECT_GT(t.Position("K").x, 0);
                             t.Step(15);
                             EXPECT_TRUE(t.Chara().CharaLists().empty());
                             EXPECT_TRUE(t.Area().Children().empty());
                         }},
        CharaDisplayCase{"a slide-in comes from posFrom and fades in",
                         {"<chara=c10001 subname=A pos=right posFrom=left type=slidein>"},
                         0,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Position("A"), (engine::Vector3{-16, -40, 0}));
                             EXPECT_EQ(t.Picture("A").GetComponent<engine::Image>()->GetColor().a, 0);
                             t.Step(15);
                             EXPECT_EQ(t.Position("A"), (engine::Vector3{384, -40, 0}));
                             EXPECT_EQ(t.Picture("A").GetComponent<engine::Image>()->GetColor().a, 1);
                         }},
        CharaDisplayCase{"a fade destroy empties the lists at once",
                         {"<chara=c10001 subname=A type=cutin>", "<chara=npc01 type=cutin>"},
                         0,
                         [](CharaSceneTest& t) {
                             t.Chara().CharactorFadeDestroy(0.5f);
                             EXPECT_TRUE(t.Chara().CharaLists().empty());
                             EXPECT_TRUE(t.Chara().PriorityLists().empty());
                             t.Chara().DoAction("<chara=c10001 subname=B type=cutin>");
                             t.Step(30);
                             ASSERT_EQ(t.Area().Children().size(), 1u) << "the faded pictures are gone";
                             EXPECT_EQ(t.GroupAlpha("B"), 1);
                             EXPECT_EQ(t.Picture("B").GetComponent<engine::Image>()->GetColor().a, 1);
                         }},
        CharaDisplayCase{"the folder is chosen by name: npc, then el, then any other",
                         {"<chara=npc01 type=cutin>", "<chara=el20001 type=cutin>", "<chara=c10001 type=cutin>"},
                         0,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Chara().CharaLists().size(), 3u);
                             EXPECT_TRUE(t.Lent("Download/Npc/Pack_npc01"));
                             EXPECT_TRUE(t.Lent("Download/ElementStone/Pack_el20001"));
                             EXPECT_TRUE(t.Lent("Download/Character/Pack_c10001"));
                             EXPECT_STREQ(CharacterAction::FolderOf("Npc_EL"), ScenarioUtility::NpcPath);
                             EXPECT_STREQ(CharacterAction::FolderOf("EL20001"), ScenarioUtility::ElPath);
                         }},
        CharaDisplayCase{"red without green abandons the command and leaves no picture",
                         {"<chara=c10001 subname=A type=cutin red=255>"},
                         1,
                         [](CharaSceneTest& t) {
                             EXPECT_TRUE(t.Chara().CharaLists().empty());
                             EXPECT_TRUE(t.Area().Children().empty());
                             EXPECT_NE(t.logged.find("\"green\" is missing"), std::string::npos) << t.logged;
                         }},
        CharaDisplayCase{"a malformed number changes nothing, not even the place it names",
                         {"<chara=c10001 subname=A pos=left type=cutin>", "<chara=c10001 subname=B pos=left x=1e type=cutin>"},
                         1,
                         [](CharaSceneTest& t) {
                             ASSERT_EQ(t.Chara().CharaLists().size(), 1u);
                             EXPECT_EQ(t.Chara().CharaLists()[0]->subName, "A");
                             EXPECT_NE(t.logged.find("\"x\" is not a number"), std::string::npos) << t.logged;
                         }},
        CharaDisplayCase{"a fade-out takes the character off when it ends",
                         {"<chara=c10001 subname=A type=fadein time=0.1>", "<chara=c10001 subname=A type=fadeout time=0.5>"},
                         10,
                         [](CharaSceneTest& t) {
                             EXPECT_EQ(t.Chara().CharaLists().size(), 1u);
                             t.Step(10);
                             EXPECT_TRUE(t.Chara().CharaLists().empty());
                         }}),
    testing_support::NameFromWhat{});

TEST_F(CharaSceneTest, TheCharacterPictureIsTheTemplateWithItsOwnMaterialAndMask) {
    Run({"<chara=c10001 subname=A type=fadein mpos=0.25>", "<chara=c10001 subname=B type=cutin>"});
    const engine::Object& picture = Picture("A");
    EXPECT_EQ(picture.Name(), "AvgCaharactor");
    const auto* image = picture.GetComponent<engine::Image>();
    EXPECT_EQ(image->GetSprite(), AssetBundleCache::GetSprite("Download/Character/Pack_c10001/Image/standing.png"));
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(MaterialOf("A").Name().rfind("CharaImageMaskMaterial", 0), 0u);
    EXPECT_NE(&MaterialOf("A"), &MaterialOf("B")) << "each picture tints its own copy";
    EXPECT_EQ(MaterialOf("A").GetTexture("_AlphaTex"),
              AssetBundleCache::GetSprite("Download/Character/Pack_c10001/Image/standing_alpha.png")->texture);
    EXPECT_FLOAT_EQ(MaterialOf("A").GetFloat("_XScroll"), 0.25f);
    EXPECT_FLOAT_EQ(MaterialOf("A").GetFloat("_XScale"), 1);
    EXPECT_TRUE(Lent("Download/Character/Pack_c10001"));
    EXPECT_EQ(GroupAlpha("A"), 0) << "a fade-in starts hidden";
    Step(40);
    EXPECT_EQ(GroupAlpha("A"), 1);
}

TEST_F(CharaSceneTest, TintsAndCanvasAlphaOfANewCharacter) {
    Run({"<chara=c10001 subname=A type=cutin red=255 green=51 blue=0 canvas_alpha=128>"});
    const engine::Color tint = Tint("A");
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(tint.g, 0.2f);
    EXPECT_FLOAT_EQ(tint.b, 0);
    EXPECT_FLOAT_EQ(tint.a, 1);
    EXPECT_FLOAT_EQ(GroupAlpha("A"), 128.0f / 255);
    EXPECT_FLOAT_EQ(Shown("A").alpha, 128.0f / 255);
}

TEST_F(CharaSceneTest, ANameThatWouldLeaveTheBundleFoldersReadsNothingAndChangesNothing) {
    Run({"<chara=c10001 subname=A type=cutin>"});
    const auto borrowed = AssetBundleCache::BorrowerList();
    // "../../Npc/Pack_npc01" would name a real bundle once its dots were resolved.
    for (const char* name : {"../../../../etc/passwd", "..", "../../Npc/Pack_npc01", "/etc/hostname", "/tmp/../c10001"}) {
        logged.clear();
        Chara().DoAction(std::string("<chara=") + name + " subname=X type=cutin>");
        EXPECT_NE(logged.find(CharacterAction::NotFoundLog), std::string::npos) << name;
        EXPECT_EQ(AssetBundleCache::BorrowerList(), borrowed) << name;
        ASSERT_EQ(Chara().CharaLists().size(), 1u) << name;
        EXPECT_EQ(Chara().CharaLists()[0]->subName, "A") << name;
    }
    Step(1);
    EXPECT_EQ(Area().Children().size(), 1u);
}

TEST_F(CharaSceneTest, TheEndOfTheSceneTakesEveryPictureOff) {
    Run({"<chara=c10001 subname=A type=cutin>", "<chara=npc01 type=cutin>"});
    Chara().CharaDestroy();
    EXPECT_TRUE(Chara().CharaLists().empty());
    Step(1);
    EXPECT_TRUE(Area().Children().empty());
}

TEST_F(CharaSceneTest, TheStandPositionsComeFromTheViewTemplate) {
    EXPECT_EQ(Chara().LeftXPos(), -384);
    EXPECT_EQ(Chara().CenterXPos(), 0);
    EXPECT_EQ(Chara().RightXPos(), 384);
    Run({"<chara=c10001 subname=A pos=left2 type=cutin>", "<chara=c10001 subname=B pos=right2 type=cutin>",
         "<chara=c10001 subname=C pos=center2 type=cutin>"});
    EXPECT_EQ(Position("A").x, -192);
    EXPECT_EQ(Position("B").x, 192);
    EXPECT_EQ(Position("C").x, 120);
}

class CharaRunnerTest : public scenario_testing::AvgSceneTest {};

TEST_F(CharaRunnerTest, TwoCharacterPiecesAndAMessageStartInOneFrame) {
    Play("<chara=c10001 subname=A type=cutin>,<chara=npc01 type=cutin>,ふたりが来た。,<key=1>,<end=1>");
    const auto* chara = view->GetObject().GetComponent<CharacterAction>();
    ASSERT_NE(chara, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !chara->CharaLists().empty(); }, 10));
    EXPECT_EQ(chara->CharaLists().size(), 2u);
    EXPECT_TRUE(Hub().IsMessageOn) << "the message started in the same frame";
}

TEST_F(CharaRunnerTest, TheSpeakerIsDrawnBrightAndTheOtherShadedOverTheBackground) {
    auto renderer = engine::SdlRenderer::Headless(1136, 640);
    ASSERT_TRUE(renderer) << renderer.Error();
    Play("<bg=street01 type=cutin>,<chara=c10001 subname=A pos=left type=cutin>,<chara=npc01 subname=B type=cutin>,"
         "<name=リナ subname=A>,ねえ。,<key=1>,<end=1>");
    for (int i = 0; i < 30; ++i) test.Step();
    (*renderer)->Render(test.runtime);
    const engine::Texture frame = (*renderer)->Capture();
    const auto at = [&](int x, int yFromTop) { return testing_support::RgbAt(frame, x, yFromTop); };
    // Between the eyes: the left picture stands at (-384, -40), the centre one at (-10, -30) scaled 1.05.
    EXPECT_EQ(at(568 - 384, 320 + 40 - 172), (std::array{250, 222, 200})) << "the speaker in full colour";
    const auto shaded = at(568 - 10, 320 + 30 - 181);
    EXPECT_NEAR(shaded[0], 235 / 2, 1) << "the other at half";
    EXPECT_NEAR(shaded[1], 205 / 2, 1);
    EXPECT_NEAR(shaded[2], 180 / 2, 1);
    const auto sky = at(850, 60);
    EXPECT_GT(sky[0] + sky[1] + sky[2], 200) << "the background shows through the tap area";
    testing_support::KeepFrameOnFailure(**renderer, "story_speakers.png");
}

}  // namespace
