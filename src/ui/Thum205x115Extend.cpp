/*
 * Keeps one inner thumbnail in step with a record or a table row and writes that record's numbers
 * into the text and icon nodes of the cell around it. A factory loads the template, runs a display
 * operation, then picks the visible form, and display operations can be called again on the same
 * cell to reuse it. Those operations write the nodes of several forms at once, so a later form
 * switch only toggles visibility and needs no data. The inner thumbnail first appears during a
 * display operation, so calls that read it or forward to it have no effect before then. Two values
 * travel through displayed state: the required count is compared with the owned count read back
 * from its text, and the percentage is built from text saved at load time.
 */
#include "ui/Thum205x115Extend.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "content/MasterQuestEpisode.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "sdk/core/TryParseInt32.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/progress/SaveQuestEpisode.h"
#include "ui/ExchangeListPresence.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend_InputListener.h"
#include "ui/ThumNodes.h"
#include "ui/ThumRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

using ExtendForm = Thum205x115ExtendForm;
using thumbnail::SetActive;
using thumbnail::SetText;

// Must match the marker in the template's percent text exactly, since that marker is what the
// formatted number replaces.
constexpr std::string_view PercentPlaceholder = "<percent>";
// Completed with a state word and ".png", so a cleared episode loads
// "Download/UiParts/Pack_Episode_Icon/icon_episode_open.png".
constexpr std::string_view EpisodeIcon = "Download/UiParts/Pack_Episode_Icon/icon_episode_";
constexpr engine::Color Lacking{1, 0, 0, 1};
constexpr engine::Color Enough{1, 1, 1, 1};

/// Each icon shown exactly when its key is at most the value.
template <typename Key>
void ShowUpTo(const ThumExtendNodes<Key>& icons, Key value) {
    // Icons above the value are switched off as well, so a reused cell loses the icons of its
    // previous record. With keys 0 to 4, a value of 2 shows three icons and a value of -1 shows
    // none.
    for (const auto& [key, icon] : icons) SetActive(icon, key <= value);
}

// Runs the call on the inner thumbnail, or drops it silently when there is none. Nothing is
// queued: a state set before the first display operation has to be set again afterwards.
template <typename Call>
void Forward(const engine::Ref<Thum205x115>& inner, Call call) {
    // The reference is resolved once and that pointer is used for the whole call.
    if (Thum205x115* thum = inner.Get()) call(*thum);
}

/// floor(percent x 10) / 10 in single precision, with one decimal and at least one integer digit.
std::string CombinePercentText(float percent) {
    // Cutting down instead of rounding keeps an unfinished percentage from reading as complete:
    // 99.96 becomes 999.6, then 999, then "99.9", where plain one-decimal formatting would print
    // "100.0".
    float shown = std::floor(percent * 10.0f) / 10.0f;
    // Negative zero compares equal to zero, so this assignment replaces it with positive zero
    // before the sign can reach the text.
    if (shown == 0) shown = 0;  // no "-0.0"
    return fmt::format("{:.1f}", shown);
}

}  // namespace

// Leaves the cell without an inner thumbnail; the first display operation makes it, because only
// then is the kind of record known.
Thum205x115Extend* Thum205x115Extend::CreateEmpty(engine::Object* parent) {
    auto* cell = CreateView<Thum205x115Extend>(BundlePath, TemplatePath, parent);
    if (!cell) return nullptr;
    // Has to come before the lines below, which all reach their nodes through this group.
    cell->m_NodeGroup = Thum205x115ExtendNodeGroup(cell->GetObject());
    // Taken before any percentage is written. Once SetCombinePercent has replaced the placeholder,
    // the displayed text no longer contains it and could not serve as a template again.
    cell->percentTemplate_ = thumbnail::GetText(cell->m_NodeGroup.CombinePercent.PercentText);
    SetActive(cell->m_NodeGroup.CombinePercent.Root, false);
    SetActive(cell->m_NodeGroup.CharacterName.Root, false);
    // The inner thumbnail is looked up when the press happens, not here, so the action can be set
    // before that thumbnail exists and follows whatever it shows later.
    cell->OverwriteLongPressAction([cell] { cell->OpenDetailPopup(); });
    return cell;
}

