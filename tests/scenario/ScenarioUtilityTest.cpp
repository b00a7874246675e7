/*
 * Tests the hub that the scenario handlers share: how it reads command pieces, what Init resets,
 * how its references behave when their target goes, and how its blink ramp runs. The parameter
 * tests feed one piece to the reader and compare the pairs or the error text. The Init tests push
 * a field away from its start value, call Init and check whether it came back, so the table
 * records what a new scene clears and what it keeps. As the hub is a single instance, the fixtures
 * that touch it reset it before and after a test.
 */
#include "scenario/ScenarioUtility.h"

#include "ScenarioFixture.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "scenario/KeyWaitAction.h"
#include "scenario/MessageAction.h"
#include "scenario/MsgWinAction.h"
#include "scenario/NameAction.h"
#include "scenario/ScenarioControl.h"
#include "scenario/ScriptAnalyze.h"
#include "scenario/SoundAction.h"
#include "scenario/UnitAction.h"
#include "scenario/WaitAction.h"
#include "scenario/WipeAction.h"
#include "scenario/actions/BgAction.h"
#include "scenario/actions/CharaNameTableControl.h"
#include "scenario/actions/CharacterAction.h"
#include "scenario/actions/ClearAction.h"
#include "scenario/actions/EffectAction.h"
#include "scenario/actions/EndAction.h"
#include "scenario/actions/FilterAction.h"
#include "scenario/actions/FlashAction.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Params = ScenarioUtility::Params;

// The description is written with blanks, which gtest does not accept in test names, so the suite
// passes it through NameFromWhat.
struct GetParamCase {
    const char* what;
    std::string piece;
    Params params;
};

class ScenarioUtilityGetParam : public testing::TestWithParam<GetParamCase> {};

TEST_P(ScenarioUtilityGetParam, ReadsThePairs) {
    // Two different functions share a name here: the qualified one is the hub's reader, the one
    // without arguments returns gtest's row.
    const auto params = ScenarioUtility::GetParam(GetParam().piece);
    // Stops before the dereference below when the piece could not be read, and prints the reader's
    // own error.
    ASSERT_TRUE(params) << params.Error();
    EXPECT_EQ(*params, GetParam().params);
}

// Blanks, tabs and line breaks part the tokens, an ideographic space does not. In "<a=b=c>" the
// value ends at the second equals sign, so a is "b" and the rest is dropped without an error. An
// equals sign with nothing behind it gives an empty value, which is different from a token that
// has no equals sign at all.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ScenarioUtilityGetParam,
    testing::Values(
        GetParamCase{"the prefix word is the first key", "<bg=room01 type=fadein>", {{"bg", "room01"}, {"type", "fadein"}}},
        GetParamCase{"runs of blanks count as one", "<bg=room01   type=fadein>", {{"bg", "room01"}, {"type", "fadein"}}},
        GetParamCase{"leading and trailing blanks are dropped", "  <win=open >  ", {{"win", "open"}}},
        GetParamCase{"a key with nothing after its equals sign", "<key=>", {{"key", ""}}},
        GetParamCase{"a second equals sign ends the value", "<a=b=c>", {{"a", "b"}}},
        GetParamCase{"an ideographic space stays inside a token", "<name=リナ\u3000様>", {{"name", "リナ\u3000様"}}},
        GetParamCase{"a command after a line break keeps its first key", "\n<bg=room01 type=fadein>",
                     {{"bg", "room01"}, {"type", "fadein"}}},
        GetParamCase{"a command after a carriage return and line feed", "\r\n<se=se_cmn_ok>", {{"se", "se_cmn_ok"}}},
        GetParamCase{"a tab after a value is no part of it", "<chara=c00001\ttype=fadein>",
                     {{"chara", "c00001"}, {"type", "fadein"}}},
        GetParamCase{"keys keep their case", "<Bg=a bg=b>", {{"Bg", "a"}, {"bg", "b"}}},
        GetParamCase{"an empty piece has no pairs", "", {}}),
    testing_support::NameFromWhat{});

