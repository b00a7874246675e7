/*
 * Loads a square card from its template and fills it from a party slot, a character or an element
 * stone. The Create overloads go through CreateEmpty and then the matching SetSaveData; the two
 * character fills share ShowCharacter and then treat labels and attack type icon differently. A
 * card can be refilled, so a fill also switches masks and level nodes that the other kind changed.
 * Without data or a master row, ShowFilled swaps in the empty-slot node.
 */
#include "ui/Thum205x205.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterElementStone.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "ui/Thum205x205_InputListener.h"
#include "ui/ThumNodes.h"
#include "ui/ThumRecords.h"

namespace {

using thumbnail::SetActive;
using thumbnail::ShowSprite;
using thumbnail::SpritePath;

constexpr std::string_view BackgroundPrefix = "Download/UiParts/Pack_Thum205x205/Background_205x205_";
constexpr std::string_view SquareFramePrefix = "Download/UiParts/Pack_Thum205x205/Frame_205x205_";
constexpr std::string_view CharacterMask = "Ref_Thum/Ref_ImageMask_Character";
constexpr std::string_view CharacterPicture = "Ref_Thum/Ref_ImageMask_Character/Image_character";
constexpr std::string_view StoneMask = "Ref_Thum/Ref_ImageMask_Elementstone";
constexpr std::string_view StonePicture = "Ref_Thum/Ref_ImageMask_Elementstone/Image_elementstone";

}  // namespace

Thum205x205* Thum205x205::CreateEmpty(engine::Object* parent) {
    auto* card = CreateView<Thum205x205>(BundlePath, TemplatePath, parent);
    if (!card) return nullptr;
    // Nodes can be resolved only once the template is loaded, and must be before SetSaveData,
    // which works through m_NodeGroup. The fills do not touch QuestLimitNode, so it stays hidden
    // until a caller shows it.
    card->m_NodeGroup = Thum205x205_NodeGroup(card->GetObject());
    SetActive(card->m_NodeGroup.PartyRoleLabel, false);
    SetActive(card->m_NodeGroup.QuestLimitNode, false);
    SetActive(card->m_NodeGroup.ProvisionalLabel, false);
    return card;
}

Thum205x205* Thum205x205::Create(const std::shared_ptr<SaveParty>& party, PartyRole role, engine::Object* parent) {
    Thum205x205* card = CreateEmpty(parent);
    if (card) card->SetSaveData(party, role);
    return card;
}

Thum205x205* Thum205x205::Create(const std::shared_ptr<SaveElementStone>& stone, engine::Object* parent) {
    Thum205x205* card = CreateEmpty(parent);
    if (card) card->SetSaveData(stone);
    return card;
}

Thum205x205* Thum205x205::Create(const SaveCharacter& character, engine::Object* parent) {
    Thum205x205* card = CreateEmpty(parent);
    if (card) card->SetSaveData(character);
    return card;
}

// One flag drives both nodes, so a fill cannot leave them showing together.
void Thum205x205::ShowFilled(bool filled) {
    SetActive(m_NodeGroup.SetNode, filled);
    SetActive(m_NodeGroup.NotSetNode, !filled);
}

// Does the part common to both character fills. On false the card already shows the empty slot, so
// the caller returns without touching the labels.
bool Thum205x205::ShowCharacter(const SaveCharacter& character) {
    const auto chara = thumbnail::FindRow(MasterData::charaList(), character.chara_id);
    if (!chara) {
        engine::Log(engine::LogLevel::Warning,
                    "party card: no chara row " + std::to_string(character.chara_id) + "; shown as an empty slot");
        ShowFilled(false);
        return false;
    }
    ShowFilled(true);
    const engine::Object& root = GetObject();
    ShowSprite(m_NodeGroup.Background, SpritePath(BackgroundPrefix, chara->rarity()));
    // A card refilled after a stone shows the character's mask and level plate again.
    SetActive(root.Find(CharacterMask), true);
    SetActive(root.Find(StoneMask), false);
    SetActive(m_NodeGroup.LevelNode, true);
    // ThumImage follows the picture in use, so readers of NodeGroup() get the character's node
    // after this fill. A node without an Image skips the load.
    m_NodeGroup.ThumImage = root.Find(CharacterPicture);
    if (engine::Image* image = thumbnail::ImageOf(m_NodeGroup.ThumImage))
        AssetBundleCache::SetThumSprite1024x1024(*image, chara->GetResourceId(), *this);
    ShowSprite(m_NodeGroup.Frame, SpritePath(SquareFramePrefix, chara->rarity()));
    ShowSprite(m_NodeGroup.AttributeIcon, SpritePath(thumbnail::AttributeIcon, chara->attribute()));
    // The callers settle this icon's visibility afterwards: hidden for a party slot, shown for a
    // plain character.
    thumbnail::SetSprite(m_NodeGroup.AttackTypeIcon, SpritePath(thumbnail::AttackTypeIcon, chara->attack_type()));
    // The stone fill hides this text as well as its plate, so both need switching on; lv 35 then
    // reads "35".
    SetActive(m_NodeGroup.LevelText, true);
    thumbnail::SetText(m_NodeGroup.LevelText, std::to_string(character.lv));
    return true;
}

