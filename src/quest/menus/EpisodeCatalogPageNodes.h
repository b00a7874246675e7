#pragma once
// The nodes every page of the episode catalog has: the list's content and one empty text per form.

#include "engine/Ref.h"
#include "quest/menus/EpisodeCatalogForm.h"

#include <map>

namespace engine {
class Object;
}

struct EpisodeCatalogPageNodes {
    EpisodeCatalogPageNodes() = default;
    explicit EpisodeCatalogPageNodes(const engine::Object& root);

    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    /// "Ref_text_to_Episode_nodata" and "Ref_text_to_ArchiveScenario_nodata".
    std::map<EpisodeCatalogForm, engine::Ref<engine::Object>> EmptyTexts;

    /// Hides every empty text, then shows the form's exactly when the list has no entry.
    void SetEmptyText(EpisodeCatalogForm form) const;
};
