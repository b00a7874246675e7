/*
 * Lets the player choose one awakening item for the base and opens the confirmation. The Create
 * overloads load the view for the current flow, fill it from the base and lay out a thumbnail for
 * each required item; Start then sets the texts and dims the items held in too small a number. A
 * tap reaches OnClickThum, which changes the selected item id in TemporaryEnhancementData and then
 * has the cost, the confirm button and the thumbnails follow it. AwakeningConfirm later reads the
 * same id, and Close resets it.
 */
#include "roster/growth/AwakeningMaterialSelect.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterItem.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "roster/detail/DetailNodes.h"
#include "roster/growth/AfterAwakeningCharacter.h"
#include "roster/growth/AfterAwakeningElementStone.h"
#include "roster/growth/AwakeningConfirm.h"
#include "roster/growth/AwakeningMaterialSelectInputListener.h"
#include "shell/InputListener.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/GridCellFit.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x500.h"
#include "ui/Thum320x500.h"
#include "ui/ThumNodes.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

bool AwakensCharacter() { return TemporaryEnhancementData::SelectedTopItem() == EnhancementTopItem::AwakeningCharacter; }

/// The master item id the thumbnail shows; 0 for none.
int32_t ItemIdOf(const Thum205x115Extend& thum) {
    const auto item = thum.ReferencedMasterItemData();
    return item ? item->item_id() : 0;
}

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// The held stack of the item, or an empty one of id 0 standing for it.
SaveItem HeldOrPlaceholder(int32_t itemId) {
    for (const auto& item : SaveData::ItemList())
        if (item && item->ItemId == itemId) return *item;
    // Stands in for a required item the user does not hold, so that LayThums can still make a
    // thumbnail for it.
    SaveItem placeholder;
    placeholder.ItemId = itemId;
    return placeholder;
}

}  // namespace

AwakeningMaterialSelect* AwakeningMaterialSelect::Create() {
    // The popup opens with nothing selected; a choice left over from a popup that went without its
    // close (an expired base turned back) would otherwise be cleared by the first tap on that item.
    TemporaryEnhancementData::SelectedAwakeningItemMasterId() = 0;
    // The template follows the selected flow and not the overload that was called, so
    // SelectedTopItem must be set before either Create overload runs.
    const char* templatePath = AwakensCharacter() ? CharacterTemplatePath : ElementStoneTemplatePath;
    AwakeningMaterialSelect* popup = CreateView<AwakeningMaterialSelect>(BundlePath, templatePath, ParentNode());
    if (!popup)
        engine::Log(engine::LogLevel::Error, std::string("awakening material selection: ") + templatePath + " does not load");
    return popup;
}

AwakeningMaterialSelect* AwakeningMaterialSelect::Create(const SaveCharacter& character) {
    AwakeningMaterialSelect* popup = Create();
    if (!popup) return nullptr;
    // The fill runs inside FillOrDrop; when that reports false, the caller gets nullptr instead of
    // the popup.
    const bool filled = detail_nodes::FillOrDrop(*popup, "awakening material selection", [&] {
        const MasterChara& master = character.MasterChara();
        thumbnail::SetText(popup->m_NodeGroup.BaseNameText, master.name());
        // The card is made from a clone and not from the caller's own record.
        if (Thum205x500* card = Thum205x500::Create(character.Clone())) popup->PutBasePicture(&card->GetObject());
        // With false the thumbnails come from the master items; the element stone overload passes
        // true and gets them from the held stacks.
        popup->LayThums(master.GetAwakeningItemIdAndCountPairs(), false);
        popup->m_AfterAwakeningCharacterInstance =
            AfterAwakeningCharacter::Create(character, popup->m_NodeGroup.AfterCharacterPosition.Get());
    });
    return filled ? popup : nullptr;
}

