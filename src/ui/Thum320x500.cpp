/*
 * Fills the large card for an element stone or an equipment, choosing between two image masks in
 * one template. CreateEmpty resolves the node group, the master overloads fill it, and the
 * owned-record overloads add the record to the result, falling back to the bare template when no
 * master row is found. ShowCard redirects the group's picture node to the shown mask, and the Fill
 * methods then load the picture through that node.
 */
#include "ui/Thum320x500.h"

#include "content/AssetBundleCache.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "engine/Image.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveElementStone.h"
#include "ui/ThumNodes.h"
#include "ui/ThumRecords.h"

#include <array>

namespace {

using thumbnail::ShowSprite;
using thumbnail::SpritePath;

constexpr std::string_view CardBasePrefix = "Download/UiParts/Pack_Thum320x500/thum_LL_base_";
constexpr std::string_view CardFramePrefix = "Download/UiParts/Pack_Thum320x500/thum_LL_frame_";
constexpr std::string_view CardStoneMask = "Ref_Main/Ref_ImageMask_Elementstone";
constexpr std::string_view CardEquipmentMask = "Ref_Main/Ref_ImageMask_Equipment";
// The masks sit below Ref_Main, and ShowCard compares these full paths, so callers have to pass
// one of the constants above rather than a bare node name.
constexpr std::array CardMasks{CardStoneMask, CardEquipmentMask};

}  // namespace

Thum320x500* Thum320x500::CreateEmpty() {
    auto* card = CreateView<Thum320x500>(BundlePath, TemplatePath);
    // Without this the group would stay empty and the rarity sprites of ShowCard would be skipped.
    if (card) card->m_NodeGroup = Thum320x500_NodeGroup(card->GetObject());
    return card;
}

Thum320x500* Thum320x500::Create(const MasterElementStone& stone) {
    Thum320x500* card = CreateEmpty();
    if (card) card->Fill(stone);
    return card;
}

Thum320x500* Thum320x500::Create(const std::shared_ptr<SaveElementStone>& stone) {
    const auto master =
        stone ? thumbnail::RowToShow(MasterData::elementStoneList(), stone->element_stone_id, "element stone")
              : nullptr;
    Thum320x500* card = master ? Create(*master) : CreateEmpty();
    // Kept also when no master row was found, so the record can be read back from a card that
    // shows only the template.
    if (card) card->m_ReferencedSaveData = stone;
    return card;
}

Thum320x500* Thum320x500::Create(const MasterEquipment& equipment) {
    Thum320x500* card = CreateEmpty();
    if (card) card->Fill(equipment);
    return card;
}

Thum320x500* Thum320x500::Create(const std::shared_ptr<SaveEquipment>& equipment) {
    const auto master =
        equipment ? thumbnail::RowToShow(MasterData::equipmentList(), equipment->equipment_id, "equipment") : nullptr;
    Thum320x500* card = master ? Create(*master) : CreateEmpty();
    if (!card) return nullptr;
    card->m_ReferencedSaveData = equipment;
    // Runs after Create, which has already set the icon without "+". Count 0 sets that same icon
    // again, and any other count adds the sign: an SR piece combined twice shows
    // icon_rarity_SR+.png.
    if (master)
        ShowSprite(card->m_NodeGroup.RarityIcon, std::string(thumbnail::RarityIcon) +
                                                     thumbnail::Word(master->rarity()) +
                                                     (equipment->combine_cnt != 0 ? "+.png" : ".png"));
    return card;
}

template <typename Row>
void Thum320x500::ShowCard(const Row& row, std::string_view maskName, std::string_view pictureName) {
    const engine::Object& root = GetObject();
    ShowSprite(m_NodeGroup.Background, SpritePath(CardBasePrefix, row.rarity()));
    ShowSprite(m_NodeGroup.Frame, SpritePath(CardFramePrefix, row.rarity()));
    ShowSprite(m_NodeGroup.RarityIcon, SpritePath(thumbnail::RarityIcon, row.rarity()));
    for (std::string_view mask : CardMasks) thumbnail::SetActive(root.Find(mask), mask == maskName);
    // Replaces the node found at creation, so NodeGroup().ThumImage names the picture in use once
    // the card is filled.
    m_NodeGroup.ThumImage = root.Find(std::string(maskName) + "/" + std::string(pictureName));
}

void Thum320x500::Fill(const MasterElementStone& stone) {
    ShowCard(stone, CardStoneMask, "Image_elementstone");
    if (engine::Image* image = thumbnail::ImageOf(m_NodeGroup.ThumImage)) {
        AssetBundleCache::SetStanding(*image, stone.GetResourceId(), *this);
        image->SetPreserveAspect(true);
    }
    // Factor 1 takes the layout offsets at full size: a long_x of 100 on a node at x 50 gives 150.
    // The call builds on the current placement, so it belongs to the single fill of a card.
    thumbnail::PlaceByLongLayout(m_NodeGroup.ThumImage, stone.id(), 1);
}

void Thum320x500::Fill(const MasterEquipment& equipment) {
    ShowCard(equipment, CardEquipmentMask, "Image_equipment");
    // Unlike the stone picture, this one keeps the position and scale that the template gives its
    // node.
    if (engine::Image* image = thumbnail::ImageOf(m_NodeGroup.ThumImage))
        AssetBundleCache::SetThumSprite512x512(*image, equipment.GetResourceId(), *this);
}

// Null when the card was made from a master row or holds the other kind of record.
std::shared_ptr<SaveElementStone> Thum320x500::ReferencedSaveElementStoneData() const {
    return thumbnail::Held<SaveElementStone>(m_ReferencedSaveData);
}
std::shared_ptr<SaveEquipment> Thum320x500::ReferencedSaveEquipmentData() const {
    return thumbnail::Held<SaveEquipment>(m_ReferencedSaveData);
}
