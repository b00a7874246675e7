// The tutorial's command words played from their lines on fixture scenes outside the battle: the pause
// and its end, the message, the wait flag, the masks and the words of the party and quest screens.
#include "settings/tutorial/TutorialActionScript.h"

#include "TutorialLinePlayer.h"

#include "battle/flow/DropBound.h"
#include "battle/flow/PauseManager.h"
#include "battle/hud/BattleDamageNum.h"
#include "battle/hud/SkillWindow.h"
#include "battle/party/FormationPanelTraceController.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "shell/MessageWindow.h"
#include "settings/tutorial/TutorialScriptWait.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "support/TestRuntime.h"
#include "ui/AdditiveUpdateSet.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Records the ids asked for; with a window size, answers with a window of that size at the root.
struct TutorialWordsSteps final : TutorialSteps {
    MessageWindow* OpenMessageWindowPopup(SystemMessageType type, Action, bool black) override {
        // Recorded before the early return, so a test can check the requests without having a
        // window built.
        opened.push_back(static_cast<int32_t>(type));
        blacks.push_back(black);
        // Without a runtime the answer is null, which also exercises a script that gets no window.
        if (!runtime) return nullptr;
        engine::Object& object = runtime->CreateObject("TutorialMessage");
        object.AddComponent<engine::RectTransform>().SetSizeDelta(windowSize);
        // An odd starting place on all three axes, so a placement test sees whether the script
        // writes the position, z included.
        object.SetLocalPosition({7, 7, 7});
        return &object.AddComponent<MessageWindow>();
    }
    std::vector<int32_t> opened;
    std::vector<bool> blacks;
    engine::Runtime* runtime = nullptr;
    engine::Vector2 windowSize{400, 200};
};

class TutorialWordsFixture : public testing::Test {
protected:
    void SetUp() override {
        // The pause state is static and shared by the tests, so it is cleared at both ends of each
        // one.
        PauseManager::ClearAll();
        SetTutorialSteps(&steps);
        script = &test.Create("Tutorial_Battle").AddComponent<TutorialActionScript>();
        tutorial_testing::InstallPlainEvents(*script);
    }
    void TearDown() override {
        // The steps object is a member of the fixture, so its registration has to go before the
        // fixture is destroyed.
        SetTutorialSteps(nullptr);
        PauseManager::ClearAll();
    }
    /// Builds the line of the word with its parameters and plays its event.
    void Play(int32_t code, const std::string& word, std::vector<std::string> params = {}) {
        // Takes the command's number together with its word; the two must belong to each other, as
        // in 125 with "tutorial_pause" and 126 with "tutorial_pause_end".
        tutorial_testing::PlayLine(*script, code, word, std::move(params));
    }
    void Light(const std::string& word) { Play(127, "tutorial_active_obj", {word}); }
    /// An object whose own material shows grey-out and highlight.
    engine::Object& Tinted(const std::string& name, engine::Object* parent = nullptr) {
        // A material of its own for each object, so tinting one does not show on another. White
        // for grey-out and black for highlight are the neutral colours from which Grey and Lit
        // start.
        auto material = std::make_shared<engine::Material>("UI/Tint");
        material->SetColor(SceneObjectExtentions::InactiveColorProperty, engine::Color::White());
        material->SetColor(SceneObjectExtentions::AdditiveColorProperty, engine::Color::Black());
        engine::Object& object = test.Create(name, parent);
        object.AddComponent<engine::Image>().SetMaterial(material);
        return object;
    }
    static bool Grey(const engine::Object& object) {
        return SceneObjectExtentions::GetInactiveColor(object) != engine::Color::White();
    }
    // Compares with the tutorial's own highlight colour, so another additive tint does not count
    // as lit.
    static bool Lit(const engine::Object& object) {
        return SceneObjectExtentions::GetAddiveColor(object) == SceneObjectExtentions::ADDTIVE_COLOR_TUTORIAL;
    }

