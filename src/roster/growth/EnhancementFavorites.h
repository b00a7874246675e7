#pragma once
// The favourites settings popup of the enhancement flow chosen: toggles of the rarities and further
// conditions a material needs to be picked automatically, stored on Set; Reset and Close store nothing.
// It uses the sort popup's template and hides the sort popup's own parts.

#include "content/Rarity.h"
#include "engine/Math.h"
#include "roster/growth/EnhancementFavoritesNodeGroup.h"
#include "roster/growth/EnhancementFavoritesSortingOption.h"
#include "shell/PopupBase.h"

#include <tsl/ordered_map.h>

#include <optional>

class EnhancementFavorites final : public PopupBase {
public:
    /// The toggles' state; both maps hold all their keys, R to LE and LevelOne to TypeMatch.
    struct FavoritesSortFlag {
        FavoritesSortFlag();
        /// The values the option's lists hold on, all others off.
        explicit FavoritesSortFlag(const EnhancementFavoritesSortingOption& option);
        /// R and LevelOne on, all others off.
        void AllReset();
        /// The lists of the values on, in key order.
        EnhancementFavoritesSortingOption Option() const;

        tsl::ordered_map<Rarity, bool> RarityType;
        tsl::ordered_map<EnhancementFavoritesOtherOrder, bool> Other;
    };

    static constexpr const char* BundlePath = "Download/UiPopup/Pack_SortingOrder";
    static constexpr const char* TemplatePath = "SortingOrder.prefab";
    static constexpr engine::Color m_EnableColor{1, 1, 1, 1};
    static constexpr engine::Color m_DisableColor{0.58f, 0.58f, 0.58f, 1};

    /// Under the popup root, its toggles as the stored setting of TemporaryEnhancementData's flow has
    /// them (a flow read for the first time gets the defaults stored); the caller makes it appear.
    /// nullptr (logged) when the template cannot be loaded.
    static EnhancementFavorites* Create();

    const EnhancementFavoritesNodeGroup& NodeGroup() const { return m_NodeGroup; }
    const FavoritesSortFlag& SortFlag() const { return m_SortFlag; }

    /// Each flips one toggle and its tint.
    void EnableRarity(Rarity rarity);
    void EnableOther(EnhancementFavoritesOtherOrder other);
    /// Stores the toggles under the flow and disappears.
    void SortExec();
    /// The toggles back to the defaults, nothing stored.
    void AllReset();

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void SetUpToggles();
    void TintToggles();

    EnhancementFavoritesNodeGroup m_NodeGroup;
    FavoritesSortFlag m_SortFlag;
};
