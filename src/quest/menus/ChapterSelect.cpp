/*
 * Builds the chapter popup and leads from it to the next or the previous menu. The public creators
 * for each kind go through CreateKeyed, which fills one of three id fields; OnListItemClick later
 * reads those fields to choose the matching episode select. A tap also records the id, chapter
 * list and form in TemporaryChapterData, while closing goes back to a catalog of the same form and
 * tab.
 */
#include "quest/menus/ChapterSelect.h"

#include "engine/Object.h"
#include "quest/menus/ChapterListItem.h"
#include "quest/menus/ChapterSelect_InputListener.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/menus/EpisodeSelect.h"
#include "quest/menus/TemporaryChapterData.h"
#include "ui/extensions/QuestType.h"

ChapterSelect_NodeGroup::ChapterSelect_NodeGroup(const engine::Object& root)
    : CloseButton(root.Find("Ref_Popup_Close")), ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {}

ChapterSelect* ChapterSelect::Create(QuestType questType, const std::vector<int32_t>& chapterNums, EpisodeCatalogForm form) {
    ChapterSelect* popup = CreateView<ChapterSelect>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = ChapterSelect_NodeGroup(popup->GetObject());
    popup->m_ChapterNums = chapterNums;
    popup->m_Form = form;
    engine::Object* content = popup->m_NodeGroup.ScrollContent.Get();
    // A template without the content node still gives a popup, only without entries.
    if (!content) return popup;
    // An entry that cannot be created is skipped, so the list may be shorter than m_ChapterNums,
    // which keeps all the numbers.
    for (const int32_t chapterNum : chapterNums)
        if (ChapterListItem* item = ChapterListItem::Create(questType, chapterNum)) item->GetObject().SetParent(content, false);
    return popup;
}

// key is a pointer to the member that receives value, so one body serves all three kinds.
// CreateForChara with id 12 sets m_CharaId to 12 and m_Tab to Chara, and the other two ids stay 0.
ChapterSelect* ChapterSelect::CreateKeyed(QuestType questType, int32_t ChapterSelect::*key, int32_t value,
                                          EpisodeCatalogTab tab, const std::vector<int32_t>& chapterNums,
                                          EpisodeCatalogForm form) {
    ChapterSelect* popup = Create(questType, chapterNums, form);
    if (!popup) return nullptr;
    popup->*key = value;
    popup->m_Tab = tab;
    return popup;
}

ChapterSelect* ChapterSelect::CreateForMain(int32_t sectionNum, const std::vector<int32_t>& chapterNums, EpisodeCatalogForm form) {
    return CreateKeyed(QuestType::Main, &ChapterSelect::m_SectionNum, sectionNum, EpisodeCatalogTab::Main, chapterNums, form);
}

ChapterSelect* ChapterSelect::CreateForChara(int32_t charaId, const std::vector<int32_t>& chapterNums, EpisodeCatalogForm form) {
    return CreateKeyed(QuestType::Chara, &ChapterSelect::m_CharaId, charaId, EpisodeCatalogTab::Chara, chapterNums, form);
}

ChapterSelect* ChapterSelect::CreateForEvent(int32_t eventPeriodId, const std::vector<int32_t>& chapterNums,
                                             EpisodeCatalogForm form) {
    return CreateKeyed(QuestType::Event, &ChapterSelect::m_EventPeriodId, eventPeriodId, EpisodeCatalogTab::Event,
                       chapterNums, form);
}

void ChapterSelect::OnCloseButtonClick() {
    Disappear();
    if (EpisodeCatalog* catalog = EpisodeCatalog::Create(m_Form, m_Tab)) catalog->Appear();
}

void ChapterSelect::OnListItemClick(const ChapterListItem& listItem) {
    // The kind follows the key that is set, not the tab.
    EpisodeSelect* select = nullptr;
    // 0 means "not set", so the creators need ids other than 0. With m_CharaId at 12, a tap on
    // chapter 2 skips this branch and opens the character select for 12 and 2.
    if (m_SectionNum != 0) {
        select = EpisodeSelect::CreateForMain(m_SectionNum, listItem.ChapterNum(), m_Form, true);
        TemporaryChapterData::SectionNum = m_SectionNum;
    } else if (m_CharaId != 0) {
        select = EpisodeSelect::CreateForChara(m_CharaId, listItem.ChapterNum(), m_Form, true);
        TemporaryChapterData::CharaId = m_CharaId;
    } else {
        select = EpisodeSelect::CreateForEvent(m_EventPeriodId, listItem.ChapterNum(), m_Form, EpisodeCatalogTab::Event, true);
        TemporaryChapterData::EventPeriodId = m_EventPeriodId;
    }
    // The whole list is kept, not just the tapped chapter. Of the three ids only the one for this
    // kind was written above.
    TemporaryChapterData::ChapterNums = m_ChapterNums;
    TemporaryChapterData::Form = m_Form;
    if (select) select->Appear();
    Disappear();
}

std::optional<InputListenerClass> ChapterSelect::InputListenerType() const {
    return InputListenerClass::Of<ChapterSelect_InputListener>();
}
