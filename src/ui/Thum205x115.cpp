/*
 * Fills a thumbnail view from a master row, an owned record, a reward or a bare type and id. The
 * Create overloads build the view from its template and pass it to a setter; setters for records
 * and rewards first resolve a master row, and the SetMasterData overload for that row ends in
 * Show. Show stores the data type and master id and resets the nodes that depend on the kind, so
 * changes to those nodes must come after it. A long press uses the stored type and ids to find the
 * data again and open the matching detail popup.
 */
#include "ui/Thum205x115.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "shell/NewLabel.h"
#include "shell/ViewActionScripts.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryReward.h"
#include "ui/DetailPopups.h"
#include "ui/Thum205x115_InputListener.h"
#include "ui/ThumNodes.h"
#include "ui/ThumRecords.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

using thumbnail::RowToShow;
using thumbnail::SetActive;
using thumbnail::ShowSprite;
using thumbnail::SpritePath;
using Result = RewardReceiveResult;

// SpritePath joins these prefixes with a rarity, so each one covers a family of sprites, one per
// rarity.
constexpr std::string_view BasePrefix = "Download/UiParts/Pack_Thum205x115/thum_S_base_";
constexpr std::string_view FramePrefix = "Download/UiParts/Pack_Thum205x115/thum_S_frame_";
constexpr std::string_view AttributeFrame = "Download/UiScene/Pack_Common/Attribute_Frame/frame_attribute_S_";
constexpr std::string_view CharacterAwakening = "Download/UiParts/Pack_Thum205x115/Character_Kakusei_";
constexpr std::string_view StoneAwakening = "Download/UiParts/Pack_Thum205x115/ElementStone_Kakusei_";
// The part of the template's count text that ApplyCount swaps for the number: a text of "x<count>"
// becomes "x3" for a count of 3.
constexpr std::string_view CountPlaceholder = "<count>";

// These overloads hide that item and material records spell the field Id while the others use id,
// so the templates below can serve all five record types.
int32_t IdOf(const SaveCharacter& record) { return record.id; }
int32_t IdOf(const SaveElementStone& record) { return record.id; }
int32_t IdOf(const SaveEquipment& record) { return record.id; }
int32_t IdOf(const SaveItem& record) { return record.Id; }
int32_t IdOf(const SaveMaterial& record) { return record.Id; }

// Finds an owned record by the record's own id, which is not the id of its master row.
template <typename Record>
std::shared_ptr<Record> SavedRecord(const SaveData::List<Record>& list, int32_t id) {
    return thumbnail::FindRecord(list, id, [](const Record& record) { return IdOf(record); });
}

/// What a duplicate became; none when the row names none or an item the table lacks (logged).
template <typename Row>
std::shared_ptr<const MasterItem> ReplacementItemOf(const Row& row) {
    try {
        return row.GetReplacementItem();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning,
                    "thumbnail: the replacement item of " + row.GetResourceId() + " is missing");
        return nullptr;
    }
}

/// The master row of an owned record; none (logged) when the table lacks it.
template <typename Record, typename Row>
const Row* MasterOf(const Record& record, const Row& (Record::*master)() const) {
    // The accessor arrives as a member pointer and returns a reference. Its out_of_range becomes a
    // null pointer here, so a setter can return before it has changed anything in the view. The
    // result points at the row itself, not at a copy, and is valid only as long as that row.
    try {
        return &(record.*master)();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "thumbnail: owned record " + std::to_string(IdOf(record)) +
                                                   " names a missing master row; left as it was");
        return nullptr;
    }
}

}  // namespace

/// The values of one kind's display rule.
struct Thum205x115::Look {
    /// Items show the other background and frame, no rarity.
    bool item = false;
    // Show reads the rarity only for ranked kinds or when attributeFrame is set, so for items this
    // value has no effect. The setters fill the struct by position: a field added in the middle
    // would shift their values.
    Rarity rarity = Rarity::R;
    bool attributeFrame = false;
    // Left empty, this and the attack type make Show hide the icon.
    std::optional<Attribute> attribute;
    std::optional<AttackType> attackType;
};