// Shared by the Create overloads. A failed load skips fill and hands the nullptr on, so the fill
// callables can take a valid cell for granted.
template <typename Fill>
Thum205x115Extend* Thum205x115Extend::CreateFilled(engine::Object* parent, Fill fill) {
    Thum205x115Extend* cell = CreateEmpty(parent);
    if (cell) fill(*cell);
    return cell;
}

Thum205x115Extend* Thum205x115Extend::Create(const SaveCharacter& character, ExtendForm form, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetSaveData(character);
        cell.SwitchForm(form);
    });
}
Thum205x115Extend* Thum205x115Extend::Create(const SaveElementStone& stone, ExtendForm form, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetSaveData(stone);
        cell.SwitchForm(form);
    });
}
// Differs from the other overloads in using SwitchFormForEquip, which keeps the category icon
// beside the chosen line.
Thum205x115Extend* Thum205x115Extend::Create(const SaveEquipment& equipment, ExtendForm form, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetSaveData(equipment);
        cell.SwitchFormForEquip(form);
    });
}
Thum205x115Extend* Thum205x115Extend::Create(const SaveItem& item, ExtendForm form, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetSaveData(item);
        cell.SwitchForm(form);
    });
}
Thum205x115Extend* Thum205x115Extend::Create(const SaveMaterial& material, ExtendForm form, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetSaveData(material);
        cell.SwitchForm(form);
    });
}
// Built from a table row, so it uses plain SwitchForm and the category icon shows only when
// Category is itself the form.
Thum205x115Extend* Thum205x115Extend::Create(const MasterEquipment& equipment, ExtendForm form,
                                             engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetMasterData(equipment);
        cell.SwitchForm(form);
    });
}
Thum205x115Extend* Thum205x115Extend::Create(const MasterItem& item, ExtendForm form, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetMasterData(item);
        cell.SwitchForm(form);
    });
}
Thum205x115Extend* Thum205x115Extend::Create(const MasterMaterial& material, ExtendForm form, engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetMasterData(material);
        cell.SwitchForm(form);
    });
}
// For a type that SetMasterData does not handle, the cell is still returned with its form applied,
// but it has no inner thumbnail and InnerThum() gives nullptr.
Thum205x115Extend* Thum205x115Extend::Create(net::wire::PresentType type, int32_t id, ExtendForm form,
                                             engine::Object* parent) {
    return CreateFilled(parent, [&](Thum205x115Extend& cell) {
        cell.SetMasterData(type, id);
        cell.SwitchForm(form);
    });
}

// The callables run before this returns, so the callers may capture their record by reference;
// storing them for later would leave those references dangling. The shows test compares ids only,
// so it decides about the inner thumbnail alone, and callers rewrite their own lines in every
// case.
template <typename Make, typename Shows, typename Refill>
void Thum205x115Extend::InnerThumbnail(Make make, Shows shows, Refill refill) {
    // Three outcomes: no thumbnail yet makes one under ThumPosition, a different record refills
    // the existing one, and the same record leaves it untouched. If make returns nullptr, the
    // reference stays empty and the next display operation tries again.
    Thum205x115* inner = m_Thum.Get();
    if (!inner)
        m_Thum = make(m_NodeGroup.ThumPosition.Get());
    else if (!shows(*inner))
        refill(*inner);
}