void Thum205x205::SetSaveData(const std::shared_ptr<SaveParty>& party, PartyRole role) {
    // Kept before the checks, so ReferencedParty() returns the party even when its slot has no
    // character; a null party clears it.
    m_ReferencedParty = party;
    const auto character = party ? party->GetCharacter() : nullptr;
    if (!character) {
        ShowFilled(false);
        return;
    }
    if (!ShowCharacter(*character)) return;
    SetActive(m_NodeGroup.AttackTypeIcon, false);
    AttachPartyRoleLabel(role);
    // A missing or empty expire_time hides the label; a non-empty one shows it, without comparing
    // it with the current time.
    AttachProvisionalLabel(character->expire_time && !character->expire_time->empty());
}

void Thum205x205::SetSaveData(const SaveCharacter& character) {
    if (!ShowCharacter(character)) return;
    SetActive(m_NodeGroup.AttackTypeIcon, true);
    SetActive(m_NodeGroup.PartyRoleLabel, false);
    SetActive(m_NodeGroup.ProvisionalLabel, false);
}

void Thum205x205::SetSaveData(const std::shared_ptr<SaveElementStone>& stone) {
    m_ReferencedElementStone = stone;
    // Runs before the row check, so the level plate is off for an empty slot too.
    SetActive(m_NodeGroup.LevelNode, false);
    const auto master = stone ? stone->MasterElementStone() : nullptr;
    // A null stone and a stone without a master row both end as the empty slot, but only the
    // second is logged.
    if (!master) {
        if (stone)
            engine::Log(engine::LogLevel::Warning, "party card: no element stone row " +
                                                       std::to_string(stone->element_stone_id) +
                                                       "; shown as an empty slot");
        ShowFilled(false);
        return;
    }
    ShowFilled(true);
    const engine::Object& root = GetObject();
    ShowSprite(m_NodeGroup.Background, SpritePath(BackgroundPrefix, master->rarity()));
    SetActive(root.Find(StoneMask), true);
    SetActive(root.Find(CharacterMask), false);
    m_NodeGroup.ThumImage = root.Find(StonePicture);
    if (engine::Image* image = thumbnail::ImageOf(m_NodeGroup.ThumImage))
        AssetBundleCache::SetBustUp(*image, master->id(), *this);
    ShowSprite(m_NodeGroup.Frame, SpritePath(SquareFramePrefix, master->rarity()));
    ShowSprite(m_NodeGroup.AttributeIcon, SpritePath(thumbnail::AttributeIcon, master->attribute()));
    SetActive(m_NodeGroup.PartyRoleLabel, false);
    SetActive(m_NodeGroup.LevelText, false);
}

void Thum205x205::AttachPartyRoleLabel(PartyRole role) {
    thumbnail::ShowPartyRoleLabel(m_NodeGroup.PartyRoleLabel, role);
}

// A later successful character fill sets this label again, so an override belongs after
// SetSaveData.
void Thum205x205::AttachProvisionalLabel(bool visible) { SetActive(m_NodeGroup.ProvisionalLabel, visible); }
void Thum205x205::AttackTypeIconSetActive(bool active) { SetActive(m_NodeGroup.AttackTypeIcon, active); }

std::optional<InputListenerClass> Thum205x205::InputListenerType() const {
    return InputListenerClass::Of<Thum205x205_InputListener>();
}