// Gives a view with its nodes resolved but no content, or null when the view cannot be created.
Thum205x115* Thum205x115::CreateEmpty(engine::Object* parent) {
    auto* thum = CreateView<Thum205x115>(BundlePath, TemplatePath, parent);
    if (!thum) return nullptr;
    thum->m_NodeGroup = Thum205x115_NodeGroup(thum->GetObject());
    // Kept before any count is written: the placeholder is gone from the text after the first
    // ApplyCount, so each count is built from this copy.
    thum->countTemplate_ = thumbnail::GetText(thum->m_NodeGroup.CountText);
    // The action holds a plain pointer to the view, so it must not run once the view is gone.
    thum->OverwriteLongPressAction([thum] { thum->OpenDetailPopup(); });
    return thum;
}

// Runs fill at once, before returning, which is why the callers' lambdas can capture their
// arguments by reference. Without a view, fill is skipped and the caller gets null.
template <typename Fill>
Thum205x115* Thum205x115::CreateFilled(engine::Object* parent, Fill fill) {
    Thum205x115* thum = CreateEmpty(parent);
    if (thum) fill(*thum);
    return thum;
}

Thum205x115* Thum205x115::Create(const TemporaryReward& reward, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetReward(reward); });
}
Thum205x115* Thum205x115::Create(const SaveCharacter& character, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetSaveData(character); });
}
Thum205x115* Thum205x115::Create(const SaveElementStone& stone, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetSaveData(stone); });
}
Thum205x115* Thum205x115::Create(const SaveEquipment& equipment, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetSaveData(equipment); });
}
Thum205x115* Thum205x115::Create(const SaveItem& item, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetSaveData(item); });
}
Thum205x115* Thum205x115::Create(const SaveMaterial& material, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetSaveData(material); });
}
Thum205x115* Thum205x115::Create(const MasterChara& chara, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetMasterData(chara); });
}
Thum205x115* Thum205x115::Create(const MasterElementStone& stone, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetMasterData(stone); });
}
Thum205x115* Thum205x115::Create(const MasterEquipment& equipment, int32_t combineCount, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetMasterData(equipment, combineCount); });
}
Thum205x115* Thum205x115::Create(const MasterItem& item, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetMasterData(item); });
}
Thum205x115* Thum205x115::Create(const MasterMaterial& material, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetMasterData(material); });
}
Thum205x115* Thum205x115::Create(net::wire::PresentType type, int32_t id, int32_t count, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetMasterData(type, id, count); });
}
// The number is an equipment group id, not a row id; the setter picks a row of that group.
Thum205x115* Thum205x115::Create(int32_t equipment_group_id, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115& thum) { thum.SetMasterData(equipment_group_id, parent); });
}

// Reward types are plain numbers here: 1 item, 2 material, 3 equipment, 4 character, 5 element
// stone. The views are made without a parent, so the caller has to place them.
Thum205x115* Thum205x115::Create(const LoginBonusReward& reward) {
    const int32_t id = reward.RewardId;
    switch (reward.RewardType) {
    case 1: {
        // Shown as the reward names it: the item table is not consulted.
        const MasterItem item(id, "", static_cast<ItemType>(reward.RewardType), "");
        // The item is a local object; capturing it is fine because the lambda has finished before
        // CreateFilled returns.
        return CreateFilled(nullptr, [&](Thum205x115& thum) {
            thum.SetMasterData(item);
            thum.ApplyCount(reward.RewardNum, true);
        });
    }
    case 2:
        if (const auto row = RowToShow(MasterData::materialList(), id, "material")) return Create(*row);
        break;
    case 3:
        if (const auto row = RowToShow(MasterData::equipmentList(), id, "equipment")) return Create(*row, 0);
        break;
    case 4:
        if (const auto row = RowToShow(MasterData::charaList(), id, "chara")) return Create(*row);
        break;
    case 5:
        if (const auto row = RowToShow(MasterData::elementStoneList(), id, "element stone")) return Create(*row);
        break;
    default:
        engine::Log(engine::LogLevel::Warning, "thumbnail: login-bonus reward type " +
                                                   std::to_string(reward.RewardType) + " is unknown; left empty");
        break;
    }
    // Reached for an unknown type and for an id without a row, so the caller still gets a
    // thumbnail, only without content.
    return CreateEmpty(nullptr);
}

