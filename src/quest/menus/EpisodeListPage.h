#pragma once
// One tab's page of an episode list: a row placeholder per episode (and per event banner on the
// event tab) under a vertical scroll view, filled lazily with episode buttons for the rows in view.

#include "engine/Ref.h"
#include "quest/menus/EpisodeList.h"
#include "shell/ViewBase.h"

#include <map>
#include <memory>
#include <vector>

class EpisodeListButton;
class SaveQuestEpisode;

struct EpisodeListPage_NodeGroup {
    EpisodeListPage_NodeGroup() = default;
    explicit EpisodeListPage_NodeGroup(const engine::Object& root);

    std::map<EpisodeListTab, engine::Ref<engine::Object>> WindowNodes;     ///< "Ref_Node_back/Ref_window_*"
    std::map<EpisodeListTab, engine::Ref<engine::Object>> EmptyTextNodes;  ///< "Ref_Node_back/Ref_empty_text_*"
    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
};

/// Main thread only. No listener of its own: its buttons take their taps.
class EpisodeListPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* TemplatePath = "EpisodeList/EpisodeListPage.prefab";
    /// New buttons a frame while none can be re-used.
    static constexpr size_t NewButtonsPerFrame = 4;
    using Episodes = std::vector<std::shared_ptr<SaveQuestEpisode>>;

    /// The page of the symbol's visible episodes of the tab's quest type; at the scene root.
    /// nullptr (logged) when the template cannot be loaded.
    static EpisodeListPage* Create(int32_t symbolId, EpisodeListTab tab);
    /// Section, character, chapter and episode id, each descending.
    static void SortEpisodes(Episodes& episodes);

    void SetupEpisodeList(const Episodes& episodes, EpisodeListTab tab);
    /// With a banner row before each open period's episodes when every episode's period is open.
    void SetupEpisodeListForEvent(const Episodes& episodes, EpisodeListTab tab);
    bool IsWithinScrollViewport(const engine::Object& row) const;
    /// The row overlaps the viewport and holds no button or banner.
    bool ShouldPutListItemAt(const engine::Object& row) const;
    void CreateListItem(engine::Object& row, const std::shared_ptr<SaveQuestEpisode>& episode);
    void OnListItemClick(EpisodeListButton& button);

    EpisodeListPage_NodeGroup NodeGroup() const { return m_NodeGroup; }
    const Episodes& GetEpisodes() const { return m_Episodes; }
    /// Every button made, in creation order; destroyed ones are skipped.
    std::vector<EpisodeListButton*> ListItems() const;

protected:
    void Update() override;

private:
    /// Clears the rows and adds one per episode.
    void ResetRows(const Episodes& episodes);
    engine::Object& AddRow();
    void FillRows();
    /// The first button whose row has left the viewport; nullptr when none.
    EpisodeListButton* ReusableButton() const;

    EpisodeListPage_NodeGroup m_NodeGroup;
    std::vector<engine::Ref<EpisodeListButton>> m_ListItemInstances;
    Episodes m_Episodes;
    /// The rows made to hold banners.
    std::vector<engine::Ref<engine::Object>> bannerRows_;
};
