/*
 * Builds a chapter entry from its template: the node group looks up all bases and labels once, and
 * Create then switches them by type and number.
 */
#include "quest/menus/ChapterListItem.h"

#include "engine/Object.h"
#include "ui/extensions/QuestType.h"

#include <string>

ChapterListItem_NodeGroup::ChapterListItem_NodeGroup(const engine::Object& root)
    : Bases{{QuestType::Main, root.Find("Ref_Base/Ref_Main")},
            {QuestType::Chara, root.Find("Ref_Base/Ref_Chara")},
            {QuestType::Event, root.Find("Ref_Base/Ref_Event")}} {
    // The numbering must have no gap: with labels 1, 2 and 4 in the template only 1 and 2 are
    // collected, and 4 is left as the template has it.
    for (int32_t number = 1;; ++number) {
        engine::Object* label = root.Find("Ref_ChapterCount/Ref_ChapterList_Text_" + std::to_string(number));
        if (!label) break;
        Labels.emplace(number, label);
    }
}

ChapterListItem* ChapterListItem::Create(QuestType questType, int32_t chapterNum) {
    ChapterListItem* item = CreateView<ChapterListItem>(BundlePath, TemplatePath);
    if (!item) return nullptr;
    item->m_NodeGroup = ChapterListItem_NodeGroup(item->GetObject());
    item->m_ChapterNum = chapterNum;
    // A base the template lacks is still in the map as an empty reference, hence the check.
    for (const auto& [type, base] : item->m_NodeGroup.Bases)
        if (base) base->SetActive(type == questType);
    for (const auto& [number, label] : item->m_NodeGroup.Labels)
        if (label) label->SetActive(number == chapterNum);
    return item;
}
