/*
 * Fills one step of the road from a reward row and plays its stamp and zoom animations. SetUp
 * resolves the child nodes that SetNumber then fills, and SetNumber can be called again to reuse
 * the same item for another step. The thumbnail is created for the first reward shown and kept;
 * UpdateReward then swaps its master data. The Anim methods go through Fire, which needs the
 * animator that SetNumber looks up when it shows a reward.
 */
#include "gacha/TreasuresPageItem.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ui/Thum205x115.h"

#include <string>

namespace {

using net::wire::PresentType;

// The trailing decltype names the map's value type itself, so the result is returned by value, and
// null stands for a missing id. Callers test it before dereferencing.
template <typename Table>
auto Find(Table& table, int32_t id) -> decltype(table.begin()->second) {
    const auto found = table.find(id);
    return found != table.end() ? found->second : nullptr;
}

void SetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

}  // namespace

// Lookups are not checked here; the code that uses a node tests its Ref first, so a template
// lacking one of them just goes without that part.
TreasuresPageItem_NodeGroup::TreasuresPageItem_NodeGroup(const engine::Object& root)
    : SymbolImage(root.Find("Symbol")),
      ItemFreamImage(root.Find("Item")),
      ItemName(root.Find("Item/ItemName")),
      ItemPosition(root.Find("Item/ItemPosition")),
      Stamp(root.Find("Stamp/stamp")) {}

TreasuresPageItem* TreasuresPageItem::Create(engine::Object* parent) {
    return CreateView<TreasuresPageItem>(BundlePath, TemplatePath, parent);
}

void TreasuresPageItem::SetUp() {
    ViewBase::SetUp();
    // The nodes are resolved once; until then the Refs are empty and SetActive skips them.
    m_NodeGroup = TreasuresPageItem_NodeGroup(GetObject());
}

Thum205x115* TreasuresPageItem::Thums() const { return m_Thums.Get(); }

int TreasuresPageItem::SymbolNumber(int number) {
    // The % operator keeps the sign of a negative number, so -1 would otherwise give -1 as a
    // symbol. Of the others, 7 gives 1 and 12 gives 6.
    if (number < 0) return 0;
    const int remainder = number % 6;
    return remainder == 0 ? 6 : remainder;
}

void TreasuresPageItem::SetNumber(const TreasuresItemList& row, int number, int StartStep) {
    m_ItemDetail = row;
    stepNumber_ = number;
    int symbol = SymbolNumber(number);
    // The walk's start hides its reward frame. Step 0 would get symbol 6 from its remainder, but
    // as the start it takes symbol 1; a walk starting at step 8 keeps symbol 2.
    if (number == StartStep) {
        SetActive(m_NodeGroup.ItemFreamImage, false);
        if (number == 0) symbol = 1;
    }
    // A negative step leaves both the picture and symbol_ as they were.
    if (symbol != 0) {
        symbol_ = symbol;
        engine::Object* node = m_NodeGroup.SymbolImage.Get();
        if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) {
            const std::string path = SymbolPrefix + std::to_string(symbol) + ".png";
            if (auto sprite = AssetBundleCache::GetSprite(path))
                image->SetSprite(std::move(sprite));
            else
                engine::Log(engine::LogLevel::Warning, "treasure hunt: no symbol " + path);
        }
    }
    // The start returns before the thumbnail, name, animator and stamp are touched. An item that
    // has only shown a start therefore has no animator, and its triggers do nothing.
    if (number == StartStep) return;

    SetActive(m_NodeGroup.ItemFreamImage, true);
    // Runs until a thumbnail exists. The position node's existing children are removed first so
    // that they do not sit beside the new one; later calls reuse the thumbnail.
    if (!m_Thums) {
        if (engine::Object* position = m_NodeGroup.ItemPosition.Get()) {
            for (engine::Object* child : position->Children()) GetRuntime().Destroy(*child);
            if (Thum205x115* thumbnail = Thum205x115::Create(row.RewardType, row.RewardId, row.RewardNum, position)) {
                m_Thums = engine::Ref<Thum205x115>(thumbnail);
                const engine::Ref<Thum205x115> self(thumbnail);
                // The Ref is tested when the press arrives, so the action does nothing once the
                // thumbnail is gone.
                thumbnail->OverwriteLongPressAction([self] {
                    if (self) self->OpenDetailPopup();
                });
                thumbnail->Appear();
            }
        }
    }
    if (Thum205x115* thumbnail = m_Thums.Get()) {
        // Switched on before UpdateReward, which switches it off again for characters and element
        // stones. Without this, an item recycled from a character to a material would keep its
        // count hidden.
        SetActive(thumbnail->NodeGroup().CountText, true);
        UpdateReward(row);
        if (engine::Object* count = thumbnail->NodeGroup().CountText.Get())
            if (auto* label = count->GetComponent<engine::Text>()) label->SetText("×" + std::to_string(row.RewardNum));
    }
    m_Animatior = engine::Ref<engine::Animator>(GetObject().GetComponent<engine::Animator>());
    if (engine::Object* name = m_NodeGroup.ItemName.Get())
        if (auto* label = name->GetComponent<engine::Text>()) label->SetText(GetName(row));
    // Clears the stamp a recycled item may still show from its previous step.
    ShowStamp(false);
}