AwakeningMaterialSelect* AwakeningMaterialSelect::Create(const SaveElementStone& stone) {
    const auto master = stone.MasterElementStone();
    // The master row is checked before the view is loaded, so a stone without one creates no popup
    // and leaves the selected item as it was.
    if (!master) {
        engine::Log(engine::LogLevel::Warning, "awakening material selection: no stone row " +
                                                   std::to_string(stone.element_stone_id) + "; no popup");
        return nullptr;
    }
    AwakeningMaterialSelect* popup = Create();
    if (!popup) return nullptr;
    const bool filled = detail_nodes::FillOrDrop(*popup, "awakening material selection", [&] {
        thumbnail::SetText(popup->m_NodeGroup.BaseNameText, master->name());
        if (Thum320x500* card = Thum320x500::Create(stone.Clone())) popup->PutBasePicture(&card->GetObject());
        popup->LayThums(master->GetAwakeningItemIdAndCountPairs(), true);
        popup->m_AfterAwakeningElementStoneInstance =
            AfterAwakeningElementStone::Create(stone, popup->m_NodeGroup.AfterElementStonePosition.Get());
    });
    return filled ? popup : nullptr;
}

AwakeningMaterialSelect* AwakeningMaterialSelect::Find() {
    const engine::Object* canvas = SceneCanvases::SystemCanvas();
    if (!canvas) return nullptr;
    // A popup that is still playing its close is passed over, so callers do not update one that is
    // on its way out.
    for (AwakeningMaterialSelect* popup : canvas->GetComponentsInChildren<AwakeningMaterialSelect>())
        if (!popup->IsRunningDisappearEnumeartor()) return popup;
    return nullptr;
}

void AwakeningMaterialSelect::SetUp() {
    PopupBase::SetUp();
    m_NodeGroup = AwakeningMaterialSelectNodeGroup(GetObject());
}

void AwakeningMaterialSelect::PutBasePicture(engine::Object* picture) {
    if (picture) picture->SetParent(m_NodeGroup.BaseThumPosition.Get(), false);
}

// Thumbnails follow the order of the requirement, as tsl::ordered_map iterates in insertion order.
// An item without a thumbnail is logged and skipped, and the rest are still laid out.
void AwakeningMaterialSelect::LayThums(const tsl::ordered_map<int32_t, int32_t>& requirement, bool fromHeldItems) {
    engine::Object* row = m_NodeGroup.MaterialThumGroup.Get();
    for (const auto& [itemId, count] : requirement) {
        Thum205x115Extend* thum = nullptr;
        if (fromHeldItems) {
            thum = Thum205x115Extend::Create(HeldOrPlaceholder(itemId), Thum205x115ExtendForm::RequiredCount);
        } else if (const auto master = MasterData::itemList().find(itemId); master != MasterData::itemList().end()) {
            thum = Thum205x115Extend::Create(*master->second, Thum205x115ExtendForm::RequiredCount);
        }
        if (!thum) {
            engine::Log(engine::LogLevel::Warning,
                        "awakening material selection: no thumbnail of item " + std::to_string(itemId));
            continue;
        }
        thum->SetRequiredCount(count);
        engine::Object& object = thum->GetObject();
        if (row) FitToGridCell(object, *row);
        object.SetParent(row, false);
        // The click action can outlive the popup or the thumbnail, so it holds Refs to both and
        // does nothing once either is gone.
        const engine::Ref<AwakeningMaterialSelect> self = this;
        const engine::Ref<Thum205x115Extend> tapped = thum;
        thum->SetClickAction([self, tapped] {
            if (self && tapped) self->OnClickThum(*tapped);
        });
        thum->Appear();
    }
}

