/*
 * Lists the held pieces of one equipment group as tappable thumbnails and keeps the player's
 * choice as an ordered list of piece ids. Create hands the count and the earlier choice to Build,
 * which fills the candidates and prunes the ids that cannot be chosen. Taps and LockRefresh then
 * edit that same id list and end in UpdateThumAndButtonDisplays, which derives the numbers, the
 * dimming and the decide button from it. Closing leaves the choice and the cancel flag on the
 * picker, where the caller can read them.
 */
#include "roster/exchange/ExchangeEquipmentSelect.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/detail/LockRefreshPages.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115Extend.h"

#include <algorithm>
#include <string>

namespace {

void PlayPickerSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// Gives nullptr both for an absent node and for a node without a button, so users of the result
// check it first.
engine::Button* ButtonAt(const engine::Object& root, const char* path) {
    engine::Object* node = root.Find(path);
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

/// The held piece of the id, nullptr for none.
std::shared_ptr<SaveEquipment> HeldPiece(int32_t id) {
    for (const auto& piece : SaveData::EquipmentList())
        if (piece && piece->id == id) return piece;
    return nullptr;
}

// An id that is no longer held counts as not locked, so callers that care about possession have to
// check that separately.
bool Locked(int32_t id) {
    const auto piece = HeldPiece(id);
    return piece && piece->locked != 0;
}

/// The stored form when it is one of the equipment forms, else the first.
Thum205x115ExtendForm StoredForm() {
    const auto& forms = Thum205x115Extend::EquipmentForms;
    const int32_t stored = PlayerCaches::GetInt(ExchangeEquipmentSelect::FormKey, static_cast<int32_t>(forms.front()));
    // The stored number is compared with the known forms instead of being cast, so a value outside
    // the list falls back to the first form.
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [stored](Thum205x115ExtendForm form) { return static_cast<int32_t>(form) == stored; });
    return found != forms.end() ? *found : forms.front();
}

}  // namespace

ExchangeEquipmentSelect* ExchangeEquipmentSelect::Create(int32_t equipmentId, int32_t requiredCount,
                                                         const std::vector<int32_t>& selectedEquipmentIds,
                                                         const std::vector<int32_t>& excludedEquipmentIds) {
    auto* picker = CreateView<ExchangeEquipmentSelect>(BundlePath, TemplatePath, ParentNode());
    if (!picker) {
        engine::Log(engine::LogLevel::Error, "exchange equipment picker: its template does not load");
        return nullptr;
    }
    // The count and the earlier choice must be in place before Build, which prunes that choice and
    // compares its size with the count.
    picker->m_RequiredCount = requiredCount;
    picker->m_SelectedEquipmentIdList = selectedEquipmentIds;
    picker->Build(equipmentId, excludedEquipmentIds);
    return picker;
}

ExchangeEquipmentSelect* ExchangeEquipmentSelect::Find() {
    engine::Object* root = ParentNode();
    if (!root) return nullptr;
    // A picker that is already disappearing is passed over, so it does not count as open.
    for (auto* picker : root->GetComponentsInChildren<ExchangeEquipmentSelect>())
        if (!picker->IsRunningDisappearEnumeartor()) return picker;
    return nullptr;
}