    // Declared first and so destroyed last: the runtime outlives the steps object that may point
    // to it.
    testing_support::TestRuntime test;
    TutorialWordsSteps steps;
    TutorialActionScript* script = nullptr;
};

using TutorialActionScriptTest = TutorialWordsFixture;

TEST_F(TutorialActionScriptTest, PauseThenPauseEndRestoreGreyOutDropsAndTheBackTapButton) {
    engine::Object& plain = Tinted("Plain");
    engine::Object& greyBefore = Tinted("GreyBefore");
    // Greyed by hand before the pause. The end must lift just the grey the pause itself added, so
    // this object has to stay grey.
    SceneObjectExtentions::SetInactiveVisible(greyBefore, true, false, false);
    engine::Object& drop = Tinted("Drop");
    drop.AddComponent<DropBound>();
    auto& back = test.Create(TutorialActionScript::BackTapAreaName).AddComponent<engine::Button>();
    auto& other = test.Create("OtherButton").AddComponent<engine::Button>();
    test.Step();

    Play(125, "tutorial_pause");
    EXPECT_TRUE(Grey(plain));
    EXPECT_FALSE(back.Enabled());
    EXPECT_FALSE(other.Enabled()) << "paused under the tutorial reason";
    // The pause hides a drop by taking its image's alpha to 0 and remembers it in Drops; the end
    // brings the alpha back to 1.
    ASSERT_EQ(script->Drops.size(), 1u);
    EXPECT_EQ(drop.GetComponent<engine::Image>()->GetColor().a, 0);

    Play(126, "tutorial_pause_end");
    EXPECT_FALSE(Grey(plain));
    EXPECT_TRUE(Grey(greyBefore)) << "greyed before the pause";
    EXPECT_TRUE(back.Enabled());
    EXPECT_TRUE(other.Enabled());
    EXPECT_EQ(drop.GetComponent<engine::Image>()->GetColor().a, 1);
    EXPECT_FALSE(script->TutorialWait);
}

TEST_F(TutorialActionScriptTest, PauseEndWithoutAPauseEnablesTheBackTapAndLowersTheWait) {
    auto& back = test.Create(TutorialActionScript::BackTapAreaName).AddComponent<engine::Button>();
    // Disabled by hand, with no pause before it. The end must enable this button anyway, not only
    // when it finds a pause to undo.
    back.SetEnabled(false);
    Play(130, "tutorial_start");
    EXPECT_TRUE(script->TutorialWait);
    Play(126, "tutorial_pause_end");
    EXPECT_TRUE(script->Drops.empty());
    EXPECT_TRUE(back.Enabled());
    EXPECT_FALSE(script->TutorialWait);
}

TEST_F(TutorialActionScriptTest, TheEndOutsideTheBattleLowersTheWaitAndLeavesTheTraceInput) {
    auto& trace = test.Create("Trace").AddComponent<FormationPanelTraceController>();
    // Switched off first, so the word has something to change. The later end must not undo it
    // here, as no battle scene is loaded.
    trace.SetEnabled(false);
    Play(128, "tutorial_panel_trace_on");
    EXPECT_TRUE(trace.Enabled());
    Play(130, "tutorial_start");
    Play(131, "tutorial_end");
    EXPECT_FALSE(script->TutorialWait);
    EXPECT_TRUE(trace.Enabled()) << "only the battle scene switches it off";
}

TEST_F(TutorialActionScriptTest, AMessageIdOfNoIntegerOpensNothingAndLogsTheLine) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it is removed again before the list goes
    // out of scope.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // "12x" and "3.5" begin with digits, so a parser that stops at the first bad character would
    // accept them; the whole text must be an integer. Each of the four logs one line and opens
    // nothing, while the valid 17 logs none.
    for (const char* id : {"", "abc", "12x", "3.5"}) Play(129, "tutorial_message", {id, "down"});
    Play(129, "tutorial_message", {"17", "up"});
    engine::SetLogSink({});
    EXPECT_EQ(steps.opened, (std::vector<int32_t>{17}));
    EXPECT_EQ(steps.blacks, (std::vector<bool>{true}));
    EXPECT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) EXPECT_NE(line.find("tutorial_message"), std::string::npos) << line;
}

