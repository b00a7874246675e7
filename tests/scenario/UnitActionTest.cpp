// The item pictures: showing, hiding, moving, shaking, scaling and fading them, the runner's waits,
// bundles that do not load, names that try to leave the item folder, and the label table.
#include "scenario/UnitAction.h"

#include "CharaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/RectTransform.h"
#include "scenario/UnitNameControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The helpers are public because the checks in the case table are lambdas outside the class, which
// get the fixture by reference.
class UnitActionTest : public scenario_testing::CharaSceneTest {
public:
    UnitAction& Units() const { return *Hub().UnitAcceAction; }
    // Runs the pieces one after another with no frame between them and without the runner. A
    // command that holds the runner therefore does not delay the next piece here.
    void RunUnits(const std::vector<std::string>& pieces) const {
        for (const std::string& piece : pieces) Units().DoAction(piece);
    }
    /// The picture of the unit name; nullptr when it is not shown.
    engine::Object* UnitPicture(const std::string& name) const {
        for (const auto& unit : Units().UnitLists())
            if (unit.fileName == name) return unit.img.Get();
        return nullptr;
    }
    // The picture must be shown. The value is that of the canvas group, which the fade commands
    // change, and not the alpha of the image's colour.
    float UnitAlpha(const std::string& name) const {
        return UnitPicture(name)->GetComponent<engine::CanvasGroup>()->Alpha();
    }
    std::vector<std::string> UnitNames() const {
        std::vector<std::string> names;
        for (const auto& unit : Units().UnitLists()) names.push_back(unit.fileName);
        return names;
    }
    /// Whether the runner would read its next piece.
    static bool RunnerGoesOn() { return !Hub().IsWaitOn && Hub().IsCommandWaitLock == 0; }
    engine::Object& UnitLayer() const { return Node("Unit"); }
};

struct UnitCase {
    const char* what;
    std::vector<std::string> pieces;
    // Gets the fixture as an argument, since a lambda in a table at namespace scope has no test
    // object of its own.
    std::function<void(UnitActionTest&)> check;
};

class UnitActionTable : public UnitActionTest, public testing::WithParamInterface<UnitCase> {};

TEST_P(UnitActionTable, DoesWhatTheCommandSays) {
    // No frame is stepped before the check, so each check starts in the state the last command
    // left and steps its own frames.
    RunUnits(GetParam().pieces);
    GetParam().check(*this);
}

