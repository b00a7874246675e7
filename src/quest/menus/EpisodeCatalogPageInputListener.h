#pragma once
// The input of an episode catalog page: a tap on a list entry's button calls the page's
// OnListItemClick with that entry. No sound and no back key: the catalog has the back key.

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/InputListener.h"

/// Page: a view with NodeGroup().ScrollContent and OnListItemClick(const Entry&). ButtonOf(entry)
/// names the entry's button, or nullptr.
template <typename Page, typename Entry, engine::Button* (*ButtonOf)(const Entry&)>
class EpisodeCatalogPageInputListener : public InputListener {
protected:
    void SetUp() override {
        const engine::Ref<Page> page = GetComponent<Page>();
        engine::Object* content = page ? page->NodeGroup().ScrollContent.Get() : nullptr;
        if (!content) return;
        for (engine::Object* child : content->Children()) {
            Entry* entry = child->GetComponent<Entry>();
            engine::Button* button = entry ? ButtonOf(*entry) : nullptr;
            if (!button) continue;
            AddClickListener(*button, [page, held = engine::Ref<Entry>(entry)] {
                if (page && held) page->OnListItemClick(*held);
            });
        }
    }
};

/// The button on the entry's own root.
template <typename Entry>
engine::Button* EpisodeCatalogEntryButton(const Entry& entry) {
    return entry.GetObject().template GetComponent<engine::Button>();
}