struct GetParamFailureCase {
    const char* what;
    std::string piece;
    // The part of the piece that the error must point at.
    std::string token;
};

class ScenarioUtilityGetParamFailure : public testing::TestWithParam<GetParamFailureCase> {};

TEST_P(ScenarioUtilityGetParamFailure, NamesThePieceAndTheToken) {
    const auto params = ScenarioUtility::GetParam(GetParam().piece);
    ASSERT_FALSE(params);
    EXPECT_NE(params.Error().find(GetParam().piece), std::string::npos) << params.Error();
    // The token is looked for with its quotation marks. The bare word would be found anyway, since
    // the message also has to contain the whole piece.
    EXPECT_NE(params.Error().find("\"" + GetParam().token + "\""), std::string::npos) << params.Error();
}

// The tab splits "<bg=room\t01>" into "bg=room" and "01", and the second has no equals sign. For a
// repeated key the error names the key, not the value, and neither value is quietly preferred.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ScenarioUtilityGetParamFailure,
    testing::Values(GetParamFailureCase{"a token without equals sign", "<chara=c00001 rev>", "rev"},
                    GetParamFailureCase{"a key given twice", "<bg=room01 bg=room02>", "bg"},
                    GetParamFailureCase{"a tab inside a value cuts it", "<bg=room\t01>", "01"}),
    testing_support::NameFromWhat{});

/// Init's reach: set a field away from its start value, Init, and look whether it came back.
struct ScenarioUtilityInitCase {
    const char* what;
    std::function<void(ScenarioUtility&, engine::Object&)> set;
    // True while the field has its start value. It is asked before Init, where it must be false,
    // and again after it.
    std::function<bool(const ScenarioUtility&)> atStart;
    // Whether Init is expected to bring the field back. A row with false fixes that the field
    // survives Init, so a change in either direction fails a test.
    bool reset;
};

class ScenarioUtilityInit : public testing::TestWithParam<ScenarioUtilityInitCase> {
protected:
    // Declared before the runtime and therefore destroyed after it: the scene's objects go first,
    // and the hub is reset last.
    scenario_testing::HubReset reset_;
    testing_support::TestRuntime test_;
};

TEST_P(ScenarioUtilityInit, ResetsExactlyTheFieldsOfANewScene) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    engine::Object& object = test_.Create("Scene");
    // The row for the lines and the name label fetches this component from the scene object, so it
    // has to exist before the row's set runs.
    object.AddComponent<engine::Text>();
    // Lives in the test body because the hub's reference turns empty as soon as the analysis is
    // gone. Made inside a row's set function, it would already read as none before Init. This is
    // also why the ScAnalyze row has an empty set function.
    ScriptAnalyze analysis;
    hub.ScAnalyze = analysis;
    GetParam().set(hub, object);
    // Proves that the row really changed its field. Without this, a set function that did nothing
    // would let a row expecting a reset pass for no reason.
    ASSERT_FALSE(GetParam().atStart(hub));
    hub.Init();
    // Compares with the expectation instead of asking for true, so the same body serves the fields
    // that Init clears and those it keeps.
    EXPECT_EQ(GetParam().atStart(hub), GetParam().reset);
}

using Hub = ScenarioUtility;
using Scene = engine::Object;

/// A row for one handler reference: a handler component on the scene in it before Init.
template <typename T, engine::Ref<T> ScenarioUtility::*Field>
ScenarioUtilityInitCase ScenarioUtilityHandlerRow(const char* what, bool reset) {
    // Field is a template argument, so the lambdas can use it without capturing it. The component
    // is added to the scene object and stays alive through Init; a reference that reads as empty
    // afterwards was cleared by Init, not by the loss of its target.
    return {what, [](Hub& h, Scene& s) { h.*Field = &s.AddComponent<T>(); }, [](const Hub& h) { return !(h.*Field); },
            reset};
}

