#pragma once
// Event episodes of one open period over a bare quest map with symbol sym001, the base scene with its
// popup roots, the packed event top, released-episode and episode-button bundles and a bare route map
// pack per episode; the rows are the test's.

#include "MotionFixture.h"
#include "QuestTreeRows.h"
#include "content/MasterQuestEventEpisode.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "quest/QuestComponents.h"
#include "quest/map/Map.h"
#include "quest/map/QuestEvents.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/routes/EpisodeQuest.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace quest_testing {

/// The event periods a test lists, with the closes it was asked for.
struct EpisodeRowsEvents final : QuestEvents {
    PeriodList periods;
    int closes = 0;
    const PeriodList& QuestEventPeriodList() const override { return periods; }
    void CloseEventTop(ViewBase& inside) override {
        ++closes;
        QuestEvents::CloseEventTop(inside);
    }
};

struct EpisodeRowsFixture : script_test::MotionFixture {
    static constexpr int32_t OpenPeriod = 7;

    void SetUp() override {
        MotionFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        EpisodeQuest::Reset();
        InputListener::Reset();
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
        SetQuestEvents(&events);
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());
        for (const std::string_view resident : AssetBundleCache::ResidentPaths) ASSERT_TRUE(CopySample(std::string(resident)));
        for (const char* bundle : {"Download/UiPopup/Pack_EventTop", "Download/UiPopup/Pack_ReleaseEpisode",
                                   "Download/UiParts/Pack_EpisodeListButton", "Download/UiParts/Pack_Badge"})
            ASSERT_TRUE(CopySample(bundle)) << bundle;
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(test.runtime);
        engine::Object* at = &test.Create(Map::ObjectName);
        for (const char* name : {"ViewNode", "Scroll View", "Viewport", "Content", "ContentsRoot", "Symbol"}) at = &test.Create(name, at);
        test.Create("sym001", at);
        clock.now = clock.questMapStartAt = ParseDateTimeLeniently(net::wire::Text("2026-12-20 00:00:00"));
        quest_rows::Period(OpenPeriod, "2026-12-01 00:00:00", "2027-01-01 00:00:00");
    }
    void TearDown() override {
        EpisodeQuest::Reset();
        SetQuestEvents(nullptr);
        SetQuestProgressClock(nullptr);
        SetQuestProgressPossessions(nullptr);
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
        MotionFixture::TearDown();
    }

    /// An event episode of the period with one quest (id * 100) in its first route's group (id * 10),
    /// extra when extraId is not 0, waiting for episode lockedBy when that is not 0. Episodes of a
    /// period follow each other by id, so an uncleared one hides the later ones. Ids from 200001 are event episodes.
    void EventRow(int32_t id, int32_t period = OpenPeriod, int32_t extraId = 0, int32_t lockedBy = 0, bool cleared = true) {
        MasterData::questEpisode().push_back(
            std::make_shared<MasterQuestEventEpisode>(id, period, 1, 1, 0, "", 0, 0, lockedBy, 0, extraId));
        quest_rows::Group(id * 10, id, 0);
        quest_rows::Quest(id * 100, id * 10);
        rows.push_back(id);
        if (cleared) clearedRows.push_back(id);
    }
    /// The tree built from the rows, a route map pack per episode.
    void Build() {
        SaveQuestTree::Build();
        for (const int32_t id : clearedRows) quest_rows::ClearGroup(id * 10);
        for (const int32_t id : rows) {
            std::string name = quest_rows::EpisodeNode(id)->ToPackFileName().substr(5);
            WriteBundle(EpisodeQuest::PackBundlePath(name), {{"routes.prefab", "template", "", R"({"name": "routes"})"}});
        }
    }
    static std::shared_ptr<const MasterQuestEpisode> MasterOf(int32_t id) { return quest_rows::EpisodeNode(id)->master; }

    /// The episode ids of the buttons under content, in order.
    static std::vector<int32_t> ButtonIds(const engine::Object* content) {
        std::vector<int32_t> ids;
        if (content)
            for (const engine::Object* child : content->Children())
                if (const auto* button = child->GetComponent<EpisodeListButton>())
                    ids.push_back(button->MasterQuestEpisode() ? button->MasterQuestEpisode()->id() : -1);
        return ids;
    }
    /// The button of the episode under content; nullptr when none.
    static EpisodeListButton* ButtonOf(const engine::Object* content, int32_t id) {
        if (content)
            for (const engine::Object* child : content->Children())
                if (auto* button = child->GetComponent<EpisodeListButton>())
                    if (button->MasterQuestEpisode() && button->MasterQuestEpisode()->id() == id) return button;
        return nullptr;
    }
    /// A tap on the button's area.
    static void TapRow(const EpisodeListButton& button) {
        engine::Object* area = button.NodeGroup().ButtonArea.Get();
        ASSERT_NE(area, nullptr);
        auto* control = area->GetComponent<engine::Button>();
        ASSERT_NE(control, nullptr);
        control->OnClick().Raise();
    }
    /// The episode button other than the tapped one standing for the episode anywhere in the scene.
    EpisodeListButton* CopyOf(int32_t id, const EpisodeListButton& tapped) const {
        for (engine::Object* root : test.runtime.Roots())
            for (EpisodeListButton* button : root->GetComponentsInChildren<EpisodeListButton>(true))
                if (button != &tapped && button->MasterQuestEpisode() && button->MasterQuestEpisode()->id() == id) return button;
        return nullptr;
    }
    static float AlphaOf(const EpisodeListButton& button) {
        const auto* group = button.GetObject().GetComponent<engine::CanvasGroup>();
        return group ? group->Alpha() : 1.0f;
    }

    quest_rows::FakeClock clock;
    quest_rows::FakePossessions possessions;
    EpisodeRowsEvents events;
    std::vector<int32_t> rows;
    std::vector<int32_t> clearedRows;
};

}  // namespace quest_testing