void ExchangeEquipmentSelect::Build(int32_t equipmentId, const std::vector<int32_t>& excludedEquipmentIds) {
    const engine::Object& root = GetObject();
    m_DispSwitchButton = ButtonAt(root, "Ref_DisplaySwitchingButton");
    m_CloseButton = ButtonAt(root, "Ref_button_common_close");
    m_DecideButton = ButtonAt(root, "Ref_button_decide");
    m_NotSelectedText = root.Find("Ref_text_to_Unselected");
    m_ScrollContent = root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content");
    // Read before the loop below, because the thumbnails are created in this form.
    m_Thum205x115ExtendForm = StoredForm();

    const auto& masters = MasterData::equipmentList();
    const auto wanted = masters.find(equipmentId);
    // With an unknown equipment there are no candidates, so the pruning further down also empties
    // the earlier choice.
    if (wanted == masters.end() || !wanted->second) {
        engine::Log(engine::LogLevel::Warning,
                    "exchange equipment picker: equipment " + std::to_string(equipmentId) + " is not in the tables; nothing to pay with");
    } else {
        const int32_t group = wanted->second->equipment_group_id();
        const engine::Ref<ExchangeEquipmentSelect> self = this;
        for (const auto& piece : SaveData::EquipmentList()) {
            if (!piece || Contains(excludedEquipmentIds, piece->id)) continue;
            const auto master = masters.find(piece->equipment_id);
            if (master == masters.end() || !master->second || master->second->equipment_group_id() != group) continue;
            Thum205x115Extend* thum = Thum205x115Extend::Create(*piece, m_Thum205x115ExtendForm, nullptr);
            // A piece whose thumbnail cannot be made does not become a candidate, so it cannot
            // stay in the choice either.
            if (!thum) continue;
            thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
            const engine::Ref<Thum205x115Extend> tapped = thum;
            thum->SetClickAction([self, tapped] {
                if (self && tapped) self->OnListItemClick(*tapped);
            });
            thum->GetObject().SetParent(m_ScrollContent.Get(), false);
            thum->Appear();
            // The id is kept beside the thumbnail, so a tap or a redraw finds the piece without
            // asking the thumbnail.
            m_Candidates.push_back({thum, piece->id});
        }
    }
    // A choice the player can no longer pay with (gone, of the other slots, locked since) is dropped.
    const std::vector<int32_t> candidates = CandidateIds();
    // The order of the remaining ids is kept. With a count of 2 and an earlier choice of 7 and 9,
    // a lock on 9 leaves only 7, and the decide button stays off until another piece is picked.
    std::erase_if(m_SelectedEquipmentIdList, [&candidates](int32_t id) { return !Contains(candidates, id) || Locked(id); });
    // Paired with Leave in OnDestroy; the picker must not stay registered after it is destroyed.
    GetRuntime().Service<LockRefreshPages>().Join(*this);
    UpdateThumAndButtonDisplays();
}

void ExchangeEquipmentSelect::OnDestroy() {
    GetRuntime().Service<LockRefreshPages>().Leave(*this);
    PopupBase::OnDestroy();
}

// Thumbnails that are gone are skipped here but not in CandidateIds, so an index into one list
// fits the other only while all thumbnails live.
std::vector<Thum205x115Extend*> ExchangeEquipmentSelect::Thums() const {
    std::vector<Thum205x115Extend*> thums;
    for (const Candidate& candidate : m_Candidates)
        if (Thum205x115Extend* thum = candidate.thum.Get()) thums.push_back(thum);
    return thums;
}

std::vector<int32_t> ExchangeEquipmentSelect::CandidateIds() const {
    std::vector<int32_t> ids;
    for (const Candidate& candidate : m_Candidates) ids.push_back(candidate.id);
    return ids;
}

// Recomputes the whole display from the current choice, so it can run after any change, however
// often. A picked piece shows its position plus one: with 7 and 9 picked, piece 9 shows 2.
void ExchangeEquipmentSelect::UpdateThumAndButtonDisplays() {
    const auto& picked = m_SelectedEquipmentIdList;
    const bool full = static_cast<int32_t>(picked.size()) >= m_RequiredCount;
    for (const Candidate& candidate : m_Candidates) {
        Thum205x115Extend* thum = candidate.thum.Get();
        if (!thum) continue;
        const auto found = std::find(picked.begin(), picked.end(), candidate.id);
        if (found != picked.end())
            thum->Select(static_cast<int32_t>(found - picked.begin()) + 1);
        else
            thum->Deselect();
        // Once the count is reached, the unpicked pieces are dimmed too. With a count of 2 and two
        // picked, a third piece stays dim until one of the two is released.
        thum->AlphaEnable(Locked(candidate.id) || found != picked.end() || full);
    }
    thumbnail::SetActive(m_NotSelectedText, !full);
    if (engine::Button* decide = m_DecideButton.Get()) decide->SetInteractable(full);
}

