// A ten-draw on the packed sample bundles, headless with the null renderer: from the draw's success
// (the "gacha/start" answer applied to the mirror and the presentation made under "SceneManager", as
// the success handler does) through the opening, the three change stages of the sample "GachaCange"
// for the promoted jewels, the end wait and a card per character, element stone and equipment, each
// tapped on to its white-out, to the results popup with its ten thumbnails. Reports the mean and the
// worst frame's logic time as shares of the 33 ms frame, the worst also without the process's first draw.

#include "ScreenBenchScene.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "engine/Asset.h"
#include "engine/FileBytes.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "gacha/GachaDirector.h"
#include "gacha/GachaDrawAnswer.h"
#include "gacha/GachaResult.h"
#include "gacha/GachaRoot.h"
#include "gacha/GachaViews.h"
#include "net/ResponseData.h"
#include "script/GachaPort.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double FrameSeconds = 1.0 / 30;
/// Frames between two taps on a card.
constexpr int CardTapFrames = 10;
constexpr int64_t FramesPerDrawAtMost = 20000;

/// The sample pictures' characters (rarity SR, UR, LE, R), element stones (SR, UR, LE) and equipment:
/// the LE is always promoted, the URs and SRs by chance.
void AddDrawMasterRows() {
    AddPictureMasterRows(10004);
    for (const int32_t id : {1, 2, 8, 12})
        MasterData::itemList().insert_or_assign(id, std::make_shared<MasterItem>(id, "Item", ItemType::Key, ""));
}

net::wire::Reward DrawnRow(const char* type, int32_t id, int32_t user) {
    net::wire::Reward row;
    row.id = std::to_string(user);
    row.reward_type = type;
    row.reward_id = std::to_string(id);
    row.reward_num = "1";
    row.is_new = "True";
    return row;
}

/// The answer of a ten-draw: four characters, three element stones and three pieces of equipment,
/// mixed, each new.
net::wire::ResponseData TenDrawAnswer() {
    net::wire::ResponseData answer;
    int32_t user = 100;
    const auto character = [&](int32_t id) {
        net::wire::Reward row = DrawnRow("4", id, ++user);
        row.UserCharacter.id = std::to_string(user);
        row.UserCharacter.chara_id = std::to_string(id);
        row.UserCharacter.level = "1";
        row.UserCharacter.awakening_cnt = "1";
        answer.RewardList.push_back(row);
    };
    const auto stone = [&](int32_t id) {
        net::wire::Reward row = DrawnRow("5", id, ++user);
        row.UserElementStone = {std::to_string(user), std::to_string(id), "1", "1", "0", "0", "0"};
        answer.RewardList.push_back(row);
    };
    const auto equipment = [&](int32_t id) {
        net::wire::Reward row = DrawnRow("3", id, ++user);
        row.UserEquipment = {std::to_string(user), std::to_string(id), "0", "0", "1", "1", "0", "0"};
        answer.RewardList.push_back(row);
    };
    character(10004);
    stone(20001);
    equipment(30001);
    character(10001);
    stone(20002);
    character(10002);
    equipment(30003);
    stone(20003);
    character(10003);
    equipment(30004);
    return answer;
}

/// The gacha's views with the action-script components they play.
void RegisterDrawViews(engine::ComponentRegistry& registry) {
    RegisterScriptComponents(registry);
    RegisterGachaViews(registry);
}

struct DrawScene : ScreenBenchScene {
    GachaRootPort port;
    engine::Object* sceneManager = nullptr;

