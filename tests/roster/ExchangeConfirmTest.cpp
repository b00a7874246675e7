// The exchange confirmation and its equipment picker after a whole login against the development
// server, opened over the home scene: the slots and the exchange button, the picks per slot, a lock
// dropping a pick, the call's body and its refusal, a success taken into the possession with the result
// popups that follow; and the answers' application on their own.

#include "roster/exchange/ExchangeConfirm.h"
#include "roster/exchange/ExchangeEquipmentSelect.h"

#include "engine/Canvas.h"
#include "gacha/GachaDirector.h"
#include "net/ResponseData.h"
#include "net/request/ExchangeScreens.h"
#include "net/request/ResultScreens.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/detail/LockRefreshPages.h"
#include "roster/exchange/ExchangeAnswer.h"
#include "roster/exchange/ExchangeList.h"
#include "roster/exchange/ReceiveResultSimple.h"
#include "shell/CommonPopup.h"
#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "state/SaveData.h"
#include "state/SaveMaterial.h"
#include "state/possession/SaveParty.h"
#include "state/session/SaveExchangeReward.h"
#include "state/session/TemporaryReward.h"
#include "ui/CutinInfoManager.h"

#include "PossessionFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using net::wire::PresentType;
using possession_testing::PossessionIdOf;
using possession_testing::PossessionShown;
using possession_testing::PossessionTextOf;

/// The starter's pieces of equipment group 1 (masters 30001 and 30002), in list order.
const std::vector<int32_t> GroupOnePieces = {1, 2, 12, 13, 15, 17, 19, 21};

// A default slot has a value-initialised type, id 0 and count 0; ExchangeOffer pads short recipes
// with such slots.
struct RecipeSlot {
    PresentType type{};
    int32_t id = 0;
    int32_t num = 0;
};

/// An offer of item 5 (one potion) paid with the given slots.
SaveExchangeReward ExchangeOffer(int32_t id, std::vector<RecipeSlot> slots) {
    // The offer is built on the client side only, so a test can open the confirmation without
    // asking a shop for its list first.
    SaveExchangeReward offer;
    offer.id = id;
    offer.exchange_id = 3;
    offer.reward_type = PresentType::Item;
    offer.reward_id = 5;
    offer.reward_num = 1;
    // The list was passed by value, so it can be padded here without touching the caller's. After
    // this the indexes 0 to 3 exist even for an empty recipe such as ExchangeOffer(99, {}); a
    // fifth slot would be cut off.
    slots.resize(4);
    offer.recipe_type_1 = slots[0].type, offer.recipe_id_1 = slots[0].id, offer.recipe_num_1 = slots[0].num;
    offer.recipe_type_2 = slots[1].type, offer.recipe_id_2 = slots[1].id, offer.recipe_num_2 = slots[1].num;
    offer.recipe_type_3 = slots[2].type, offer.recipe_id_3 = slots[2].id, offer.recipe_num_3 = slots[2].num;
    offer.recipe_type_4 = slots[3].type, offer.recipe_id_4 = slots[3].id, offer.recipe_num_4 = slots[3].num;
    return offer;
}

// The row carries two amounts: reward_num is what the exchange grants, always 1 here, and held is
// the total owned afterwards. With held "3" the tests expect an item count of 3, so the total
// replaces the old count and is not added to it.
net::wire::Reward ItemRewardRow(const char* itemId, const char* held) {
    net::wire::Reward row;
    row.reward_type = "Item";
    row.reward_id = itemId;
    row.reward_num = "1";
    row.UserItem.id = "50";
    row.UserItem.item_id = itemId;
    row.UserItem.number = held;
    return row;
}

/// A character the player did not hold joins; one already held comes as its awakening item instead.
net::wire::Reward CharacterRewardRow(const char* charaId, bool joins) {
    net::wire::Reward row;
    row.reward_type = "Character";
    row.reward_id = charaId;
    row.reward_num = "1";
    if (joins) {
        // The reveal cases rest on this branch: is_new together with a filled UserCharacter row
        // marks a character that joins.
        row.is_new = "True";
        row.UserCharacter.id = "90";
        row.UserCharacter.chara_id = charaId;
        row.UserCharacter.level = "1";
        row.UserCharacter.experience = "0";
        row.UserCharacter.awakening_cnt = "1";
    } else {
        // The reward type stays "Character" although the filled row is an item's, so the reaction
        // to the answer cannot go by the type alone to decide on a reveal.
        row.UserItem.id = "51";
        row.UserItem.item_id = "7";
        row.UserItem.number = "3";
    }
    return row;
}

// An offer as the server's answer lists it, with numbers as strings. The recipe is left out
// because the tests that use it look only at ids and at the display state, where "New" is what
// brings the banner.
net::wire::ExchangeReward OfferRow(const char* id, const char* displayState) {
    net::wire::ExchangeReward row;
    row.id = id;
    row.exchange_id = "3";
    row.reward_type = "Item";
    row.reward_id = "5";
    row.reward_num = "1";
    row.display_state = displayState;
    return row;
}

class ExchangeConfirmTest : public possession_testing::PossessionFixture {
protected:
    void SetUp() override {
        PossessionFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        // The offer list is reached statically and could still hold another test's offers.
        // OpenList takes a non-empty list as part of its sign that the shop has answered, so
        // leftovers would weaken that wait.
        SaveData::ExchangeRewardList().clear();
    }