struct TutorialPlacementCase {
    const char* position;
    engine::Vector3 placed;
    float width;
};

class TutorialMessagePlacementTest : public TutorialWordsFixture,
                                     public testing::WithParamInterface<TutorialPlacementCase> {};

// The canvas must exist under its known name before the message is played, and the runtime is set
// so that the steps object answers with a real window.
TEST_P(TutorialMessagePlacementTest, PlacesTheWindowOnTheCanvas) {
    test.Create(TutorialActionScript::CanvasName).AddComponent<engine::RectTransform>().SetSizeDelta({1000, 600});
    steps.runtime = &test.runtime;
    Play(129, "tutorial_message", {"5", GetParam().position});
    MessageWindow* window = script->MessageWindow.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetObject().LocalPosition(), GetParam().placed);
    EXPECT_EQ(window->GetObject().GetComponent<engine::RectTransform>()->SizeDelta().x, GetParam().width);
}

// On a canvas 600 high, a window 200 high touches the edge at 600 / 2 - 200 / 2 = 200, negative
// for "down". "right_down" halves the width from 400 to 200 and moves x to 100, so the window
// covers 0 to 200, the right half of its former span. The last two words leave it in the middle.
INSTANTIATE_TEST_SUITE_P(Positions, TutorialMessagePlacementTest,
                         testing::Values(TutorialPlacementCase{"down", {0, -200, 0}, 400},
                                         TutorialPlacementCase{"up", {0, 200, 0}, 400},
                                         TutorialPlacementCase{"right_down", {100, -200, 0}, 200},
                                         TutorialPlacementCase{"centre", {0, 0, 0}, 400},
                                         TutorialPlacementCase{"", {0, 0, 0}, 400}));

TEST_F(TutorialActionScriptTest, ActiveObjectIsLitAndAnObjectListedTwiceLosesItsHighlight) {
    engine::Object& button = Tinted("Ref_Right_Button_Save");
    engine::Object& child = Tinted("Label", &button);
    auto& press = button.AddComponent<engine::Button>();
    test.Step();
    Play(125, "tutorial_pause");
    ASSERT_FALSE(press.Enabled());
    Light("party_button_save");
    // The same word twice puts the object on the list twice. Were the highlight colour saved as
    // the former one on the second pass, the end would bring it back, so the end must leave
    // neither object lit.
    Light("party_button_save");
    EXPECT_FALSE(Grey(button));
    // Showing an object reaches its children as well, or the label would stay grey on a lit
    // button.
    EXPECT_FALSE(Grey(child));
    EXPECT_TRUE(Lit(button));
    EXPECT_NE(button.GetComponent<AdditiveUpdateSet>(), nullptr);
    EXPECT_TRUE(press.Enabled()) << "with button";
    EXPECT_EQ(script->AdditiveObjList.size(), 2u);
    Play(126, "tutorial_pause_end");
    EXPECT_FALSE(Lit(button));
    EXPECT_FALSE(Lit(child));
}

struct TutorialLitCase {
    const char* word;
    const char* object;
    bool lit;         ///< highlighted, not only shown
    bool withButton;  ///< its button taps through the pause
};

class TutorialNamedWordsTest : public TutorialWordsFixture, public testing::WithParamInterface<TutorialLitCase> {};

