/*
 * Lists the main-story sections that have a qualifying episode and opens a section's chapters on a
 * tap. Create reduces the episodes to distinct section numbers and makes one row for each;
 * OnListItemClick takes the number back from the row and filters the episodes by it. Both start
 * from the same query, so a row and its tap apply the same form rule.
 */
#include "quest/menus/EpisodeCatalogSectionPage.h"

#include "content/MasterQuestEpisode.h"
#include "engine/Object.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalogEpisodes.h"
#include "quest/menus/EpisodeCatalogSectionPage_InputListener.h"
#include "quest/menus/EpisodeSelect.h"
#include "quest/menus/SectionListItem.h"
#include "state/progress/SaveQuestEpisode.h"

#include <algorithm>

EpisodeCatalogSectionPage* EpisodeCatalogSectionPage::Create(EpisodeCatalogForm form) {
    auto* page = CreateView<EpisodeCatalogSectionPage>(BundlePath, TemplatePath);
    if (!page) return nullptr;
    page->m_NodeGroup = EpisodeCatalogSectionPage_NodeGroup(page->GetObject());
    page->m_Form = form;
    std::vector<int32_t> sections;
    // Sections keep the order of the episodes: 1, 1, 3, 2 gives rows 1, 3, 2. Reading master
    // unchecked relies on OfType having dropped episodes without one.
    for (const auto& episode : EpisodeCatalogEpisodes::Qualifying(QuestType::Main, form, [](const auto&) { return true; }))
        if (std::find(sections.begin(), sections.end(), episode->master->section_no()) == sections.end())
            sections.push_back(episode->master->section_no());
    for (const int32_t section : sections)
        if (SectionListItem* item = SectionListItem::Create(section))
            item->GetObject().SetParent(page->m_NodeGroup.ScrollContent.Get(), false);
    // Comes last because it looks at the rows already parented.
    page->m_NodeGroup.SetEmptyText(form);
    return page;
}

void EpisodeCatalogSectionPage::OnListItemClick(const SectionListItem& entry) {
    const int32_t section = entry.SectionNum();
    const EpisodeCatalogForm form = m_Form;
    // Queried anew at the tap, so the chapters offered can differ from those that qualified when
    // the row was made.
    const auto episodes = EpisodeCatalogEpisodes::Qualifying(
        QuestType::Main, form, [section](const SaveQuestEpisode& e) { return e.master->section_no() == section; });
    EpisodeCatalogEpisodes::OpenChapters(
        EpisodeCatalogEpisodes::ChapterNums(episodes),
        [&](int32_t chapter) { return EpisodeSelect::CreateForMain(section, chapter, form, false); },
        [&](const std::vector<int32_t>& chapters) { return ChapterSelect::CreateForMain(section, chapters, form); });
}

std::optional<InputListenerClass> EpisodeCatalogSectionPage::InputListenerType() const {
    return InputListenerClass::Of<EpisodeCatalogSectionPage_InputListener>();
}