    /// The piece worn in the first equipment slot of the team row.
    void Wear(int32_t id, std::size_t teamRow) {
        // This edits the data the login will hand out, so it must run before ReachHome. The row is
        // a zero-based index into the party list, and the id is written as a string.
        Starter()["UserData"]["UserPartyList"][teamRow]["user_equipment_id_1"] = std::to_string(id);
    }
    template <typename Popup>
    static bool IsShown(const Popup* popup) {
        // A popup counts as shown only once it listens to input and is not already on its way out.
        // Null gives false, so the result of a Find can be passed straight in.
        return popup && popup->GetInputListener() && !popup->IsRunningDisappearEnumeartor();
    }
    // Opens the confirmation and waits until it takes input. It returns a value, so it can only
    // use EXPECT checks: the result may be null and each caller has to assert it before use.
    ExchangeConfirm* Open(const SaveExchangeReward& offer) {
        ExchangeConfirm* popup = ExchangeConfirm::Create(offer);
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->Appear();
        EXPECT_TRUE(StepFrames([&] { return IsShown(ExchangeConfirm::Find()); })) << Describe();
        return ExchangeConfirm::Find();
    }
    // Slots count from 1, as in BaseItemThum and SelectedEquipmentIdList. The picker is looked up
    // again after the wait, and the result may be null.
    ExchangeEquipmentSelect* OpenPicker(ExchangeConfirm& confirm, int slot) {
        confirm.OnBaseItemThumClick(slot);
        EXPECT_TRUE(StepFrames([&] { return IsShown(ExchangeEquipmentSelect::Find()); })) << Describe();
        return ExchangeEquipmentSelect::Find();
    }
    /// No picker left, not even one disappearing: its after-disappear action has run.
    bool PickerGone() {
        return StepFrames([] { return PopupBase::ParentNode()->GetComponentsInChildren<ExchangeEquipmentSelect>().empty(); });
    }
    /// The picker closed by the button.
    void ClosePicker(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // Raising the click event runs the button's handlers directly. The picker is gone when
        // this helper returns, so a caller must open a new one and not reuse its old pointer.
        button->OnClick().Raise();
        ASSERT_TRUE(PickerGone()) << Describe();
    }
    static Thum205x115Extend* PickerThum(const ExchangeEquipmentSelect& picker, int32_t id) {
        for (Thum205x115Extend* thum : picker.Thums())
            if (PossessionIdOf(*thum) == id) return thum;
        // Null means the piece is not among the candidates, which Tap reports as a failure.
        return nullptr;
    }
    // Sends the click whether or not the picker will accept it. Only the thumbnail's presence is
    // asserted, so the tests can tap locked pieces or tap with a full selection and then check
    // that nothing changed.
    static void Tap(const ExchangeEquipmentSelect& picker, int32_t id) {
        Thum205x115Extend* thum = PickerThum(picker, id);
        ASSERT_NE(thum, nullptr) << "no thumbnail of piece " << id;
        thum->OnClick();
    }
    /// Each candidate's selection number, 0 for none.
    static std::vector<int32_t> Numbers(const ExchangeEquipmentSelect& picker) {
        std::vector<int32_t> numbers;
        for (Thum205x115Extend* thum : picker.Thums()) {
            const Thum205x115* inner = thum->InnerThum();
            // The text is converted only while it is visible; a hidden label may hold something
            // std::stoi would throw on. The result keeps the candidates' order, so picking 15 and
            // then 2 from group 1 reads {0, 2, 0, 0, 1, 0, 0, 0}.
            const bool shown = inner && PossessionShown(inner->NodeGroup().SelectNumberText);
            numbers.push_back(shown ? std::stoi(PossessionTextOf(inner->NodeGroup().SelectNumberText)) : 0);
        }
        return numbers;
    }
    // One flag per candidate in list order, true where the thumbnail is dimmed. A piece is dimmed
    // when it is picked, when it is locked, or when the selection is full.
    static std::vector<bool> Dims(const ExchangeEquipmentSelect& picker) {
        std::vector<bool> dims;
        for (Thum205x115Extend* thum : picker.Thums()) dims.push_back(thum->GetAlphaEnable());
        return dims;
    }
    // A missing button reads as off, the same as one that cannot be pressed.
    static bool DecideOn(const ExchangeEquipmentSelect& picker) {
        return picker.DecideButton() && picker.DecideButton()->Interactable();
    }
    static bool ExchangeOn(const ExchangeConfirm& confirm) {
        return confirm.NodeGroup().ExchangeButton && confirm.NodeGroup().ExchangeButton->Interactable();
    }
    // One flag for each frame the confirmation has, shown or not, so a recipe with a single slot
    // still gives four values.
    static std::vector<bool> Frames(const ExchangeConfirm& confirm) {
        std::vector<bool> shown;
        for (const auto& frame : confirm.NodeGroup().SelectedFrame) shown.push_back(PossessionShown(frame));
        return shown;
    }
    // Looks in the client's own copy of the possession. The pointer shares the held piece, so a
    // test that writes to its lock flag changes what the picker sees; null means the piece is no
    // longer held.
    static std::shared_ptr<SaveEquipment> MirrorPiece(int32_t id) {
        for (const auto& piece : SaveData::EquipmentList())
            if (piece->id == id) return piece;
        return nullptr;
    }
    // Looks through the client's teams only; ServerTeamWears asks the same of the server's state.
    static bool AnyTeamWears(int32_t id) {
        const auto& slots = SaveData::PartyList();
        return std::any_of(slots.begin(), slots.end(), [id](const auto& slot) { return slot->IsEquipping(id); });
    }
    /// The bodies of the logged calls of the path, in order.
    std::vector<nlohmann::json> Bodies(const std::string& path) {
        // The request log is fetched over TLS from the development server itself, with the
        // fixture's own CA file to verify its certificate. What is read is therefore what arrived,
        // not what the client believes it sent.
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        // A failed connection gives an empty result, so it is tested before the status is read.
        if (!answer || answer->status != 200) {
            ADD_FAILURE() << "no request log";
            return bodies;
        }
        // The inner parse runs with exceptions off: a malformed body becomes a discarded JSON
        // value in the list and still counts as a call. An entry without a body counts as an empty
        // object.
        for (const auto& entry : nlohmann::json::parse(answer->body))
            if (entry.value("path", "") == path) bodies.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
    // Both signs are needed for the client to count as idle: no waiting entry left and no network
    // indicator on screen.
    bool AtRest() { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }
    static ReceiveResultSimple* ResultPopup() {
        const auto found = PopupBase::ParentNode()->GetComponentsInChildren<ReceiveResultSimple>();
        return found.empty() ? nullptr : found.front();
    }
    // The reveal is searched for under the system canvas and not under the popups' parent node. A
    // missing canvas gives null, just like a missing reveal.
    GachaDirector* Reveal() const {
        engine::Object* system = runtime.runtime.Find("SystemCanvas");
        const auto found = system ? system->GetComponentsInChildren<GachaDirector>() : std::vector<GachaDirector*>{};
        return found.empty() ? nullptr : found.front();
    }
};

// The slots as the offer asks: an offer paid in items and materials needs no pick.
struct SlotsCase {
    const char* name;
    std::vector<RecipeSlot> slots;
    // The same flag, inverted, is the expectation for the text saying that equipment has not been
    // selected.
    bool exchangeOn;
    std::vector<bool> blinking;  ///< per slot with a thumbnail, in slot order
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name;
// without it a failure would show the struct's raw bytes.
void PrintTo(const SlotsCase& c, std::ostream* out) { *out << c.name; }

class ExchangeConfirmSlots : public ExchangeConfirmTest, public testing::WithParamInterface<SlotsCase> {};

// Each case opens the confirmation with no picks made, so a recipe with any equipment slot must
// start with the exchange button off.
TEST_P(ExchangeConfirmSlots, ShowTheBaseItemsTheRewardAndWhetherEquipmentIsMissing) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    const SlotsCase& c = GetParam();
    ExchangeConfirm* confirm = Open(ExchangeOffer(31, c.slots));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(ExchangeOn(*confirm), c.exchangeOn);
    EXPECT_EQ(PossessionShown(confirm->NodeGroup().EquipmentNotSelected), !c.exchangeOn);
    EXPECT_EQ(Frames(*confirm), std::vector<bool>(4, false));
    std::vector<bool> blinking;
    for (int slot = 1; slot <= 4; ++slot) {
        const Thum205x115Extend* thum = confirm->BaseItemThum(slot);
        // A thumbnail exists exactly for the slots the recipe fills: with two slots, 1 and 2 have
        // one while 3 and 4 give null.
        EXPECT_EQ(thum != nullptr, slot <= static_cast<int>(c.slots.size())) << slot;
        // Slots without a thumbnail add nothing, so the list is as long as the recipe. An item in
        // slot 1 and equipment in slot 2 gives {false, true}.
        if (thum && thum->InnerThum()) blinking.push_back(thum->InnerThum()->IsBlinking());
    }
    EXPECT_EQ(blinking, c.blinking);
    const engine::Object* reward = confirm->NodeGroup().ThumPosition.Get();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetComponentsInChildren<Thum205x115>().size(), 1u);
    const std::string message = PossessionTextOf(confirm->NodeGroup().ConfirmMessage);
    // The placeholder must be gone and the reward's name present. Checking only one of the two
    // would miss a message that lost the tag without gaining the name.
    EXPECT_EQ(message.find("<item_name>"), std::string::npos) << message;
    EXPECT_NE(message.find(TemporaryReward::GetNameFromTypeAndId(PresentType::Item, 5)), std::string::npos) << message;
}