// Close neighbours can differ: IsKeyWaitOn is cleared while IsWaitOn is kept, and most handler
// references are dropped while those for wipe and flash stay. Rows that cover several fields count
// as at the start when all of their fields are.
INSTANTIATE_TEST_SUITE_P(
    Fields, ScenarioUtilityInit,
    testing::Values(
        ScenarioUtilityInitCase{"IsLog", [](Hub& h, Scene&) { h.IsLog = true; }, [](const Hub& h) { return !h.IsLog; }, true},
        ScenarioUtilityInitCase{"IsAutoButtonOn", [](Hub& h, Scene&) { h.IsAutoButtonOn = true; },
                                [](const Hub& h) { return !h.IsAutoButtonOn; }, true},
        ScenarioUtilityInitCase{"IsKeyWaitOn", [](Hub& h, Scene&) { h.IsKeyWaitOn = true; },
                                [](const Hub& h) { return !h.IsKeyWaitOn; }, true},
        ScenarioUtilityInitCase{"IsMessageOn", [](Hub& h, Scene&) { h.IsMessageOn = true; },
                                [](const Hub& h) { return !h.IsMessageOn; }, true},
        ScenarioUtilityInitCase{"IsExit", [](Hub& h, Scene&) { h.IsExit = true; }, [](const Hub& h) { return !h.IsExit; }, true},
        ScenarioUtilityInitCase{"IsCommandWaitLock", [](Hub& h, Scene&) { h.IsCommandWaitLock = 3; },
                                [](const Hub& h) { return h.IsCommandWaitLock == 0; }, true},
        ScenarioUtilityInitCase{"ScAnalyze", [](Hub&, Scene&) {}, [](const Hub& h) { return !h.ScAnalyze; }, true},
        ScenarioUtilityInitCase{"Callbacks", [](Hub& h, Scene&) { h.Callbacks.emplace_back(); },
                                [](const Hub& h) { return h.Callbacks.empty(); }, true},
        ScenarioUtilityInitCase{"CmdComvertPack", [](Hub& h, Scene&) { scenario_testing::FillCommandTable(h); },
                                [](const Hub& h) { return h.CmdComvertPack.empty(); }, true},
        ScenarioUtilityInitCase{"ExitMesssage", [](Hub& h, Scene&) { h.ExitMesssage = "1"; },
                                [](const Hub& h) { return h.ExitMesssage.empty(); }, true},
        ScenarioUtilityInitCase{"ResourcePath", [](Hub& h, Scene&) { h.ResourcePath = "sc01"; },
                                [](const Hub& h) { return h.ResourcePath.empty(); }, true},
        ScenarioUtilityInitCase{"the five parent layers",
                                [](Hub& h, Scene& s) { h.ParentBgBack = h.ParentBgFront = h.ParentChar = h.ParentUnit = h.ParentAnim = s; },
                                [](const Hub& h) {
                                    // One layer still set makes this false, so the row passes when
                                    // Init has emptied all five.
                                    return !h.ParentBgBack && !h.ParentBgFront && !h.ParentChar && !h.ParentUnit && !h.ParentAnim;
                                },
                                true},
        ScenarioUtilityInitCase{"the lines and the name label",
                                [](Hub& h, Scene& s) {
                                    // The same label stands for both lines and the name, which is
                                    // enough here because the check asks whether each reference is
                                    // set, not what it points at.
                                    auto* text = s.GetComponent<engine::Text>();
                                    h.m_Line = {text, text};
                                    h.m_Name = text;
                                },
                                [](const Hub& h) { return !h.m_Line[0] && !h.m_Line[1] && !h.m_Name; }, true},
        ScenarioUtilityInitCase{"the message and name windows", [](Hub& h, Scene& s) { h.MessageWindow = h.NameWindow = s; },
                                [](const Hub& h) { return !h.MessageWindow && !h.NameWindow; }, true},
        ScenarioUtilityHandlerRow<ScenarioControl, &Hub::ScControl>("ScControl", true),
        ScenarioUtilityHandlerRow<WaitAction, &Hub::WAction>("WAction", true),
        ScenarioUtilityHandlerRow<FilterAction, &Hub::FilAction>("FilAction", true),
        ScenarioUtilityHandlerRow<ClearAction, &Hub::ClAction>("ClAction", true),
        ScenarioUtilityHandlerRow<ScenarioScript::BgAction, &Hub::BackgraoundAction>("BackgraoundAction", true),
        ScenarioUtilityHandlerRow<ScenarioScript::CharacterAction, &Hub::CharaAction>("CharaAction", true),
        ScenarioUtilityHandlerRow<UnitAction, &Hub::UnitAcceAction>("UnitAcceAction", true),
        ScenarioUtilityHandlerRow<SoundAction, &Hub::SndAction>("SndAction", true),
        ScenarioUtilityHandlerRow<ScenarioScript::EffectAction, &Hub::EffAction>("EffAction", true),
        ScenarioUtilityHandlerRow<EndAction, &Hub::EdAction>("EdAction", true),
        ScenarioUtilityHandlerRow<KeyWaitAction, &Hub::KeyAction>("KeyAction", true),
        ScenarioUtilityHandlerRow<MessageAction, &Hub::MsgAction>("MsgAction", true),
        ScenarioUtilityHandlerRow<NameAction, &Hub::NameLabelAction>("NameLabelAction", true),
        ScenarioUtilityHandlerRow<MsgWinAction, &Hub::MWinAction>("MWinAction", true),
        ScenarioUtilityHandlerRow<WipeAction, &Hub::WipeWinAction>("WipeWinAction", false),
        ScenarioUtilityHandlerRow<FlashAction, &Hub::FlAction>("FlAction", false),
        ScenarioUtilityInitCase{"IsAutoButtonHide", [](Hub& h, Scene&) { h.IsAutoButtonHide = true; },
                                [](const Hub& h) { return !h.IsAutoButtonHide; }, false},
        ScenarioUtilityInitCase{"IsWaitOn", [](Hub& h, Scene&) { h.IsWaitOn = true; }, [](const Hub& h) { return !h.IsWaitOn; }, false},
        ScenarioUtilityInitCase{"IsOneSectionMessage", [](Hub& h, Scene&) { h.IsOneSectionMessage = true; },
                                [](const Hub& h) { return !h.IsOneSectionMessage; }, false},
        ScenarioUtilityInitCase{"the four buttons",
                                [](Hub& h, Scene& s) { h.SkipButton = h.AutoButton = h.CurSorButton = h.LogButton = s; },
                                [](const Hub& h) { return !h.SkipButton && !h.AutoButton && !h.CurSorButton && !h.LogButton; },
                                false},
        ScenarioUtilityInitCase{"the blink state", [](Hub& h, Scene&) { h.InitFlipFlop(2, 0.5f); },
                                [](const Hub& h) { return h.m_Alpha == 1 && !h.m_FlipFlop && h.m_DeltaTime == 1; }, false}),
    testing_support::NameFromWhat{});