// At 30 frames a second, a command without time takes 30 frames and one with time=0.5 takes 15.
// The checks step a few frames more than that before they look at a final state, and fewer where
// they want to see the command still under way.
const UnitCase UnitCases[] = {
    {"ACutinShowsAtOnceAndTheRunnerGoesOn",
     {"<unit=item01 type=cutin x1=100 y1=50>"},
     [](UnitActionTest& t) {
         engine::Object* picture = t.UnitPicture("item01");
         ASSERT_NE(picture, nullptr);
         // The coordinates are relative to the Unit layer, not to the screen.
         EXPECT_EQ(picture->LocalPosition(), (engine::Vector3{100, 50, 0}));
         EXPECT_EQ(picture->Parent(), &t.UnitLayer());
         EXPECT_EQ(picture->Name(), UnitAction::PictureName);
         EXPECT_FLOAT_EQ(t.UnitAlpha("item01"), 1);
         const auto* rect = picture->GetComponent<engine::RectTransform>();
         EXPECT_FLOAT_EQ(rect->LocalRect().width, 205);
         EXPECT_FLOAT_EQ(rect->LocalRect().height, 115);
         EXPECT_EQ(picture->LocalScale().x, 1);
         EXPECT_TRUE(t.RunnerGoesOn());
         // The bundle's path is the item folder followed by Pack_ and the name, and the bundle
         // stays borrowed while its picture is shown.
         EXPECT_TRUE(t.Lent("Download/Item/Pack_item01"));
     }},
    {"ARepeatedCutinGivesOnePicture",
     {"<unit=item01 type=cutin x1=100 y1=50>", "<unit=item01 type=cutin x1=0 y1=0>"},
     [](UnitActionTest& t) {
         EXPECT_EQ(t.UnitNames(), std::vector<std::string>{"item01"});
         EXPECT_EQ(t.UnitLayer().ChildCount(), 1u);
         // The second command is ignored whole: the picture stays at 100 and does not move to 0.
         EXPECT_EQ(t.UnitPicture("item01")->LocalPosition().x, 100);
     }},
    {"AFadeinGoesFromZeroToOneOverASecondWhileTheRunnerWaits",
     {"<unit=item01 type=fadein x1=0 y1=0>"},
     [](UnitActionTest& t) {
         // The alpha is already 0 before the first frame, so the picture never flashes up at full
         // strength.
         EXPECT_FLOAT_EQ(t.UnitAlpha("item01"), 0);
         EXPECT_TRUE(ScenarioUtility::Instance().IsWaitOn);
         t.Step(15);
         EXPECT_NEAR(t.UnitAlpha("item01"), 0.5f, 0.07f);
         EXPECT_TRUE(ScenarioUtility::Instance().IsWaitOn);
         // 32 frames in all, past the 30 of the default second; the wait ends together with the
         // fade.
         t.Step(17);
         EXPECT_FLOAT_EQ(t.UnitAlpha("item01"), 1);
         EXPECT_TRUE(t.RunnerGoesOn());
     }},
    {"AFadeoutKeepsThePictureVisibleAndRemovesItAfterTheTimeWithoutAWait",
     {"<unit=item01 type=cutin x1=0 y1=0>", "<unit=item01 type=fadeout>"},
     [](UnitActionTest& t) {
         // The reference turns false once the object is destroyed, which a plain pointer could not
         // show.
         const engine::Ref<engine::Object> picture(t.UnitPicture("item01"));
         EXPECT_TRUE(t.RunnerGoesOn());
         t.Step(25);
         ASSERT_TRUE(picture);
         // Without alpha a fadeout has nothing to fade to. It only removes the picture when its
         // second is over, between frame 25 and frame 35.
         EXPECT_FLOAT_EQ(t.UnitAlpha("item01"), 1);
         t.Step(10);
         EXPECT_FALSE(picture);
         EXPECT_TRUE(t.UnitNames().empty());
     }},
    {"AFadeoutOfARemovesAOnlyWhateverRanMeanwhile",
     {"<unit=item01 type=cutin x1=0 y1=0>", "<unit=item01 type=fadeout time=0.5 alpha=0>",
      "<unit=item02 type=cutin x1=200 y1=0>", "<unit=item02 type=move x=250 time=0.2>"},
     [](UnitActionTest& t) {
         // The removal is due after 15 frames and the move of item02 ends after 6. The removal has
         // to remember item01, as the commands for item02 ran after it was ordered.
         t.Step(25);
         EXPECT_EQ(t.UnitNames(), std::vector<std::string>{"item02"});
         EXPECT_EQ(t.UnitLayer().ChildCount(), 1u);
         EXPECT_EQ(t.UnitPicture("item02")->LocalPosition().x, 250);
     }},
    {"ASlideoutLeavesPastTheLeftEdgeHoldingTheRunnerThenRemoves",
     {"<unit=item01 type=cutin x1=-200 y1=30>", "<unit=item01 type=slideout>"},
     [](UnitActionTest& t) {
         const engine::Ref<engine::Object> picture(t.UnitPicture("item01"));
         EXPECT_FALSE(t.RunnerGoesOn());
         engine::Vector3 last{};
         int frames = 0;
         // The limit of 40 ends the loop if the picture is never removed. The position is read
         // before each step, because the step may destroy the picture.
         for (; picture && frames < 40; ++frames) {
             last = picture->LocalPosition();
             t.Step(1);
         }
         EXPECT_FALSE(picture);
         EXPECT_NEAR(frames, 31, 2);
         // From -200 the way is 470.5 units in 30 frames, about 15.7 a frame, so a tolerance of 16
         // allows for a last drawn position one frame short of the end.
         EXPECT_NEAR(last.x, -670.5f, 16) << "the last frame drawn is almost there";
         EXPECT_EQ(last.y, 30);
         EXPECT_TRUE(t.UnitNames().empty());
         // The hold is checked one frame after the removal, not in the same frame.
         t.Step(1);
         EXPECT_TRUE(t.RunnerGoesOn());
     }},
    {"AMoveWithOnlyXKeepsY",
     {"<unit=item01 type=cutin x1=10 y1=20>", "<unit=item01 type=move x=50 time=0.5>"},
     [](UnitActionTest& t) {
         EXPECT_FALSE(t.RunnerGoesOn());
         t.Step(20);
         // An axis that is not given keeps its present value of 20 instead of going to 0.
         EXPECT_EQ(t.UnitPicture("item01")->LocalPosition(), (engine::Vector3{50, 20, 0}));
         EXPECT_TRUE(t.RunnerGoesOn());
     }},
    {"AShakeDefaultsToTwentyByTwentyAndDoesNotHold",
     {"<unit=item01 type=cutin x1=0 y1=0>", "<unit=item01 type=shake time=2>"},
     [](UnitActionTest& t) {
         EXPECT_TRUE(t.RunnerGoesOn());
         EXPECT_FALSE(t.Units().IsShakeEnd());
         // The picture rests at 0, so the largest distance on each axis is the strength of the
         // shake. More than 4 proves that it moves at all, and 20 is the default limit.
         float widest = 0, highest = 0;
         for (int i = 0; i < 60; ++i) {
             t.Step(1);
             const engine::Vector3 at = t.UnitPicture("item01")->LocalPosition();
             widest = std::max(widest, std::abs(at.x));
             highest = std::max(highest, std::abs(at.y));
         }
         EXPECT_GT(widest, 4);
         EXPECT_LE(widest, 20);
         EXPECT_GT(highest, 4);
         EXPECT_LE(highest, 20);
         t.Step(5);
         EXPECT_TRUE(t.Units().IsShakeEnd());
     }},
    {"ScaleTakesBothAxesWithoutHolding",
     {"<unit=item01 type=cutin x1=0 y1=0>", "<unit=item01 type=scale scale=2 time=0.5>"},
     [](UnitActionTest& t) {
         EXPECT_TRUE(t.RunnerGoesOn());
         t.Step(20);
         // One number sets both axes, so the picture keeps its proportions.
         EXPECT_FLOAT_EQ(t.UnitPicture("item01")->LocalScale().x, 2);
         EXPECT_FLOAT_EQ(t.UnitPicture("item01")->LocalScale().y, 2);
     }},
    {"AlphaAloneFadesToHalfWhileTheRunnerWaits",
     {"<unit=item01 type=cutin x1=0 y1=0>", "<unit=item01 alpha=50>"},
     [](UnitActionTest& t) {
         // A piece with alpha and no type is a fade of its own. The value is in percent, so 50
         // ends at 0.5.
         EXPECT_TRUE(ScenarioUtility::Instance().IsWaitOn);
         t.Step(35);
         EXPECT_NEAR(t.UnitAlpha("item01"), 0.5f, 1e-4f);
         EXPECT_TRUE(t.RunnerGoesOn());
     }},
    {"AlphaOnAPictureNotShownDoesNothing",
     {"<unit=item01 type=cutin x1=0 y1=0>", "<unit=item02 alpha=50>"},
     [](UnitActionTest& t) {
         // Without a picture no fade begins, and so no wait may be set either.
         EXPECT_TRUE(t.RunnerGoesOn());
         t.Step(35);
         EXPECT_FLOAT_EQ(t.UnitAlpha("item01"), 1);
         EXPECT_EQ(t.UnitNames(), std::vector<std::string>{"item01"});
     }},
    {"RevMirrors",
     {"<unit=item02 type=cutin x1=0 y1=0 rev=1>"},
     [](UnitActionTest& t) {
         // Mirroring is a scale of -1 on x; the position is not affected.
         EXPECT_EQ(t.UnitPicture("item02")->LocalScale(), (engine::Vector3{-1, 1, 1}));
     }},
    {"ShowsWithoutBothCoordinatesShowNothing",
     {"<unit=item01 type=cutin x1=0>", "<unit=item01 type=slidein x1=0 y1=0 x2=5>", "<unit=item01 type=fadein y1=0>"},
     [](UnitActionTest& t) {
         // Each command lacks one number it needs: the cutin y1, the slidein y2 and the fadein x1.
         // None falls back to 0.
         EXPECT_TRUE(t.UnitNames().empty());
         // A refused show must not leave the runner held.
         EXPECT_TRUE(t.RunnerGoesOn());
     }},
    {"ASlideinMovesToItsEndHoldingTheRunner",
     {"<unit=item01 type=slidein x1=-600 y1=0 x2=0 y2=10 time=0.5>"},
     [](UnitActionTest& t) {
         EXPECT_FALSE(t.RunnerGoesOn());
         t.Step(20);
         // Both axes end at x2 and y2; the 15 frames of the slide are over by frame 20.
         EXPECT_EQ(t.UnitPicture("item01")->LocalPosition(), (engine::Vector3{0, 10, 0}));
         EXPECT_TRUE(t.RunnerGoesOn());
     }},
    {"CommandsForAPictureNotShownAndMalformedOnesChangeNothing",
     {"<unit=item01 type=move x=5>", "<unit=item01 type=cutout>", "<unit=item01 type=cutin x1=zero y1=0>",
      "<unit=item01 type=warp x1=0 y1=0>"},
     [](UnitActionTest& t) {
         // Neither a command for a picture that is not shown, nor a word in place of a number, nor
         // an unknown type creates a picture.
         EXPECT_TRUE(t.UnitNames().empty());
         EXPECT_EQ(t.UnitLayer().ChildCount(), 0u);
         EXPECT_NE(t.logged.find("\"x1\" is not a number"), std::string::npos);
     }},
    {"ABundleThatDoesNotLoadIsLoggedAndAddsNothing",
     {"<unit=item99 type=cutin x1=0 y1=0>"},
     [](UnitActionTest& t) {
         EXPECT_NE(t.logged.find("AssetBundle Load Failed: Download/Item/Pack_item99"), std::string::npos) << t.logged;
         // A failed load leaves neither an entry in the list nor an empty object in the layer.
         EXPECT_TRUE(t.UnitNames().empty());
         EXPECT_EQ(t.UnitLayer().ChildCount(), 0u);
     }},
};

