// The detail popups as the roster's start-up registration lends them to the thumbnails, the cards and
// the home screen.
#include "roster/detail/RosterDetailPopups.h"

#include "DetailPopupFixture.h"
#include "content/MasterData.h"
#include "engine/RectTransform.h"
#include "roster/detail/CharacterDetail.h"
#include "roster/detail/ElementStoneDetail.h"
#include "roster/detail/EquipmentDetail.h"
#include "roster/detail/ItemDetail.h"
#include "shell/PopupBase.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "ui/DetailPopups.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x205.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using roster_testing::OwnCharacter;
using roster_testing::OwnPiece;
using roster_testing::OwnStone;

// Opens detail popups through GetDetailPopups(), or by a long press on a card or thumbnail, and
// then looks under the popup root for what appeared. A parameterised table covers the kinds of
// record, while the single tests cover records that open nothing, the pointer path and the action
// that runs after a popup has gone. The registered popups are shared state: after
// UnregisterRosterSeams() the same calls reach a default that opens nothing but still runs the
// action it is given.
enum class PopupKind { Character, ElementStone, Equipment, Item };

struct RegisteredPopupCase {
    const char* name;
    // Kept as a callable because the parameters are built before a fixture's SetUp runs; the
    // master lookups and the owned records inside it have to wait until the test body calls it.
    std::function<void(DetailPopups&)> open;
    PopupKind kind;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages, where it would otherwise dump the struct's bytes.
void PrintTo(const RegisteredPopupCase& c, std::ostream* out) { *out << c.name; }

class RosterDetailPopupsOpen : public roster_testing::DetailPopupTest,
                               public testing::WithParamInterface<RegisteredPopupCase> {
protected:
    /// The popups of each kind under the popup root that have started to appear.
    int Appearing(PopupKind kind) {
        // Each popup that has started to appear adds 1, so a popup that was created but never told
        // to appear leaves the count at 0 and fails the test.
        const auto count = [](const auto& popups) {
            int appearing = 0;
            for (const auto* popup : popups) appearing += popup->HasStartedAppear();
            return appearing;
        };
        switch (kind) {
            case PopupKind::Character: return count(PopupsOf<CharacterDetail>());
            case PopupKind::ElementStone: return count(PopupsOf<ElementStoneDetail>());
            case PopupKind::Equipment: return count(PopupsOf<EquipmentDetail>());
            case PopupKind::Item: return count(PopupsOf<ItemDetail>());
        }
        // Reached only by a value outside the enumeration, since each enumerator returns above. A
        // new kind needs a case there and an entry in the list of kinds the test loops over.
        return 0;
    }
};

TEST_P(RosterDetailPopupsOpen, EachCallCreatesThePopupOfTheRecordAndMakesItAppear) {
    GetParam().open(GetDetailPopups());
    // All four kinds are counted, so a popup of the wrong kind fails the test just as a missing
    // one does.
    for (const PopupKind kind : {PopupKind::Character, PopupKind::ElementStone, PopupKind::Equipment, PopupKind::Item})
        EXPECT_EQ(Appearing(kind), kind == GetParam().kind ? 1 : 0) << static_cast<int>(kind);
}

// Makes a party row that refers to its character and stone by id, which is why both owned records
// are made first and their ids copied. Each call adds another row with id 1 to the shared party
// list, so call it once per test.
std::shared_ptr<SaveParty> TeamRow() {
    auto row = std::make_shared<SaveParty>();
    row->id = 1;
    row->party_number = 1;
    row->user_character_id = OwnCharacter(1, roster_testing::Hero, 5)->id;
    row->user_element_stone_id = OwnStone(1, roster_testing::FlameStone, 1)->id;
    SaveData::PartyList().push_back(row);
    return row;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RosterDetailPopupsOpen,
    testing::Values(
        RegisteredPopupCase{"ATeamRow", [](DetailPopups& popups) { popups.CharacterDetail(TeamRow()); }, PopupKind::Character},
        RegisteredPopupCase{"AnOwnedCharacter",
                            [](DetailPopups& popups) { popups.CharacterDetail(OwnCharacter(1, roster_testing::Hero, 5), false); },
                            PopupKind::Character},
        RegisteredPopupCase{"AMasterCharacter",
                            [](DetailPopups& popups) {
                                // at() throws for an id the master table lacks, so a missing
                                // fixture row shows up here and not as a popup that failed to
                                // open.
                                popups.CharacterDetail(MasterData::charaList().at(roster_testing::Hero), true);
                            },
                            PopupKind::Character},
        RegisteredPopupCase{"AnOwnedStone",
                            [](DetailPopups& popups) { popups.ElementStoneDetail(OwnStone(2, roster_testing::FlameStone, 2)); },
                            PopupKind::ElementStone},
        RegisteredPopupCase{"AMasterStone",
                            [](DetailPopups& popups) {
                                popups.ElementStoneDetail(MasterData::elementStoneList().at(roster_testing::FlameStone));
                            },
                            PopupKind::ElementStone},
        RegisteredPopupCase{"AnOwnedPiece",
                            [](DetailPopups& popups) { popups.EquipmentDetail(OwnPiece(1, roster_testing::Sword, 3), false); },
                            PopupKind::Equipment},
        RegisteredPopupCase{"AMasterPiece",
                            [](DetailPopups& popups) {
                                // nullptr does not convert implicitly to bool, so this call cannot
                                // land on the overload that takes a flag as its second argument,
                                // the one the owned piece uses.
                                popups.EquipmentDetail(MasterData::equipmentList().at(roster_testing::Sword), nullptr);
                            },
                            PopupKind::Equipment},
        RegisteredPopupCase{"AnOwnedItem",
                            [](DetailPopups& popups) {
                                // The record is handed over without being added to any save list;
                                // its ItemId is all that the test sets for the popup to work from.
                                auto potion = std::make_shared<SaveItem>();
                                potion->ItemId = 5;
                                popups.ItemDetail(potion);
                            },
                            PopupKind::Item},
        RegisteredPopupCase{"AMasterItem", [](DetailPopups& popups) { popups.ItemDetail(MasterData::itemList().at(5)); },
                            PopupKind::Item},
        RegisteredPopupCase{"AnOwnedMaterial",
                            [](DetailPopups& popups) {
                                // Materials share the item popup, so this case expects the Item
                                // kind although the record is of another type and is identified by
                                // MaterialId.
                                auto stone = std::make_shared<SaveMaterial>();
                                stone->MaterialId = 1;
                                popups.ItemDetail(stone);
                            },
                            PopupKind::Item},
        RegisteredPopupCase{"AMasterMaterial",
                            [](DetailPopups& popups) { popups.ItemDetail(MasterData::materialList().at(1)); },
                            PopupKind::Item}),
    [](const testing::TestParamInfo<RegisteredPopupCase>& info) { return std::string(info.param.name); });

class RosterDetailPopupsTest : public roster_testing::DetailPopupTest {};

TEST_F(RosterDetailPopupsTest, RecordsThePopupsCannotShowOpenNothingAndUnregisteringRestoresTheDefault) {
    // Four records are tried: a character id that cannot be resolved, a party row with nothing
    // set, a null owned character and a null master item. None may leave a popup behind, not even
    // one that stays hidden.
    SaveCharacter stranger;
    stranger.chara_id = 19999;
    GetDetailPopups().CharacterDetail(std::make_shared<SaveCharacter>(stranger), false);
    GetDetailPopups().CharacterDetail(std::make_shared<SaveParty>());
    // The typed empty pointer selects the overload for owned characters, which a bare nullptr
    // would not do clearly.
    GetDetailPopups().CharacterDetail(std::shared_ptr<SaveCharacter>(), false);
    GetDetailPopups().ItemDetail(std::shared_ptr<const MasterItem>());
    EXPECT_TRUE(PopupsOf<CharacterDetail>().empty());
    EXPECT_TRUE(PopupsOf<ItemDetail>().empty());
    UnregisterRosterSeams();
    // The same call opens a popup in the AMasterCharacter case above, so an empty result here
    // comes from the unregistering and not from the record.
    GetDetailPopups().CharacterDetail(MasterData::charaList().at(roster_testing::Hero), true);
    EXPECT_TRUE(PopupsOf<CharacterDetail>().empty()) << "the default opens nothing";
}

TEST_F(RosterDetailPopupsTest, ALongPressOnAPartyCardOrAThumbnailOpensItsDetail) {
    Thum205x205* card = Thum205x205::Create(TeamRow(), PartyRole::Leader, &PopupRoot());
    ASSERT_NE(card, nullptr);
    Shown(card);
    ASSERT_TRUE(card->NodeGroup().SetNode);
    // Presses the middle of a node, taking corners 0 and 2 as the ends of a diagonal: (100, 40)
    // and (300, 240) give (200, 140). The corners are read at the time of the press, so the node
    // has to be laid out by then.
    const auto press = [&](const engine::Object& node) {
        const auto corners = node.GetComponent<engine::RectTransform>()->WorldCorners();
        pointer->Source().Press({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        // The pointer stays down for 15 steps so that the hold counts as a long press; releasing
        // it at once would make it a tap. The step after the release lets the input be handled
        // before the checks.
        test.Step(15);
        pointer->Source().Release();
        test.Step();
    };
    press(*card->NodeGroup().SetNode);
    ASSERT_EQ(PopupsOf<CharacterDetail>().size(), 1u);
    EXPECT_TRUE(PopupsOf<CharacterDetail>().front()->NodeGroup().EquipmentRoot->ActiveSelf()) << "the team row's form";
    // The popup and the card are removed at once, without waiting for a step, so that neither can
    // lie over the thumbnail and take the second press.
    for (CharacterDetail* popup : PopupsOf<CharacterDetail>()) test.runtime.DestroyImmediate(popup->GetObject());
    test.runtime.DestroyImmediate(card->GetObject());
    auto stone = OwnStone(5, roster_testing::FlameStone, 1);
    Thum205x115& thum = Shown(Thum205x115::Create(*stone, &PopupRoot()));
    ASSERT_TRUE(thum.NodeGroup().ButtonArea);
    press(*thum.NodeGroup().ButtonArea);
    EXPECT_EQ(PopupsOf<ElementStoneDetail>().size(), 1u);
}

TEST_F(RosterDetailPopupsTest, TheRecommendedPagesPopupsRunTheirActionOnceTheyHaveGone) {
    struct Opening {
        const char* name;
        std::function<void(DetailPopups&, std::function<void()>)> open;
    };
    const std::vector<Opening> openings = {
        {"character",
         [](DetailPopups& popups, std::function<void()> done) {
             popups.CharacterDetail(OwnCharacter(1, roster_testing::Hero, 5), true, std::move(done));
         }},
        {"stone",
         [](DetailPopups& popups, std::function<void()> done) {
             popups.ElementStoneDetail(MasterData::elementStoneList().at(roster_testing::FlameStone), std::move(done));
         }},
        {"piece",
         [](DetailPopups& popups, std::function<void()> done) {
             popups.EquipmentDetail(OwnPiece(1, roster_testing::Sword, 3), true, std::move(done));
         }},
    };
    // Each round relies on the one before having removed its popup, because the search below
    // expects exactly one under the root.
    for (const auto& opening : openings) {
        // The action holds a reference to this local, so the popup must be gone before the round
        // ends; the wait below stops the test if it is not.
        int runs = 0;
        opening.open(GetDetailPopups(), [&runs] { ++runs; });
        // The argument includes inactive objects, so a leftover popup that is merely hidden is
        // counted too.
        const auto popups = PopupRoot().GetComponentsInChildren<PopupBase>(true);
        ASSERT_EQ(popups.size(), 1u) << opening.name;
        // The popup is destroyed while this variable is still in use, and a raw pointer would
        // dangle then; the handle lets the wait notice that the object has gone.
        engine::Ref<PopupBase> popup(popups.front());
        // Waits for the appear animation to end, for at most 60 steps, so that a popup that never
        // settles cannot hang the test.
        for (int frame = 0; frame < 60 && popup->IsRunningAppearEnumeartor(); ++frame) test.Step();
        EXPECT_EQ(runs, 0) << opening.name << ": not while it is shown";
        popup->Disappear();
        ASSERT_TRUE(StepUntilGone(popup)) << opening.name;
        // A few more steps give the action time to run after the popup has gone, and would also
        // reveal a second run.
        test.Step(5);
        EXPECT_EQ(runs, 1) << opening.name;
    }
}

TEST_F(RosterDetailPopupsTest, WithoutAPopupTheActionRunsAtOnce) {
    int runs = 0;
    // No step follows, so the action has to run inside the call itself. A caller that waits for it
    // would otherwise hang when there is no popup to close.
    GetDetailPopups().CharacterDetail(std::shared_ptr<SaveCharacter>(), true, [&runs] { ++runs; });
    EXPECT_EQ(runs, 1) << "a record it cannot show";
    UnregisterRosterSeams();
    GetDetailPopups().CharacterDetail(OwnCharacter(1, roster_testing::Hero, 5), true, [&runs] { ++runs; });
    GetDetailPopups().ElementStoneDetail(MasterData::elementStoneList().at(roster_testing::FlameStone), [&runs] { ++runs; });
    GetDetailPopups().EquipmentDetail(OwnPiece(1, roster_testing::Sword, 3), true, [&runs] { ++runs; });
    // The count carries over: 1 from the null record plus one from each of the three calls on the
    // default makes 4.
    EXPECT_EQ(runs, 4) << "the default";
    EXPECT_TRUE(PopupRoot().GetComponentsInChildren<PopupBase>(true).empty());
}

}  // namespace
