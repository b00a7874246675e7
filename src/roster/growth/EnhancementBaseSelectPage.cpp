/*
 * Shows the records that can serve as base in a scrolling grid whose thumbnails are filled in step
 * by step and reused. Create builds the view with its fill callbacks, then Refresh filters the
 * records through Listed and Relayout rebuilds the grid, which Update carries on. Of the three
 * record lists at most one is filled, and the index given to the callbacks counts in that one. A
 * tap stores the base's id in TemporaryEnhancementData and then leads to the material scene or
 * opens the awakening popup, depending on the flow.
 */
#include "roster/growth/EnhancementBaseSelectPage.h"

#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "roster/growth/AwakeningMaterialSelect.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using Flow = EnhancementTopItem;

/// A record whose master row is missing cannot awaken.
template <typename Record>
bool CanAwakenNow(const Record& record) {
    try {
        return record.CanAwakening();
    } catch (const std::out_of_range&) {
        return false;
    }
}

// Builds a new list in the given order and leaves the source untouched. Empty entries are dropped
// here, which lets MakeGridThum and PointGridThum dereference entries without a test.
template <typename Record>
SaveData::List<Record> ListedOf(const SaveData::List<Record>& records, Flow flow) {
    SaveData::List<Record> listed;
    for (const std::shared_ptr<Record>& record : records) {
        if (!record) continue;
        bool shown = false;
        // Listed for equipment takes no flow, so the choice is made at compile time; an ordinary
        // if would not compile for all record types.
        if constexpr (std::is_same_v<Record, SaveEquipment>) shown = EnhancementBaseSelectPage::Listed(*record);
        else shown = EnhancementBaseSelectPage::Listed(flow, *record);
        if (shown) listed.push_back(record);
    }
    return listed;
}

}  // namespace

// Decides only whether the character can still gain something. Whether it can awaken at this
// moment is left to UpdateThum, which dims it but keeps it in the list.
bool EnhancementBaseSelectPage::Listed(EnhancementTopItem flow, const SaveCharacter& character) {
    try {
        if (flow == Flow::AwakeningCharacter) {
            // Called only for the exception it throws when the master row is missing. Without it
            // the count alone would list a character that has no master row.
            static_cast<void>(character.MasterChara());
            // A character awakened three times is still listed, one awakened four times is not.
            return character.awakening_cnt < 4;
        }
        return !character.IsMaxLv();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "base selection: no master row of character " + std::to_string(character.id));
        return false;
    }
}

bool EnhancementBaseSelectPage::Listed(EnhancementTopItem flow, const SaveElementStone& stone) {
    // The master row of a stone is tested as a pointer and not through an exception, so this has
    // to come before the questions below.
    if (!stone.MasterElementStone()) {
        engine::Log(engine::LogLevel::Warning, "base selection: no master row of element stone " + std::to_string(stone.id));
        return false;
    }
    // The limit for stones is one lower than for characters: a count of 2 is listed, a count of 3
    // is not.
    if (flow == Flow::AwakeningElementStone) return stone.GetAwakeningCount() < 3;
    return !stone.IsMaxLv();
}

bool EnhancementBaseSelectPage::Listed(const SaveEquipment& equipment) {
    try {
        // A piece leaves the list only when both its level and its skill are at their maximum; at
        // full level with a skill still to raise it stays.
        return !(equipment.IsMaxLv() && equipment.IsSkillMaxLv());
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "base selection: no master row of equipment " + std::to_string(equipment.id));
        return false;
    }
}

EnhancementBaseSelectPage* EnhancementBaseSelectPage::Build(Thum205x115ExtendForm form, engine::Object* parent) {
    EnhancementBaseSelectPage* page = CreateView<EnhancementBaseSelectPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->m_NodeGroup = EnhancementBaseSelectPage_NodeGroup(page->GetObject());
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    // One text per flow exists and only that of the present flow is switched on. Whether it is
    // seen depends on the root node, which Relayout switches.
    for (const auto& [key, text] : page->m_NodeGroup.EmptyTexts) thumbnail::SetActive(text, key == flow);
    page->m_Form = form;
    // The callbacks hold this reference and test it on each call, so a call that comes after the
    // page has gone does nothing.
    const engine::Ref<EnhancementBaseSelectPage> self = page;
    LazyThumbnailFill::Callbacks callbacks;
    // Makes a new thumbnail in a slot; a null result means that nothing was made for the index.
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeGridThum(slot, index) : nullptr;
    };
    // Gives an existing thumbnail another record, so that it can be reused without being built
    // again.
    callbacks.point = [self](engine::Object& item, int32_t index) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->PointGridThum(*thum, index);
    };
    // Icons and dimming belong to the record and not to the thumbnail, so they are set again after
    // a fill.
    callbacks.afterFill = [self](engine::Object& item, int32_t) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->UpdateThum(*thum);
    };
    // The fill must be in place before Create calls Refresh, because Relayout rebuilds through it.
    page->m_Fill = LazyThumbnailFill(*page, page->m_NodeGroup.ScrollContent.Get(), page->m_NodeGroup.ScrollViewport.Get(),
                                     {FillCap, false}, std::move(callbacks));
    return page;
}

