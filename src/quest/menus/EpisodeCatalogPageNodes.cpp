/*
 * Finds the list content and the two empty texts by their paths under a page's root, and switches
 * those texts according to the list's child count.
 */
#include "quest/menus/EpisodeCatalogPageNodes.h"

#include "engine/Object.h"

EpisodeCatalogPageNodes::EpisodeCatalogPageNodes(const engine::Object& root)
    : ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {
    EmptyTexts[EpisodeCatalogForm::ChallengeableList] = root.Find("Ref_text_to_Episode_nodata");
    EmptyTexts[EpisodeCatalogForm::ScenarioList] = root.Find("Ref_text_to_ArchiveScenario_nodata");
}

// Call it after the entries are parented; it does not follow later changes. Missing content counts
// as an empty list.
void EpisodeCatalogPageNodes::SetEmptyText(EpisodeCatalogForm form) const {
    for (const auto& [each, text] : EmptyTexts)
        if (text) text->SetActive(false);
    const engine::Object* content = ScrollContent.Get();
    const auto found = EmptyTexts.find(form);
    if (found != EmptyTexts.end() && found->second) found->second->SetActive(!content || content->ChildCount() == 0);
}