// Stats come from the owned record, while attack type and range come from the character's table
// row.
void Thum205x115Extend::SetSaveData(const SaveCharacter& character) {
    InnerThumbnail([&](engine::Object* parent) { return Thum205x115::Create(character, parent); },
                   [&](const Thum205x115& inner) {
                       // The result is empty when the inner thumbnail shows another kind or a
                       // plain table row, which counts as not shown and leads to a refill.
                       const auto shown = inner.ReferenceSaveCharacterData();
                       return shown && shown->id == character.id;
                   },
                   [&](Thum205x115& inner) { inner.SetSaveData(character); });
    // The count is shifted by one against the icon keys: a count of 3 shows the keys up to 2, and
    // a count of 0 passes -1, which leaves an icon with key 0 off. CharacterAwakeningIconRefrash
    // has to use the same shift.
    ShowUpTo(m_NodeGroup.Character.AwakeningIconDictionary, character.awakening_cnt - 1);
    // Without a row the attack icons keep their earlier state, but the stat texts below are still
    // written because they need only the record.
    if (const auto chara = thumbnail::FindRow(MasterData::charaList(), character.chara_id)) {
        ShowUpTo(m_NodeGroup.AttackType.AttackTypeIcons, chara->attack_type());
        ShowUpTo(m_NodeGroup.AttackRange.AttackRangeIcons, chara->attack_range());
    }
    SetText(m_NodeGroup.Lv.LvText, std::to_string(character.lv));
    SetText(m_NodeGroup.Hp.HpText, std::to_string(character.hp));
    SetText(m_NodeGroup.Attack.AttackText, std::to_string(character.attack));
    SetText(m_NodeGroup.Defense.DefenseText, std::to_string(character.defense));
    ShowTypeBlock(ThumExtendRecordType::SaveCharacter);
}

void Thum205x115Extend::SetSaveData(const SaveElementStone& stone) {
    InnerThumbnail([&](engine::Object* parent) { return Thum205x115::Create(stone, parent); },
                   [&](const Thum205x115& inner) {
                       const auto shown = inner.ReferenceSaveElementStoneData();
                       return shown && shown->id == stone.id;
                   },
                   [&](Thum205x115& inner) { inner.SetSaveData(stone); });
    // Unlike the character icons, the count is passed without subtracting one, so a count of 2
    // shows the keys up to 2. ElementStoneAwakeningIconRefrash must stay in step with this.
    ShowUpTo(m_NodeGroup.ElementStone.AwakeningIconDictionary, stone.GetAwakeningCount());
    SetText(m_NodeGroup.FormationLv.FormationLvText, std::to_string(stone.skill_level));
    ShowTypeBlock(ThumExtendRecordType::SaveElementStone);
}

// Works in two layers: the inner thumbnail gets the owned record, then the table-row overload
// fills the owned count and category, and finally the record's own stats are written.
void Thum205x115Extend::SetSaveData(const SaveEquipment& equipment) {
    InnerThumbnail([&](engine::Object* parent) { return Thum205x115::Create(equipment, parent); },
                   [&](const Thum205x115& inner) {
                       const auto shown = inner.ReferenceSaveEquipmentData();
                       return shown && shown->id == equipment.id;
                   },
                   [&](Thum205x115& inner) { inner.SetSaveData(equipment); });
    const auto master = thumbnail::RowToShow(MasterData::equipmentList(), equipment.equipment_id, "equipment");
    // Without a table row the count, category and stat lines all keep what they had, since the
    // sales value and skill name are not written from the record alone either.
    if (!master) return;
    // This goes through InnerThumbnail a second time. The thumbnail then already shows the same
    // equipment row, so it is kept, and with it the owned record that the detail popup and
    // ReferencedSaveEquipmentData rely on.
    SetMasterData(*master);
    SetText(m_NodeGroup.PassiveSkillLv.PassiveSkillLvText, std::to_string(equipment.skill_level));
    SetText(m_NodeGroup.PassiveSkillName.PassiveSkillNameText, master->GetPassiveSkillName());
    SetText(m_NodeGroup.Lv.LvText, std::to_string(equipment.level));
    SetText(m_NodeGroup.Hp.HpText, std::to_string(equipment.hp));
    SetText(m_NodeGroup.Attack.AttackText, std::to_string(equipment.attack));
    SetText(m_NodeGroup.Defense.DefenseText, std::to_string(equipment.defense));
    SetText(m_NodeGroup.SalesValue.SalesValueText, std::to_string(equipment.GetSellGlint()));
}