TEST_P(TutorialNamedWordsTest, LightsTheNamedObjectAndMissingObjectsLightNothing) {
    const TutorialLitCase& entry = GetParam();
    // Played once before the object exists: a word whose object is missing must add nothing to the
    // list and do no harm.
    Light(entry.word);
    EXPECT_TRUE(script->AdditiveObjList.empty()) << "nothing to light yet";
    engine::Object& object = Tinted(entry.object);
    auto& press = object.AddComponent<engine::Button>();
    test.Step();
    Play(125, "tutorial_pause");
    // The pause has greyed the object and disabled its button, so what shows afterwards is the
    // work of the word alone.
    Light(entry.word);
    EXPECT_FALSE(Grey(object));
    EXPECT_EQ(Lit(object), entry.lit);
    EXPECT_EQ(press.Enabled(), entry.withButton);
    Play(126, "tutorial_pause_end");
}

// The two flags are independent: "boss_ui" is highlighted but its button stays disabled,
// "map_symbol" can be tapped without a highlight, and "next_icon" is merely freed from the grey.
INSTANTIATE_TEST_SUITE_P(
    Words, TutorialNamedWordsTest,
    testing::Values(TutorialLitCase{"skill_button", "Ref_Skill_Button", true, true},
                    TutorialLitCase{"boss_ui", "BossUI", true, false},
                    TutorialLitCase{"party_button_reccommend", "Ref_Right_Button_Reccommend", true, true},
                    TutorialLitCase{"party_button_save", "Ref_Right_Button_Save", true, true},
                    TutorialLitCase{"party_button_menu", "Ref_Menu_Button", true, true},
                    TutorialLitCase{"party_button_quest", "Ref_QuestButton", true, true},
                    TutorialLitCase{"party_type_attribute", "Ref_TypeAttribute", true, false},
                    TutorialLitCase{"next_icon", "next_icon", false, false},
                    TutorialLitCase{"map_symbol", "sym001", false, true},
                    TutorialLitCase{"mini_chara", "MiniChara", false, false},
                    TutorialLitCase{"quest_icon", "p2_s1_sc01", false, false},
                    TutorialLitCase{"advantage_attr", "Ref_Correlation", false, false}));

TEST_F(TutorialActionScriptTest, TwoMasksInARowAndOnlyTheSecondGoesWithTheEnd) {
    // The masks come from real bundles, so the test is skipped where the variable that names their
    // folder is not set.
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    // The cache is shared by the whole process; it is reset before its resources are replaced and
    // again at the end.
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(
        std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
    engine::RegisterEngineComponents(test.runtime.Registry());
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Party")) << "the party screen's bundle";
    engine::Object& content = test.Create(TutorialActionScript::ContentName);
    // Uneven values on each axis show which ones a mask changes: the later masks keep x at 5, set
    // y and bring z from 3 to 0.
    content.SetLocalPosition({5, 40, 3});
    Light("party_thum_chara");
    engine::Object* first = script->Mask.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), &content);
    EXPECT_EQ(first->LocalPosition(), (engine::Vector3{-78, -10, 0}));
    EXPECT_EQ(first->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(content.LocalPosition(), (engine::Vector3{5, 40, 3})) << "the first mask leaves the content";
    Light("party_thum_element");
    const engine::Ref<engine::Object> second = script->Mask.Get();
    ASSERT_NE(second.Get(), nullptr);
    EXPECT_NE(second.Get(), first);
    EXPECT_EQ(second->LocalPosition(), (engine::Vector3{-78, -328, 0}));
    // The second mask scrolls the content to y 160 and the third to 320, which replaces the
    // earlier value and does not add to it.
    EXPECT_EQ(content.LocalPosition(), (engine::Vector3{5, 160, 0}));
    Light("party_thum_equipment");
    // Mask refers to the newest mask alone. The end therefore destroys the third, while the first
    // and the second stay in the scene.
    const engine::Ref<engine::Object> third = script->Mask.Get();
    ASSERT_NE(third.Get(), nullptr);
    EXPECT_EQ(third->LocalPosition(), (engine::Vector3{-78, -460, 0}));
    EXPECT_EQ(content.LocalPosition(), (engine::Vector3{5, 320, 0}));
    // Taken while the first mask is still alive, so the Ref can tell afterwards whether the end
    // destroyed it.
    const engine::Ref<engine::Object> kept = first;
    Play(131, "tutorial_end");
    test.Step();
    EXPECT_EQ(third.Get(), nullptr);
    EXPECT_NE(second.Get(), nullptr);
    EXPECT_NE(kept.Get(), nullptr);
    AssetBundleCache::Reset();
}

