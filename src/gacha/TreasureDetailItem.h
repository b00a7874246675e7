#pragma once
// One step of the treasure-hunt reward list: its symbol, the reward picture with its count, the stamp
// of a step reached and the walker on the step the player stands on.

#include "engine/Ref.h"
#include "net/GachaStoreRecords.h"
#include "shell/ViewBase.h"

#include <optional>
#include <string>

class Thum205x115;

struct TreasureDetailItem_NodeGroup {
    TreasureDetailItem_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit TreasureDetailItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> SymbolImage;    ///< "Symbol"
    engine::Ref<engine::Object> ItemImage;      ///< "Item/icon"
    engine::Ref<engine::Object> ItemFream;      ///< "Item/Itemwaku"
    engine::Ref<engine::Object> ItemPosition;   ///< "Item/Itemwaku/ItemPosition": the thumbnail's parent
    engine::Ref<engine::Object> Stamp;          ///< "Item/Itemwaku/Stamp"
    engine::Ref<engine::Object> CharaPosition;  ///< "CharaPosition": the walker's parent
};

class TreasureDetailItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_TreasureHuntItem";
    static constexpr const char* TemplatePath = "TreasureDetail_Step.prefab";
    static constexpr const char* SymbolPath = "Download/UiPopup/Pack_TreasureHunt/Image/base_symbol";

    /// A step view under the parent; nullptr (logged) without its template.
    static TreasureDetailItem* Create(engine::Object& parent);

    /// Shows the row as step number: the walker when number is the step reached and the road is not
    /// complete, the stamp when number is at most the step reached.
    void SetNumber(const net::wire::TreasuresItemList& row, int number, int currentStep, bool complete);
    /// The master row of the reward's kind on the thumbnail; no count for characters and stones.
    void UpdateReward(const net::wire::TreasuresItemList& row);
    int GetStepNumber() const { return stepNumber; }

    /// The picture of symbol 1 to 6; "" for a negative remainder.
    static std::string SymbolSpritePath(int number);

    const TreasureDetailItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::optional<net::wire::TreasuresItemList>& ItemDetail() const { return m_ItemDetail; }
    Thum205x115* Thums() const { return m_Thums.Get(); }
    /// The walker, once made and while it lasts.
    engine::Object* Walker() const { return walker_.Get(); }

protected:
    void SetUp() override;

private:
    TreasureDetailItem_NodeGroup m_NodeGroup;
    std::optional<net::wire::TreasuresItemList> m_ItemDetail;
    engine::Ref<Thum205x115> m_Thums;
    int stepNumber = 0;
    engine::Ref<engine::Object> walker_;
};