// Each node handled here is switched one way or the other, never skipped, so a thumbnail filled a
// second time keeps none of these parts from its previous kind. The present icon, awakening item,
// lock icon, equipped icon and count are not touched.
void Thum205x115::Show(DataType type, int32_t masterDataId, const Look& look, const std::string& resourceId) {
    m_DataType = type;
    m_MasterDataId = masterDataId;
    const Thum205x115_NodeGroup& nodes = m_NodeGroup;
    // Ranked kinds use the background, frame and icon of their rarity; items use the two "other"
    // nodes instead, and the two sets are never on together.
    const bool ranked = !look.item;
    SetActive(nodes.OtherBackground, !ranked);
    SetActive(nodes.OtherFrame, !ranked);
    if (ranked) {
        ShowSprite(nodes.Background, SpritePath(BasePrefix, look.rarity));
        ShowSprite(nodes.Frame, SpritePath(FramePrefix, look.rarity));
        ShowSprite(nodes.RarityIcon, SpritePath(thumbnail::RarityIcon, look.rarity));
    } else {
        SetActive(nodes.Background, false);
        SetActive(nodes.Frame, false);
        SetActive(nodes.RarityIcon, false);
    }
    // The frame's sprite follows the rarity, not the attribute, so equipment can have one without
    // having an attribute.
    if (look.attributeFrame)
        ShowSprite(nodes.AttributeFrame, SpritePath(AttributeFrame, look.rarity));
    else
        SetActive(nodes.AttributeFrame, false);
    if (look.attribute)
        ShowSprite(nodes.AttributeIcon, SpritePath(thumbnail::AttributeIcon, *look.attribute));
    else
        SetActive(nodes.AttributeIcon, false);
    if (look.attackType)
        ShowSprite(nodes.AttackTypeIcon, SpritePath(thumbnail::AttackTypeIcon, *look.attackType));
    else
        SetActive(nodes.AttackTypeIcon, false);
    // Role labels and the provisional label start hidden after each fill, so SetRoleIconVisible
    // and SetEventLableActive take effect only when called afterwards.
    for (const auto& [role, label] : nodes.PartyRoleLabels) SetActive(label, false);
    SetActive(nodes.ProvisionalLabel, false);
    LoadThumImage(resourceId);
}

void Thum205x115::SetMasterData(const MasterChara& chara) {
    // In field order: not an item, the rarity, attribute frame on, the attribute, no attack type.
    Show(DataType::Character, chara.id(), {false, chara.rarity(), true, chara.attribute(), std::nullopt},
         chara.GetResourceId());
}

void Thum205x115::SetMasterData(const MasterElementStone& stone) {
    Show(DataType::ElementStone, stone.id(), {false, stone.rarity(), true, stone.attribute(), std::nullopt},
         stone.GetResourceId());
}

void Thum205x115::SetMasterData(const MasterEquipment& equipment, int32_t /*combineCount*/) {
    // Equipment shows its attack type where characters and stones show an attribute. The combine
    // count plays no part here; SetSaveData uses it for the rarity icon.
    Show(DataType::Equipment, equipment.id(), {false, equipment.rarity(), true, std::nullopt, equipment.attack_type()},
         equipment.GetResourceId());
}

void Thum205x115::SetMasterData(const MasterItem& item) {
    // The rarity is only a filler, because Show does not read it for an item without an attribute
    // frame.
    Show(DataType::Item, item.item_id(), {true, Rarity::R, false, std::nullopt, std::nullopt}, item.GetResourceId());
}

void Thum205x115::SetMasterData(const MasterMaterial& material) {
    // Materials are ranked like equipment but have neither the attribute frame nor the two small
    // icons.
    Show(DataType::Material, material.material_id(), {false, material.rarity(), false, std::nullopt, std::nullopt},
         material.GetResourceId());
}

void Thum205x115::SetMasterData(net::wire::PresentType type, int32_t id, int32_t count) {
    using net::wire::PresentType;
    // Each table is searched only for its own type, since the same id can occur in several of
    // them. A type not listed here changes nothing but the count.
    switch (type) {
    case PresentType::Item:
        if (const auto row = RowToShow(MasterData::itemList(), id, "item")) SetMasterData(*row);
        break;
    case PresentType::Material:
        if (const auto row = RowToShow(MasterData::materialList(), id, "material")) SetMasterData(*row);
        break;
    case PresentType::Equipment:
        if (const auto row = RowToShow(MasterData::equipmentList(), id, "equipment")) SetMasterData(*row, 0);
        break;
    case PresentType::Character:
        if (const auto row = RowToShow(MasterData::charaList(), id, "chara")) SetMasterData(*row);
        break;
    case PresentType::ElementStone:
        if (const auto row = RowToShow(MasterData::elementStoneList(), id, "element stone")) SetMasterData(*row);
        break;
    default:
        break;
    }
    // False keeps the count text in its place, whatever badges are on.
    ApplyCount(count, false);
}