void AwakeningMaterialSelect::Start() {
    PopupBase::Start();
    thumbnail::SetText(m_NodeGroup.CostGlintText, "0");
    UpdateGlint();
    // Nothing is selected yet, so confirming stays off until OnCostGlint finds a choice the held
    // glint can pay for.
    EnableConfirmButton(false);
    thumbnail::SetActive(m_NodeGroup.GlintShortage, false);
    const bool character = AwakensCharacter();
    thumbnail::SetActive(m_NodeGroup.Character, character);
    thumbnail::SetActive(m_NodeGroup.ElementStone, !character);
    // A missing master row leaves the panel of the current base incomplete but does not stop
    // Start: the dimming after the catch still runs.
    try {
        if (character) {
            if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter()) {
                thumbnail::SetText(m_NodeGroup.BaseNameText, base->MasterChara().name());
                awakening_status::ShowCharacter(m_NodeGroup.BeforeCharacter, *base);
            }
        } else if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone()) {
            if (const auto master = base->MasterElementStone())
                thumbnail::SetText(m_NodeGroup.BaseNameText, master->name());
            awakening_status::ShowElementStone(m_NodeGroup.BeforeElementStone, *base);
        }
    } catch (const std::out_of_range& missing) {
        engine::Log(engine::LogLevel::Warning,
                    std::string("awakening material selection: the before panel lacks a master row (") +
                        missing.what() + ")");
    }
    DimShortItems();
}

// Worked out anew from the selected base on each call. A missing base or master row, or an
// out_of_range, gives an empty map, with which DimShortItems dims nothing and OnClickThum ignores
// each tap.
tsl::ordered_map<int32_t, int32_t> AwakeningMaterialSelect::Requirement() const {
    try {
        if (AwakensCharacter()) {
            if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter())
                return base->MasterChara().GetAwakeningItemIdAndCountPairs();
        } else if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone()) {
            if (const auto master = base->MasterElementStone()) return master->GetAwakeningItemIdAndCountPairs();
        }
    } catch (const std::out_of_range&) {
    }
    return {};
}

// Gives 0 when the base, its master row or the cost is missing, without a log entry.
int32_t AwakeningMaterialSelect::Cost() const {
    try {
        if (AwakensCharacter()) {
            if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter())
                return base->MasterChara().GetAwakeningCost();
        } else if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone()) {
            if (const auto master = base->MasterElementStone()) return master->GetAwakeningCost();
        }
    } catch (const std::out_of_range&) {
    }
    return 0;
}