// An equipment slot blinks while its pieces are missing. In FourSlots the equipment sits in slots
// 1 and 3, so {true, false, true, false} is expected; item and material slots never blink in these
// cases.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeConfirmSlots,
    testing::Values(SlotsCase{"ItemsAndMaterials", {{PresentType::Item, 4, 1}, {PresentType::Material, 1, 2}}, true, {false, false}},
                    SlotsCase{"OneEquipmentSlot", {{PresentType::Item, 4, 1}, {PresentType::Equipment, 30001, 2}}, false, {false, true}},
                    SlotsCase{"FourSlots",
                              {{PresentType::Equipment, 30001, 1},
                               {PresentType::Item, 4, 1},
                               {PresentType::Equipment, 30003, 1},
                               {PresentType::Material, 1, 1}},
                              false,
                              {true, false, true, false}}),
    [](const testing::TestParamInfo<SlotsCase>& info) { return std::string(info.param.name); });

// The picker is opened three times on the same slot: once decided, once closed by its button and
// once by the back key. The two cancels start from a changed selection, so they show that the
// change is thrown away.
TEST_F(ExchangeConfirmTest, ThePickerListsTheGroupDecidesAtTheSlotsNumberAndACancelKeepsTheChoice) {
    // The list index is zero-based, hence 12 for piece 13. Like Wear, this has to come before the
    // login reads the data.
    Starter()["UserData"]["UserEquipmentList"][12]["locked"] = "1";  // piece 13
    Wear(15, 0);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ExchangeConfirm* confirm = Open(ExchangeOffer(32, {{PresentType::Equipment, 30002, 2}}));
    ASSERT_NE(confirm, nullptr);
    // The reference can be asked whether the popup is still alive, which a raw pointer cannot. It
    // is used for the rest of the test because the confirmation has to survive each closing of the
    // picker.
    const engine::Ref<ExchangeConfirm> kept = confirm;
    ExchangeEquipmentSelect* picker = OpenPicker(*confirm, 1);
    ASSERT_NE(picker, nullptr);
    // The recipe names master 30002, yet the pieces of 30001 are offered as well: the candidates
    // come from the whole equipment group.
    EXPECT_EQ(picker->CandidateIds(), GroupOnePieces) << "locked and worn pieces are listed";
    EXPECT_EQ(picker->RequiredCount(), 2);
    EXPECT_FALSE(DecideOn(*picker));
    EXPECT_TRUE(PossessionShown(picker->NotSelectedText()));

    Tap(*picker, 13);  // locked: nothing
    // Piece 15 is worn by the first team and can still be picked; only a lock refuses the tap.
    Tap(*picker, 15);
    EXPECT_FALSE(DecideOn(*picker));
    Tap(*picker, 2);
    Tap(*picker, 21);  // full: nothing
    // The selection is kept in the order of the taps, 15 before 2, while the candidates stay in
    // list order.
    EXPECT_EQ(picker->SelectedEquipmentIdList(), (std::vector<int32_t>{15, 2}));
    // Piece 2 is second in the list and was picked second; piece 15 is fifth in the list and was
    // picked first.
    EXPECT_EQ(Numbers(*picker), (std::vector<int32_t>{0, 2, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Dims(*picker), std::vector<bool>(8, true)) << "full: every piece dimmed";
    EXPECT_TRUE(DecideOn(*picker));
    EXPECT_FALSE(PossessionShown(picker->NotSelectedText()));
    ASSERT_NO_FATAL_FAILURE(ClosePicker(picker->DecideButton()));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->SelectedEquipmentIdList(1), (std::vector<int32_t>{15, 2}));
    EXPECT_TRUE(ExchangeOn(*kept));
    EXPECT_EQ(Frames(*kept), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(PossessionShown(kept->NodeGroup().EquipmentNotSelected));
    // With its two pieces chosen the slot no longer asks for attention.
    EXPECT_FALSE(kept->BaseItemThum(1)->InnerThum()->IsBlinking());

    picker = OpenPicker(*kept, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->SelectedEquipmentIdList(), (std::vector<int32_t>{15, 2})) << "the slot's choice comes back";
    // A tap on a picked piece takes it back out, leaving one of the two required.
    Tap(*picker, 15);
    EXPECT_EQ(picker->SelectedEquipmentIdList(), std::vector<int32_t>{2});
    EXPECT_EQ(Numbers(*picker), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 0})) << "renumbered";
    // With a place free again only two pieces stay dimmed: 2 because it is picked and 13 because
    // it is locked.
    EXPECT_EQ(Dims(*picker), (std::vector<bool>{false, true, false, true, false, false, false, false}));
    ASSERT_NO_FATAL_FAILURE(ClosePicker(picker->CloseButton()));
    EXPECT_EQ(kept->SelectedEquipmentIdList(1), (std::vector<int32_t>{15, 2})) << "a cancel keeps the choice";
    EXPECT_TRUE(ExchangeOn(*kept));

    picker = OpenPicker(*kept, 1);
    ASSERT_NE(picker, nullptr);
    // This empties half of the restored choice, so a back key that decided instead of cancelling
    // would leave only 15 in the slot.
    Tap(*picker, 2);
    PressBackKey();
    ASSERT_TRUE(PickerGone());
    EXPECT_EQ(kept->SelectedEquipmentIdList(1), (std::vector<int32_t>{15, 2})) << "the back key cancels too";
    EXPECT_TRUE(IsShown(kept.Get())) << "the back key closed only the picker";
}