void Thum205x115::SetMasterData(int32_t equipment_group_id, engine::Object* /*parent*/) {
    // Several rows can share a group id; the first one met in the table supplies rarity, image and
    // master id, and the search stops there.
    for (const auto& [id, row] : MasterData::equipmentList()) {
        if (row->equipment_group_id() != equipment_group_id) continue;
        SetMasterData(*row, 0);
        // SetMasterData has just switched both on for the chosen row, so they can only be hidden
        // after it.
        SetActive(m_NodeGroup.AttributeFrame, false);
        SetActive(m_NodeGroup.AttackTypeIcon, false);
        return;
    }
    engine::Log(engine::LogLevel::Warning,
                "thumbnail: no equipment row of group " + std::to_string(equipment_group_id) + "; left empty");
}

void Thum205x115::SetSaveData(const SaveCharacter& character) {
    // Without a master row nothing has been changed yet, so the thumbnail keeps what it showed
    // before.
    const MasterChara* chara = MasterOf(character, &SaveCharacter::MasterChara);
    if (!chara) return;
    SetMasterData(*chara);
    // Goes with the data type that SetMasterData stored: ReferenceSaveCharacterData needs both to
    // find the record again.
    m_SaveDataId = character.id;
    // The owned record's own attribute wins over the master's.
    thumbnail::SetSprite(m_NodeGroup.AttributeIcon, SpritePath(thumbnail::AttributeIcon, character.attribute));
}

void Thum205x115::SetSaveData(const SaveElementStone& stone) {
    // This accessor reports a missing row by an empty result instead of an exception, so it is
    // tested here and not passed through MasterOf.
    const auto master = stone.MasterElementStone();
    if (!master) {
        engine::Log(engine::LogLevel::Warning, "thumbnail: owned stone " + std::to_string(stone.id) +
                                                   " names a missing master row; left as it was");
        return;
    }
    SetMasterData(*master);
    m_SaveDataId = stone.id;
}

void Thum205x115::SetSaveData(const SaveEquipment& equipment) {
    const MasterEquipment* master = MasterOf(equipment, &SaveEquipment::MasterEquipment);
    if (!master) return;
    SetMasterData(*master, equipment.combine_cnt);
    m_SaveDataId = equipment.id;
    const std::string rarity = thumbnail::Word(master->rarity());
    // Replaces the plain rarity icon that Show has set, so it must follow SetMasterData. A combine
    // count of 0 gives the rarity word with ".png"; 1 or more gives the same word with "+.png".
    ShowSprite(m_NodeGroup.RarityIcon,
               std::string(thumbnail::RarityIcon) + rarity + (equipment.combine_cnt != 0 ? "+.png" : ".png"));
    // Both icons are set in either direction, so refilling with an unlocked, unequipped record
    // clears them.
    SetEquipedIconActive(equipment.IsEquiped());
    SetLockIconVisible(equipment.locked != 0);
}

void Thum205x115::SetSaveData(const SaveItem& item) {
    const MasterItem* master = MasterOf(item, &SaveItem::MasterItem);
    if (!master) return;
    SetMasterData(*master);
    m_SaveDataId = item.Id;
}

void Thum205x115::SetSaveData(const SaveMaterial& material) {
    const MasterMaterial* master = MasterOf(material, &SaveMaterial::MasterMaterial);
    if (!master) return;
    SetMasterData(*master);
    m_SaveDataId = material.Id;
}