    DrawScene() : ScreenBenchScene(RegisterDrawViews) {
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        TvActionScript::Reset();
        if (!AssetBundleCache::LoadAssetBundle(GachaRoot::BundlePath) || !AssetBundleCache::LoadAssetBundle(GachaResult::BundlePath)) {
            std::cerr << "the sample gacha bundles are not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        AddDrawMasterRows();
        sceneManager = &runtime.CreateObject("SceneManager");
        auto& scripts = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        runtime.CreateObject(std::string(TvActionScript::PlayersRootName));
        auto text = engine::ReadFileBytes(std::filesystem::path(CLIENT_SOURCE_DIR) /
                                          "data/sample/Download/Other/Pack_ActionScript/GachaCange.bytes");
        if (!text) std::abort();
        engine::TextAsset asset;
        asset.bytes = *text;
        scripts.Load(GachaRoot::ChangeScript, &asset);
        SetGachaPort(&port);
    }
    ~DrawScene() {
        SetGachaPort(nullptr);
        TvActionScript::Reset();
        TemporaryData::Reset();
    }
    /// What the draw's success does: the answer applied, then the presentation under "SceneManager".
    void Succeed(const net::wire::ResponseData& answer) {
        auto rewards = GachaDrawAnswer::Apply(answer);
        engine::Object* made = rewards ? AssetBundleCache::GetInstantiatedTemplate(GachaRoot::TemplatePath) : nullptr;
        if (!made) std::abort();
        made->SetName(GachaRoot::ObjectName);
        made->SetParent(sceneManager, true);
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale({1, 1, 1});
        GachaRoot& root = *made->GetComponent<GachaRoot>();
        root.RewardQueue.assign(rewards->begin(), rewards->end());
    }
    GachaResult* Results() const {
        engine::Object* shown = runtime.Find(GachaResult::ObjectName);
        return shown ? shown->GetComponent<GachaResult>() : nullptr;
    }
    /// Taps the card on screen every few frames, as a player reading each one would.
    void TapCard(int64_t frame) const {
        GachaRoot* root = GachaRoot::Instance();
        engine::Object* card = root ? root->CurrentAnim() : nullptr;
        if (auto* director = card ? card->GetComponent<GachaDirector>() : nullptr; director && frame % CardTapFrames == 0)
            director->Tap();
    }
    /// Removes the results and what the draw added to the mirror, for the next draw.
    void Clear() {
        if (GachaResult* results = Results()) runtime.DestroyImmediate(results->GetObject());
        SaveData::Reset();
        runtime.Step();
    }
};

void BM_GachaTenDrawFromSuccessToResults(benchmark::State& state) {
    DrawScene scene;
    const net::wire::ResponseData answer = TenDrawAnswer();
    std::chrono::duration<double> spent{};
    double worst = 0;
    double worstWarm = 0;
    int64_t draw = 0;
    int64_t frames = 0;
    int64_t cards = 0;
    int64_t promoted = 0;
    int64_t unfinished = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        scene.runtime.GetRandom().Seed(seed++);
        engine::Ref<engine::Object> lastCard;
        int64_t frame = 0;
        // The success's work counts towards the frame it runs in.
        auto started = std::chrono::steady_clock::now();
        scene.Succeed(answer);
        do {
            scene.runtime.Step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
            spent += took;
            worst = std::max(worst, took.count());
            if (draw > 0) worstWarm = std::max(worstWarm, took.count());
            ++frames;
            ++frame;
            const GachaRoot* root = GachaRoot::Instance();
            if (frame == 1 && root) promoted += static_cast<int64_t>(root->ChangeNo.size());
            if (engine::Object* card = root ? root->CurrentAnim() : nullptr; card && card != lastCard.Get()) {
                lastCard = card;
                ++cards;
            }
            started = std::chrono::steady_clock::now();
            scene.TapCard(frame);
        } while (!scene.Results() && frame < FramesPerDrawAtMost);
        if (!scene.Results()) ++unfinished;
        ++draw;
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
    if (unfinished > 0) state.SkipWithError("a draw never reached its results");
    const auto draws = static_cast<double>(state.iterations());
    state.counters["mean_share"] = spent.count() / static_cast<double>(frames) / FrameSeconds;
    state.counters["worst_share"] = worst / FrameSeconds;
    // The first draw of the process also loads and decodes the cards' pictures.
    state.counters["worst_share_after_first_draw"] = worstWarm / FrameSeconds;
    state.counters["frames_per_draw"] = static_cast<double>(frames) / draws;
    state.counters["cards_per_draw"] = static_cast<double>(cards) / draws;
    state.counters["promoted_per_draw"] = static_cast<double>(promoted) / draws;
}
BENCHMARK(BM_GachaTenDrawFromSuccessToResults)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