// The owned count is not taken from the record passed in; the row overload asks SaveData for it by
// item id.
void Thum205x115Extend::SetSaveData(const SaveItem& item) {
    if (const auto master = thumbnail::RowToShow(MasterData::itemList(), item.ItemId, "item")) SetMasterData(*master);
}

void Thum205x115Extend::SetSaveData(const SaveMaterial& material) {
    if (const auto master = thumbnail::RowToShow(MasterData::materialList(), material.MaterialId, "material"))
        SetMasterData(*master);
}

void Thum205x115Extend::SetMasterData(const MasterEquipment& equipment) {
    InnerThumbnail([&](engine::Object* parent) { return Thum205x115::Create(equipment, 0, parent); },
                   [&](const Thum205x115& inner) {
                       const auto shown = inner.ReferenceMasterEquipmentData();
                       return shown && shown->id() == equipment.id();
                   },
                   [&](Thum205x115& inner) { inner.SetMasterData(equipment, 0); });
    // The result is also what SetRequiredCount later compares against, so whether the exchange
    // list is open at this moment decides which count that comparison uses.
    const int32_t owned = GetExchangeListPresence().IsExchangeListActive()
                              ? SaveData::GetEquipmentGroupCount(equipment.equipment_group_id())
                              : SaveData::GetEquipmentCount(equipment.id());
    SetText(m_NodeGroup.RequiredCount.PossessionCountText, std::to_string(owned));
    for (const auto& [category, icon] : m_NodeGroup.Category.CategoryIcons)
        SetActive(icon, category == equipment.category_id());
    // Equipment has no type block, so both are hidden; this clears the awakening icons' block when
    // the cell showed a character or stone before.
    ShowTypeBlock(std::nullopt);
}

void Thum205x115Extend::SetMasterData(const MasterItem& item) {
    InnerThumbnail([&](engine::Object* parent) { return Thum205x115::Create(item, parent); },
                   [&](const Thum205x115& inner) {
                       const auto shown = inner.ReferenceMasterItemData();
                       return shown && shown->item_id() == item.item_id();
                   },
                   [&](Thum205x115& inner) { inner.SetMasterData(item); });
    // The same number goes to two nodes because the required-count line and the plain possession
    // line are separate forms, and either may be switched on later without another lookup.
    const std::string owned = std::to_string(SaveData::GetItemCount(item.item_id()));
    SetText(m_NodeGroup.RequiredCount.PossessionCountText, owned);
    SetText(m_NodeGroup.PossessionCount.PossessionCountText, owned);
    ShowTypeBlock(std::nullopt);
}

void Thum205x115Extend::SetMasterData(const MasterMaterial& material) {
    InnerThumbnail([&](engine::Object* parent) { return Thum205x115::Create(material, parent); },
                   [&](const Thum205x115& inner) {
                       const auto shown = inner.ReferenceMasterMaterialData();
                       return shown && shown->material_id() == material.material_id();
                   },
                   [&](Thum205x115& inner) { inner.SetMasterData(material); });
    const std::string owned = std::to_string(SaveData::GetMaterialCount(material.material_id()));
    SetText(m_NodeGroup.RequiredCount.PossessionCountText, owned);
    SetText(m_NodeGroup.PossessionCount.PossessionCountText, owned);
    ShowTypeBlock(std::nullopt);
}