// The receive result decides which table the reward id belongs to and whether a badge is added.
// The badge comes after the master row, and the count after both.
void Thum205x115::SetReward(const TemporaryReward& reward) {
    const int32_t id = reward.RewardId();
    switch (reward.ReceiveResult()) {
    // No row is drawn, but the count and the new label below still apply.
    case Result::Nothing:
        break;
    case Result::AddPossessionGem:
    case Result::AddPossessionItem:
        if (const auto row = RowToShow(MasterData::itemList(), id, "item")) SetMasterData(*row);
        break;
    case Result::AddGemAsPresent:
        if (const auto row = RowToShow(MasterData::itemList(), id, "item")) {
            SetMasterData(*row);
            // Set only when the row was found, so no present badge appears on a thumbnail without
            // its item.
            SetActive(m_NodeGroup.PresentIcon, true);
        }
        break;
    case Result::AddPossessionMaterial:
        if (const auto row = RowToShow(MasterData::materialList(), id, "material")) SetMasterData(*row);
        break;
    case Result::AddPossessionEquipment:
        if (const auto row = RowToShow(MasterData::equipmentList(), id, "equipment")) SetMasterData(*row, 0);
        break;
    case Result::AddEquipmentAsPresent:
        if (const auto row = RowToShow(MasterData::equipmentList(), id, "equipment")) {
            SetMasterData(*row, 0);
            SetActive(m_NodeGroup.PresentIcon, true);
        }
        break;
    case Result::AddPossessionCharacter:
        if (const auto row = RowToShow(MasterData::charaList(), id, "chara")) SetMasterData(*row);
        break;
    case Result::AddPossessionAwakeningItemInsteadOfCharacter:
        if (const auto row = RowToShow(MasterData::charaList(), id, "chara")) {
            SetMasterData(*row);
            // The character itself stays drawn and the awakening item is added to it. The active
            // node also tells OpenDetailPopup to open the replacement item instead of the
            // character.
            ShowAwakeningItem(SpritePath(CharacterAwakening, row->rarity()));
        }
        break;
    case Result::AddPossessionElementStone:
        if (const auto row = RowToShow(MasterData::elementStoneList(), id, "element stone")) SetMasterData(*row);
        break;
    case Result::AddPossessionAwakeningItemInsteadOfElementStone:
        if (const auto row = RowToShow(MasterData::elementStoneList(), id, "element stone")) {
            SetMasterData(*row);
            ShowAwakeningItem(SpritePath(StoneAwakening, row->rarity()));
        }
        break;
    }
    // Must come after the switch: ApplyCount looks at whether the present icon or the awakening
    // item was turned on there.
    ApplyCount(reward.Number(), true);
    if (reward.IsNew()) AddNewLabel();
}

void Thum205x115::ShowAwakeningItem(const std::string& path) { ShowSprite(m_NodeGroup.AwakeningItem, path); }

void Thum205x115::ApplyCount(int32_t count, bool shiftForBadge) {
    // A single piece shows no number, and neither does zero or a negative count.
    if (count < 2) return;
    const auto& text = m_NodeGroup.CountText;
    SetActive(text, true);
    thumbnail::SetText(text, thumbnail::Replace(countTemplate_, CountPlaceholder, std::to_string(count)));
    // The node is tested here because the shift below dereferences it.
    if (!shiftForBadge || !text) return;
    // The shift is added to the current position, so two calls with a badge on move the text left
    // by twice CountShiftForBadge.
    if (thumbnail::IsActive(m_NodeGroup.PresentIcon) || thumbnail::IsActive(m_NodeGroup.AwakeningItem))
        text->SetLocalPosition(text->LocalPosition() + engine::Vector3{-CountShiftForBadge, 0, 0});
}

void Thum205x115::LoadThumImage(const std::string& resourceId) {
    const auto& node = m_NodeGroup.ThumImage;
    SetActive(node, true);
    // A missing node or a node without an image component is passed over, and no sprite is
    // requested.
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr)
        AssetBundleCache::SetThumSprite256x256(*image, resourceId);
}

// Turns on the mask, the number icon and its text together; Deselect turns off the same three.
void Thum205x115::Select(int32_t number) {
    SetActive(m_NodeGroup.SelectMask, true);
    SetActive(m_NodeGroup.SelectNumberIcon, true);
    SetActive(m_NodeGroup.SelectNumberText, true);
    thumbnail::SetText(m_NodeGroup.SelectNumberText, std::to_string(number));
}

void Thum205x115::Deselect() {
    SetActive(m_NodeGroup.SelectMask, false);
    SetActive(m_NodeGroup.SelectNumberIcon, false);
    SetActive(m_NodeGroup.SelectNumberText, false);
}

