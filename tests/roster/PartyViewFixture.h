#pragma once
// The party view made from its sample template on the detail popups' set-up, without a scene manager,
// main menu or server: the user's 24 team rows laid by the test over owned records of the sample rows.

#include "DetailPopupFixture.h"
#include "engine/Button.h"
#include "roster/party/CharacterColumn.h"
#include "roster/party/Party.h"
#include "shell/ButtonExtra.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace party_testing {

/// Character / stone / piece 1 / piece 2 / piece 3 of a row, "0" for an empty place.
inline std::string RowText(const SaveParty& row) {
    return std::to_string(row.user_character_id) + "/" + std::to_string(row.user_element_stone_id) + "/" +
           std::to_string(row.user_equipment_id_1) + "/" + std::to_string(row.user_equipment_id_2) + "/" +
           std::to_string(row.user_equipment_id_3);
}

class PartyViewTest : public roster_testing::DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int32_t i = 0; i < 24; ++i) {
            auto row = std::make_shared<SaveParty>();
            row->id = 100 + i;
            row->party_number = i / 4 + 1;
            SaveData::PartyList().push_back(row);
        }
    }

    static SaveParty& RowAt(std::size_t index) { return *SaveData::PartyList().at(index); }
    /// The members of the row at the index; ids of records the test owns.
    static void Put(std::size_t index, int32_t character, int32_t stone = 0, int32_t piece1 = 0, int32_t piece2 = 0,
                    int32_t piece3 = 0) {
        SaveParty& row = RowAt(index);
        row.user_character_id = character;
        row.user_element_stone_id = stone;
        row.user_equipment_id_1 = piece1;
        row.user_equipment_id_2 = piece2;
        row.user_equipment_id_3 = piece3;
    }
    static std::string RowOf(std::size_t index) { return RowText(RowAt(index)); }

    /// The view on the main canvas with the current team, its start run and its listener attached.
    Party& OpenParty(PartyAttribute current = PartyAttribute::Free_1) {
        SaveData::User()->SetCurrentPartyAttribute(current);
        party = ViewBase::CreateView<Party>(Party::BundlePath, Party::TemplatePath, &MainCanvas());
        EXPECT_NE(party, nullptr);
        test.Step(2);
        return *party;
    }
    CharacterColumn& Column(PartyRole role) { return *party->Columns().at(role); }
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    static bool SaveOn(const Party& view) { return view.NodeGroup().SaveButton && view.NodeGroup().SaveButton->Interactable(); }
    /// The slot's buttons as shown: "empty", "filled" or "both" / "none".
    static std::string SlotState(const CharacterColumn& column, CharacterColumnType type) {
        const auto& nodes = column.NodeGroup().Slots.at(type);
        const bool empty = nodes.NotButton && nodes.NotButton->GetObject().ActiveSelf();
        const bool filled = nodes.ThumButton && nodes.ThumButton->GetObject().ActiveSelf();
        return empty && !filled ? "empty" : filled && !empty ? "filled" : empty ? "both" : "none";
    }

    Party* party = nullptr;
};

}  // namespace party_testing