// Toggles the tapped piece. Releasing one closes the gap in the numbering: of 7, 9 and 12,
// releasing 7 turns 9 into number 1 and 12 into number 2. When the count is reached, a tap on an
// unpicked piece changes nothing and plays no sound.
void ExchangeEquipmentSelect::OnListItemClick(Thum205x115Extend& thum) {
    if (IsRunningDisappearEnumeartor()) return;
    const auto candidate = std::find_if(m_Candidates.begin(), m_Candidates.end(),
                                        [&thum](const Candidate& entry) { return entry.thum.Get() == &thum; });
    if (candidate == m_Candidates.end() || Locked(candidate->id)) return;
    auto& picked = m_SelectedEquipmentIdList;
    if (const auto found = std::find(picked.begin(), picked.end(), candidate->id); found != picked.end()) {
        PlayPickerSe("se_cmn_cancel");
        picked.erase(found);
    } else if (static_cast<int32_t>(picked.size()) < m_RequiredCount) {
        PlayPickerSe("se_cmn_choice");
        picked.push_back(candidate->id);
    }
    UpdateThumAndButtonDisplays();
}

// Only the choice shrinks; the candidates stay listed, and a locked one is dimmed and ignores
// taps. Unlocking a piece later does not put it back into the choice.
void ExchangeEquipmentSelect::LockRefresh() {
    const std::vector<int32_t> shown = CandidateIds();
    std::erase_if(m_SelectedEquipmentIdList, [&shown](int32_t id) { return Contains(shown, id) && Locked(id); });
    UpdateThumAndButtonDisplays();
}

void ExchangeEquipmentSelect::SwitchForm() {
    const auto& forms = Thum205x115Extend::EquipmentForms;
    const auto current = std::find(forms.begin(), forms.end(), m_Thum205x115ExtendForm);
    // Wraps from the last form to the first; a current form outside the list also moves on to the
    // first.
    const auto next = current == forms.end() || current + 1 == forms.end() ? forms.begin() : current + 1;
    m_Thum205x115ExtendForm = *next;
    for (Thum205x115Extend* thum : Thums()) thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
    PlayerCaches::SetInt(FormKey, static_cast<int32_t>(m_Thum205x115ExtendForm));
    // A failed save is only logged; the open picker keeps the new form.
    if (!PlayerCaches::Save()) engine::Log(engine::LogLevel::Warning, "exchange equipment picker: the stat form was not saved");
    PlayPickerSe("se_cmn_choice");
}

void ExchangeEquipmentSelect::OnCloseButtonClick() {
    if (IsRunningDisappearEnumeartor()) return;
    // Set before Disappear, so whoever reacts to the closing can already tell a cancel from a
    // decision. The decide path leaves it false.
    m_ClosedByCancelButton = true;
    Disappear();
}

void ExchangeEquipmentSelect::OnDecideButtonClick() {
    // The count is checked here as well as through the button's state, so a call with too few
    // pieces does not close the picker.
    if (IsRunningDisappearEnumeartor() || static_cast<int32_t>(m_SelectedEquipmentIdList.size()) < m_RequiredCount) return;
    PlayPickerSe("se_cmn_ok");
    Disappear();
}

std::optional<InputListenerClass> ExchangeEquipmentSelect::InputListenerType() const {
    return InputListenerClass::Of<ExchangeEquipmentSelect_InputListener>();
}

void ExchangeEquipmentSelect_InputListener::SetUp() {
    ExchangeEquipmentSelect* found = GetComponent<ExchangeEquipmentSelect>();
    if (!found) return;
    const engine::Ref<ExchangeEquipmentSelect> view = found;
    // Buttons that were not found in the template are skipped, and the others still get their
    // listeners.
    const auto click = [this](engine::Button* button, Call call) {
        if (button) AddClickListener(*button, std::move(call));
    };
    click(found->CloseButton(), [view] {
        if (view) view->OnCloseButtonClick();
    });
    click(found->DecideButton(), [view] {
        if (view) view->OnDecideButtonClick();
    });
    click(found->DispSwitchButton(), [view] {
        if (view) view->SwitchForm();
    });
    AddAndroidBackButtonListener([view] {
        // The topmost check keeps the back key from closing the picker underneath another popup.
        if (view && view->IsNeareset()) view->OnCloseButtonClick();
    });
}