// Uses the same mask as Select but shows no number. EnableSelect removes only the mask, so a
// thumbnail chosen with Select is cleared with Deselect.
void Thum205x115::DisableSelect() { SetActive(m_NodeGroup.SelectMask, true); }
void Thum205x115::EnableSelect() { SetActive(m_NodeGroup.SelectMask, false); }
void Thum205x115::SetLockIconVisible(bool visible) { SetActive(m_NodeGroup.LockIcon, visible); }
void Thum205x115::SetEquipedIconActive(bool active) { SetActive(m_NodeGroup.EquipedIcon, active); }
void Thum205x115::SetEventLableActive(bool active) { SetActive(m_NodeGroup.ProvisionalLabel, active); }

void Thum205x115::SetBottomLeftIconVisible(bool visible) {
    SetActive(m_NodeGroup.AttributeFrame, visible);
    SetActive(m_NodeGroup.AttributeIcon, visible);
    SetActive(m_NodeGroup.AttackTypeIcon, visible);
}

// Visits every label, so the one for the previous role is hidden when the new one is shown. A role
// without an entry hides them all.
void Thum205x115::SetRoleIconVisible(PartyRole role) {
    for (const auto& [key, label] : m_NodeGroup.PartyRoleLabels) {
        if (key == role) thumbnail::ShowPartyRoleLabel(label, key);
        else SetActive(label, false);
    }
}

void Thum205x115::SetRoleIconVisibleForEquipment(PartyRole role, CharacterColumnType column) {
    // The comparison relies on the enum's order, with Leader first and Sub last in the accepted
    // range. Other roles leave the label's sprite unchanged.
    if (role >= PartyRole::Leader && role <= PartyRole::Sub) {
        // Equipment_2 gives b, Equipment_3 gives c and any other column gives a. With the role
        // padded to two digits, a role of value 2 in Equipment_3 ends in "02c.png".
        const char letter = column == CharacterColumnType::Equipment_2   ? 'b'
                            : column == CharacterColumnType::Equipment_3 ? 'c'
                                                                         : 'a';
        thumbnail::SetSprite(m_NodeGroup.EquipmentLabel,
                             fmt::format("{}{:02d}{}.png", thumbnail::PartyRoleLabel, static_cast<int>(role), letter));
    }
    SetActive(m_NodeGroup.EquipmentLabel, true);
}

void Thum205x115::ResetRoleIconVisibleForEquipment() { SetActive(m_NodeGroup.EquipmentLabel, false); }

void Thum205x115::AddNewLabel() {
    NewLabel* label = NewLabel::Create();
    if (!label) return;
    // The label hangs under this node, and RemoveNewLabel relies on that to find it again.
    if (engine::Object* position = m_NodeGroup.NewLabelPosition.Get()) label->GetObject().SetParent(position, false);
}

void Thum205x115::RemoveNewLabel() {
    const engine::Object* position = m_NodeGroup.NewLabelPosition.Get();
    if (!position) return;
    // Destroys the label's whole object, not just the component, and handles one label per call.
    if (NewLabel* label = position->GetComponentInChildren<NewLabel>(true)) GetRuntime().Destroy(label->GetObject());
}

void Thum205x115::StartBlink() {
    // The stored player doubles as the blinking flag: while it is set, a second StartBlink does
    // nothing, so no second script is started on the same view.
    if (m_BlinkActionScript) return;
    SetActive(m_NodeGroup.BlinkImage, true);
    m_BlinkActionScript = GetViewActionScripts().CreatePlayObject(BlinkScript, BlinkTag, GetObject());
}

void Thum205x115::FinishBlink() {
    engine::Component* player = m_BlinkActionScript.Get();
    // Returns when no blink is running, so it can be called at any time.
    if (!player) return;
    GetRuntime().Destroy(player->GetObject());
    // Cleared so that the next StartBlink is not stopped by its own guard.
    m_BlinkActionScript = nullptr;
    SetActive(m_NodeGroup.BlinkImage, false);
}