// Finds the row by id and passes it to the overload of its kind. An id without a row changes
// nothing, just like an unhandled type.
void Thum205x115Extend::SetMasterData(net::wire::PresentType type, int32_t id) {
    using net::wire::PresentType;
    switch (type) {
    case PresentType::Item:
        if (const auto row = thumbnail::RowToShow(MasterData::itemList(), id, "item")) SetMasterData(*row);
        break;
    case PresentType::Material:
        if (const auto row = thumbnail::RowToShow(MasterData::materialList(), id, "material")) SetMasterData(*row);
        break;
    case PresentType::Equipment:
        if (const auto row = thumbnail::RowToShow(MasterData::equipmentList(), id, "equipment")) SetMasterData(*row);
        break;
    default:
        break;
    }
}

// Walks over all form nodes, so the previous line is hidden in the same pass. A form without a
// node in the dictionary hides them all.
void Thum205x115Extend::SwitchForm(ExtendForm form) {
    for (const auto& [key, node] : m_NodeGroup.FormNodeDictionary) SetActive(node, key == form);
    m_Form = form;
}

void Thum205x115Extend::SwitchFormForEquip(ExtendForm form) {
    SwitchForm(form);
    // Must follow SwitchForm, which has just hidden the Category node along with the others. For
    // Hp, the result is the Hp line and the category icon together; for PassiveSkillName, the name
    // line alone.
    if (form != ExtendForm::PassiveSkillName) FormSetActive(ExtendForm::Category, true);
}

// Touches just the one node, so it can add a line beside those already shown. A form without a
// node changes no visibility.
void Thum205x115Extend::FormSetActive(ExtendForm form, bool active) {
    if (const auto found = m_NodeGroup.FormNodeDictionary.find(form); found != m_NodeGroup.FormNodeDictionary.end())
        SetActive(found->second, active);
    m_Form = form;
}

// Leaves m_Form alone, so Form() still names the last chosen form while its line is hidden.
void Thum205x115Extend::ShowAllForms(bool active) {
    for (const auto& [key, node] : m_NodeGroup.FormNodeDictionary) SetActive(node, active);
}

void Thum205x115Extend::SetCombinePercent(float percent) {
    ShowAllForms(false);
    SetActive(m_NodeGroup.CombinePercent.Root, true);
    // Starts from the saved template text each time, so repeated calls do not depend on the number
    // shown before.
    SetText(m_NodeGroup.CombinePercent.PercentText,
            thumbnail::Replace(percentTemplate_, PercentPlaceholder, CombinePercentText(percent)));
}

void Thum205x115Extend::SetCharacterName(const std::string& name) {
    ShowAllForms(false);
    for (const auto& [type, block] : m_NodeGroup.TypeNodeDictionary) SetActive(block, false);
    SetActive(m_NodeGroup.CharacterName.Root, true);
    SetText(m_NodeGroup.CharacterName.CharacterNameText, name);
}

// Needs an earlier equipment, item or material display on this cell, because the owned count is
// read back from the text that operation wrote. Call it again after the owned count changes, or
// the colour stays as it was.
void Thum205x115Extend::SetRequiredCount(int32_t count) {
    const auto& ownedText = m_NodeGroup.RequiredCount.PossessionCountText;
    const auto owned = Tessera::TryParseInt32(thumbnail::GetText(ownedText));
    if (!owned) return;
    SetText(m_NodeGroup.RequiredCount.RequiredCountText, std::to_string(count));
    // Equal counts are enough: owned 12 against 15 turns red, 12 against 12 turns white. White is
    // set explicitly so that a reused cell loses an earlier red.
    if (auto* text = ownedText->GetComponent<engine::Text>()) text->SetColor(*owned < count ? Lacking : Enough);
}

// Replaces the text that the owned-equipment display filled from GetSellGlint, so it has to be
// called after that display to last.
void Thum205x115Extend::SetSalesValue(int32_t value) {
    SetText(m_NodeGroup.SalesValue.SalesValueText, std::to_string(value));
}

// Updates the icons alone after an awakening, without rewriting the stat lines or reloading the
// picture.
void Thum205x115Extend::CharacterAwakeningIconRefrash() {
    const Thum205x115* inner = m_Thum.Get();
    if (const auto character = inner ? inner->ReferenceSaveCharacterData() : nullptr)
        ShowUpTo(m_NodeGroup.Character.AwakeningIconDictionary, character->awakening_cnt - 1);
}