TEST_F(ExchangeConfirmTest, RenumberingFollowsThePickOrder) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ExchangeConfirm* confirm = Open(ExchangeOffer(33, {{PresentType::Equipment, 30001, 3}}));
    ASSERT_NE(confirm, nullptr);
    ExchangeEquipmentSelect* picker = OpenPicker(*confirm, 1);
    ASSERT_NE(picker, nullptr);
    // Picked against the list order on purpose, so that numbering by position and numbering by
    // pick give different results.
    for (const int32_t id : {19, 1, 12}) Tap(*picker, id);
    // In list order, 1 was the second pick, 12 the third and 19 the first.
    EXPECT_EQ(Numbers(*picker), (std::vector<int32_t>{2, 0, 3, 0, 0, 0, 1, 0}));
    // Removing the first pick moves the later ones up: 1 goes from 2 to 1 and 12 from 3 to 2.
    Tap(*picker, 19);
    EXPECT_EQ(Numbers(*picker), (std::vector<int32_t>{1, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(DecideOn(*picker));
    // A new pick joins at the end, behind those that moved up, and brings the count back to the
    // required three.
    Tap(*picker, 21);
    EXPECT_EQ(picker->SelectedEquipmentIdList(), (std::vector<int32_t>{1, 12, 21}));
    EXPECT_TRUE(DecideOn(*picker));
}

TEST_F(ExchangeConfirmTest, ALockFromTheDetailPopupDropsAPickAndDimsIt) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ExchangeConfirm* confirm = Open(ExchangeOffer(34, {{PresentType::Equipment, 30001, 2}}));
    ASSERT_NE(confirm, nullptr);
    ExchangeEquipmentSelect* picker = OpenPicker(*confirm, 1);
    ASSERT_NE(picker, nullptr);
    Tap(*picker, 12);
    Tap(*picker, 17);
    ASSERT_TRUE(DecideOn(*picker));
    // What the detail popup does after its lock call: the mirror's piece locked, the open pages told.
    MirrorPiece(12)->locked = 1;
    // The flag is changed before the pages are told, and the checks follow without a frame in
    // between: the picker has to react within this call.
    runtime.runtime.Service<LockRefreshPages>().LockRefresh();
    EXPECT_EQ(picker->SelectedEquipmentIdList(), std::vector<int32_t>{17});
    EXPECT_EQ(Numbers(*picker), (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 0, 0}));
    // Piece 12, third in the list, is dimmed by its lock, and 17, sixth, by being picked. The
    // others are free again because one of two places is open.
    EXPECT_EQ(Dims(*picker), (std::vector<bool>{false, false, true, false, false, true, false, false}));
    EXPECT_FALSE(DecideOn(*picker));
    Tap(*picker, 12);
    EXPECT_EQ(picker->SelectedEquipmentIdList(), std::vector<int32_t>{17}) << "a locked piece cannot be picked";
    MirrorPiece(12)->locked = 0;
    // Unlocking lifts the dimming but does not bring the pick back: only 17 stays selected.
    runtime.runtime.Service<LockRefreshPages>().LockRefresh();
    EXPECT_EQ(Dims(*picker), (std::vector<bool>{false, false, false, false, false, true, false, false})) << "unlocked again";
}

TEST_F(ExchangeConfirmTest, TwoSlotsOfOneGroupNeverPayWithTheSamePiece) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // The two slots name different masters, 30001 and 30002, of the same group, so both would
    // offer the same eight pieces if they did not take account of each other.
    ExchangeConfirm* confirm = Open(ExchangeOffer(35, {{PresentType::Equipment, 30001, 1}, {PresentType::Equipment, 30002, 2}}));
    ASSERT_NE(confirm, nullptr);
    const engine::Ref<ExchangeConfirm> kept = confirm;
    ExchangeEquipmentSelect* picker = OpenPicker(*confirm, 1);
    ASSERT_NE(picker, nullptr);
    Tap(*picker, 13);
    ASSERT_NO_FATAL_FAILURE(ClosePicker(picker->DecideButton()));
    picker = OpenPicker(*kept, 2);
    ASSERT_NE(picker, nullptr);
    std::vector<int32_t> others = GroupOnePieces;
    // Removes the value 13 and keeps the order of the rest, which the comparison depends on.
    std::erase(others, 13);
    EXPECT_EQ(picker->CandidateIds(), others) << "the first slot's piece is not offered";
    Tap(*picker, 1);
    Tap(*picker, 2);
    ASSERT_NO_FATAL_FAILURE(ClosePicker(picker->DecideButton()));
    picker = OpenPicker(*kept, 1);
    ASSERT_NE(picker, nullptr);
    // Pieces 1 and 2 are now held by the second slot and drop out. The slot's own 13 must stay
    // listed, or its choice could not be shown or taken back.
    EXPECT_EQ(picker->CandidateIds(), (std::vector<int32_t>{12, 13, 15, 17, 19, 21}));
    EXPECT_EQ(picker->SelectedEquipmentIdList(), std::vector<int32_t>{13});
    ASSERT_NO_FATAL_FAILURE(ClosePicker(picker->CloseButton()));
    // The paid pieces are joined slot by slot, each slot's in the order they were picked: 13 from
    // the first, then 1 and 2 from the second.
    EXPECT_EQ(kept->PaidEquipmentIds(), (std::vector<int32_t>{13, 1, 2}));
    EXPECT_TRUE(ExchangeOn(*kept));
}

