#pragma once
// One step of the treasure-hunt road: its symbol, its reward's thumbnail and name, and its stamp,
// refilled in place when the road recycles it.

#include "engine/Ref.h"
#include "gacha/TreasuresItemList.h"
#include "shell/ViewBase.h"

#include <optional>
#include <string>

namespace engine {
class Animator;
}
class Thum205x115;

struct TreasuresPageItem_NodeGroup {
    TreasuresPageItem_NodeGroup() = default;
    explicit TreasuresPageItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> SymbolImage;     ///< "Symbol"
    engine::Ref<engine::Object> ItemFreamImage;  ///< "Item": the reward frame
    engine::Ref<engine::Object> ItemName;        ///< "Item/ItemName"
    engine::Ref<engine::Object> ItemPosition;    ///< "Item/ItemPosition": the thumbnail's parent
    engine::Ref<engine::Object> Stamp;           ///< "Stamp/stamp"
};

class TreasuresPageItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_TreasureHuntItem";
    static constexpr const char* TemplatePath = "TreasureHunt_Step.prefab";
    /// Followed by 1 to 6 and ".png".
    static constexpr const char* SymbolPrefix = "Download/UiPopup/Pack_TreasureHunt/Image/base_symbol";

    /// Built under parent, not yet appeared; nullptr (logged) without its template.
    static TreasuresPageItem* Create(engine::Object* parent);

    /// The base symbol of a step: 1 to 5 for remainders 1 to 5 by 6, 6 for remainder 0; 0 (none) for
    /// a negative number.
    static int SymbolNumber(int number);

    /// Shows the row as step number; the walk's start (number == StartStep) shows no reward.
    void SetNumber(const TreasuresItemList& row, int number, int StartStep);
    /// The row's master row on the thumbnail; no count for characters and element stones.
    void UpdateReward(const TreasuresItemList& row);
    /// The master row's name; empty for an unknown type or id.
    static std::string GetName(const TreasuresItemList& row);

    void AnimStamp();
    void AnimStepEnd();
    void AnimThumZoom();
    void AnimDefault();

    const TreasuresPageItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::optional<TreasuresItemList>& ItemDetail() const { return m_ItemDetail; }
    Thum205x115* Thums() const;
    /// The base symbol shown, 0 before the first.
    int Symbol() const { return symbol_; }
    /// The step shown.
    int StepNumber() const { return stepNumber_; }

protected:
    void SetUp() override;

private:
    void Fire(const char* trigger);
    void ShowStamp(bool shown);

    TreasuresPageItem_NodeGroup m_NodeGroup;
    std::optional<TreasuresItemList> m_ItemDetail;
    engine::Ref<Thum205x115> m_Thums;
    /// Until the view shows a reward the triggers go nowhere.
    engine::Ref<engine::Animator> m_Animatior;
    int symbol_ = 0;
    int stepNumber_ = 0;
    int number = 0;
};
