/*
 * Feeds JSON text to the parsers for materials, animation clips and animator controllers and
 * checks the objects or errors that come back. A fixture fills an in-memory resolver with a
 * texture, two sprites and a clip, so that asset references in the JSON resolve to known pointers.
 * Well-formed input is checked field by field, while a table of bad inputs is matched against
 * fragments of the error text. The last test goes through the loader registry, where a parser is
 * chosen by kind name.
 */
#include "engine/MotionAssetLoaders.h"

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/AssetLoaders.h"
#include "engine/Material.h"
#include "support/MapAssetResolver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::AnimatedProperty;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::Color;

// Googletest builds a new fixture for each test, so the assets are fresh each time. The tests
// compare them by pointer, which shows that a reference yields the registered object itself.
struct MotionAssetLoadersTest : testing::Test {
    testing_support::MapAssetResolver bundle;
    std::shared_ptr<engine::Texture> alphaTexture = std::make_shared<engine::Texture>();
    std::shared_ptr<engine::Sprite> iconA = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> iconB = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::AnimationClip> inClip = std::make_shared<engine::AnimationClip>();

    void SetUp() override {
        bundle.Add("Alpha.png", alphaTexture);
        // Two sprites share one asset path and differ only in the sub-name, so a reference to
        // either needs both "asset" and "sub".
        bundle.Add("Icons.png", iconA, "icon_a");
        bundle.Add("Icons.png", iconB, "icon_b");
        bundle.Add("In.anim", inClip);
    }
};

