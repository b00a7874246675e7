#pragma once
// The roster's answers to the sort popup: the lists it rebuilds once a new sort option is saved.

#include "ui/SortedListScreens.h"

class RosterSortedListScreens final : public SortedListScreens {
public:
    /// The base selection found under the main canvas rebuilds its page.
    void StartEnhancementBasePageTransition(engine::Object& mainCanvas) override;
    /// The material selection found under the main canvas rebuilds its grid, the selection emptied.
    void StartEnhancementMaterialPageTransition(engine::Object& mainCanvas) override;
    /// The alchemy selection found under the main canvas rebuilds its grid, the selection emptied.
    void StartAlchemyCombinePageTransition(engine::Object& mainCanvas) override;
    /// The possession scene found under the main canvas switches to the category, rebuilding its page.
    void SwitchPossessionCategory(engine::Object& mainCanvas, PossessionCategory category) override;
    /// The member picker found under the popup canvas rebuilds its grid.
    void RefreshPartyEditThumbnails(engine::Object& systemCanvas) override;
};
