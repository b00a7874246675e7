// A frame of a symbol's open episode list with 20 buttons on screen over the generated tree of 2,000
// quests: every button reads the tree for its playability and remaining time every frame. Given as a
// share of the 33 ms frame.

#include "FrameShare.h"
#include "GeneratedQuestTree.h"
#include "SampleScenes.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "quest/QuestComponents.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListPage.h"
#include "state/SaveData.h"
#include "state/progress/SaveMapSymbol.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t ListedEpisodes = 20;

class EpisodeListBenchScene {
public:
    EpisodeListBenchScene() {
        UseSampleScenes(runtime);
        RegisterQuestComponents(runtime.Registry());
    }
    ~EpisodeListBenchScene() {
        SaveData::Reset();
        MasterData::Reset();
        TemporaryData::Reset();
    }
    /// False when the list could not be built or did not fill.
    bool Open() {
        if (!AssetBundleCache::LoadResidents()) return false;
        for (const char* bundle : {EpisodeList::BundlePath, "Download/UiParts/Pack_Badge", "Download/UiParts/Pack_EpisodeListButton"})
            if (!AssetBundleCache::LoadAssetBundle(bundle)) return false;
        generated_quest_tree::GenerateMasterSet(ListedEpisodes);
        SaveQuestTree::Build();
        // Each main episode shows once the one before it is cleared.
        for (const auto& episode : SaveData::MapSymbolList().at(1)->children)
            for (const auto& group : episode->children)
                for (const auto& quest : group->children) quest->cleared = true;
        runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        engine::Object& eye = runtime.CreateObject(engine::Camera::MainCameraName);
        eye.SetPosition({568, 320, -10});
        eye.AddComponent<engine::Camera>().SetOrthographicSize(320);
        engine::Object& symbol = runtime.CreateObject("sym001");
        symbol.AddComponent<engine::RectTransform>();
        runtime.CreateObject("Icon", &symbol).AddComponent<engine::RectTransform>().SetSizeDelta({120, 100});
        EpisodeList* list = EpisodeList::Create(symbol, EpisodeListTab::MainQuest);
        if (!list) return false;
        list->AppearImmediately();
        engine::Object* position = list->NodeGroup().PagePosition.Get();
        EpisodeListPage* page = position && position->ChildCount() > 0 ? position->Child(0).GetComponent<EpisodeListPage>() : nullptr;
        if (!page || page->GetEpisodes().size() != ListedEpisodes) return false;
        // A viewport tall enough for every row.
        auto* view = page->NodeGroup().ScrollContent->Parent()->Parent()->GetComponent<engine::RectTransform>();
        view->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        view->SetSizeDelta({540, 4000});
        for (int frame = 0; frame < 30; ++frame) {
            clock.Advance(1.0 / 30);
            runtime.Step();
        }
        return page->ListItems().size() == ListedEpisodes;
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
};

void BM_EpisodeListFrame(benchmark::State& state) {
    EpisodeListBenchScene scene;
    if (!scene.Open()) state.SkipWithError("the episode list did not open with 20 buttons");
    else MeasureFrameShare(state, scene.runtime);
}
BENCHMARK(BM_EpisodeListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
