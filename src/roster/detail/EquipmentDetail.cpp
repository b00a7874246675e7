/*
 * Shows one piece of equipment and, for a piece the user owns, changes its lock on the server.
 * Create stores the records and fills the popup: ShowMaster finds the nodes and writes level 1
 * values, and ShowOwned then replaces them with those of the piece. A press on the switch flips it
 * at once and sends a request; success applies the answer to the saved records, refreshes the
 * thumbnails and sets the switch from the record, while failure only sets the switch back. The
 * request can outlast the popup, so its callbacks hold a Ref and the shared success steps are
 * static.
 */
#include "roster/detail/EquipmentDetail.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "roster/detail/DetailInputListeners.h"
#include "roster/detail/EquipmentLockAnswer.h"
#include "roster/detail/LockRefreshPages.h"
#include "shell/CommonPopup.h"
#include "shell/ImageViewer.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/ExperienceCurve.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum320x500.h"

#include <string>

namespace {

using thumbnail::SetActive;
using thumbnail::SetText;

/// The user's record of the id; nullptr when the user holds no such piece.
std::shared_ptr<SaveEquipment> OwnedRecord(int32_t id) {
    // A linear search that skips null entries. It looks the record up afresh on each call, so
    // callers see the list as it is after an answer was applied.
    for (const auto& piece : SaveData::EquipmentList())
        if (piece && piece->id == id) return piece;
    return nullptr;
}

/// Each thumbnail of the kind in the scene that shows an owned piece gets that piece's lock mark.
template <typename Thum, typename Record>
void RefreshLockMarks(const engine::Runtime& runtime, Record (Thum::*record)() const) {
    // The getter comes in as a member pointer because the two thumbnail kinds name it differently.
    // Thumbnails for which it returns no piece keep their mark as it is.
    for (const engine::Object* root : runtime.Roots())
        for (Thum* thum : root->GetComponentsInChildren<Thum>(true))
            if (const auto piece = (thum->*record)()) thum->SetLockIconVisible(piece->locked != 0);
}

}  // namespace

EquipmentDetail* EquipmentDetail::Create(std::shared_ptr<SaveEquipment> saveEquipment, bool Attention) {
    if (!saveEquipment) return nullptr;
    const auto& rows = MasterData::equipmentList();
    const auto master = rows.find(saveEquipment->equipment_id);
    // An id without a row and a row that is null are both refused here, since ShowMaster
    // dereferences the row unchecked.
    if (master == rows.end() || !master->second) {
        engine::Log(engine::LogLevel::Warning, "equipment detail: no equipment row " +
                                                   std::to_string(saveEquipment->equipment_id) + " for piece " +
                                                   std::to_string(saveEquipment->id) + "; no popup");
        return nullptr;
    }
    return detail_nodes::CreateFilled<EquipmentDetail>("equipment detail", [&](EquipmentDetail& popup) {
        // Both records must be in place before ShowOwned, which dereferences them. The popup
        // shares ownership, so they stay alive for later clicks.
        popup.m_SaveEquipment = std::move(saveEquipment);
        popup.m_MasterEquipment = master->second;
        popup.ShowOwned(Attention);
    });
}

EquipmentDetail* EquipmentDetail::Create(std::shared_ptr<const MasterEquipment> masterEquipment, Thum320x500* card) {
    if (!masterEquipment) return nullptr;
    return detail_nodes::CreateFilled<EquipmentDetail>("equipment detail", [&](EquipmentDetail& popup) {
        popup.m_MasterEquipment = std::move(masterEquipment);
        popup.ShowMaster(card);
    });
}