TEST_F(ExchangeConfirmTest, ThePickersStatFormStepsThroughTheEquipmentFormsAndIsKept) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ExchangeConfirm* confirm = Open(ExchangeOffer(36, {{PresentType::Equipment, 30003, 1}}));
    ASSERT_NE(confirm, nullptr);
    const engine::Ref<ExchangeConfirm> kept = confirm;
    ExchangeEquipmentSelect* picker = OpenPicker(*confirm, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Form(), Thum205x115ExtendForm::Lv);
    ASSERT_NE(picker->DispSwitchButton(), nullptr);
    picker->DispSwitchButton()->OnClick().Raise();
    EXPECT_EQ(picker->Form(), Thum205x115ExtendForm::PassiveSkillName);
    // The form is stored as an integer under the picker's key. The default of -1 lets a missing
    // entry show up as a failure.
    EXPECT_EQ(PlayerCaches::GetInt(ExchangeEquipmentSelect::FormKey, -1), static_cast<int32_t>(Thum205x115ExtendForm::PassiveSkillName));
    ASSERT_NO_FATAL_FAILURE(ClosePicker(picker->CloseButton()));
    picker = OpenPicker(*kept, 1);
    ASSERT_NE(picker, nullptr);
    // This is a new picker, so its form can only come from the stored value.
    EXPECT_EQ(picker->Form(), Thum205x115ExtendForm::PassiveSkillName);
    // The button press above moved one step away from Lv, and five more make six steps to come
    // round to it again.
    for (int step = 0; step < 5; ++step) picker->SwitchForm();
    EXPECT_EQ(picker->Form(), Thum205x115ExtendForm::Lv) << "after the last comes the first";
}

TEST_F(ExchangeConfirmTest, PaidWornPiecesLeaveEveryTeamAndTheOffersAreTheAnswers) {
    // Piece 13 is worn in two teams, rows 0 and 9, so taking it out of just the first team found
    // would be noticed. The rows given are well apart.
    Wear(13, 0);
    Wear(15, 4);
    Wear(13, 9);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Makes sure the pieces really are worn after the login; otherwise the later check that no
    // team wears them would pass without proving anything.
    ASSERT_TRUE(AnyTeamWears(13) && AnyTeamWears(15));
    // An old offer that the answer does not contain. It has to be gone afterwards, which shows
    // that the list is replaced and not merged.
    SaveData::ExchangeRewardList().push_back(std::make_shared<SaveExchangeReward>(ExchangeOffer(99, {})));
    ExchangeConfirm* confirm = Open(ExchangeOffer(37, {{PresentType::Equipment, 30001, 2}}));
    ASSERT_NE(confirm, nullptr);
    const engine::Ref<ExchangeConfirm> kept = confirm;
    // Sets the slot's choice directly, without going through the picker, as this test is about
    // applying the answer.
    confirm->SetSelectedEquipmentIdList(1, {13, 15});
    const std::size_t heldBefore = SaveData::EquipmentList().size();
    net::wire::ResponseData answer;
    answer.RewardList = {ItemRewardRow("5", "3")};
    answer.ExchangeRewardList = {OfferRow("37", "None"), OfferRow("38", "None")};
    // The handler is called with a hand-made answer and no request is sent. The paid ids are
    // passed alongside because the answer built here does not name them; the client removes those
    // pieces itself.
    confirm->OnExchangeStartRequestSuccess(answer, confirm->PaidEquipmentIds());
    EXPECT_EQ(MirrorPiece(13), nullptr);
    EXPECT_EQ(MirrorPiece(15), nullptr);
    EXPECT_FALSE(AnyTeamWears(13) || AnyTeamWears(15)) << "gone from every team";
    // The reward is an item, so no piece joins and the count drops by exactly the two paid.
    EXPECT_EQ(SaveData::EquipmentList().size(), heldBefore - 2);
    EXPECT_EQ(SaveData::GetItemCount(5), 3);
    ASSERT_EQ(SaveData::ExchangeRewardList().size(), 2u);
    EXPECT_EQ(SaveData::ExchangeRewardList()[0]->id, 37);
    EXPECT_EQ(SaveData::ExchangeRewardList()[1]->id, 38);
    ASSERT_TRUE(StepFrames([&] { return !kept && IsShown(ResultPopup()); })) << "the confirmation goes, the result shows";
}

