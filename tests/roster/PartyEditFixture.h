#pragma once
// The member picker made from its sample template over the party view's set-up: the user's 24 team rows,
// owned records of the sample rows, the picker shown and its grid filled.

#include "PartyViewFixture.h"
#include "roster/party/PartyEdit.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace party_testing {

class PartyEditTest : public PartyViewTest {
protected:
    /// The picker shown, its listener attached and its grid filled as far as it fills.
    PartyEdit& Pick(CharacterColumnType type, PartyRole role, PartyAttribute team = PartyAttribute::Free_1) {
        PartyEdit* made = PartyEdit::Create(type, team, role);
        picker = made;
        PartyEdit& shown = Shown(made);
        test.Step(6);
        return shown;
    }
    /// The id of the record a thumbnail shows, 0 without one.
    static int32_t IdOf(const Thum205x115Extend& thum) {
        if (const auto character = thum.ReferencedSaveCharacterData()) return character->id;
        if (const auto stone = thum.ReferencedSaveElementStoneData()) return stone->id;
        if (const auto piece = thum.ReferencedSaveEquipmentData()) return piece->id;
        return 0;
    }
    /// The grid thumbnail of the record id; nullptr when none shows it.
    Thum205x115Extend* Grid(int32_t id) const {
        for (Thum205x115Extend* thum : picker->GetThums())
            if (IdOf(*thum) == id) return thum;
        return nullptr;
    }
    /// The ids the grid shows, in slot order.
    std::vector<int32_t> GridIds() const {
        std::vector<int32_t> ids;
        for (Thum205x115Extend* thum : picker->GetThums()) ids.push_back(IdOf(*thum));
        return ids;
    }
    void TapGrid(int32_t id) {
        Thum205x115Extend* thum = Grid(id);
        ASSERT_NE(thum, nullptr) << "no grid thumbnail shows " << id;
        thum->OnClick();
        test.Step();
    }
    static bool Interactable(const engine::Ref<engine::Button>& button) { return button && button->Interactable(); }
    bool ResetOn() const { return Interactable(picker->NodeGroup().ResetButton.at(picker->SelectType())); }
    void Decide() { Press(picker->NodeGroup().DecideButton.at(picker->SelectType())); }
    void Reset() { Press(picker->NodeGroup().ResetButton.at(picker->SelectType())); }
    /// Whether the grid thumbnail shows its selected mark.
    static bool Marked(const Thum205x115Extend& thum) {
        const engine::Object& root = thum.GetObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).Name().rfind("Party_ThumSelected", 0) == 0) return root.Child(i).ActiveSelf();
        return false;
    }
    /// The role label the grid thumbnail's inner thumbnail shows, None without one.
    static PartyRole RoleLabelOf(const Thum205x115Extend& thum) {
        const Thum205x115* inner = thum.InnerThum();
        if (!inner) return PartyRole::None;
        for (const auto& [role, label] : inner->NodeGroup().PartyRoleLabels)
            if (label && label->ActiveSelf()) return role;
        return PartyRole::None;
    }
    static bool EquipmentLabelShown(const Thum205x115Extend& thum) {
        const Thum205x115* inner = thum.InnerThum();
        return inner && inner->NodeGroup().EquipmentLabel && inner->NodeGroup().EquipmentLabel->ActiveSelf();
    }
    static bool Dimmed(const Thum205x115Extend& thum) {
        const Thum205x115* inner = thum.InnerThum();
        return inner && inner->NodeGroup().SelectMask && inner->NodeGroup().SelectMask->ActiveSelf();
    }
    /// "text" or "text up" / "text down" of a stat with arrows.
    static std::string StatOf(const PartyEditStatNodes& stat) {
        std::string shown = roster_testing::TextOf(stat.Text);
        if (roster_testing::Active(stat.Up)) shown += " up";
        if (roster_testing::Active(stat.Down)) shown += " down";
        return shown;
    }
    static std::string StatsOf(const PartyEditStatColumn& side) {
        return StatOf(side.Hp) + ", " + StatOf(side.Attack) + ", " + StatOf(side.Defense);
    }

    engine::Ref<PartyEdit> picker;
};

}  // namespace party_testing