class ScenarioUtilityTest : public testing::Test {
protected:
    scenario_testing::HubReset reset_;
    testing_support::TestRuntime test_;
};

TEST_F(ScenarioUtilityTest, InitDisposesAHeldNameTableOnceAndDropsIt) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    // The test keeps its own share of the table, so it can still ask for its state after the hub
    // has let go.
    const auto table = std::make_shared<CharaNameTableControl>();
    hub.NameTableControl = table;
    hub.Init();
    EXPECT_TRUE(table->Disposed());
    EXPECT_EQ(hub.NameTableControl, nullptr);
    // A second Init finds no table and must cope with that. The count of 1 afterwards is the
    // test's own share.
    hub.Init();
    EXPECT_EQ(table.use_count(), 1) << "the hub holds nothing more";
}

TEST_F(ScenarioUtilityTest, AHubThatGoesDisposesItsNameTable) {
    const auto table = std::make_shared<CharaNameTableControl>();
    ScenarioUtility::Instance().NameTableControl = table;
    // Reset takes the hub away without an Init before it, so the disposal has to come from the
    // hub's own end. The Instance call below then gives a hub that starts without a table.
    ScenarioUtility::Reset();
    EXPECT_TRUE(table->Disposed());
    EXPECT_EQ(ScenarioUtility::Instance().NameTableControl, nullptr);
}

