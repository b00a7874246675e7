/*
 * Collects the numbered pictures under the template root and leaves active only the one whose
 * number matches the section.
 */
#include "quest/menus/SectionListItem.h"

#include "engine/Object.h"

#include <string>

SectionListItem_NodeGroup::SectionListItem_NodeGroup(const engine::Object& root) {
    // The numbers must run from 1 without a gap: with pictures 1, 2 and 4 the search stops at 3,
    // and picture 4 keeps the state it has in the template.
    for (int32_t n = 1;; ++n) {
        engine::Object* image = root.Find("Ref_section_" + std::to_string(n));
        if (!image) break;
        Images[n] = image;
    }
}

SectionListItem* SectionListItem::Create(int32_t sectionNum) {
    SectionListItem* item = CreateView<SectionListItem>(BundlePath, TemplatePath);
    if (!item) return nullptr;
    item->m_NodeGroup = SectionListItem_NodeGroup(item->GetObject());
    item->m_SectionNum = sectionNum;
    for (const auto& [number, image] : item->m_NodeGroup.Images)
        if (image) image->SetActive(number == sectionNum);
    return item;
}
