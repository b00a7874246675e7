#pragma once
// The popup that lists the episodes of one chapter: in the challengeable list a playable episode opens
// its route map, in the archive an episode replays its cleared story scenes one after another.

#include "engine/Ref.h"
#include "quest/menus/EpisodeCatalogForm.h"
#include "quest/menus/EpisodeCatalogTab.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EpisodeListButton;
class SaveQuestEpisode;

struct EpisodeSelect_NodeGroup {
    EpisodeSelect_NodeGroup() = default;
    explicit EpisodeSelect_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> CloseButton;    ///< "Ref_Popup_Close"
    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
};

/// Main thread only. Every create call returns the popup under the popup root, not shown yet, or
/// nullptr (logged) when the template cannot be loaded; the caller begins its Appear. chapter: the
/// select was opened from a chapter select, which closing brings back.
class EpisodeSelect final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EpisodeSelect";
    static constexpr const char* TemplatePath = "EpisodeSelect.prefab";
    /// The cover between two scenes of a replay.
    static constexpr const char* BlackBoardName = "BlackBoard";

    static EpisodeSelect* CreateForMain(int32_t sectionNo, int32_t chapterNo, EpisodeCatalogForm form, bool chapter);
    static EpisodeSelect* CreateForChara(int32_t charaId, int32_t chapterNo, EpisodeCatalogForm form, bool chapter);
    static EpisodeSelect* CreateForEvent(int32_t eventPeriodId, int32_t chapterNo, EpisodeCatalogForm form,
                                         EpisodeCatalogTab tab, bool chapter);
    /// A button per episode that qualifies in the form, in the given order.
    static EpisodeSelect* Create(const std::vector<std::shared_ptr<SaveQuestEpisode>>& episodes, EpisodeCatalogForm form,
                                 EpisodeCatalogTab tab, bool chapter);

    /// Disappears and shows the chapter select it came from, else the catalog on its tab.
    void OnCloseButtonClick();
    /// Archive: replays the episode's scenes; challengeable list: opens a playable episode's route map.
    void OnListItemClick(EpisodeListButton& listItem);
    /// Closes the select, any chapter select and catalog, and opens the route map with a copy of the
    /// button on the quest map.
    void OpenEpisodeMap(EpisodeListButton& listItem);
    void StartScenarioReplay(int32_t eipsodeId);
    /// The scripts of the episode's cleared scenario groups, by number: before the walk, after the walk,
    /// after the battle; then the music of the start again.
    engine::Routine PlayClearedScenarioSequentially(int32_t eipsodeId);
    /// One scene; a black cover is left behind it when a next script follows. Ends when the scene's
    /// view is gone.
    engine::Routine PlayScenario(std::string scenarioScript, std::optional<std::string> nextScenarioScript);

    const EpisodeSelect_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    EpisodeCatalogForm Form() const { return m_Form; }
    EpisodeCatalogTab Tab() const { return m_Tab; }
    bool Chapter() const { return m_Chapter; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EpisodeSelect_NodeGroup m_NodeGroup;
    EpisodeCatalogForm m_Form = EpisodeCatalogForm::ChallengeableList;
    EpisodeCatalogTab m_Tab = EpisodeCatalogTab::Main;
    bool m_Chapter = false;
};
