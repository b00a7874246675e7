#pragma once
// The episode rows' quest map and popup roots with the chapter entry, chapter select, episode select,
// catalog and story view bundles, the scenario's component types and a sound service; main and
// character rows beside the event rows, each with one quest group on route 0.

#include "EpisodeRowsFixture.h"
#include "content/MasterArchiveScenario.h"
#include "content/SoundManager.h"
#include "engine/KeyCode.h"
#include "quest/menus/ChapterListItem.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/menus/EpisodeSelect.h"
#include "quest/menus/TemporaryChapterData.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/ScriptAction.h"
#include "scenario/view/Avg.h"
#include "shell/PopupBase.h"
#include "shell/TestSoundService.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quest_testing {

struct CatalogSelectFixture : EpisodeRowsFixture {
    /// Frames a popup's in- or out-animation takes, with room to spare.
    static constexpr int PopupFrames = 12;

    void SetUp() override {
        EpisodeRowsFixture::SetUp();
        if (IsSkipped()) return;
        TemporaryChapterData::Reset();
        ScenarioUtility::Reset();
        RegisterScenarioComponents(test.runtime.Registry());
        for (const char* bundle : {"Download/UiParts/Pack_ChapterListItem", "Download/UiPopup/Pack_ChapterSelect",
                                   "Download/UiPopup/Pack_EpisodeSelect", "Download/UiPopup/Pack_EpisodeCatalog",
                                   "Download/UiParts/Pack_SectionListItem", "Download/UiScene/Pack_Avg"})
            ASSERT_TRUE(CopySample(bundle)) << bundle;
        sounds = std::make_unique<shell_testing::TestSoundService>(test, std::vector<shell_testing::TestSoundService::Cue>{
                                                                             {"se_cmn_tab", 0.05}});
        keys = std::make_unique<testing_support::PointerScript>(test);
    }
    void TearDown() override {
        keys.reset();
        sounds.reset();
        ScenarioUtility::Reset();
        TemporaryChapterData::Reset();
        EpisodeRowsFixture::TearDown();
    }

    /// A main episode with one quest (id * 100) in its route-0 group (id * 10).
    void MainRow(int32_t id, int32_t section, int32_t chapter, bool cleared = true) {
        quest_rows::Episode(id, section, chapter);
        AddGroupRows(id, cleared);
    }
    /// A character episode of an owned character.
    void CharaRow(int32_t id, int32_t charaId, int32_t chapter, bool cleared = true) {
        quest_rows::CharaEpisode(id, charaId, chapter);
        possessions.owned[charaId] = {charaId, 1};
        AddGroupRows(id, cleared);
    }
    void AddGroupRows(int32_t id, bool cleared) {
        quest_rows::Group(id * 10, id, 0);
        quest_rows::Quest(id * 100, id * 10);
        rows.push_back(id);
        if (cleared) clearedRows.push_back(id);
    }
    /// The episode's cleared route-0 group belongs to the archive.
    static void Archive(int32_t id) {
        const auto row = static_cast<int32_t>(MasterData::archiveScenario().size()) + 1;
        MasterData::archiveScenario().push_back(std::make_shared<MasterArchiveScenario>(row, id * 10));
    }

    /// The last popup of the type under the popup root; nullptr when none.
    template <typename T>
    static T* Last() {
        engine::Object* root = PopupBase::ParentNode();
        const auto found = root ? root->GetComponentsInChildren<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.back();
    }
    template <typename T>
    T* Shown(T* popup) {
        if (!popup) return nullptr;
        popup->Appear();
        test.Step(PopupFrames);
        return popup;
    }
    static void Tap(const engine::Ref<engine::Object>& node) {
        ASSERT_TRUE(node);
        auto* button = node->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << node->Name();
        button->OnClick().Raise();
    }
    static std::vector<int32_t> ChapterNumsOf(const ChapterSelect& select) {
        std::vector<int32_t> numbers;
        for (const engine::Object* child : select.NodeGroup().ScrollContent->Children())
            if (const auto* item = child->GetComponent<ChapterListItem>()) numbers.push_back(item->ChapterNum());
        return numbers;
    }
    static ChapterListItem* EntryOf(const ChapterSelect& select, int32_t chapter) {
        for (const engine::Object* child : select.NodeGroup().ScrollContent->Children())
            if (auto* item = child->GetComponent<ChapterListItem>(); item && item->ChapterNum() == chapter) return item;
        return nullptr;
    }
    void PressBack() {
        keys->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    /// Steps until the condition holds; false after the frames.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) test.Step();
        return condition();
    }

    std::unique_ptr<shell_testing::TestSoundService> sounds;
    std::unique_ptr<testing_support::PointerScript> keys;
};

}  // namespace quest_testing