void Thum205x115Extend::ElementStoneAwakeningIconRefrash() {
    const Thum205x115* inner = m_Thum.Get();
    if (const auto stone = inner ? inner->ReferenceSaveElementStoneData() : nullptr)
        ShowUpTo(m_NodeGroup.ElementStone.AwakeningIconDictionary, stone->GetAwakeningCount());
}

// The icons belong to the inner thumbnail's node group, so a display operation has to come first.
// A bundle that cannot be lent is logged and the method still goes on.
void Thum205x115Extend::SetCharacterEpisodeState(std::span<const std::shared_ptr<SaveQuestEpisode>> episodes,
                                                 int32_t charaId) {
    if (auto lent = AssetBundleCache::LendAssetBundle(EpisodeIconBundle, *this); !lent)
        engine::Log(engine::LogLevel::Error, lent.Error());
    Thum205x115* inner = m_Thum.Get();
    if (!inner) return;
    const Thum205x115_NodeGroup& nodes = inner->NodeGroup();
    SetActive(nodes.EpisodeParent, true);
    SaveReleaseEpisodeInfo& info = SaveData::ReleaseEpiosdeInfo();
    // Read once ahead of the loop and used only to decide on the new label; with nothing recorded
    // the list is empty and no label is added.
    const std::vector<int32_t> released = info.ExistsEpisode() ? info.ReadEpisode() : std::vector<int32_t>{};
    std::size_t position = 0;
    bool labelled = false;
    for (const auto& episode : episodes) {
        // Skipped entries do not use up an icon, so the matching episodes fill the icons from the
        // first one without gaps.
        if (!episode || !episode->master || episode->GetCharaId() != charaId) continue;
        // The cell has four icons: a fifth and later episode have none.
        if (position >= nodes.EpisodeState.size()) break;
        // The icon is claimed before the progress lookup. If the second matching episode has no
        // progress entry, its icon stays as it was and the third episode still gets the third
        // icon.
        const auto& icon = nodes.EpisodeState[position++];
        const int32_t episodeId = episode->master->id();
        const auto found = SaveData::QuestEpisodeList().find(episodeId);
        if (found == SaveData::QuestEpisodeList().end() || !found->second) continue;
        const SaveQuestEpisode& state = *found->second;
        // Cleared is tested first, so a cleared episode shows "open" even if it is also
        // challengeable. "close" means challengeable but not cleared, and "lock" remains when
        // neither holds.
        std::string_view word = "lock";
        if (state.IsCleared()) {
            word = "open";
        } else if (state.IsChallengeable()) {
            word = "close";
            // The flag limits this call to one label however many released episodes qualify,
            // because the label belongs to the whole thumbnail and not to an icon.
            if (!labelled && std::find(released.begin(), released.end(), episodeId) != released.end()) {
                inner->AddNewLabel();
                labelled = true;
            }
        }
        thumbnail::SetSprite(icon, std::string(EpisodeIcon) + std::string(word) + ".png");
    }
}

// An empty type matches no key and so hides every block; testing it first also keeps the empty
// optional from being dereferenced.
void Thum205x115Extend::ShowTypeBlock(std::optional<ThumExtendRecordType> type) {
    for (const auto& [key, block] : m_NodeGroup.TypeNodeDictionary) SetActive(block, type && key == *type);
}