EnhancementBaseSelectPage* EnhancementBaseSelectPage::Create(const SaveData::List<SaveCharacter>& characters,
                                                             Thum205x115ExtendForm form, engine::Object* parent) {
    // A view that could not be created is passed on as null; the other two overloads do the same.
    EnhancementBaseSelectPage* page = Build(form, parent);
    if (page) page->Refresh(characters);
    return page;
}

EnhancementBaseSelectPage* EnhancementBaseSelectPage::Create(const SaveData::List<SaveElementStone>& stones,
                                                             Thum205x115ExtendForm form, engine::Object* parent) {
    EnhancementBaseSelectPage* page = Build(form, parent);
    if (page) page->Refresh(stones);
    return page;
}

EnhancementBaseSelectPage* EnhancementBaseSelectPage::Create(const SaveData::List<SaveEquipment>& equipments,
                                                             Thum205x115ExtendForm form, engine::Object* parent) {
    EnhancementBaseSelectPage* page = Build(form, parent);
    if (page) page->Refresh(equipments);
    return page;
}

void EnhancementBaseSelectPage::Refresh(const SaveData::List<SaveCharacter>& characters) {
    // The argument may be the page's own list: it is filtered before that list is replaced.
    SaveData::List<SaveCharacter> listed = ListedOf(characters, TemporaryEnhancementData::SelectedTopItem());
    // The other two lists are emptied so that ListCount and the choice of record kind in the
    // callbacks stay right. The same holds in each overload.
    m_ElementStones.clear();
    m_Equipments.clear();
    m_Characters = std::move(listed);
    Relayout();
}

void EnhancementBaseSelectPage::Refresh(const SaveData::List<SaveElementStone>& stones) {
    SaveData::List<SaveElementStone> listed = ListedOf(stones, TemporaryEnhancementData::SelectedTopItem());
    m_Characters.clear();
    m_Equipments.clear();
    m_ElementStones = std::move(listed);
    Relayout();
}

void EnhancementBaseSelectPage::Refresh(const SaveData::List<SaveEquipment>& equipments) {
    SaveData::List<SaveEquipment> listed = ListedOf(equipments, TemporaryEnhancementData::SelectedTopItem());
    m_Characters.clear();
    m_ElementStones.clear();
    m_Equipments = std::move(listed);
    Relayout();
}

void EnhancementBaseSelectPage::Relayout() {
    // Runs after the lists have been replaced, since the count decides both the size of the grid
    // and whether the empty text is shown.
    m_Fill.Rebuild(ListCount());
    thumbnail::SetActive(m_NodeGroup.EmptyTextRoot, ListCount() == 0);
}

// The sum equals the size of the one filled list: 12 characters with the other two empty give 12.
int32_t EnhancementBaseSelectPage::ListCount() const {
    return static_cast<int32_t>(m_Characters.size() + m_ElementStones.size() + m_Equipments.size());
}

// Called for when awakening counts have changed while the page is up. The icons on the present
// thumbnails are redrawn first, then the list is filtered again, so a character that has just
// reached its fourth awakening drops out.
void EnhancementBaseSelectPage::AwakeningRefresh() {
    const bool characters = TemporaryEnhancementData::SelectedTopItem() == Flow::AwakeningCharacter;
    for (Thum205x115Extend* thum : GetThums()) {
        if (characters) thum->CharacterAwakeningIconRefrash();
        else thum->ElementStoneAwakeningIconRefrash();
    }
    // The copied list shares its records with the page, so the filter sees their current counts.
    if (characters) Refresh(SaveData::List<SaveCharacter>(m_Characters));
    else Refresh(SaveData::List<SaveElementStone>(m_ElementStones));
}

engine::Object* EnhancementBaseSelectPage::MakeGridThum(engine::Object& slot, int32_t index) {
    // Protects the list accesses below. It also means that when the first two lists are empty, the
    // index is known to lie within the equipment list.
    if (index < 0 || index >= ListCount()) return nullptr;
    const auto at = static_cast<size_t>(index);
    Thum205x115Extend* thum = nullptr;
    if (!m_Characters.empty()) {
        thum = Thum205x115Extend::Create(*m_Characters[at], m_Form, &slot);
    } else if (!m_ElementStones.empty()) {
        thum = Thum205x115Extend::Create(*m_ElementStones[at], m_Form, &slot);
    } else {
        thum = Thum205x115Extend::Create(*m_Equipments[at], m_Form, &slot);
        // Equipment needs this further call for its form, just as SwitchForm of the scene uses it.
        if (thum) thum->SwitchFormForEquip(m_Form);
    }
    if (!thum) return nullptr;
    const engine::Ref<EnhancementBaseSelectPage> self = this;
    const engine::Ref<Thum205x115Extend> tapped = thum;
    // The action takes the record from the thumbnail at the time of the tap. An index captured
    // here would go stale once PointGridThum gives the thumbnail another record.
    thum->SetClickAction([self, tapped] {
        if (self && tapped) self->OnClickThum(*tapped);
    });
    thum->Appear();
    return &thum->GetObject();
}

