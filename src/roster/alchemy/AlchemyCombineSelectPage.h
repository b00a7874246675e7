#pragma once
// The alchemy selection's grid page: the owned equipment that can still be combined, filled lazily as
// the grid scrolls. A tap chooses or drops a piece, numbered in the order chosen; the first piece fixes
// the rarity, and what cannot be chosen now is dimmed.

#include "shell/ViewBase.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}
class Thum205x115Extend;

/// Main thread only.
class AlchemyCombineSelectPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_AlchemyCombine";
    static constexpr const char* TemplatePath = "AlchemyCombineSelectPage.prefab";

    /// Builds the page under parent with an empty selection and its list; the caller makes it appear.
    /// nullptr (logged) when the template cannot be loaded.
    static AlchemyCombineSelectPage* Create(engine::Object& parent);
    /// The page of the alchemy selection scene that is shown; nullptr while there is none.
    static AlchemyCombineSelectPage* Find();

    /// Lists the pieces afresh from the saved sort order, the selection kept.
    void ResetThum();
    /// Every thumbnail shows its piece's place in the selection, or none.
    void UpdateSelectNumbers();
    /// Every thumbnail dimmed that cannot be chosen now.
    void UpdateMasks();
    /// Drops the pieces locked since from the selection.
    void LockRefresh();
    /// The next stat form on every thumbnail, stored without saving the store.
    void ChangeThumInfo();
};