TEST_F(TutorialActionScriptTest, EveryDamageNumberAndTheOpenSkillWindowAreLit) {
    Light("damage_popup");
    Light("skill_window");
    EXPECT_TRUE(script->AdditiveObjList.empty()) << "none on screen";
    engine::Object& first = Tinted("Damage1");
    first.AddComponent<BattleDamageNum>();
    engine::Object& second = Tinted("Damage2");
    second.AddComponent<BattleDamageNum>();
    engine::Object& window = Tinted("SkillWindow");
    window.AddComponent<SkillWindow>();
    Light("damage_popup");
    Light("skill_window");
    // Two damage numbers and one window make three entries. One word can light several objects,
    // and the list keeps the order in which they were lit.
    ASSERT_EQ(script->AdditiveObjList.size(), 3u);
    EXPECT_EQ(script->AdditiveObjList[0].Get(), &first);
    EXPECT_EQ(script->AdditiveObjList[1].Get(), &second);
    EXPECT_EQ(script->AdditiveObjList[2].Get(), &window);
    EXPECT_TRUE(Lit(first));
    EXPECT_TRUE(Lit(window));
}

TEST_F(TutorialActionScriptTest, UnknownAndEmptyWordsLightNothing) {
    // This object answers to "party_button_save", so matching "party_button" as a mere prefix
    // would light it. The other words vary the case or the number of a panel name.
    Tinted("Ref_Right_Button_Save");
    for (const char* word : {"", "party_button", "PANEL1", "pc4", "panel10"}) Light(word);
    EXPECT_TRUE(script->AdditiveObjList.empty());
}

TEST_F(TutorialActionScriptTest, TheScreensWaitReleasesAndEndsThePauseOfTheScenesScript) {
    TutorialScriptWait wait;
    // The wait is given no script: it has to find the one in the scene when it is called.
    SetTutorialWait(&wait);
    auto& back = test.Create(TutorialActionScript::BackTapAreaName).AddComponent<engine::Button>();
    Play(125, "tutorial_pause");
    Play(130, "tutorial_start");
    // Release lowers the wait flag and nothing else, so the tap area stays disabled until
    // PauseEnd, which does both.
    GetTutorialWait().Release();
    EXPECT_FALSE(script->TutorialWait);
    EXPECT_FALSE(back.Enabled()) << "a release leaves the pause";
    Play(130, "tutorial_start");
    GetTutorialWait().PauseEnd();
    EXPECT_FALSE(script->TutorialWait);
    EXPECT_TRUE(back.Enabled());
    // With the script gone both calls must pass without effect. The fixture's pointer dangles from
    // here on, and TearDown does not use it.
    test.runtime.DestroyImmediate(script->GetObject());
    GetTutorialWait().Release();
    GetTutorialWait().PauseEnd();
    // The wait is a local object, so its registration must not outlive this test.
    SetTutorialWait(nullptr);
}

TEST_F(TutorialActionScriptTest, TheEndClosesTheMessageWindow) {
    steps.runtime = &test.runtime;
    Play(129, "tutorial_message", {"5", "down"});
    const engine::Ref<MessageWindow> window = script->MessageWindow.Get();
    ASSERT_NE(window.Get(), nullptr);
    Play(131, "tutorial_end");
    // The window may take some frames to leave. The limit of 120 turns a window that never closes
    // into a failure instead of an endless loop.
    for (int frame = 0; frame < 120 && window; ++frame) test.Step();
    EXPECT_EQ(window.Get(), nullptr);
}

}  // namespace
