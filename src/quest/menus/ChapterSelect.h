#pragma once
// The popup that lists the chapters of one main-story section, one character or one event period;
// a chosen chapter opens its episode select, closing brings the catalog back.

#include "engine/Ref.h"
#include "quest/menus/EpisodeCatalogForm.h"
#include "quest/menus/EpisodeCatalogTab.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <vector>

class ChapterListItem;
enum class QuestType : int32_t;

struct ChapterSelect_NodeGroup {
    ChapterSelect_NodeGroup() = default;
    explicit ChapterSelect_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> CloseButton;    ///< "Ref_Popup_Close"
    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
};

/// Main thread only. Every create call returns the popup under the popup root, not shown yet, or
/// nullptr (logged) when the template cannot be loaded; the caller begins its Appear.
class ChapterSelect final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ChapterSelect";
    static constexpr const char* TemplatePath = "ChapterSelect.prefab";

    /// An entry per chapter number, in the given order.
    static ChapterSelect* Create(QuestType questType, const std::vector<int32_t>& chapterNums, EpisodeCatalogForm form);
    static ChapterSelect* CreateForMain(int32_t sectionNum, const std::vector<int32_t>& chapterNums, EpisodeCatalogForm form);
    static ChapterSelect* CreateForChara(int32_t charaId, const std::vector<int32_t>& chapterNums, EpisodeCatalogForm form);
    /// On the Event tab, also for a period listed on Extra.
    static ChapterSelect* CreateForEvent(int32_t eventPeriodId, const std::vector<int32_t>& chapterNums,
                                         EpisodeCatalogForm form);

    /// Disappears and shows the catalog in the select's form on its tab.
    void OnCloseButtonClick();
    /// Opens the chapter's episode select in place of this one and remembers the select.
    void OnListItemClick(const ChapterListItem& listItem);

    const ChapterSelect_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    int32_t SectionNum() const { return m_SectionNum; }
    int32_t CharaId() const { return m_CharaId; }
    int32_t EventPeriodId() const { return m_EventPeriodId; }
    const std::vector<int32_t>& ChapterNums() const { return m_ChapterNums; }
    EpisodeCatalogForm Form() const { return m_Form; }
    EpisodeCatalogTab Tab() const { return m_Tab; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    /// Create, then the key of the select's kind and its tab.
    static ChapterSelect* CreateKeyed(QuestType questType, int32_t ChapterSelect::*key, int32_t value, EpisodeCatalogTab tab,
                                      const std::vector<int32_t>& chapterNums, EpisodeCatalogForm form);

    ChapterSelect_NodeGroup m_NodeGroup;
    int32_t m_SectionNum = 0;
    int32_t m_CharaId = 0;
    int32_t m_EventPeriodId = 0;
    std::vector<int32_t> m_ChapterNums;
    EpisodeCatalogForm m_Form = EpisodeCatalogForm::ChallengeableList;
    EpisodeCatalogTab m_Tab = EpisodeCatalogTab::Main;
};