TEST_F(ScenarioUtilityTest, AnAnalysisThatGoesReadsAsNone) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    {
        ScriptAnalyze analysis;
        hub.ScAnalyze = analysis;
        // Comparing addresses shows that the hub refers to this very analysis and not to a copy,
        // which is why leaving the block has an effect on it.
        EXPECT_EQ(hub.ScAnalyze.Get(), &analysis);
    }
    EXPECT_FALSE(hub.ScAnalyze);
}

// A small component with a DoAction that notes what it is given, so that a bound handler's calls
// can be counted and compared.
class ScenarioUtilityRecorder final : public engine::Component {
public:
    void DoAction(const std::string& piece) { pieces.push_back(piece); }
    std::vector<std::string> pieces;
};

TEST_F(ScenarioUtilityTest, ABoundHandlerDoesNothingOnceItsComponentIsGone) {
    engine::Object& view = test_.Create("Avg");
    auto& recorder = view.AddComponent<ScenarioUtilityRecorder>();
    // The handler outlives the component it was bound to. It must notice by itself that the
    // component is gone, since whoever holds it is not told.
    const ScenarioUtility::Handler handler = ScenarioUtility::BindHandler(recorder, &ScenarioUtilityRecorder::DoAction);
    handler("<bg=room01>");
    EXPECT_EQ(recorder.pieces, std::vector<std::string>{"<bg=room01>"});
    test_.runtime.DestroyImmediate(view);
    // The recorder was destroyed together with the view, so its list can no longer be read; coming
    // back from this call is the whole check.
    handler("<bg=room02>");  // nothing to call, and no crash
}

TEST_F(ScenarioUtilityTest, TheBlinkRampTurnsAtExactlyOneAndZero) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    // 0.2 s are 6 frames, hence the sixth. From 0.5 the ramp needs about 3 frames up to 1 and 6
    // more down to 0, so the 12 frames recorded below also cover the start of the next rise.
    hub.InitFlipFlop(0.2f, 0.5f);  // 1/6 of the way per frame at 30 frames a second
    std::vector<float> alphas;
    for (int frame = 0; frame < 12; ++frame) {
        test_.Step();
        alphas.push_back(hub.AlphaFlipFlop());
    }
    EXPECT_NEAR(alphas[0], 0.5f + 1.0f / 6, 1e-5f);
    // Searched by exact equality, so the ramp has to be held at its limit: a value that overshot 1
    // or stopped just short of it would not be found. The same goes for 0.
    const auto top = std::find(alphas.begin(), alphas.end(), 1.0f);
    // Starts at the top, so the zero found is the one that ends the fall.
    const auto bottom = std::find(top, alphas.end(), 0.0f);
    ASSERT_NE(top, alphas.end()) << "rising from a start below 1 up to exactly 1";
    ASSERT_NE(bottom, alphas.end()) << "then down to exactly 0";
    EXPECT_TRUE(std::is_sorted(alphas.begin(), top));
    // The end is one past the zero, which takes the zero itself into the falling stretch. The
    // value behind it is read next, so the recording must not end at the bottom.
    EXPECT_TRUE(std::is_sorted(top, bottom + 1, std::greater<>()));
    EXPECT_GT(*(bottom + 1), 0.0f) << "and up again";
}

TEST_F(ScenarioUtilityTest, TheRampFallsFromAStartAtOne) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    // The second argument is the starting alpha. At 1 there is no room to rise, so the first frame
    // already goes down, by about 1/30 for a ramp of one second.
    hub.InitFlipFlop(1, 1);
    test_.Step();
    EXPECT_LT(hub.AlphaFlipFlop(), 1.0f);
}

}  // namespace