void EquipmentDetail::ShowMaster(Thum320x500* card) {
    m_NodeGroup = EquipmentDetail_NodeGroup(GetObject());
    const MasterEquipment& master = *m_MasterEquipment;
    SetText(m_NodeGroup.NameText, master.name());
    // A null card covers both a caller that gave none and an owned card that could not be made;
    // the master card then takes its place.
    if (!card) card = Thum320x500::Create(master);
    if (card) card->GetObject().SetParent(m_NodeGroup.Thum320x500Position.Get(), false);
    detail_nodes::ShowOnly(m_NodeGroup.CategoryIcons, master.category_id());
    detail_nodes::ShowOnly(m_NodeGroup.AttackTypeIcons, master.attack_type());
    // With a maximum level of 50 this reads "1/50"; ShowOwned puts the piece's own level in front.
    SetText(m_NodeGroup.LevelText, "1/" + std::to_string(master.max_level()));
    SetText(m_NodeGroup.HpText, std::to_string(master.hp()));
    SetText(m_NodeGroup.AttackText, std::to_string(master.attack()));
    SetText(m_NodeGroup.DefenseText, std::to_string(master.defense()));
    // Entry 1 is what an owned level-1 piece without experience lacks; a table without it counts as
    // nothing left.
    ShowExperience(0, ExperienceCurve::EntryAt(master.GetRequireExpList(), 1));
    // A maximum below 1 shows a dash in place of a level, here and in ShowOwned.
    SetText(m_NodeGroup.SkillLevelText, master.skill_passive_max_level() < 1 ? "-" : "1");
    const MasterEquipmentSkillPassive* skill = master.MasterEquipmentSkillPassives();
    SetText(m_NodeGroup.SkillNameText, skill ? skill->description() : std::string());
    SetText(m_NodeGroup.Profile.Text, master.description());
    // The master form has no record to lock. ShowOwned may show the switch again through ShowLock.
    SetActive(m_NodeGroup.LockButton.Root, false);
}

void EquipmentDetail::ShowOwned(bool Attention) {
    const SaveEquipment& piece = *m_SaveEquipment;
    // Runs first because it finds the nodes and writes master values that the lines below replace.
    // The skill text, description and icons stay as it set them.
    ShowMaster(Thum320x500::Create(m_SaveEquipment));
    const MasterEquipment& master = *m_MasterEquipment;
    SetText(m_NodeGroup.NameText, piece.GetNameWithPrefix());
    SetText(m_NodeGroup.LevelText, std::to_string(piece.level) + "/" + std::to_string(master.max_level()));
    SetText(m_NodeGroup.HpText, std::to_string(piece.hp));
    SetText(m_NodeGroup.AttackText, std::to_string(piece.attack));
    SetText(m_NodeGroup.DefenseText, std::to_string(piece.defense));
    // Holding a record is not enough: a piece built only for display has an id missing from the
    // user's list, and gets no lock switch.
    const bool owned = OwnedRecord(piece.id) != nullptr;
    // At the level cap nothing is left, whatever experience the record holds.
    if (!owned) ShowExperience(1, 0);
    else ShowExperience(piece.IsMaxLv() ? 1 : piece.GetExpRateToNextLv(), piece.GetRequireExp());
    SetText(m_NodeGroup.SkillLevelText, master.skill_passive_max_level() < 1 ? "-" : std::to_string(piece.skill_level));
    ShowLock(owned ? &piece : nullptr);
    // Only ever turned on; with Attention false the node keeps the state it has in the template.
    if (Attention) SetActive(m_NodeGroup.Equipment_Attention, true);
}

void EquipmentDetail::ShowExperience(float fill, int32_t left) {
    if (engine::Image* gauge = thumbnail::ImageOf(m_NodeGroup.ExpGauge)) gauge->SetFillAmount(fill);
    SetText(m_NodeGroup.ExpLeftText, "あと" + std::to_string(left));
}

void EquipmentDetail::ShowLock(const SaveEquipment* record) {
    const EquipmentDetail_NodeGroup::LockSwitch& lock = m_NodeGroup.LockButton;
    SetActive(lock.Root, record != nullptr);
    if (!record) return;
    // Any nonzero value counts as locked, and the two tests are opposites, so just one half shows.
    if (engine::Button* on = lock.On.Get()) on->GetObject().SetActive(record->locked != 0);
    if (engine::Button* off = lock.Off.Get()) off->GetObject().SetActive(record->locked == 0);
}

void EquipmentDetail::OnLockButtonClick(bool lock) {
    // Done before the request starts, so the press shows at once; the record itself is unchanged
    // until an answer is applied.
    if (engine::Button* on = m_NodeGroup.LockButton.On.Get()) on->GetObject().SetActive(lock);
    if (engine::Button* off = m_NodeGroup.LockButton.Off.Get()) off->GetObject().SetActive(!lock);
    if (lock) StartEquipmentLockRequest();
    else StartEquipmentUnlockRequest();
}