// The names end up in the test names, where GoogleTest accepts only letters, digits and
// underscores, and each has to be unique.
INSTANTIATE_TEST_SUITE_P(Units, UnitActionTable, testing::ValuesIn(UnitCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(UnitActionTest, NamesThatLeaveTheItemFolderReadNothingAndShowNothing) {
    for (const std::string name : {"../Item/Pack_item01", "item01/../../UiScene/Pack_Avg", "/etc/passwd",
                                   "..\\..\\etc", "x/../../../Other/Pack_Material"}) {
        // Cleared for each name, so that a message about an earlier one cannot satisfy the check.
        logged.clear();
        RunUnits({"<unit=" + name + " type=cutin x1=0 y1=0>"});
        EXPECT_NE(logged.find("UnitAction: command skipped"), std::string::npos) << name;
        // Put together as the path of an ordinary item would be, to ask the cache about the very
        // bundle such a name would lead to. It must be neither loaded nor listed as borrowed.
        const std::string bundle = std::string(ScenarioUtility::UnitPath) + "/Pack_" + name;
        EXPECT_FALSE(AssetBundleCache::IsLoaded(bundle)) << bundle;
        for (const auto& record : AssetBundleCache::BorrowerList()) EXPECT_NE(record.Path, bundle);
    }
    EXPECT_TRUE(UnitNames().empty());
    EXPECT_EQ(UnitLayer().ChildCount(), 0u);
}

TEST_F(UnitActionTest, TheEndsOfTheSceneTakeEveryPictureOff) {
    RunUnits({"<unit=item01 type=cutin x1=0 y1=0>", "<unit=item02 type=cutin x1=200 y1=0>"});
    const engine::Ref<engine::Object> first(UnitPicture("item01")), second(UnitPicture("item02"));
    Units().UnitFadeDestroy(0.5f);
    // 8 of the 15 frames leave about 0.47 of the alpha, and 12 more go past the end.
    Step(8);
    ASSERT_TRUE(first && second);
    // This fade works on the image's colour and not on the canvas group, so UnitAlpha would not
    // show it.
    EXPECT_NEAR(first->GetComponent<engine::Image>()->GetColor().a, 0.5f, 0.1f);
    Step(12);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(UnitNames().empty());

    RunUnits({"<unit=item01 type=cutin x1=0 y1=0>"});
    const engine::Ref<engine::Object> again(UnitPicture("item01"));
    Units().UnitDestroy();
    // UnitDestroy empties the list at once, while the object is checked as gone only after the
    // next frame.
    EXPECT_TRUE(UnitNames().empty());
    Step(1);
    EXPECT_FALSE(again);
}

struct UnitLabelCase {
    const char* what;
    std::vector<std::string> pieces;
    std::vector<std::string> labels;
    // Whether at least one of the pieces was refused.
    bool fails;
};

class UnitNameControlTable : public testing::TestWithParam<UnitLabelCase> {};

// The entries before a fault stay in the table and the rest of that piece is dropped: of map, door
// and late, with door held already, only map is added.
TEST_P(UnitNameControlTable, FillsTheTableUpToTheFirstFault) {
    UnitNameControl control;
    bool failed = false;
    // The call stands first in the condition, so that a piece is still added after an earlier one
    // has failed.
    for (const std::string& piece : GetParam().pieces) failed = !control.AddLabels(piece) || failed;
    std::vector<std::string> labels;
    for (const auto& [label, entry] : control.UnitNameTable()) labels.push_back(label);
    EXPECT_EQ(labels, GetParam().labels);
    EXPECT_EQ(failed, GetParam().fails);
}

// A colon separates entries and spaces separate the keys within one. Unknown keys are skipped, and
// an entry without a label adds nothing and is no fault. A known key without an equals sign or a y
// such as 1.5 is one, and its entry is not added.
INSTANTIATE_TEST_SUITE_P(
    Labels, UnitNameControlTable,
    testing::Values(
        UnitLabelCase{"TwoEntriesAddTwoLabels", {"<nameLabel= label=door file=item01 pos=left y=-40:label=key file=item02>"},
                  {"door", "key"}, false},
        UnitLabelCase{"ARepeatedLabelFailsAtThatEntry",
                  {"<nameLabel= label=door file=item01>", "<nameLabel= label=map:label=door:label=late>"},
                  {"door", "map"}, true},
        UnitLabelCase{"AKnownKeyWithoutEqualsFails", {"<nameLabel= label=a:label=b file:label=c>"}, {"a"}, true},
        UnitLabelCase{"AYThatIsNoWholeNumberFails", {"<nameLabel= label=a y=1.5>"}, {}, true},
        UnitLabelCase{"OtherKeysAndEmptyEntriesAreIgnored", {"<nameLabel=x colour=red label=a::  :file=b>"}, {"a"}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(UnitNameControlFields, AnEntryKeepsItsFileWordAndOffset) {
    UnitNameControl control;
    // Asserted, because the lookup below needs the entry to be there.
    ASSERT_TRUE(control.AddLabels("<nameLabel= label=door file=item01 pos=left y=-40>"));
    const UnitNameControl::NameTabel& door = control.UnitNameTable().at("door");
    // The label is both the key of the table and the name within the entry.
    EXPECT_EQ(door.name, "door");
    EXPECT_EQ(door.fileName, "item01");
    EXPECT_EQ(door.pos, "left");
    EXPECT_EQ(door.y, -40);
}

TEST_F(UnitActionTest, TheSceneMakesItsLabelTableAndTheRunnerFillsIt) {
    const std::shared_ptr<UnitNameControl> labels = Hub().UNameControl;
    ASSERT_NE(labels, nullptr);
    // The row is looked up by its type, so the test does not depend on the order of the command
    // table.
    const auto& row = *std::find_if(Hub().CmdComvertPack.begin(), Hub().CmdComvertPack.end(), [](const auto& pack) {
        return pack.cmdType == ScenarioUtility::CommandType::nameLabel;
    });
    // The second entry repeats the label of the first. One entry remains, and the handler reports
    // the refusal in the log.
    row.callBack("<nameLabel= label=door file=item01:label=door>");
    EXPECT_EQ(labels->UnitNameTable().size(), 1u);
    EXPECT_NE(logged.find("the label \"door\" is held already"), std::string::npos);
}

}  // namespace