// After the result popup: the reveal of a bonus character that joined, then the banner of new offers.
struct ResultCase {
    const char* name;
    std::vector<net::wire::Reward> rewards;
    // The display state given to the second offer of the answer; the first one stays at "None".
    const char* offerState;
    bool reveal;
    // Expected once the reveal, if there is one, has ended.
    bool banner;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class ExchangeConfirmResults : public ExchangeConfirmTest, public testing::WithParamInterface<ResultCase> {};

// Checks the order of what follows an exchange: first the result popup alone, then the reveal,
// then the banner. Each stage is checked for being absent before the one ahead of it has finished.
TEST_P(ExchangeConfirmResults, FollowTheResultPopupWithTheRevealOfANewCharacterAndTheBanner) {
    const ResultCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    CutinInfoManager* banners = CutinInfoManager::Instance();
    ASSERT_NE(banners, nullptr);
    ExchangeConfirm* confirm = Open(ExchangeOffer(40, {{PresentType::Item, 4, 1}}));
    ASSERT_NE(confirm, nullptr);
    net::wire::ResponseData answer;
    answer.RewardList = c.rewards;
    // Only offer 41 varies between the cases, so the banner depends on any offer in the answer and
    // not just on the one exchanged, number 40.
    answer.ExchangeRewardList = {OfferRow("40", "None"), OfferRow("41", c.offerState)};
    confirm->OnExchangeStartRequestSuccess(answer, confirm->PaidEquipmentIds());
    ASSERT_TRUE(StepFrames([&] { return IsShown(ResultPopup()); })) << Describe();
    EXPECT_EQ(Reveal(), nullptr) << "nothing before the result popup has gone";
    EXPECT_FALSE(banners->HoldsCutin(CutinInfoNode::ExchangeOpenNewItem));
    const engine::Ref<ReceiveResultSimple> result = ResultPopup();
    result->OnOkButtonClick();
    ASSERT_TRUE(StepFrames([&] { return !result; })) << Describe();
    // Gives what follows the popup two frames to start. The cases without a reveal or banner need
    // a fixed wait, since they have no event to wait for.
    runtime.Step(2);
    GachaDirector* reveal = Reveal();
    EXPECT_EQ(reveal != nullptr, c.reveal);
    if (reveal) {
        const engine::Object* system = runtime.runtime.Find("SystemCanvas");
        const int32_t systemOrder = system->GetComponent<engine::Canvas>()->EffectiveSortingOrder();
        // Were the system canvas at order 0, the comparison below would hold for canvases left at
        // a default order and would say nothing.
        ASSERT_GT(systemOrder, 0);
        for (const engine::Canvas* canvas : reveal->GetObject().GetComponentsInChildren<engine::Canvas>(true))
            EXPECT_GE(canvas->SortingOrder(), systemOrder) << "drawn above the popups";
        EXPECT_FALSE(banners->HoldsCutin(CutinInfoNode::ExchangeOpenNewItem)) << "the banner waits for the reveal";
        // Destroying the reveal stands in for playing it to its end; the banner it held back may
        // then appear.
        runtime.runtime.Destroy(reveal->GetObject());
        runtime.Step(2);
    }
    EXPECT_EQ(banners->HoldsCutin(CutinInfoNode::ExchangeOpenNewItem), c.banner);
}

// Character 10009 joins and is revealed, while 10001 is already held, arrives as item 7 and gets
// no reveal. The last case has both a reveal and a new offer, the only one in which the banner has
// to wait for the reveal.
INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeConfirmResults,
    testing::Values(ResultCase{"AnItem", {ItemRewardRow("5", "3")}, "None", false, false},
                    ResultCase{"ANewBonusCharacter", {ItemRewardRow("5", "3"), CharacterRewardRow("10009", true)}, "None", true, false},
                    ResultCase{"ABonusCharacterAlreadyHeld", {ItemRewardRow("5", "3"), CharacterRewardRow("10001", false)}, "None", false,
                               false},
                    ResultCase{"ANewOffer", {ItemRewardRow("5", "3")}, "New", false, true},
                    ResultCase{"ANewBonusCharacterAndANewOffer",
                               {ItemRewardRow("5", "3"), CharacterRewardRow("10010", true)},
                               "New",
                               true,
                               true}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// Against the development server's shops: the quest shop (exchange 3) and the alchemy shop (exchange 1).
class ExchangeConfirmServed : public ExchangeConfirmTest {
protected:
    /// The shop's recipe list opened and its offers answered.
    ExchangeList* OpenList(int32_t exchangeId) {
        // Stays null when no row has the id. The failure is then recorded below and the list is
        // not created, so the null is never dereferenced.
        std::shared_ptr<const MasterExchange> shop;
        for (const auto& row : MasterData::exchange())
            if (row && row->id() == exchangeId) shop = row;
        EXPECT_NE(shop, nullptr) << "no shop " << exchangeId;
        ExchangeList* list = shop ? ExchangeList::Create(*shop) : nullptr;
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        list->Appear();
        // The call count alone rises before the answer has been applied, so the wait also asks for
        // an idle client and for offers in the mirror.
        EXPECT_TRUE(StepFrames([&] { return CallsTo("exchange/list") > 0 && AtRest() && !SaveData::ExchangeRewardList().empty(); }))
            << Describe();
        return ExchangeList::Find();
    }
    // Returns a copy, so a later answer that replaces the offer list cannot change the offer a
    // test opened.
    static SaveExchangeReward Offer(int32_t id) {
        for (const auto& offer : SaveData::ExchangeRewardList())
            if (offer && offer->id == id) return *offer;
        // The function must return something, so after recording the failure it hands back an
        // empty offer and the test goes on.
        ADD_FAILURE() << "no offer " << id;
        return {};
    }
    // How often the offer has been exchanged according to the client. The -1 keeps a missing offer
    // apart from one never exchanged, which would give 0.
    static int32_t HeldCount(int32_t id) {
        for (const auto& offer : SaveData::ExchangeRewardList())
            if (offer && offer->id == id) return offer->exchange_cnt_total;
        return -1;
    }
    int32_t ServerItem(const char* itemId) {
        // The state is held in a local because the loop walks a part of it; looping over a member
        // of a temporary would leave the loop with destroyed data.
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"]["UserItemList"])
            if (row.value("item_id", "") == itemId) return std::stoi(row.value("number", "0"));
        // No row and a row with none left both read as 0.
        return 0;
    }
    // Looks at the three equipment slots of each team row. A slot may be absent or not a string,
    // so both are checked before it is compared with the id as text.
    bool ServerTeamWears(int32_t id) {
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"]["UserPartyList"])
            for (const char* slot : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
                if (row.contains(slot) && row[slot].is_string() && row[slot] == std::to_string(id)) return true;
        return false;
    }
    static std::vector<int32_t> Sorted(std::vector<int32_t> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Compares the client's possession with the server's: pieces, glint and the two items the
    // tested offers grant, 5 from the quest shop and 15 from the alchemy shop. The pieces are
    // sorted first, as their order may differ between the two sides.
    void ExpectMirrorIsServer() {
        EXPECT_EQ(Sorted(MirrorPieces()), Sorted(ServerPieces()));
        EXPECT_EQ(SaveData::GetGlint(), ServerGlint());
        for (const char* item : {"5", "15"}) EXPECT_EQ(SaveData::GetItemCount(std::stoi(item)), ServerItem(item)) << item;
    }
    // Raises the click without looking at whether the button can be pressed, so two presses in a
    // row both reach the confirmation.
    static void PressExchange(ExchangeConfirm& confirm) {
        engine::Button* button = confirm.NodeGroup().ExchangeButton.Get();
        ASSERT_NE(button, nullptr);
        button->OnClick().Raise();
    }
    /// Pieces 13 and 15 picked for the two-piece offer's slot.
    void PayTwoPieces(ExchangeConfirm& confirm) {
        ExchangeEquipmentSelect* picker = OpenPicker(confirm, 1);
        ASSERT_NE(picker, nullptr);
        Tap(*picker, 13);
        Tap(*picker, 15);
        ASSERT_NO_FATAL_FAILURE(ClosePicker(picker->DecideButton()));
    }
    // Gives the first open popup of that kind, or null when there is none, so it can serve
    // directly as a wait condition.
    CommonPopup* PopupOfSmall(CommonPopupSmallNode node) const {
        for (CommonPopup* popup : Popups())
            if (popup->SmallNode() == node) return popup;
        return nullptr;
    }
};

TEST_F(ExchangeConfirmServed, AnItemOfferIsSentOnceWithoutPaidPieces) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NE(OpenList(3), nullptr);
    // The log is emptied only after the list has opened, so what the test reads from it afterwards
    // starts here.
    ClearRequests();
    ExchangeConfirm* confirm = Open(Offer(301));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(ExchangeOn(*confirm));
    const engine::Ref<ExchangeConfirm> sending = confirm;
    PressExchange(*confirm);
    PressExchange(*confirm);  // before the indicator shows: nothing more is sent
    // Waits for the whole sequence: the confirmation gone, the network idle and the result popup
    // ready for input.
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest() && IsShown(ResultPopup()); })) << Describe();
    const auto bodies = Bodies("exchange/start");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("ExchangeRewardId", 0), 301);
    // The key has to be absent altogether when no piece is paid; an empty list would fail here.
    EXPECT_FALSE(bodies[0].contains("UserEquipmentIds")) << bodies[0].dump();
    // The starter has 10000 glint and the offer costs 500.
    EXPECT_EQ(SaveData::GetGlint(), 9500);
    EXPECT_EQ(SaveData::GetItemCount(5), 3);
    EXPECT_EQ(HeldCount(301), 1) << "the offers are the answer's";
    ExpectMirrorIsServer();
}

