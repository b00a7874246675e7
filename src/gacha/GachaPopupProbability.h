#pragma once
// The odds popup of one gacha: the share of each rarity and of every single reward, from the weights of
// its ordinary or final-draw odds rows. The reward list lays out one slot per row at once and builds
// row views only for slots that come into view, reusing those scrolled out.

#include "content/AttackType.h"
#include "content/Rarity.h"
#include "gacha/GachaCatalogue.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "ui/LazyThumbnailFill.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GachaPopupProbabilityDataLayout final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "data_layout.prefab";

    /// A row from its template under the parent, filled; nullptr (logged) without the template.
    static GachaPopupProbabilityDataLayout* Create(std::shared_ptr<const TemporaryGachaOdds> odds, int32_t total,
                                                   engine::Object& parent);
    void SetOdds(std::shared_ptr<const TemporaryGachaOdds> odds, int32_t total);
    void SetAttr(Attribute attribute);
    void SetType(AttackType type);
    /// floor(v / all × 100000) / 100000 in single precision; 0 for a total of 0.
    static float GetValue_00000(int32_t v, int32_t all);
    /// The reward's percentage as shown: three decimals.
    static std::string OddsText(int32_t v, int32_t all);

    /// The odds row shown now; null before the first fill.
    const std::shared_ptr<const TemporaryGachaOdds>& Odds() const { return odds_; }

private:
    std::shared_ptr<const TemporaryGachaOdds> odds_;
};

class GachaPopupProbability final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GachaProbability";
    static constexpr const char* TemplatePath = "GachaProbability.prefab";
    static constexpr const char* ContentPath = "StandardContentBase/Scroll View/Viewport/Content";
    static constexpr const char* ViewportPath = "StandardContentBase/Scroll View/Viewport";

    /// The lists the popup reads, copied when it fills so that no list it shows can go away under it.
    struct Lists {
        GachaCatalogue::Gachas gachas;
        GachaCatalogue::OddsRows odds;
        std::vector<TemporaryGachaGroup> groups;
        /// What TemporaryData holds now; a list it lacks is empty.
        static Lists Held();
        GachaCatalogue Catalogue() const { return GachaCatalogue(&gachas, &odds, &groups, nullptr, nullptr); }
    };

    /// Creates the popup for the gacha, fills it from the held lists and shows it; nullptr (logged)
    /// without its template.
    static GachaPopupProbability* Open(std::shared_ptr<const TemporaryGacha> gacha, bool lastOdds = false);
    static GachaPopupProbability* Open(std::shared_ptr<const TemporaryGacha> gacha, bool lastOdds, Lists lists);

    const std::shared_ptr<const TemporaryGacha>& GachaData() const { return gachaData_; }
    void SetGachaData(std::shared_ptr<const TemporaryGacha> gacha) { gachaData_ = std::move(gacha); }
    bool lastOdds = false;

    /// Fills the popup from the lists; GachaData and lastOdds are set before.
    void CreateProb(Lists lists);
    void CreateProb() { CreateProb(Lists::Held()); }

    /// floor(v / all × 10000) / 10000 in single precision; 0 for a total of 0.
    static float GetValue_0000(int32_t v, int32_t all);
    /// A rarity's percentage as shown: two decimals.
    static std::string RarityText(int32_t v, int32_t all);
    /// The master rarity of the row's reward; R for other reward types and for a reward without a
    /// master row.
    static Rarity GetRarity(const TemporaryGachaOdds& odds);

    int32_t Sum() const { return sum_; }
    /// The row views built so far, in build order.
    std::vector<GachaPopupProbabilityDataLayout*> ListItems() const;
    /// The slots in fill order: characters SR, UR, LE, then element stones and equipment R to LE.
    const LazyThumbnailFill& Fill() const { return fill_; }
    /// The odds row of the slot of that fill index; null outside.
    std::shared_ptr<const TemporaryGachaOdds> SlotOdds(int32_t index) const;
    /// The final-draw popup opened from the about panel; nullptr when none is open.
    GachaPopupProbability* LastOddsPopup() const { return lastOddsPopup_.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;
    void Update() override;
    void OnAfterDisappear() override;

private:
    void FillAbout(const Lists& lists, const std::string& title);
    engine::Object* ContentRoot() const;

    std::shared_ptr<const TemporaryGacha> gachaData_;
    int32_t sum_ = 0;
    LazyThumbnailFill fill_;
    std::vector<std::shared_ptr<const TemporaryGachaOdds>> slotOdds_;
    engine::Ref<GachaPopupProbability> lastOddsPopup_;
};

/// The back key closes the popup while it is the topmost; the close button closes it.
class GachaProbabilityInputListener final : public InputListener {
protected:
    void SetUp() override;
};