// Tries owned records before master rows, because a thumbnail filled from a record also has a
// master id and would otherwise open the general detail. Each accessor returns null unless the
// stored type is its own, so only one kind can match. If none finds anything, no popup opens.
void Thum205x115::OpenDetailPopup() {
    DetailPopups& popups = GetDetailPopups();
    if (const auto record = ReferenceSaveCharacterData()) return popups.CharacterDetail(record, false);
    if (const auto record = ReferenceSaveElementStoneData()) return popups.ElementStoneDetail(record);
    if (const auto record = ReferenceSaveEquipmentData()) return popups.EquipmentDetail(record, false);
    if (const auto record = ReferenceSaveItemData()) return popups.ItemDetail(record);
    if (const auto record = ReferenceSaveMaterialData()) return popups.ItemDetail(record);
    // Read from the node itself: SetReward switches it on for rewards that became an awakening
    // item, and no separate flag is kept.
    const bool asAwakeningItem = thumbnail::IsActive(m_NodeGroup.AwakeningItem);
    if (const auto chara = ReferenceMasterCharaData()) {
        // A character without a replacement item has no item to show: its own detail opens instead.
        if (const auto item = asAwakeningItem ? ReplacementItemOf(*chara) : nullptr) return popups.ItemDetail(item);
        return popups.CharacterDetail(chara, true);
    }
    if (const auto stone = ReferenceMasterElementStoneData()) {
        // Stones follow the same rule as characters: without a replacement item, the stone's own
        // detail opens.
        if (const auto item = asAwakeningItem ? ReplacementItemOf(*stone) : nullptr) return popups.ItemDetail(item);
        return popups.ElementStoneDetail(stone);
    }
    if (const auto row = ReferenceMasterEquipmentData()) return popups.EquipmentDetail(row, nullptr);
    if (const auto row = ReferenceMasterItemData()) return popups.ItemDetail(row);
    if (const auto row = ReferenceMasterMaterialData()) return popups.ItemDetail(row);
}

// The stored id means something only together with the data type, since the same number can exist
// in the item table and the character table. Each accessor therefore checks the type before it
// searches its own table.
std::shared_ptr<const MasterChara> Thum205x115::ReferenceMasterCharaData() const {
    return m_DataType == DataType::Character ? thumbnail::FindRow(MasterData::charaList(), m_MasterDataId) : nullptr;
}
std::shared_ptr<const MasterElementStone> Thum205x115::ReferenceMasterElementStoneData() const {
    return m_DataType == DataType::ElementStone ? thumbnail::FindRow(MasterData::elementStoneList(), m_MasterDataId)
                                                : nullptr;
}
std::shared_ptr<const MasterEquipment> Thum205x115::ReferenceMasterEquipmentData() const {
    return m_DataType == DataType::Equipment ? thumbnail::FindRow(MasterData::equipmentList(), m_MasterDataId)
                                             : nullptr;
}
std::shared_ptr<const MasterItem> Thum205x115::ReferenceMasterItemData() const {
    return m_DataType == DataType::Item ? thumbnail::FindRow(MasterData::itemList(), m_MasterDataId) : nullptr;
}
std::shared_ptr<const MasterMaterial> Thum205x115::ReferenceMasterMaterialData() const {
    return m_DataType == DataType::Material ? thumbnail::FindRow(MasterData::materialList(), m_MasterDataId) : nullptr;
}
// The owned lists are searched at the time of the call and no record is held by the view. If the
// record is no longer found, OpenDetailPopup goes on to the master row.
std::shared_ptr<SaveCharacter> Thum205x115::ReferenceSaveCharacterData() const {
    return m_DataType == DataType::Character ? SavedRecord(SaveData::CharacterList(), m_SaveDataId) : nullptr;
}
std::shared_ptr<SaveElementStone> Thum205x115::ReferenceSaveElementStoneData() const {
    return m_DataType == DataType::ElementStone ? SavedRecord(SaveData::ElementStoneList(), m_SaveDataId) : nullptr;
}
std::shared_ptr<SaveEquipment> Thum205x115::ReferenceSaveEquipmentData() const {
    return m_DataType == DataType::Equipment ? SavedRecord(SaveData::EquipmentList(), m_SaveDataId) : nullptr;
}
std::shared_ptr<SaveItem> Thum205x115::ReferenceSaveItemData() const {
    return m_DataType == DataType::Item ? SavedRecord(SaveData::ItemList(), m_SaveDataId) : nullptr;
}
std::shared_ptr<SaveMaterial> Thum205x115::ReferenceSaveMaterialData() const {
    return m_DataType == DataType::Material ? SavedRecord(SaveData::MaterialList(), m_SaveDataId) : nullptr;
}

std::optional<InputListenerClass> Thum205x115::InputListenerType() const {
    return InputListenerClass::Of<Thum205x115_InputListener>();
}

void Thum205x115::OnDestroy() {
    ViewBase::OnDestroy();
    // Ends a blink that is still running, so its player object does not outlast the view; without
    // one the call returns at once.
    FinishBlink();
}