void EquipmentDetail::StartEquipmentLockRequest() { StartLockChange(true); }

void EquipmentDetail::StartEquipmentUnlockRequest() { StartLockChange(false); }

void EquipmentDetail::StartLockChange(bool lock) {
    // The master form has no piece to name in the request.
    if (!m_SaveEquipment) return;
    net::wire::EquipmentIdsRequest body;
    body.UserEquipmentIds = {m_SaveEquipment->id};
    auto indicator = NetworkIndicator::Create(lock ? "equipment/lock" : "equipment/unlock", net::WriteRecord(body));
    const engine::Ref<EquipmentDetail> self = this;
    indicator->SetSuccessAction([self, lock](NetworkIndicator& done) {
        EquipmentDetail* popup = self.Get();
        // The answer still has to reach the saved records and the other thumbnails when the popup
        // was closed meanwhile; only the switch update is left out.
        if (!popup) ApplyLockAnswer(done, lock);
        else if (lock) popup->OnEquipmentLockRequestSuccess(done);
        else popup->OnEquipmentUnlockRequestSuccess(done);
    });
    // The switch flipped before the request: a failure turns it back to the record's state before the
    // result code's own handler reacts, so that it never shows a lock the record lacks. A retried
    // request carries only the success action, which sets the switch from the record it applied.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        // The piece's record cannot be null here, because StartLockChange returns early without
        // one.
        if (EquipmentDetail* popup = self.Get()) popup->ShowLock(OwnedRecord(popup->m_SaveEquipment->id).get());
    });
    indicator->Appear();
}

void EquipmentDetail::OnEquipmentLockRequestSuccess(NetworkIndicator& indicator) {
    ApplyLockAnswer(indicator, true);
    // Reads the user's list after the answer was applied and not the piece this popup holds; if
    // the list no longer has the id, the switch hides.
    ShowLock(OwnedRecord(m_SaveEquipment->id).get());
}

void EquipmentDetail::OnEquipmentUnlockRequestSuccess(NetworkIndicator& indicator) {
    ApplyLockAnswer(indicator, false);
    ShowLock(OwnedRecord(m_SaveEquipment->id).get());
}

void EquipmentDetail::ApplyLockAnswer(NetworkIndicator& indicator, bool lock) {
    const net::wire::ResponseData* answer = indicator.ReceivedData();
    if (!answer) return;
    // Must precede RefreshThums, which copies the lock marks from the records this changes.
    EquipmentLockAnswer::Apply(*answer);
    RefreshThums();
    // An unlock, or a lock after the notice was shown once, ends here.
    if (!lock || PlayerCaches::GetInt(EquipmentLockInitKey, 0) != 0) return;
    CommonPopup::Open(CommonPopupMiddleNode::Favorite, [](CommonPopup& notice) { OnOkClickInFollowCheckPopup(notice); });
    // Stored as soon as the notice opens, not when it is confirmed, so dismissing it in another
    // way does not bring it back.
    PlayerCaches::SetInt(EquipmentLockInitKey, 1);
    PlayerCaches::Save();
}

void EquipmentDetail::RefreshThums() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    // The thumbnails come first, then the pages, and both work from records that must already hold
    // the new lock state.
    RefreshLockMarks(*runtime, &Thum205x115::ReferenceSaveEquipmentData);
    RefreshLockMarks(*runtime, &Thum205x115Extend::ReferencedSaveEquipmentData);
    runtime->Service<LockRefreshPages>().LockRefresh();
}

void EquipmentDetail::OnOkClickInFollowCheckPopup(ViewBase& view) { view.Disappear(); }

void EquipmentDetail::OnThumButtonClick() {
    if (ImageViewer* viewer = ImageViewer::Create(m_MasterEquipment->GetResourceId())) viewer->Appear();
}

std::optional<InputListenerClass> EquipmentDetail::InputListenerType() const {
    return InputListenerClass::Of<EquipmentDetail_InputListener>();
}
