/*
 * Fills one tall card template for three kinds of content by switching between three image masks.
 * The overloads for owned records look up the master row, delegate to the master overload and then
 * remember the record; without a row they keep the bare template. Each Fill goes through ShowCard,
 * which sets the rarity sprites, shows the matching mask and hands back the image that the Fill
 * then loads its picture into.
 */
#include "ui/Thum205x500.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "engine/Image.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/ThumNodes.h"
#include "ui/ThumRecords.h"

#include <array>

namespace {

using thumbnail::ShowSprite;
using thumbnail::SpritePath;

constexpr std::string_view BasePrefix = "Download/UiParts/Pack_Thum205x500/thum_L_base_";
constexpr std::string_view LargeFramePrefix = "Download/UiParts/Pack_Thum205x500/thum_L_frame_";
constexpr std::string_view CharacterMask = "Ref_ImageMask_Character";
constexpr std::string_view StoneMask = "Ref_ImageMask_Elementstone";
constexpr std::string_view EquipmentMask = "Ref_ImageMask_Equipment";
// ShowCard switches off each mask listed here that is not the wanted one, so a new kind of content
// needs its mask in this list too.
constexpr std::array Masks{CharacterMask, StoneMask, EquipmentMask};

}  // namespace

// The picture node starts as the character's and ShowCard replaces it on a fill, so an unfilled
// card reports the character node from ThumImageNode.
void Thum205x500::SetUp() {
    ViewBase::SetUp();
    const engine::Object& root = GetObject();
    m_BgNode = root.Find("Ref_Background");
    m_ThumImageNode = root.Find("Ref_ImageMask_Character/Image_character");
    m_FrameNode = root.Find("Ref_Frame");
}

Thum205x500* Thum205x500::CreateEmpty() { return CreateView<Thum205x500>(BundlePath, TemplatePath); }

Thum205x500* Thum205x500::Create(const MasterChara& chara) {
    Thum205x500* card = CreateEmpty();
    if (card) card->Fill(chara);
    return card;
}

Thum205x500* Thum205x500::Create(const std::shared_ptr<SaveCharacter>& character) {
    const auto chara =
        character ? thumbnail::RowToShow(MasterData::charaList(), character->chara_id, "chara") : nullptr;
    Thum205x500* card = chara ? Create(*chara) : CreateEmpty();
    // Stored even when the master row was missing, so the getter still returns the record of a
    // card that shows only the template. A null character is stored as null and read back as null.
    if (card) card->m_ReferencedSaveData = character;
    return card;
}

Thum205x500* Thum205x500::Create(const MasterElementStone& stone) {
    Thum205x500* card = CreateEmpty();
    if (card) card->Fill(stone);
    return card;
}

Thum205x500* Thum205x500::Create(const std::shared_ptr<SaveElementStone>& stone) {
    const auto master =
        stone ? thumbnail::RowToShow(MasterData::elementStoneList(), stone->element_stone_id, "element stone")
              : nullptr;
    Thum205x500* card = master ? Create(*master) : CreateEmpty();
    if (card) card->m_ReferencedSaveData = stone;
    return card;
}

Thum205x500* Thum205x500::Create(const MasterEquipment& equipment) {
    Thum205x500* card = CreateEmpty();
    if (card) card->Fill(equipment);
    return card;
}

Thum205x500* Thum205x500::Create(const std::shared_ptr<SaveEquipment>& equipment) {
    const auto master =
        equipment ? thumbnail::RowToShow(MasterData::equipmentList(), equipment->equipment_id, "equipment") : nullptr;
    Thum205x500* card = master ? Create(*master) : CreateEmpty();
    if (!card) return nullptr;
    card->m_ReferencedSaveData = equipment;
    // A master row is only looked up for a non-null record, so equipment can be dereferenced here.
    // Create has already set the plain frame, and this replaces it: a UR piece gets
    // thum_L_frame_UR+.png at count 1, but thum_L_frame_UR.png at 0 or 2.
    if (master) {
        const std::string rarity = thumbnail::Word(master->rarity());
        ShowSprite(card->m_FrameNode,
                   std::string(LargeFramePrefix) + rarity + (equipment->combine_cnt == 1 ? "+.png" : ".png"));
    }
    return card;
}

// Works for any row type with a rarity(). The result is null when the picture node or its image is
// missing; background, frame and masks have been set by then all the same.
template <typename Row>
engine::Image* Thum205x500::ShowCard(const Row& row, std::string_view maskName, std::string_view pictureName) {
    const engine::Object& root = GetObject();
    ShowSprite(m_BgNode, SpritePath(BasePrefix, row.rarity()));
    ShowSprite(m_FrameNode, SpritePath(LargeFramePrefix, row.rarity()));
    for (std::string_view mask : Masks) thumbnail::SetActive(root.Find(mask), mask == maskName);
    // For equipment the path is Ref_ImageMask_Equipment/Image_equipment. The member has to be
    // updated before the Fill methods go on, as they place and scale the picture through it.
    m_ThumImageNode = root.Find(std::string(maskName) + "/" + std::string(pictureName));
    return m_ThumImageNode ? m_ThumImageNode->GetComponent<engine::Image>() : nullptr;
}

void Thum205x500::Fill(const MasterChara& chara) {
    if (engine::Image* image = ShowCard(chara, CharacterMask, "Image_character"))
        AssetBundleCache::SetThumSprite1024x1024(*image, chara.GetResourceId(), *this);
}

void Thum205x500::Fill(const MasterElementStone& stone) {
    if (engine::Image* image = ShowCard(stone, StoneMask, "Image_elementstone"))
        AssetBundleCache::SetStanding(*image, stone.GetResourceId(), *this);
    // Reads the node's current placement and multiplies it in, so it must run once per card; a
    // second run would shift and scale the picture again.
    thumbnail::PlaceByLongLayout(m_ThumImageNode, stone.id(), StoneLayoutFactor);
}

void Thum205x500::Fill(const MasterEquipment& equipment) {
    engine::Image* image = ShowCard(equipment, EquipmentMask, "Image_equipment");
    if (!image) return;
    AssetBundleCache::SetStanding(*image, equipment.GetResourceId(), *this);
    image->SetNativeSize();
    // At its native size a 512-pixel picture comes out 205 wide, as 512 * 205 / 512 = 205.
    m_ThumImageNode->SetLocalScale({EquipmentScale, EquipmentScale, 1});
}

// The three getters read the same variant, so at most one of them returns a record for a given
// card.
std::shared_ptr<SaveCharacter> Thum205x500::ReferencedSaveCharacterData() const {
    return thumbnail::Held<SaveCharacter>(m_ReferencedSaveData);
}
std::shared_ptr<SaveElementStone> Thum205x500::ReferencedSaveElementStoneData() const {
    return thumbnail::Held<SaveElementStone>(m_ReferencedSaveData);
}
std::shared_ptr<SaveEquipment> Thum205x500::ReferencedSaveEquipmentData() const {
    return thumbnail::Held<SaveEquipment>(m_ReferencedSaveData);
}
