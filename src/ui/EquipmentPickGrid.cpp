/*
 * Connects a lazy fill of thumbnails to a list of picked ids that the grid does not own. Attach
 * must come first, since it sets the pick list and the fill's callbacks; Rebuild then supplies the
 * pieces, and repeated Step calls build or re-point thumbnails from them. Taps go out to the page,
 * and TogglePick changes only the list, so the thumbnails show new numbers once
 * UpdateSelectNumbers runs.
 */
#include "ui/EquipmentPickGrid.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "shell/ViewBase.h"
#include "state/SaveEquipment.h"
#include "ui/Thum205x115Extend.h"

#include <algorithm>
#include <utility>

namespace {

void PickSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

// With picks {7, 3, 9}, id 3 gives 2 and id 5 gives 0.
int32_t EquipmentPickGrid::NumberOf(const Picks& picks, int32_t id) {
    const auto found = std::find(picks.begin(), picks.end(), id);
    return found == picks.end() ? 0 : static_cast<int32_t>(found - picks.begin()) + 1;
}

void EquipmentPickGrid::Attach(ViewBase& page, engine::Object* content, engine::Object* viewport, int32_t fillCap,
                               Picks& picks, Tap tap) {
    content_ = content;
    picks_ = &picks;
    tap_ = std::move(tap);
    // The fill is the grid's own and steps only through it: its callbacks never outlive the grid.
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [this](engine::Object& slot, int32_t index) { return CreateThum(slot, index); };
    callbacks.point = [this](engine::Object& item, int32_t index) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>()) PointThum(*thum, index);
    };
    callbacks.afterFill = [this](engine::Object& item, int32_t) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>()) ShowMarks(*thum);
        // Lets Step tell its caller that thumbnails were filled, whose numbers and masks are not
        // set here.
        filledSinceMarks_ = true;
    };
    fill_ = LazyThumbnailFill(page, content, viewport, {fillCap, false}, std::move(callbacks));
}

void EquipmentPickGrid::Rebuild(SaveData::List<SaveEquipment> pieces) {
    // The pieces are replaced before the fill restarts, because its callbacks index into this
    // list.
    pieces_ = std::move(pieces);
    fill_.Rebuild(static_cast<int32_t>(pieces_.size()));
}

bool EquipmentPickGrid::Step() {
    fill_.Step();
    // Reads and clears the flag together, so one batch of fills is reported once.
    return std::exchange(filledSinceMarks_, false);
}

// Dropping a pick never asks mayPick, so a full selection can still be reduced. Erasing closes the
// gap: taking 3 out of {7, 3, 9} moves 9 from place 3 to place 2. A refused pick changes nothing
// and plays no sound.
void EquipmentPickGrid::TogglePick(int32_t id, const std::function<bool()>& mayPick) {
    Picks& picks = *picks_;
    if (const auto found = std::find(picks.begin(), picks.end(), id); found != picks.end()) {
        picks.erase(found);
        PickSe("se_cmn_cancel");
    } else if (mayPick()) {
        picks.push_back(id);
        PickSe("se_cmn_choice");
    }
}

void EquipmentPickGrid::UpdateSelectNumbers() const {
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        const int32_t number = piece ? NumberOf(*picks_, piece->id) : 0;
        if (number > 0) thum->Select(number);
        else thum->Deselect();
    }
}

void EquipmentPickGrid::UpdateMasks(const Dimmed& dimmed) const {
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        // A thumbnail without a piece short-circuits the test, so dimmed is never called without
        // one.
        thum->AlphaEnable(!piece || dimmed(*piece));
    }
}

// The loop runs over thumbnails and not over the picks, so erasing from the picks does not disturb
// it. A locked piece that is not picked leaves the list unchanged.
void EquipmentPickGrid::DropLockedPicks() const {
    Picks& picks = *picks_;
    for (Thum205x115Extend* thum : GetThums())
        if (const auto piece = thum->ReferencedSaveEquipmentData(); piece && piece->locked != 0)
            picks.erase(std::remove(picks.begin(), picks.end(), piece->id), picks.end());
}

void EquipmentPickGrid::ShowMarks(Thum205x115Extend& thum) {
    if (const auto piece = thum.ReferencedSaveEquipmentData()) {
        thum.SetEquipedIconActive(piece->IsEquiped());
        thum.SetLockIconVisible(piece->locked != 0);
    }
}

std::vector<Thum205x115Extend*> EquipmentPickGrid::ThumInstances() const {
    std::vector<Thum205x115Extend*> thums;
    for (engine::Object* item : fill_.Items())
        if (Thum205x115Extend* thum = item->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

std::vector<Thum205x115Extend*> EquipmentPickGrid::GetThums() const {
    const engine::Object* content = content_.Get();
    return content ? content->GetComponentsInChildren<Thum205x115Extend>(true) : std::vector<Thum205x115Extend*>{};
}

// Returns null for an index outside the list or when no thumbnail could be made.
engine::Object* EquipmentPickGrid::CreateThum(engine::Object& slot, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(pieces_.size())) return nullptr;
    Thum205x115Extend* thum = Thum205x115Extend::Create(*pieces_[static_cast<std::size_t>(index)], form_, &slot);
    if (!thum) return nullptr;
    // The click action holds a reference that can be tested, so a tap does nothing once the
    // thumbnail is gone. It also holds its own copy of the page's tap.
    const engine::Ref<Thum205x115Extend> tapped = thum;
    thum->SetClickAction([tap = tap_, tapped] {
        if (tapped && tap) tap(*tapped);
    });
    thum->Appear();
    return &thum->GetObject();
}

// Gives an existing thumbnail another piece. Its click action stays valid, because it passes on
// the thumbnail and not the piece it was made with.
void EquipmentPickGrid::PointThum(Thum205x115Extend& thum, int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(pieces_.size())) return;
    thum.SetSaveData(*pieces_[static_cast<std::size_t>(index)]);
}