// Collects the thumbnails from the direct children of the row on each call, so no separate list
// has to be kept in step. Children without the component are skipped, and a missing row gives an
// empty list.
std::vector<Thum205x115Extend*> AwakeningMaterialSelect::GetThums() const {
    std::vector<Thum205x115Extend*> thums;
    if (const engine::Object* row = m_NodeGroup.MaterialThumGroup.Get())
        for (engine::Object* child : row->Children())
            if (Thum205x115Extend* thum = child->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

// Only switches dimming on, never off, so a caller that needs a fresh state must clear it first,
// as UpdateSelectNumbers does. With 5 required, 4 held dims the item and 5 held does not.
void AwakeningMaterialSelect::DimShortItems() {
    const auto requirement = Requirement();
    for (Thum205x115Extend* thum : GetThums()) {
        const auto entry = requirement.find(ItemIdOf(*thum));
        if (entry != requirement.end() && SaveData::GetItemCount(entry->first) < entry->second) thum->AlphaEnable(true);
    }
}

void AwakeningMaterialSelect::OnClickThum(Thum205x115Extend& thum) {
    // The thumbnails hear taps through listeners of their own; the popup's input decides, so that a tap
    // before it has appeared or while it closes chooses nothing.
    const InputListener* listener = GetInputListener();
    if (!listener || !listener->Enabled() || IsRunningDisappearEnumeartor()) return;
    const int32_t itemId = ItemIdOf(thum);
    const auto requirement = Requirement();
    const auto entry = requirement.find(itemId);
    // The same limit as in DimShortItems: an item that is short or not required is ignored,
    // without a sound or a change of the choice.
    if (entry == requirement.end() || SaveData::GetItemCount(itemId) < entry->second) return;
    // A reference into the shared selection, so the assignments below take effect at once.
    // OnCostGlint and UpdateSelectNumbers read the id again and must therefore run after them.
    int32_t& selected = TemporaryEnhancementData::SelectedAwakeningItemMasterId();
    // A second tap on the chosen item takes the choice back; a tap on another moves it. With 7
    // selected, tapping 7 gives 0 and tapping 8 gives 8.
    if (selected == itemId) {
        selected = 0;
        // Needed here because OnCostGlint, when nothing is selected, resets the cost and the
        // shortage mark but leaves the button alone.
        EnableConfirmButton(false);
        PlaySe("se_cmn_cancel");
    } else {
        selected = itemId;
        PlaySe("se_cmn_choice");
    }
    OnCostGlint();
    UpdateSelectNumbers();
    // With no choice left, only the short items stay dimmed, as UpdateSelectNumbers has just
    // arranged.
    if (selected == 0) return;
    // Dims all items but the chosen one, even those held in sufficient number. It must follow
    // UpdateSelectNumbers, which clears the dimming of the unselected ones.
    for (Thum205x115Extend* other : GetThums())
        if (ItemIdOf(*other) != selected) other->AlphaEnable(true);
}

void AwakeningMaterialSelect::OnCostGlint() {
    if (TemporaryEnhancementData::SelectedAwakeningItemMasterId() == 0) {
        thumbnail::SetText(m_NodeGroup.CostGlintText, "0");
        thumbnail::SetActive(m_NodeGroup.GlintShortage, false);
        return;
    }
    const int32_t cost = Cost();
    thumbnail::SetText(m_NodeGroup.CostGlintText, std::to_string(cost));
    // Glint equal to the cost is enough: for a cost of 1000, holding 1000 enables the button,
    // while 999 disables it and shows the shortage mark.
    const bool shortage = SaveData::GetGlint() < cost;
    EnableConfirmButton(!shortage);
    thumbnail::SetActive(m_NodeGroup.GlintShortage, shortage);
}

void AwakeningMaterialSelect::UpdateSelectNumbers() {
    const int32_t selected = TemporaryEnhancementData::SelectedAwakeningItemMasterId();
    for (Thum205x115Extend* thum : GetThums()) {
        // The test against 0 matters because ItemIdOf gives 0 for a thumbnail without an item,
        // which would otherwise count as selected whenever nothing is chosen.
        if (selected != 0 && ItemIdOf(*thum) == selected) {
            thum->Select(1);
        } else {
            thum->Deselect();
            thum->AlphaEnable(false);
        }
    }
    // The loop has also cleared the dimming of unselected items that are short, so it is applied
    // again here.
    DimShortItems();
}

void AwakeningMaterialSelect::UpdateGlint() {
    thumbnail::SetText(m_NodeGroup.PossesGlintText, std::to_string(SaveData::GetGlint()));
}

// Puts the cost display and the button into the state of no choice but leaves the selected item id
// untouched; Close is what resets the id.
void AwakeningMaterialSelect::ClearCostGlint() {
    thumbnail::SetText(m_NodeGroup.CostGlintText, "0");
    EnableConfirmButton(false);
    thumbnail::SetActive(m_NodeGroup.GlintShortage, false);
}

void AwakeningMaterialSelect::EnableConfirmButton(bool enable) {
    if (engine::Button* button = m_NodeGroup.ConfirmButton.Get()) button->SetInteractable(enable);
}

void AwakeningMaterialSelect::Close() {
    // Cleared before the popup goes, so the id does not outlast it as a stale choice.
    TemporaryEnhancementData::SelectedAwakeningItemMasterId() = 0;
    Disappear();
}

// Checks neither choice nor glint itself. The item must be selected before this call, because
// AwakeningConfirm reads the id while it is being created; if that creation fails, nothing opens.
void AwakeningMaterialSelect::OpenConfirm() {
    if (AwakeningConfirm* confirm = AwakeningConfirm::Create()) confirm->Appear();
}

AfterAwakeningCharacter* AwakeningMaterialSelect::AfterAwakeningCharacterInstance() const {
    return m_AfterAwakeningCharacterInstance.Get();
}

AfterAwakeningElementStone* AwakeningMaterialSelect::AfterAwakeningElementStoneInstance() const {
    return m_AfterAwakeningElementStoneInstance.Get();
}

std::optional<InputListenerClass> AwakeningMaterialSelect::InputListenerType() const {
    return InputListenerClass::Of<AwakeningMaterialSelectInputListener>();
}