void Thum205x115Extend::Select(int32_t number) {
    Forward(m_Thum, [&](Thum205x115& t) { t.Select(number); });
}
void Thum205x115Extend::Deselect() {
    Forward(m_Thum, [](Thum205x115& t) { t.Deselect(); });
}
void Thum205x115Extend::DisableSelect() {
    Forward(m_Thum, [](Thum205x115& t) { t.DisableSelect(); });
}
void Thum205x115Extend::EnableSelect() {
    Forward(m_Thum, [](Thum205x115& t) { t.EnableSelect(); });
}
void Thum205x115Extend::SetLockIconVisible(bool visible) {
    Forward(m_Thum, [&](Thum205x115& t) { t.SetLockIconVisible(visible); });
}
void Thum205x115Extend::SetEquipedIconActive(bool active) {
    Forward(m_Thum, [&](Thum205x115& t) { t.SetEquipedIconActive(active); });
}
void Thum205x115Extend::SetEventLableActive(bool active) {
    Forward(m_Thum, [&](Thum205x115& t) { t.SetEventLableActive(active); });
}
void Thum205x115Extend::SetLeftBottomIconVisible(bool visible) {
    Forward(m_Thum, [&](Thum205x115& t) { t.SetBottomLeftIconVisible(visible); });
}
void Thum205x115Extend::SetRoleLabel(PartyRole role) {
    Forward(m_Thum, [&](Thum205x115& t) { t.SetRoleIconVisible(role); });
}
void Thum205x115Extend::SetRoleLabelForEquipment(PartyRole role, CharacterColumnType column) {
    Forward(m_Thum, [&](Thum205x115& t) {
        // The party labels and the equipment label are set by separate calls that leave each other
        // alone, so the four party labels are hidden first to keep both kinds from showing at
        // once.
        t.SetRoleIconVisible(PartyRole::None);
        t.SetRoleIconVisibleForEquipment(role, column);
    });
}
void Thum205x115Extend::ResetRoleLabelForEquipment() {
    Forward(m_Thum, [](Thum205x115& t) { t.ResetRoleIconVisibleForEquipment(); });
}
void Thum205x115Extend::OpenDetailPopup() {
    Forward(m_Thum, [](Thum205x115& t) { t.OpenDetailPopup(); });
}
void Thum205x115Extend::AlphaEnable(bool enable) {
    Forward(m_Thum, [&](Thum205x115& t) { SetActive(t.NodeGroup().SelectMask, enable); });
}
// Reads the mask node itself instead of a stored flag, so it also reflects changes made by other
// code. Without an inner thumbnail the answer is false.
bool Thum205x115Extend::GetAlphaEnable() const {
    const Thum205x115* inner = m_Thum.Get();
    return inner && thumbnail::IsActive(inner->NodeGroup().SelectMask);
}

// Like the getters below, this asks the inner thumbnail on each call, since the cell stores no
// record of its own. The result is empty before the first display and when another kind is shown.
std::shared_ptr<const MasterItem> Thum205x115Extend::ReferencedMasterItemData() const {
    return m_Thum ? m_Thum->ReferenceMasterItemData() : nullptr;
}
std::shared_ptr<SaveCharacter> Thum205x115Extend::ReferencedSaveCharacterData() const {
    return m_Thum ? m_Thum->ReferenceSaveCharacterData() : nullptr;
}
std::shared_ptr<SaveElementStone> Thum205x115Extend::ReferencedSaveElementStoneData() const {
    return m_Thum ? m_Thum->ReferenceSaveElementStoneData() : nullptr;
}
std::shared_ptr<SaveEquipment> Thum205x115Extend::ReferencedSaveEquipmentData() const {
    return m_Thum ? m_Thum->ReferenceSaveEquipmentData() : nullptr;
}
std::shared_ptr<SaveItem> Thum205x115Extend::ReferencedSaveItemData() const {
    return m_Thum ? m_Thum->ReferenceSaveItemData() : nullptr;
}
std::shared_ptr<SaveMaterial> Thum205x115Extend::ReferencedSaveMaterialData() const {
    return m_Thum ? m_Thum->ReferenceSaveMaterialData() : nullptr;
}

Thum205x115* Thum205x115Extend::InnerThum() const { return m_Thum.Get(); }

std::optional<InputListenerClass> Thum205x115Extend::InputListenerType() const {
    return InputListenerClass::Of<Thum205x115Extend_InputListener>();
}