void EnhancementBaseSelectPage::PointGridThum(Thum205x115Extend& thum, int32_t index) {
    if (index < 0 || index >= ListCount()) return;
    const auto at = static_cast<size_t>(index);
    // Only the record changes here; event label, icons and dimming are the work of UpdateThum.
    if (!m_Characters.empty()) thum.SetSaveData(*m_Characters[at]);
    else if (!m_ElementStones.empty()) thum.SetSaveData(*m_ElementStones[at]);
    else thum.SetSaveData(*m_Equipments[at]);
}

void EnhancementBaseSelectPage::UpdateThum(Thum205x115Extend& thum) const {
    if (const auto character = thum.ReferencedSaveCharacterData()) {
        // The label needs an expiry that is both present and not empty text; either one missing
        // switches it off, which also clears it on a reused thumbnail.
        thum.SetEventLableActive(character->expire_time.has_value() && !character->expire_time->empty());
    } else if (const auto equipment = thum.ReferencedSaveEquipmentData()) {
        thum.SetEquipedIconActive(equipment->IsEquiped());
        thum.SetLockIconVisible(equipment->locked != 0);
    }
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    // Stays false in the enhancement flows and is still handed on below, so that a reused
    // thumbnail loses an earlier dimming.
    bool dimmed = false;
    if (flow == Flow::AwakeningCharacter) {
        const auto character = thum.ReferencedSaveCharacterData();
        // A thumbnail without a character is dimmed as well, and so is one whose master row is
        // missing, since CanAwakenNow turns that exception into false.
        dimmed = !character || !CanAwakenNow(*character);
    } else if (flow == Flow::AwakeningElementStone) {
        const auto stone = thum.ReferencedSaveElementStoneData();
        dimmed = !stone || !CanAwakenNow(*stone);
    }
    thum.AlphaEnable(dimmed);
}

// Brings icons and dimming up to date on the present thumbnails without filtering or rebuilding
// the list.
void EnhancementBaseSelectPage::UpdateMasks() {
    for (Thum205x115Extend* thum : GetThums()) UpdateThum(*thum);
}

void EnhancementBaseSelectPage::OnClickThum(Thum205x115Extend& thum) {
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    // Kept as a local function so that it sounds only on the paths that found a record; the early
    // returns below stay silent.
    const auto choice = [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_choice");
    };
    switch (flow) {
    case Flow::EnhancementCharacter:
    case Flow::EnhancementElementStone:
    case Flow::EnhancementEquipment: {
        // Zero stands for no record found, for instance when the thumbnail holds another kind than
        // the flow asks for. The tap then changes nothing.
        int32_t id = 0;
        if (flow == Flow::EnhancementCharacter) {
            if (const auto record = thum.ReferencedSaveCharacterData()) id = record->id;
        } else if (flow == Flow::EnhancementElementStone) {
            if (const auto record = thum.ReferencedSaveElementStoneData()) id = record->id;
        } else if (const auto record = thum.ReferencedSaveEquipmentData()) {
            id = record->id;
        }
        if (id == 0) return;
        // Stored before the scene change is asked for, so the id is in place when the material
        // scene comes up.
        TemporaryEnhancementData::SelectedBaseId() = id;
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
            scenes->NextScene(SceneList::Scene::EnhancementMaterialSelect, false);
        choice();
        return;
    }
    case Flow::AwakeningCharacter: {
        const auto record = thum.ReferencedSaveCharacterData();
        if (!record) return;
        // Awakening opens a popup over this page instead of changing the scene. The dimming set by
        // UpdateThum is not asked here, so it does not by itself keep this code from opening the
        // popup.
        TemporaryEnhancementData::SelectedBaseId() = record->id;
        if (AwakeningMaterialSelect* popup = AwakeningMaterialSelect::Create(*record)) popup->Appear();
        choice();
        return;
    }
    case Flow::AwakeningElementStone: {
        const auto record = thum.ReferencedSaveElementStoneData();
        if (!record) return;
        TemporaryEnhancementData::SelectedBaseId() = record->id;
        if (AwakeningMaterialSelect* popup = AwakeningMaterialSelect::Create(*record)) popup->Appear();
        choice();
        return;
    }
    default: return;
    }
}

void EnhancementBaseSelectPage::Update() {
    ViewBase::Update();
    // Relayout only starts a rebuild; the fill is carried on from here, so it needs the page to
    // keep being updated.
    m_Fill.Step();
}

// Asks the fill for its items, while GetThums searches the node tree under the scroll content.
std::vector<Thum205x115Extend*> EnhancementBaseSelectPage::ThumInstances() const {
    std::vector<Thum205x115Extend*> thums;
    for (engine::Object* item : m_Fill.Items())
        if (Thum205x115Extend* thum = item->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

std::vector<Thum205x115Extend*> EnhancementBaseSelectPage::GetThums() const {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    // Without a content node the result is empty, so UpdateMasks and AwakeningRefresh simply have
    // no thumbnails to go through.
    return content ? content->GetComponentsInChildren<Thum205x115Extend>(true) : std::vector<Thum205x115Extend*>{};
}