TEST_F(ExchangeConfirmServed, TheTwoPiecePaymentTakesWornPiecesOutOfEveryTeamOnBothSides) {
    Wear(13, 0);
    Wear(15, 4);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NE(OpenList(3), nullptr);
    ClearRequests();
    ExchangeConfirm* confirm = Open(Offer(303));
    ASSERT_NE(confirm, nullptr);
    const engine::Ref<ExchangeConfirm> kept = confirm;
    ASSERT_NO_FATAL_FAILURE(PayTwoPieces(*confirm));
    ASSERT_TRUE(kept && ExchangeOn(*kept));
    PressExchange(*kept);
    ASSERT_TRUE(StepFrames([&] { return !kept && AtRest() && IsShown(ResultPopup()); })) << Describe();
    const auto bodies = Bodies("exchange/start");
    ASSERT_EQ(bodies.size(), 1u);
    // The braces build a JSON array of two numbers, so both the ids and their order are compared.
    EXPECT_EQ(bodies[0].value("UserEquipmentIds", nlohmann::json::array()), (nlohmann::json{13, 15}));
    EXPECT_EQ(MirrorPiece(13), nullptr);
    EXPECT_EQ(MirrorPiece(15), nullptr);
    EXPECT_FALSE(AnyTeamWears(13) || AnyTeamWears(15));
    EXPECT_FALSE(ServerTeamWears(13) || ServerTeamWears(15));
    const auto& held = SaveData::EquipmentList();
    // The starter holds 22 pieces, so an id above 22 tells the granted piece from one that was
    // there from the start.
    EXPECT_TRUE(std::any_of(held.begin(), held.end(), [](const auto& piece) { return piece->equipment_id == 30005 && piece->id > 22; }))
        << "the reward joined";
    ExpectMirrorIsServer();
}

TEST_F(ExchangeConfirmServed, AnOfferOutOfItsPeriodClosesTheConfirmationAndRefreshesTheList) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    const engine::Ref<ExchangeList> list = OpenList(3);
    ASSERT_TRUE(list);
    // Makes the server answer the exchange with result 801, which the client shows as the
    // out-of-period message. It is set before the press and names only the exchange's path.
    Control("fault", {{"path", "exchange/start"}, {"result", 801}});
    ExchangeConfirm* confirm = Open(Offer(308));
    ASSERT_NE(confirm, nullptr);
    const engine::Ref<ExchangeConfirm> kept = confirm;
    PressExchange(*confirm);
    ASSERT_TRUE(StepFrames([&] { return PopupOfSmall(CommonPopupSmallNode::ExchangeOutPeriod) != nullptr; })) << Describe();
    EXPECT_TRUE(kept) << "open until the message's OK";
    // The mirror's offers change under the list: only a rebuild shows it.
    const std::size_t listed = list->ExchangeRewards().size();
    // Offer 308 is dropped from the mirror while the list still shows it. The list's count can
    // therefore fall by one only if it is built again from the mirror.
    std::erase_if(SaveData::ExchangeRewardList(), [](const auto& offer) { return offer->id == 308; });
    PopupOfSmall(CommonPopupSmallNode::ExchangeOutPeriod)->InvokeClickOkEvent();
    ASSERT_TRUE(StepFrames([&] { return !kept && AtRest(); })) << Describe();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ExchangeRewards().size(), listed - 1) << "the list was rebuilt";
    EXPECT_EQ(ResultPopup(), nullptr);
    // The refused exchange has cost nothing.
    EXPECT_EQ(SaveData::GetGlint(), 10000);
    Control("clear", nlohmann::json::object());
    ExpectMirrorIsServer();
}

TEST_F(ExchangeConfirmServed, TheRegisteredExchangeScreensCloseTheOpenConfirmation) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ExchangeConfirm* confirm = Open(ExchangeOffer(42, {{PresentType::Item, 4, 1}}));
    ASSERT_NE(confirm, nullptr);
    const engine::Ref<ExchangeConfirm> kept = confirm;
    // Called through the registered interface, as a caller that does not know the confirmation
    // would do it.
    GetResultScreens().CloseExchangeConfirmAndRefreshList();
    ASSERT_TRUE(StepFrames([&] { return !kept; }));
    // With the registration gone, the accessor falls back to its default, which must leave the
    // newly opened confirmation alone.
    UnregisterRosterSeams();
    confirm = Open(ExchangeOffer(42, {{PresentType::Item, 4, 1}}));
    ASSERT_NE(confirm, nullptr);
    GetExchangeScreens().CloseExchangeConfirmAndRefreshList();
    // Nothing is expected to happen, so there is no condition to wait for; thirty frames give a
    // wrong closing time to show.
    runtime.Step(30);
    EXPECT_TRUE(IsShown(ExchangeConfirm::Find())) << "the default does nothing";
}

