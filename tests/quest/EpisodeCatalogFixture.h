#pragma once
// The catalog selects' fixture with what the catalog's pages show beside: owned characters with
// master names and their thumbnails, event rows by chapter, and a stand-in options menu.

#include "CatalogSelectFixture.h"
#include "content/MasterChara.h"
#include "quest/menus/QuestOptions.h"
#include "state/possession/SaveCharacter.h"

#include <gtest/gtest.h>

#include <string>

namespace quest_testing {

class EpisodeCatalogOptionPopup final : public PopupBase {};

/// Counts the options menus it opens.
struct EpisodeCatalogOptions final : QuestOptions {
    int opened = 0;
    ViewBase* CreateOption() override {
        ++opened;
        engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? &runtime->CreateObject("Option").AddComponent<EpisodeCatalogOptionPopup>() : nullptr;
    }
};

struct EpisodeCatalogFixture : CatalogSelectFixture {
    void SetUp() override {
        CatalogSelectFixture::SetUp();
        if (IsSkipped()) return;
        for (const char* bundle :
             {"Download/UiParts/Pack_Thum205x115", "Download/UiParts/Pack_Episode_Icon", "Download/UiParts/Pack_NewLabel"})
            ASSERT_TRUE(CopySample(bundle)) << bundle;
        SetQuestOptions(&options);
    }
    void TearDown() override {
        SetQuestOptions(nullptr);
        CatalogSelectFixture::TearDown();
    }

    /// An event episode (ids from 200001) of the period, with one quest group.
    void EventChapterRow(int32_t id, int32_t period, int32_t chapter, bool cleared = true) {
        quest_rows::EventEpisode(id, period, chapter);
        AddGroupRows(id, cleared);
    }
    /// An owned character of the master id, with a master row of the name.
    static std::shared_ptr<SaveCharacter> Own(int32_t charaId, const std::string& name) {
        MasterChara::Columns columns;
        columns.id = charaId;
        columns.name = name;
        MasterData::charaList().insert_or_assign(charaId, std::make_shared<MasterChara>(columns));
        auto character = std::make_shared<SaveCharacter>();
        character->id = static_cast<int32_t>(SaveData::CharacterList().size()) + 1;
        character->chara_id = charaId;
        character->lv = 10;
        SaveData::CharacterList().push_back(character);
        return character;
    }

    /// The tree built, the catalog created and shown until its first page has appeared.
    EpisodeCatalog* Open(EpisodeCatalogForm form, EpisodeCatalogTab tab) {
        Build();
        return Shown(EpisodeCatalog::Create(form, tab));
    }
    /// Frames enough for any popup or page animation to end.
    void Settle() { test.Step(2 * PopupFrames); }
    /// The page under the page position; nullptr when none.
    template <typename Page = ViewBase>
    static Page* PageOf(const EpisodeCatalog& catalog) {
        const engine::Object* position = catalog.NodeGroup().PagePosition.Get();
        return position && position->ChildCount() > 0 ? position->Child(0).GetComponent<Page>() : nullptr;
    }
    /// The popup of the class under the popup root that is not disappearing; nullptr when none.
    template <typename Popup>
    static Popup* OpenPopup() {
        const engine::Object* root = PopupBase::ParentNode();
        if (root)
            for (Popup* popup : root->GetComponentsInChildren<Popup>())
                if (!popup->IsRunningDisappearEnumeartor()) return popup;
        return nullptr;
    }

    EpisodeCatalogOptions options;
};

}  // namespace quest_testing
