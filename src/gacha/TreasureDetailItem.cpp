/*
 * Fills one step of the reward list. SetNumber may be called again and again on the same view,
 * since the page reuses its rows for other steps while scrolling; it therefore clears the walker
 * and the stamp first and sets both anew. The thumbnail is made once and kept, and UpdateReward
 * changes its picture to the new row's master data.
 */
#include "gacha/TreasureDetailItem.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/CharacterManager.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115.h"

#include <fmt/format.h>

#include <vector>

namespace {

using net::wire::PresentType;

template <typename T>
std::shared_ptr<const T> Row(const MasterData::Map<int32_t, T>& table, int32_t id) {
    const auto found = table.find(id);
    return found != table.end() ? found->second : nullptr;
}

void Show(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

void RemoveChildren(engine::Object* parent) {
    if (!parent) return;
    // Loops over a copy of the child list, so that destroying a child cannot disturb the
    // iteration.
    for (engine::Object* child : std::vector<engine::Object*>(parent->Children())) parent->GetRuntime().Destroy(*child);
}

}  // namespace

TreasureDetailItem_NodeGroup::TreasureDetailItem_NodeGroup(const engine::Object& root)
    : SymbolImage(root.Find("Symbol")),
      ItemImage(root.Find("Item/icon")),
      ItemFream(root.Find("Item/Itemwaku")),
      ItemPosition(root.Find("Item/Itemwaku/ItemPosition")),
      Stamp(root.Find("Item/Itemwaku/Stamp")),
      CharaPosition(root.Find("CharaPosition")) {}

TreasureDetailItem* TreasureDetailItem::Create(engine::Object& parent) {
    return CreateView<TreasureDetailItem>(BundlePath, TemplatePath, &parent);
}

void TreasureDetailItem::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = TreasureDetailItem_NodeGroup(GetObject());
}

// The six symbols repeat along the road: 1 gives symbol 1, 6 has remainder 0 and gives 6, 7 gives
// 1 again and 12 gives 6. In C++ the remainder of a negative number is zero or negative, so -1
// gives the empty path, for which SetNumber leaves the picture alone.
std::string TreasureDetailItem::SymbolSpritePath(int number) {
    const int remainder = number % 6;
    if (remainder < 0) return {};
    return SymbolPath + std::to_string(remainder == 0 ? 6 : remainder) + ".png";
}

void TreasureDetailItem::SetNumber(const net::wire::TreasuresItemList& row, int number, int currentStep, bool complete) {
    stepNumber = number;
    m_ItemDetail = row;
    if (const std::string symbol = SymbolSpritePath(number); !symbol.empty()) thumbnail::SetSprite(m_NodeGroup.SymbolImage, symbol);
    // The view may have shown the step reached before, so an old walker is removed even when this
    // step gets none.
    RemoveChildren(m_NodeGroup.CharaPosition.Get());
    walker_ = nullptr;
    Show(m_NodeGroup.Stamp, false);
    engine::Object* itemPosition = m_NodeGroup.ItemPosition.Get();
    // True on the first call, and again if the thumbnail has been destroyed or could not be made.
    // Children the template brings along are cleared before the thumbnail takes their place.
    if (!m_Thums && itemPosition) {
        RemoveChildren(itemPosition);
        m_Thums = Thum205x115::Create(row.RewardType, row.RewardId, row.RewardNum, itemPosition);
        if (Thum205x115* thum = m_Thums.Get()) {
            if (engine::Object* count = thum->NodeGroup().CountText.Get()) count->SetLocalPosition({80, -50, 0});
            thum->Appear();
        }
    }
    if (Thum205x115* thum = m_Thums.Get()) {
        const Thum205x115_NodeGroup& nodes = thum->NodeGroup();
        // Shown before UpdateReward, which hides the count again for characters and element
        // stones. The other way round those rewards would show a count, and without this line a
        // reused view would keep the count hidden for an item that follows a character.
        Show(nodes.CountText, true);
        UpdateReward(row);
        if (engine::Object* count = nodes.CountText.Get())
            if (auto* label = count->GetComponent<engine::Text>()) label->SetText(fmt::format("×{}", row.RewardNum));
        // Hidden after UpdateReward, so this state wins over whatever setting the master data did
        // to these nodes.
        for (const engine::Ref<engine::Object>* node : {&nodes.OtherBackground, &nodes.OtherFrame, &nodes.Background, &nodes.Frame,
                                                        &nodes.AttackTypeIcon, &nodes.AttributeIcon, &nodes.RarityIcon,
                                                        &nodes.AttributeFrame})
            Show(*node, false);
    }
    // Once the road is complete the last step has only its stamp. Before that, the step reached
    // gets both the walker and the stamp.
    if (number == currentStep && !complete) {
        engine::Object* parent = m_NodeGroup.CharaPosition.Get();
        CharacterManager* characters = CharacterManager::getInstance();
        if (parent && characters) walker_ = characters->LoadCharacterEx("c", 1, "DefaultCharaMaterial", "wait", parent);
        if (engine::Object* walker = walker_.Get()) {
            // The facing follows the winding road, whose rows of five alternate in direction.
            // Steps 1 to 5 and 11 to 15 give places 1 to 5 and a positive x scale; step 7 gives 7
            // and step 10 gives 0, both mirrored by the negative scale.
            const int place = number % 10;
            const float facing = place >= 1 && place <= 5 ? 0.5f : -0.5f;
            walker->SetLocalScale({facing, 0.5f, 0});
            walker->SetLocalPosition({0, -50, 0});
        }
    }
    if (number <= currentStep) Show(m_NodeGroup.Stamp, true);
}

// Picks the master table by reward type, because the same id can stand for different things in
// different tables. When the row is missing, the thumbnail keeps its former picture and a warning
// is logged; a type without a case here leaves the thumbnail unchanged and logs nothing.
void TreasureDetailItem::UpdateReward(const net::wire::TreasuresItemList& row) {
    Thum205x115* thum = m_Thums.Get();
    if (!thum) return;
    bool shown = true;
    switch (row.RewardType) {
        case PresentType::Item:
            if (auto master = Row(MasterData::itemList(), row.RewardId)) thum->SetMasterData(*master);
            else shown = false;
            break;
        case PresentType::Material:
            if (auto master = Row(MasterData::materialList(), row.RewardId)) thum->SetMasterData(*master);
            else shown = false;
            break;
        case PresentType::Equipment:
            if (auto master = Row(MasterData::equipmentList(), row.RewardId)) thum->SetMasterData(*master, 0);
            else shown = false;
            break;
        case PresentType::Character:
            if (auto master = Row(MasterData::charaList(), row.RewardId)) thum->SetMasterData(*master);
            else shown = false;
            // Hidden even when the master row is missing, so no count is left standing for a
            // character.
            Show(thum->NodeGroup().CountText, false);
            break;
        case PresentType::ElementStone:
            if (auto master = Row(MasterData::elementStoneList(), row.RewardId)) thum->SetMasterData(*master);
            else shown = false;
            Show(thum->NodeGroup().CountText, false);
            break;
        default: break;
    }
    if (!shown)
        engine::Log(engine::LogLevel::Warning, fmt::format("treasure list: reward {} of type {} has no master row", row.RewardId,
                                                           static_cast<int32_t>(row.RewardType)));
}