TEST_F(ExchangeConfirmServed, AnAlchemyShopsExchangeShowsTheCreationRevealBeforeTheResult) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NE(OpenList(1), nullptr);
    ExchangeConfirm* confirm = Open(Offer(101));
    ASSERT_NE(confirm, nullptr);
    PressExchange(*confirm);
    // Looks the reveal up afresh on each use, so the wait can start before it exists and no
    // pointer is kept across frames.
    const auto creation = [] {
        const auto found = PopupBase::ParentNode()->GetComponentsInChildren<AlchemyCreation>();
        return found.empty() ? nullptr : found.front();
    };
    ASSERT_TRUE(StepFrames([&] { return creation() != nullptr && AtRest(); })) << Describe();
    EXPECT_EQ(creation()->GetObject().Name(), "AlchemyCreation_2(Clone)");
    EXPECT_EQ(ResultPopup(), nullptr) << "the result waits for the reveal";
    // Ends the reveal early; only then may the result popup appear.
    creation()->Skip();
    ASSERT_TRUE(StepFrames([&] { return IsShown(ResultPopup()); })) << Describe();
    EXPECT_EQ(SaveData::GetItemCount(15), 1);
    ExpectMirrorIsServer();
}

// A lost answer: the server has made the exchange, the retry gets the first answer again.
struct ExchangeFaultCase {
    const char* name;
    // Also decides the expected count of item 5, which only offer 301 grants.
    int32_t offer;
    // Whether pieces 13 and 15 have to be picked before the exchange can be sent.
    bool pieces;
    int32_t glintLeft;
    // Pieces held once the exchange is through. For the two-piece offer that is 22 - 2 + 1 = 21,
    // as the reward is itself a piece.
    std::size_t piecesLeft;
};

void PrintTo(const ExchangeFaultCase& c, std::ostream* out) { *out << c.name; }

class ExchangeConfirmFaults : public ExchangeConfirmServed, public testing::WithParamInterface<ExchangeFaultCase> {
protected:
    // Brings the test to the point where the server has paid out and the client shows the retry
    // popup. The list comes first because it supplies the offer, and the picks come before the
    // press because the button needs them. Callers wrap it in ASSERT_NO_FATAL_FAILURE, since a
    // fatal failure only leaves this function.
    void Send() {
        ASSERT_NE(OpenList(3), nullptr);
        ExchangeConfirm* confirm = Open(Offer(GetParam().offer));
        ASSERT_NE(confirm, nullptr);
        const engine::Ref<ExchangeConfirm> kept = confirm;
        if (GetParam().pieces) {
            ASSERT_NO_FATAL_FAILURE(PayTwoPieces(*confirm));
        }
        ASSERT_TRUE(kept);
        // The server carries out the exchange and then drops the connection instead of answering,
        // so the two sides now disagree about the possession.
        Control("fault", {{"path", "exchange/start"}, {"applyThenDrop", true}});
        PressExchange(*kept);
        ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
        EXPECT_EQ(ServerGlint(), GetParam().glintLeft) << "the server made the exchange";
        EXPECT_EQ(SaveData::GetGlint(), 10000) << "the client has not heard";
        // Lifted before the caller answers the popup; otherwise the retry could lose its answer as
        // well.
        Control("clear", nlohmann::json::object());
    }
    CommonPopup* RetryPopup() const { return PopupOfSmall(CommonPopupSmallNode::SystemErrorRetry); }
    // Holds for both offers after the answer has been heard: client and server agree, and price
    // and reward were each applied a single time.
    void ExpectPaidOnce() {
        EXPECT_EQ(SaveData::GetGlint(), GetParam().glintLeft);
        EXPECT_EQ(ServerGlint(), GetParam().glintLeft) << "paid once";
        EXPECT_EQ(MirrorPieces().size(), GetParam().piecesLeft) << "nothing else lost";
        // Item 5 starts at 2. Offer 301 adds one to make 3, while offer 303 grants a piece and
        // leaves it at 2; a reward applied twice would give 4.
        EXPECT_EQ(SaveData::GetItemCount(5), GetParam().offer == 301 ? 3 : 2) << "granted once";
        EXPECT_EQ(HeldCount(GetParam().offer), 1);
        ExpectMirrorIsServer();
    }
};

TEST_P(ExchangeConfirmFaults, AnAnswerLostAfterTheExchangeIsRetriedToTheFirstAnswerAndPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(Send());
    // Accepts the retry, which sends the exchange again. The server must recognise it and repeat
    // its first answer without charging a second time.
    RetryPopup()->InvokeClickYesEvent();
    ASSERT_TRUE(StepFrames([&] { return AtRest() && IsShown(ResultPopup()); })) << Describe();
    ExpectPaidOnce();
}

TEST_P(ExchangeConfirmFaults, AChoiceChangedWhileTheRetryIsOfferedLeavesThePaymentAsSent) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(Send());
    // Send keeps its references to itself, so the still open confirmation is searched for again.
    auto* confirm = runtime.runtime.FindObjectOfType<ExchangeConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->Sending()) << "the failure's reaction has let the confirmation go";
    // Empties the choice between the first sending and the retry. In the two-piece case 13 and 15
    // must still leave the client's possession, so the paid ids have to come from the request as
    // sent and not from the slot as it is now.
    confirm->SetSelectedEquipmentIdList(1, {});
    RetryPopup()->InvokeClickYesEvent();
    ASSERT_TRUE(StepFrames([&] { return AtRest() && IsShown(ResultPopup()); })) << Describe();
    ExpectPaidOnce();
}

TEST_P(ExchangeConfirmFaults, AClientStoppedAtTheRetryPopupLogsInToTheExchangePaidOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(Send());
    // At least one call, not exactly one: the count is only remembered, to be compared after the
    // restart.
    const int sent = CallsTo("exchange/start");
    EXPECT_GE(sent, 1);
    // Starts the client again with the retry popup unanswered. The new run learns of the exchange
    // from the login's data alone.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // Gives a leftover exchange thirty frames to be sent, if the new run were to keep one.
    runtime.Step(30);
    EXPECT_EQ(CallsTo("exchange/start"), sent) << "the new run sends no exchange";
    // The offers come with the shop's list and not from the login here, and ExpectPaidOnce needs
    // them for the exchange count.
    ASSERT_NE(OpenList(3), nullptr);
    ExpectPaidOnce();
    EXPECT_EQ(RetryPopup(), nullptr);
}

// The item offer costs 500 of 10000 glint and touches no piece, so 9500 and 22 remain. The
// two-piece offer costs no glint and swaps two pieces for one, so 10000 and 21 remain.
INSTANTIATE_TEST_SUITE_P(Table, ExchangeConfirmFaults,
                         testing::Values(ExchangeFaultCase{"AnItemOffer", 301, false, 9500, 22},
                                         ExchangeFaultCase{"TwoPieces", 303, true, 10000, 21}),
                         [](const testing::TestParamInfo<ExchangeFaultCase>& info) { return std::string(info.param.name); });

}  // namespace
