// Story-scene text: opening a backlog of 2,000 entries (a row per entry, rubies over their rows) and
// one frame of typing a page whose two lines carry ten rubies, each as a share of the 33 ms frame at
// 30 frames a second (share_of_33ms_frame).

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenario/GameUtility.h"
#include "scenario/LogControl.h"
#include "scenario/MessageAction.h"
#include "scenario/NameAction.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/TextRubyPositions.h"
#include "state/PlayerCaches.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Times two pieces of story-scene work against a frame budget, in seconds, held in this constant.
// Both benchmarks reset static stores, build a TextBenchScene inside an inner block, and reset the
// stores again once that block has destroyed the scene. Two results come out of a run: the
// library's own time covers the whole loop body, while share_of_33ms_frame averages only the spans
// between steady_clock readings and divides them by the budget. A mean span of 0.005 s would give
// a share of 0.15.
constexpr double FrameSeconds = 1.0 / 30;

// The parent's object tree holds the new node; the caller gets a reference to its RectTransform
// and reaches the node through GetObject().
engine::RectTransform& TextBenchRect(engine::Object& parent, std::string name, engine::Vector2 size, engine::Vector2 at) {
    engine::Object& node = parent.CreateChild(std::move(name));
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

/// A runtime with the scenario's component types and a canvas of the design size.
struct TextBenchScene {
    // Members are initialised before this body runs, so the canvas object already exists here. The
    // component types are registered first, ahead of the AddComponent calls.
    TextBenchScene() {
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterScenarioComponents(runtime.Registry());
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1136, 640});
        canvas.AddComponent<engine::Canvas>();
    }
    // Declaration order matters: the runtime takes the clock, and the canvas is created from the
    // runtime. Destruction runs the other way, so the clock outlives the runtime.
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Object& canvas = runtime.CreateObject("Canvas");
};

/// A scene's stock: a name, two lines of speech with their rubies and a page end, over and over.
std::vector<std::string> BacklogEntries(std::size_t count) {
    const std::vector<std::string> page{"<color=#ffa500>リナ</color>", "「魔導士の塔へ行こう。",
                                        "*ruby(-448,まどうし,3,)*ruby(-380,とう,1,)", "\u3000日が暮れる前に戻ろう」",
                                        "*ruby(-417,ひ,1,#ff0000)", "", "<color=#cdcd99ff>風が強くなってきた。</color>"};
    std::vector<std::string> entries;
    // The seven page entries repeat in order. For 2,000 entries that is 285 full pages (1,995
    // entries) and then the first five again, ending on a ruby entry.
    for (std::size_t i = 0; i < count; ++i) entries.push_back(page[i % page.size()]);
    return entries;
}

