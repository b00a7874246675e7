#pragma once
// The list screens that rebuild from the saved sort options once the sort popup has saved a new one.
// Each finds its own view below the canvas it is given. Until the growth, possession and party
// screens register their answers at start-up, nothing is refreshed.

#include "state/SeamRegistration.h"
#include "state/session/PossessionCategory.h"

namespace engine {
class Object;
}

class SortedListScreens {
public:
    virtual ~SortedListScreens() = default;
    /// The enhancement base list under the main canvas starts its page change.
    virtual void StartEnhancementBasePageTransition(engine::Object& /*mainCanvas*/) {}
    virtual void StartEnhancementMaterialPageTransition(engine::Object& /*mainCanvas*/) {}
    virtual void StartAlchemyCombinePageTransition(engine::Object& /*mainCanvas*/) {}
    /// The possession screen under the main canvas switches to the page.
    virtual void SwitchPossessionCategory(engine::Object& /*mainCanvas*/, PossessionCategory /*category*/) {}
    /// The party editor, itself a popup, under the system canvas rebuilds its thumbnails.
    virtual void RefreshPartyEditThumbnails(engine::Object& /*systemCanvas*/) {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetSortedListScreens(SortedListScreens* screens) { SeamRegistration<SortedListScreens>::Set(screens); }
inline SortedListScreens& GetSortedListScreens() { return SeamRegistration<SortedListScreens>::Get(); }