void TreasuresPageItem::UpdateReward(const TreasuresItemList& row) {
    Thum205x115* thumbnail = m_Thums.Get();
    if (!thumbnail) return;
    // Stays true for a type without a case below, so such a type changes nothing and logs nothing.
    // A new reward type needs a case here and in GetName.
    bool found = true;
    switch (row.RewardType) {
        case PresentType::Item:
            if (auto item = Find(MasterData::itemList(), row.RewardId)) thumbnail->SetMasterData(*item);
            else found = false;
            break;
        case PresentType::Material:
            if (auto material = Find(MasterData::materialList(), row.RewardId)) thumbnail->SetMasterData(*material);
            else found = false;
            break;
        case PresentType::Equipment:
            if (auto equipment = Find(MasterData::equipmentList(), row.RewardId)) thumbnail->SetMasterData(*equipment, 0);
            else found = false;
            break;
        case PresentType::Character:
            if (auto chara = Find(MasterData::charaList(), row.RewardId)) thumbnail->SetMasterData(*chara);
            else found = false;
            // Hidden even when the master row is missing, since the count depends on the type
            // alone.
            SetActive(thumbnail->NodeGroup().CountText, false);
            break;
        case PresentType::ElementStone:
            if (auto stone = Find(MasterData::elementStoneList(), row.RewardId)) thumbnail->SetMasterData(*stone);
            else found = false;
            SetActive(thumbnail->NodeGroup().CountText, false);
            break;
    }
    if (!found)
        engine::Log(engine::LogLevel::Warning, "treasure hunt: reward " + std::to_string(row.RewardId) + " of type " +
                                                   std::to_string(static_cast<int32_t>(row.RewardType)) +
                                                   " has no master row");
}

std::string TreasuresPageItem::GetName(const TreasuresItemList& row) {
    switch (row.RewardType) {
        case PresentType::Item:
            // A missing id breaks out of the switch to the empty name at the end, without a log;
            // UpdateReward is what warns about it.
            if (auto item = Find(MasterData::itemList(), row.RewardId)) return item->name();
            break;
        case PresentType::Material:
            if (auto material = Find(MasterData::materialList(), row.RewardId)) return material->name();
            break;
        case PresentType::Equipment:
            if (auto equipment = Find(MasterData::equipmentList(), row.RewardId)) return equipment->name();
            break;
        case PresentType::Character:
            if (auto chara = Find(MasterData::charaList(), row.RewardId)) return chara->name();
            break;
        case PresentType::ElementStone:
            if (auto stone = Find(MasterData::elementStoneList(), row.RewardId)) return stone->name();
            break;
    }
    return {};
}

void TreasuresPageItem::ShowStamp(bool shown) { SetActive(m_NodeGroup.Stamp, shown); }

void TreasuresPageItem::Fire(const char* trigger) {
    // No animator means no trigger, and callers are not told.
    if (engine::Animator* animator = m_Animatior.Get()) animator->SetTrigger(trigger);
}

void TreasuresPageItem::AnimStamp() {
    // The stamp node is made active before its trigger fires; it stays visible until SetNumber
    // next fills the item with a reward.
    ShowStamp(true);
    Fire("Stamp");
}

void TreasuresPageItem::AnimStepEnd() {
    ShowStamp(true);
    Fire("StepEnd");
}

void TreasuresPageItem::AnimThumZoom() { Fire("ThumZoom"); }

void TreasuresPageItem::AnimDefault() { Fire("Default"); }