void BM_OpenBacklog(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
    // SkipWithError does not return from the function. The timed loop then runs no iterations, and
    // control still reaches the resets at the end.
    if (!AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Avg")) state.SkipWithError("no story bundle");
    ScenarioUtility::Reset();
    const std::vector<std::string> entries = BacklogEntries(static_cast<std::size_t>(state.range(0)));
    {
        TextBenchScene scene;
        engine::Runtime& runtime = scene.runtime;
        engine::Object& canvas = scene.canvas;
        std::chrono::duration<double> opening{};
        std::size_t rows = 0;
        for (auto _ : state) {
            const auto started = std::chrono::steady_clock::now();
            engine::Object* content =
                GameUtility::addChild(canvas, std::string(ScenarioUtility::PrefabPath) + "LogWindow", "LogWindow");
            // The break is needed because SkipWithError does not leave the current iteration, and
            // the next statement would dereference the null pointer.
            if (!content) {
                state.SkipWithError("no backlog template");
                break;
            }
            content->GetComponent<LogControl>()->Init(entries);
            opening += std::chrono::steady_clock::now() - started;
            // Counted after the clock reading and before the window is destroyed, since the lookup
            // needs the living tree. Destroying it keeps windows from piling up on the canvas
            // between iterations.
            rows = content->FindDescendant("ScrollContent")->Children().size();
            runtime.DestroyImmediate(*content);
        }
        state.counters["rows"] = static_cast<double>(rows);
        state.counters["share_of_33ms_frame"] = opening.count() / static_cast<double>(state.iterations()) / FrameSeconds;
    }
    ScenarioUtility::Reset();
    AssetBundleCache::Reset();
}
BENCHMARK(BM_OpenBacklog)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_TypingFrameWithTenRubies(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    ScenarioUtility::Reset();
    PlayerCaches::Reset();
    {
        TextBenchScene scene;
        engine::Runtime& runtime = scene.runtime;
        engine::Object& canvas = scene.canvas;
        engine::Object& root = TextBenchRect(canvas, "Avg", {1136, 640}, {}).GetObject();
        engine::Object& window = TextBenchRect(root, "MessageWindow", {1100, 200}, {0, -200}).GetObject();
        ScenarioUtility& hub = ScenarioUtility::Instance();
        for (std::size_t i = 0; i < 2; ++i) {
            // The two lines sit 80 units apart and are 44 high, which leaves 36 units between
            // them; the ruby template is 32 high.
            auto& rect = TextBenchRect(window, i == 0 ? "MessageText1" : "MessageText2", {1000, 44}, {10, i == 0 ? 28.0f : -52.0f});
            auto& text = rect.GetObject().AddComponent<engine::Text>();
            text.SetFontSize(28);
            text.SetAlignment(engine::TextAnchor::MiddleLeft);
            rect.GetObject().AddComponent<TextRubyPositions>();
            // The hub is given the address of a text that belongs to this scene, so it is good
            // only while the inner block lasts.
            hub.m_Line[i] = &text;
        }
        engine::Object& ruby = TextBenchRect(window, "RubyTemplate", {74, 32}, {}).GetObject();
        ruby.AddComponent<engine::Text>().SetFontSize(18);
        ruby.SetActive(false);
        auto& names = root.AddComponent<NameAction>();
        hub.NameLabelAction = names;
        auto& message = root.AddComponent<MessageAction>();
        message.SetMessageWindow(&window);
        message.SetRubyPrefabs(&ruby);
        hub.MsgAction = message;
        names.OpenMsgWindow("リナ");
        // Five bracketed rubies here and five in the second line make the ten of a full page.
        const std::string first = "魔導士[魔導士=まどうし]の塔[塔=とう]へ、風[風=かぜ]の谷[谷=たに]を越え[越=こ]て";
        const std::string second = "日[日=ひ]が暮れ[暮=く]る前に森[森=もり]の道[道=みち]を戻ろ[戻=もど]う";
        std::chrono::duration<double> stepping{};
        std::size_t rubies = 0;
        for (auto _ : state) {
            // Sampled before ClearMessage can run in this iteration, and kept as a maximum,
            // because the count varies while the page is being typed.
            rubies = std::max(rubies, message.Rubies().size());
            // A new line is started only when no message is running. At NowLine() 0 the first text
            // goes in, at 1 the second; above 1 the page is cleared first, and NowLine() is read
            // again to choose the text.
            if (!hub.IsMessageOn) {
                if (message.NowLine() > 1) message.ClearMessage();
                message.DoAction(message.NowLine() == 0 ? first : second);
            }
            // Only the frame step counts towards the share; starting a line or clearing the page
            // falls outside this span.
            const auto started = std::chrono::steady_clock::now();
            runtime.Step();
            stepping += std::chrono::steady_clock::now() - started;
        }
        state.counters["rubies_per_page"] = static_cast<double>(rubies);
        state.counters["share_of_33ms_frame"] = stepping.count() / static_cast<double>(state.iterations()) / FrameSeconds;
    }
    ScenarioUtility::Reset();
    PlayerCaches::Reset();
}
BENCHMARK(BM_TypingFrameWithTenRubies)->Unit(benchmark::kMicrosecond);

}  // namespace
