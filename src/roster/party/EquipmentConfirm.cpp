/*
 * Compares two copies of a member's row, one before and one after an edit, by summing the stats of
 * their equipment and showing which totals rise or fall. Create stores the rows and draws them at
 * once, so the popup is complete before Start shows it. Nothing is written here: OK looks up the
 * PartyEdit under the system canvas and lets it commit its own working copy, while cancel and the
 * back key only close the popup.
 */
#include "roster/party/EquipmentConfirm.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/party/PartyEdit.h"
#include "roster/party/PartyEditMarks.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveEquipment.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <memory>
#include <string>
#include <utility>

namespace {

void EquipmentConfirmSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// Builds the paths from the side and the stat name, so side "Ref_Right" and stat "ATK" give
// "Ref_Right/Ref_ATK_Text", "Ref_Right/Ref_ATK_Up" and "Ref_Right/Ref_ATK_Down".
PartyEditStatColumn ConfirmStatColumn(const engine::Object& root, const std::string& side) {
    const auto stat = [&](const char* name) {
        const std::string base = side + "/Ref_" + name;
        return PartyEditStatNodes{root.Find(base + "_Text"), root.Find(base + "_Up"), root.Find(base + "_Down")};
    };
    // Filled by position, so this order has to match the members of PartyEditStatColumn.
    return {stat("HP"), stat("ATK"), stat("DEF")};
}

}  // namespace

EquipmentConfirm_NodeGroup::EquipmentConfirm_NodeGroup(const engine::Object& root)
    : OkButton(FindNodeComponent<engine::Button>(root, "Ref_OkButton")),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_CancelButton")),
      Left(ConfirmStatColumn(root, "Ref_Left")),
      Right(ConfirmStatColumn(root, "Ref_Right")) {
    ThumPosition[CharacterColumnType::Equipment_1] = root.Find("Ref_Thum_Position_A");
    ThumPosition[CharacterColumnType::Equipment_2] = root.Find("Ref_Thum_Position_B");
    ThumPosition[CharacterColumnType::Equipment_3] = root.Find("Ref_Thum_Position_C");
}

EquipmentConfirm* EquipmentConfirm::Create(const SaveParty& prevParty, const SaveParty& afterParty, PartyRole role) {
    EquipmentConfirm* popup = CreateView<EquipmentConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The nodes, both rows and the role have to be in place before Refresh, which reads them all.
    popup->m_NodeGroup = EquipmentConfirm_NodeGroup(popup->GetObject());
    popup->m_PrevParty = prevParty;
    popup->m_AfterParty = afterParty;
    popup->m_PartyRole = role;
    popup->Refresh();
    return popup;
}

void EquipmentConfirm::Start() { AppearImmediately(); }

void EquipmentConfirm::Refresh() {
    // Index 0 is HP, 1 attack and 2 defense, in both arrays and in the stats table below.
    int32_t left[3] = {0, 0, 0};
    int32_t right[3] = {0, 0, 0};
    for (const CharacterColumnType slot : party_edit::EquipmentSlots) {
        const int32_t n = party_edit::SlotNumber(slot);
        // An id of 0 marks an empty slot. The earlier pieces only count towards the left totals;
        // they get no thumbnail.
        if (party_edit::SlotId(m_PrevParty, n) != 0)
            if (const std::shared_ptr<SaveEquipment> piece = m_PrevParty.GetEquipment(n)) {
                left[0] += piece->hp;
                left[1] += piece->attack;
                left[2] += piece->defense;
            }
        if (party_edit::SlotId(m_AfterParty, n) == 0) continue;
        const std::shared_ptr<SaveEquipment> piece = m_AfterParty.GetEquipment(n);
        // An id whose piece cannot be found is treated like an empty slot: no thumbnail and
        // nothing added.
        if (!piece) continue;
        if (Thum205x115Extend* thum = Thum205x115Extend::Create(*piece, Thum205x115ExtendForm::Lv, m_NodeGroup.ThumPosition[slot].Get())) {
            thum->SetRoleLabelForEquipment(m_PartyRole, slot);
            thum->SetEquipedIconActive(false);
            thum->Appear();
        }
        // Added outside the thumbnail's condition, so the totals stay right even if no thumbnail
        // could be made.
        right[0] += piece->hp;
        right[1] += piece->attack;
        right[2] += piece->defense;
    }
    const std::pair<const PartyEditStatNodes*, const PartyEditStatNodes*> stats[] = {
        {&m_NodeGroup.Left.Hp, &m_NodeGroup.Right.Hp},
        {&m_NodeGroup.Left.Attack, &m_NodeGroup.Right.Attack},
        {&m_NodeGroup.Left.Defense, &m_NodeGroup.Right.Defense}};
    // Compares totals, not single slots: attack of 30 + 50 before and 60 + 40 after shows 80 and
    // 100 with the up arrow. Equal totals hide both arrows.
    for (size_t i = 0; i < 3; ++i) {
        const auto& [before, after] = stats[i];
        thumbnail::SetText(before->Text, std::to_string(left[i]));
        thumbnail::SetText(after->Text, std::to_string(right[i]));
        thumbnail::SetActive(after->Up, right[i] > left[i]);
        thumbnail::SetActive(after->Down, right[i] < left[i]);
    }
}

void EquipmentConfirm::EquipmentExec() {
    const engine::Object* canvas = SceneCanvases::SystemCanvas();
    // Commits what the picker holds now, not m_AfterParty, which is only this popup's copy for
    // display.
    if (PartyEdit* picker = canvas ? canvas->GetComponentInChildren<PartyEdit>() : nullptr) picker->EquipmentConfirmExec();
}

std::optional<InputListenerClass> EquipmentConfirm::InputListenerType() const {
    return InputListenerClass::Of<EquipmentConfirm_InputListener>();
}

void EquipmentConfirm_InputListener::SetUp() {
    const engine::Ref<EquipmentConfirm> popup = GetComponent<EquipmentConfirm>();
    if (!popup) return;
    if (engine::Button* ok = popup->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [popup] {
            if (!popup) return;
            EquipmentConfirmSe("se_cmn_ok");
            // Runs while the popup is still up; the popup closes afterwards even when no picker
            // was found.
            popup->EquipmentExec();
            popup->Disappear();
        });
    if (engine::Button* cancel = popup->NodeGroup().CancelButton.Get())
        AddClickListener(*cancel, [popup] {
            if (!popup) return;
            EquipmentConfirmSe("se_cmn_cancel");
            popup->Disappear();
        });
    AddAndroidBackButtonListener([popup] {
        // The key is not aimed at one view as a tap is, so a popup that is not the nearest one
        // ignores it.
        if (!popup || !popup->IsNeareset()) return;
        EquipmentConfirmSe("se_cmn_cancel");
        popup->Disappear();
    });
}
