#pragma once
// The choice of the enhancement top screen, as the sort popup reads it to tell which list the growth
// screens' menu numbers mean. Until the growth screens register their session record at start-up,
// nothing is chosen.

#include "state/SeamRegistration.h"
#include "ui/EnhancementTopItem.h"

class EnhancementTopSelection {
public:
    virtual ~EnhancementTopSelection() = default;
    virtual EnhancementTopItem SelectedTopItem() const { return EnhancementTopItem::None; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetEnhancementTopSelection(const EnhancementTopSelection* selection) {
    SeamRegistration<const EnhancementTopSelection>::Set(selection);
}
inline const EnhancementTopSelection& GetEnhancementTopSelection() {
    return SeamRegistration<const EnhancementTopSelection>::Get();
}