TEST_F(MotionAssetLoadersTest, ReadsAMaterialWithEveryKindOfProperty) {
    auto material = engine::ParseMaterial(R"({
        "shader": "UI/Character",
        "properties": {
            "_Color": {"color": [1, 0.5, 0.25]},
            "_AddiveColor": {"color": [0, 0, 0, 1]},
            "_Glow": {"float": 1.5},
            "_Mode": {"int": -2},
            "_Wave": {"vector": [1, 2, 3, 4]},
            "_Weights": {"floats": [0.25, 0.5]},
            "_AlphaTex": {"texture": {"asset": "Alpha.png"}, "offset": [0.5, 0], "scale": [2, 2]},
            "_MainTex": {"texture": null}
        }})", "Materials/Character.mat", bundle);
    // ASSERT leaves the test on failure, so Value() below is reached only with a parsed material;
    // the error text is printed otherwise.
    ASSERT_TRUE(material) << material.Error();
    const engine::Material& m = *material.Value();
    // The name comes from the path without folder and extension: "Materials/Character.mat" gives
    // "Character".
    EXPECT_EQ(m.Name(), "Character");
    EXPECT_EQ(m.Shader(), "UI/Character");
    // Three components are enough for a colour; the missing alpha becomes 1.
    EXPECT_EQ(m.GetColor("_Color"), (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(m.GetColor("_AddiveColor"), Color::Black());
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 1.5f);
    EXPECT_EQ(m.GetInt("_Mode"), -2);
    EXPECT_EQ(m.GetVector("_Wave"), (engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(m.GetFloatArray("_Weights"), (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(m.GetTexture("_AlphaTex"), alphaTexture);
    EXPECT_EQ(m.GetTextureOffset("_AlphaTex"), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(m.GetTextureScale("_AlphaTex"), (engine::Vector2{2, 2}));
    // An explicit null texture still declares the property, so HasProperty is true although the
    // texture itself is null.
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
}

// A bare list of three or four numbers is taken as a colour and a bare number as a numeric
// property, without the {"color": ...} or {"float": ...} wrapper.
TEST_F(MotionAssetLoadersTest, ReadsTheShortFormsOfNumbersAndColours) {
    auto material = engine::ParseMaterial(R"({"properties": {
        "_Color": [1, 1, 1, 0.5], "_Tint": [0.5, 0.5, 0.5], "_GrayAmount": 1.0, "_Stencil": 8}})",
                                          "UI-Grayscale.mat", bundle);
    ASSERT_TRUE(material) << material.Error();
    EXPECT_EQ(material.Value()->Name(), "UI-Grayscale");
    // A material without a "shader" entry is accepted and gets an empty shader name.
    EXPECT_EQ(material.Value()->Shader(), "");
    EXPECT_EQ(material.Value()->GetColor("_Color"), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(material.Value()->GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(material.Value()->GetFloat("_GrayAmount"), 1);
    EXPECT_EQ(material.Value()->GetInt("_Stencil"), 8);
}

TEST_F(MotionAssetLoadersTest, ReadsAClipWithCurvesSpritesAndEvents) {
    // The curve keys, sprite keys and events are all written latest first, so the checks below
    // depend on the parser sorting each list by time.
    auto clip = engine::ParseAnimationClip(R"({
        "length": 2, "loop": true,
        "curves": [
            {"path": "Ref_Base/Ref_Icon", "property": "localPosition.x", "keys": [[1, 10], [0, 0]]},
            {"property": "active", "interpolation": "constant", "keys": [[0, 1], [1.5, 0]]}
        ],
        "sprites": [{"path": "Ref_Icon", "keys": [[1, {"asset": "Icons.png", "sub": "icon_b"}],
                                                 [0, {"asset": "Icons.png", "sub": "icon_a"}]]}],
        "events": [{"time": 2, "function": "EndAnimationEvent"},
                   {"time": 0.5, "function": "SetSe", "string": "se_cmn_ok", "float": 0.5, "int": 7}]
    })", "Anim/Popup.anim", bundle);
    ASSERT_TRUE(clip) << clip.Error();
    const engine::AnimationClip& c = *clip.Value();
    EXPECT_EQ(c.Name(), "Popup");
    EXPECT_FLOAT_EQ(c.length, 2);
    EXPECT_TRUE(c.loop);
    ASSERT_EQ(c.curves.size(), 2u);
    EXPECT_EQ(c.curves[0].path, "Ref_Base/Ref_Icon");
    EXPECT_EQ(c.curves[0].property, AnimatedProperty::LocalPositionX);
    // Half a second lies midway between the keys (0, 0) and (1, 10), which gives 5.
    EXPECT_FLOAT_EQ(c.curves[0].curve.Evaluate(0.5f), 5);  // keys were sorted by time
    // A curve without a "path" is accepted and keeps an empty path.
    EXPECT_EQ(c.curves[1].path, "");
    EXPECT_EQ(c.curves[1].curve.GetInterpolation(), engine::AnimationCurve::Interpolation::Constant);
    ASSERT_EQ(c.sprites.size(), 1u);
    ASSERT_EQ(c.sprites[0].keys.size(), 2u);
    // The key at time 0 comes first although the JSON lists the one at time 1 before it.
    EXPECT_EQ(c.sprites[0].keys[0].sprite, iconA);
    EXPECT_EQ(c.sprites[0].keys[1].sprite, iconB);
    ASSERT_EQ(c.events.size(), 2u);
    // The event at 0.5 precedes the one at 2. An event at time 2 in a clip of length 2 is
    // accepted, so the end of the clip counts as inside.
    EXPECT_EQ(c.events[0].functionName, "SetSe");
    EXPECT_EQ(c.events[0].stringParameter, "se_cmn_ok");
    EXPECT_FLOAT_EQ(c.events[0].floatParameter, 0.5f);
    EXPECT_EQ(c.events[0].intParameter, 7);
    EXPECT_EQ(c.events[1].functionName, "EndAnimationEvent");
}

TEST_F(MotionAssetLoadersTest, ReadsAControllerWithParametersStatesAndTransitions) {
    auto controller = engine::ParseAnimatorController(R"({
        "parameters": [{"name": "ToOut", "type": "bool"}, {"name": "Count", "type": "int", "default": 3},
                       {"name": "Rate", "type": "float", "default": 0.5}, {"name": "Go", "type": "trigger"}],
        "states": [{"name": "In", "clip": {"asset": "In.anim"}}, {"name": "Wait", "speed": 2}, {"name": "Out"}],
        "defaultState": "Wait",
        "transitions": [
            {"from": "In", "to": "Wait", "exitTime": 1},
            {"from": "Wait", "to": "Out", "conditions": [{"parameter": "ToOut", "mode": "if"},
                                                         {"parameter": "Count", "mode": "greater", "threshold": 2}]},
            {"to": "In", "conditions": [{"parameter": "Go", "mode": "if"}]}
        ]})", "Anim/Board.controller", bundle);
    ASSERT_TRUE(controller) << controller.Error();
    const engine::AnimatorController& c = *controller.Value();
    EXPECT_EQ(c.Name(), "Board");
    ASSERT_EQ(c.parameters.size(), 4u);
    EXPECT_EQ(c.parameters[1].type, AnimatorParameterType::Int);
    EXPECT_EQ(c.parameters[1].defaultInt, 3);
    EXPECT_FLOAT_EQ(c.parameters[2].defaultFloat, 0.5f);
    EXPECT_EQ(c.parameters[3].type, AnimatorParameterType::Trigger);
    ASSERT_EQ(c.states.size(), 3u);
    // The state holds the very clip the resolver returned for "In.anim".
    EXPECT_EQ(c.states[0].clip, inClip);
    // A state may go without a clip; it then holds null and is still a valid target for
    // transitions.
    EXPECT_EQ(c.states[1].clip, nullptr);
    EXPECT_FLOAT_EQ(c.states[1].speed, 2);
    // "Wait" is the second state, so this passes only if "defaultState" is honoured and not simply
    // the first entry taken.
    EXPECT_EQ(c.DefaultState()->name, "Wait");
    // States without a clip add no null entries: three states give a list of one.
    EXPECT_EQ(c.AnimationClips(), (std::vector<std::shared_ptr<engine::AnimationClip>>{inClip}));
    ASSERT_EQ(c.transitions.size(), 3u);
    EXPECT_TRUE(c.transitions[0].hasExitTime);
    // With no "exitTime" in the JSON the flag stays false, and the conditions alone describe the
    // transition.
    EXPECT_FALSE(c.transitions[1].hasExitTime);
    EXPECT_EQ(c.transitions[1].conditions[1].mode, AnimatorConditionMode::Greater);
    EXPECT_FLOAT_EQ(c.transitions[1].conditions[1].threshold, 2);
    // A transition may leave out "from", which is kept as an empty name, whereas "to" must name a
    // known state.
    EXPECT_EQ(c.transitions[2].from, "");
}

// One row of the rejection table. The name becomes part of the test's name, so it must be unique
// and made of letters, digits and underscores.
struct BadInput {
    const char* name;
    const char* kind;  // "material", "clip" or "controller"
    std::string json;
    const char* message;  // a part of the expected error
    // Googletest prints a parameter through this operator when a test fails, so the report shows
    // the row's name.
    friend std::ostream& operator<<(std::ostream& out, const BadInput& input) { return out << input.name; }
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class MotionAssetLoadersRejects : public MotionAssetLoadersTest, public testing::WithParamInterface<BadInput> {};

TEST_P(MotionAssetLoadersRejects, BadInputWithAClearError) {
    const BadInput& c = GetParam();
    // Copied into a std::string so that == compares the text and not two pointers.
    const std::string kind = c.kind;
    std::string error;
    // Any kind other than "material" or "clip" goes to the controller parser, so a misspelt kind
    // in the table is not reported as such.
    if (kind == "material") error = engine::ParseMaterial(c.json, "Bad.mat", bundle).Error();
    else if (kind == "clip") error = engine::ParseAnimationClip(c.json, "Bad.anim", bundle).Error();
    else error = engine::ParseAnimatorController(c.json, "Bad.controller", bundle).Error();
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The file names passed above all begin with "Bad.", so this one search checks for every kind
    // that the error names its source.
    EXPECT_NE(error.find("'Bad."), std::string::npos) << error;
}

// Rows pair one broken input with a fragment of its error. "TooDeep" nests 100 balanced brackets,
// so only the depth limit can reject it. "HugeInt" is 2 to the power of 32, just past what 32 bits
// can hold. "Gone.png" is missing from the resolver, while "In.anim" and "Alpha.png" exist but
// have the wrong type for their use. Fragments such as "sprites[0]: keys[0]:" check that an error
// spells out the path to the faulty element, with indices counted from 0. Changing the wording of
// a parser's error means changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MotionAssetLoadersRejects,
    testing::Values(
        BadInput{"NotJson", "material", "{\"shader\": ", "not JSON"},
        BadInput{"NotAnObject", "material", "[1, 2]", "not a JSON object"},
        BadInput{"TooDeep", "material", std::string(100, '[') + std::string(100, ']'), "nests deeper"},
        BadInput{"ShaderNotText", "material", R"({"shader": 3})", "'shader' is not text"},
        BadInput{"PropertyOfText", "material", R"({"properties": {"_A": "red"}})", "property '_A': is not a number"},
        BadInput{"ShortListOfTwo", "material", R"({"properties": {"_A": [1, 2]}})", "property '_A': is not [r, g, b]"},
        BadInput{"PropertyOfNoKind", "material", R"({"properties": {"_A": {"number": 1}}})", "property '_A': has none of"},
        BadInput{"ShortColour", "material", R"({"properties": {"_Color": {"color": [1, 1]}}})", "'color' is not [r, g, b]"},
        BadInput{"HugeInt", "material", R"({"properties": {"_Mode": {"int": 4294967296}}})", "out of the 32-bit range"},
        BadInput{"MissingTexture", "material", R"({"properties": {"_T": {"texture": {"asset": "Gone.png"}}}})",
                 "no asset 'Gone.png'"},
        BadInput{"TextureOfAnotherKind", "material", R"({"properties": {"_T": {"texture": {"asset": "In.anim"}}}})",
                 "'In.anim' is not a texture"},
        BadInput{"NoLength", "clip", R"({"loop": true})", "'length' is missing"},
        BadInput{"NegativeLength", "clip", R"({"length": -1})", "'length' is negative"},
        BadInput{"UnknownProperty", "clip", R"({"length": 1, "curves": [{"property": "rotation", "keys": [[0, 1]]}]})",
                 "curves[0]: unknown property 'rotation'"},
        BadInput{"UnknownInterpolation", "clip",
                 R"({"length": 1, "curves": [{"property": "alpha", "interpolation": "cubic", "keys": [[0, 1]]}]})",
                 "unknown interpolation 'cubic'"},
        BadInput{"NoKeys", "clip", R"({"length": 1, "curves": [{"property": "alpha", "keys": []}]})", "'keys' is empty"},
        BadInput{"NegativeKeyTime", "clip", R"({"length": 1, "curves": [{"property": "alpha", "keys": [[-1, 0]]}]})",
                 "keys[0]: has a negative time"},
        BadInput{"KeyWithoutValue", "clip", R"({"length": 1, "curves": [{"property": "alpha", "keys": [[0]]}]})",
                 "keys[0]: is not [time, value]"},
        BadInput{"SpriteNotAReference", "clip", R"({"length": 1, "sprites": [{"keys": [[0, "icon_a"]]}]})",
                 "sprites[0]: keys[0]: is not an asset reference"},
        BadInput{"EventAfterTheEnd", "clip", R"({"length": 1, "events": [{"time": 2, "function": "F"}]})",
                 "events[0]: 'time' is outside"},
        BadInput{"EventWithoutFunction", "clip", R"({"length": 1, "events": [{"time": 0}]})", "'function' is missing"},
        BadInput{"CurvesNotAList", "clip", R"({"length": 1, "curves": {}})", "'curves' is not a list"},
        BadInput{"StateTwice", "controller", R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A' is defined twice"},
        BadInput{"UnknownDefault", "controller", R"({"states": [{"name": "A"}], "defaultState": "B"})",
                 "'defaultState' names no state 'B'"},
        BadInput{"ClipOfAnotherKind", "controller", R"({"states": [{"name": "A", "clip": {"asset": "Alpha.png"}}]})",
                 "'Alpha.png' is not an animation clip"},
        BadInput{"UnknownParameterType", "controller", R"({"parameters": [{"name": "P", "type": "vector"}]})",
                 "unknown type 'vector'"},
        BadInput{"TransitionToNowhere", "controller", R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "exitTime": 1}]})",
                 "transitions[0]: no state 'B'"},
        BadInput{"TransitionWithoutAnything", "controller",
                 R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
                 "has neither an 'exitTime' nor 'conditions'"},
        BadInput{"ConditionOnNoParameter", "controller",
                 R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "if"}]}]})",
                 "no parameter 'P'"},
        BadInput{"ModeNotFittingType", "controller",
                 R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}],
                     "transitions": [{"to": "A", "conditions": [{"parameter": "N", "mode": "if"}]}]})",
                 "mode 'if' does not fit parameter 'N'"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST_F(MotionAssetLoadersTest, RegistersLoadersForTheThreeKinds) {
    // A local registry starts without these kinds, so what the checks find was put there by the
    // registration call below.
    engine::AssetLoaders loaders;
    engine::RegisterMotionAssetLoaders(loaders);
    // Decode picks the parser by kind name and hands back a list of assets; a clip file yields
    // exactly one.
    auto assets = loaders.Decode("animation-clip", engine::AssetSource{"Anim/Spin.anim", R"({"length": 1})", "{}", bundle});
    ASSERT_TRUE(assets) << assets.Error();
    ASSERT_EQ(assets.Value().size(), 1u);
    EXPECT_EQ(assets.Value()[0]->Name(), "Spin");
    // The list holds pointers to a common base type, so the cast is what proves that a clip was
    // built.
    EXPECT_NE(std::dynamic_pointer_cast<engine::AnimationClip>(assets.Value()[0]), nullptr);
    EXPECT_TRUE(loaders.Has("material"));
    EXPECT_TRUE(loaders.Has("animator-controller"));
    // A parse failure passes through Decode as a failed result: the lone "{" is not complete JSON.
    EXPECT_FALSE(loaders.Decode("material", engine::AssetSource{"Bad.mat", "{", "{}", bundle}));
}

}  // namespace
