// The enhancement confirmation after a whole login against the development server, opened over the home
// scene without a material selection scene (so the grid and the sequence are skipped): what it shows per
// flow, the three requests and what their answers change, a refusal, a lost answer retried and a restart
// at the retry popup; and the answer's application on its own.

#include "roster/growth/EnhancementConfirm.h"

#include "net/ResponseData.h"
#include "roster/growth/EnhancementAnswer.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "shell/CommonPopup.h"
#include "shell/ProvisionalCharacters.h"
#include "state/SaveData.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryEnhancementData.h"

#include "PossessionFixture.h"
#include "QuestTreeRows.h"
#include "state/GameConfig.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/progress/SaveQuestTree.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using possession_testing::PossessionPieceRow;
using possession_testing::PossessionShown;
using possession_testing::PossessionTextOf;

/// Says every character it is asked about has expired; counts the notices.
class ExpiredBaseCharacters final : public ProvisionalCharacters {
public:
    // Registers itself on construction and puts nullptr back on destruction, so the registered
    // pointer lives no longer than the object. Two of these alive at once would clash, as the
    // first one destroyed clears the registration for both.
    ExpiredBaseCharacters() { SetProvisionalCharacters(this); }
    ~ExpiredBaseCharacters() override { SetProvisionalCharacters(nullptr); }
    bool IsDeleteCharacter(const SaveCharacter&) const override { return true; }
    // Returning no popup leaves the count as the sole trace of a notice, so a test needs no popup
    // to close afterwards.
    PopupBase* Create() override {
        ++notices;
        return nullptr;
    }
    int notices = 0;
};

// The selection in TemporaryEnhancementData is static and outlives a test, so it is reset at both
// ends: a base or material left over from one case would otherwise be picked up by the next popup.
class EnhancementConfirmTest : public possession_testing::PossessionFixture {
protected:
    void SetUp() override {
        PossessionFixture::SetUp();
        TemporaryEnhancementData::Reset();
    }
    // Undoes SetUp in reverse: the selection goes first, while what the base fixture set up still
    // stands.
    void TearDown() override {
        TemporaryEnhancementData::Reset();
        PossessionFixture::TearDown();
    }

    /// Two orbs of 50 % more (101, 102) and an LE piece at its maximum level with skill level 1 (103)
    /// beside the starter's pieces.
    void ReachHomeWithOrbs() {
        // The rows have to be added before ReachHome, because the login is what carries them into
        // the client's mirror.
        Pieces().push_back(PossessionPieceRow(101, 30010, 1));
        Pieces().push_back(PossessionPieceRow(102, 30010, 1));
        Pieces().push_back(PossessionPieceRow(103, 30007, 80));
        // A fatal failure in a helper returns from the helper alone, so the callers wrap their
        // call in the same macro to end the test as well.
        ASSERT_NO_FATAL_FAILURE(ReachHome());
    }
    // Writes the selection the popup works from, so it has to run before Open. Ids are not checked
    // here, which lets a test choose a piece that is not held, such as 9999.
    static void Choose(EnhancementTopItem flow, int32_t base, const std::vector<int32_t>& materials) {
        TemporaryEnhancementData::SelectedTopItem() = flow;
        TemporaryEnhancementData::SelectedBaseId() = base;
        TemporaryEnhancementData::SelectedMaterialIdList() = materials;
    }
    // Skips a popup that is still playing its disappearance, so a closing confirmation is not
    // taken for the one just opened. Null when there is none.
    EnhancementConfirm* Confirmation() const {
        for (EnhancementConfirm* popup : PopupBase::ParentNode()->GetComponentsInChildren<EnhancementConfirm>())
            if (!popup->IsRunningDisappearEnumeartor()) return popup;
        return nullptr;
    }
    /// The popup created and shown as the material scene opens it, its listener set up.
    EnhancementConfirm* Open() {
        // Uses EXPECT rather than ASSERT because a fatal assertion cannot stand in a function that
        // returns a value. The popup is looked up again after the frames instead of returning the
        // first pointer, so a popup that went away meanwhile comes back as null; callers assert on
        // that.
        EnhancementConfirm* popup = EnhancementConfirm::Create();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->Appear();
        EXPECT_TRUE(StepFrames([&] { return Confirmation() && Confirmation()->GetInputListener(); }));
        return Confirmation();
    }
    // Both halves are needed: a request may still be running with no popup waiting, and a popup
    // may wait after the indicator has gone.
    bool AtRest() { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }
    // Tells the retry popup from other common popups by the small node it shows. Tests step frames
    // until this is non-null, which marks the point where the client has lost an answer and is
    // asking the player.
    CommonPopup* RetryPopup() const {
        for (CommonPopup* popup : Popups())
            if (popup->SmallNode() == CommonPopupSmallNode::SystemErrorRetry) return popup;
        return nullptr;
    }
    /// The bodies the server was sent on the path, in order.
    std::vector<nlohmann::json> BodiesTo(const std::string& path) {
        // Asks the server for its own log rather than the client for what it meant to send. The
        // connection is TLS, hence the fixture's CA file.
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        // An unreachable log gives an empty list, which the callers' check for exactly one body
        // turns into a failure.
        if (!answer || answer->status != 200) return bodies;
        for (const auto& entry : nlohmann::json::parse(answer->body))
            if (entry.value("path", "") == path) bodies.push_back(nlohmann::json::parse(entry.value("body", ""), nullptr, false));
        return bodies;
    }
    /// The server's row of the list with the id.
    nlohmann::json ServerRow(const char* list, int32_t id) {
        // Held in a local because the loop walks references into it. Being const, operator[]
        // cannot add a missing key, so the list name must be one that exists in UserData.
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"][list])
            if (row.value("id", "") == std::to_string(id)) return row;
        // A missing row becomes JSON null. Calling value() on null throws, so a caller that reads
        // a field of a row that is not there fails instead of comparing with a default.
        return nullptr;
    }
    // Compares the ids of the held pieces and the glint. Levels are outside this check, so tests
    // that care about the base compare its row on their own.
    void ExpectMirrorIsServer() {
        EXPECT_EQ(MirrorPieces(), ServerPieces());
        EXPECT_EQ(SaveData::GetGlint(), ServerGlint());
    }
};

// What the popup shows per flow. The starter's character 1 (10001, attack type 2, level 20), stone 1
// (20001, R) and pieces: 1 (30001 R, attack 1), 3 (30003 R, attack 2), 4 (30004 SR, level 5), 6 (30006
// UR), 2 (30002 SR, level 12, skill level 2, attack 1); orbs 10, 101 and 102; 103 (LE at its maximum).
struct ConfirmPanelCase {
    const char* name;
    EnhancementTopItem flow;
    int32_t base;
    std::vector<int32_t> materials;
    const char* panel;  ///< "character", "stone" or "equipment"
    // Compared for the character and equipment panels; the stone case leaves it "".
    const char* exp;
    // Compared for the stone and equipment panels; the character case leaves it "".
    const char* rate;
    // The sum over the materials, by rarity: the table works out at 100 for an R piece, 200 for an
    // SR and 400 for a UR. Pieces 4 (SR) and 6 (UR) give 200 + 400 = 600, three UR orbs 1200.
    const char* cost;
    const char* name_;  ///< the base's name in the confirmation line; "" for an equipment's own
    // Expected in the one case that uses piece 4, which stands at level 5.
    bool levelAlert;
    // Higher rarity first and each named once: materials 4 (SR) and 6 (UR) read "UR・SR" although
    // the SR was chosen first, and three UR orbs read "UR". R pieces bring no warning.
    const char* rarities;  ///< "" for no rarity warning
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the case as raw bytes.
void PrintTo(const ConfirmPanelCase& c, std::ostream* out) { *out << c.name; }

class EnhancementConfirmPanels : public EnhancementConfirmTest, public testing::WithParamInterface<ConfirmPanelCase> {};

TEST_P(EnhancementConfirmPanels, ShowTheFlowsPanelItsNumbersTheBaseAndTheWarnings) {
    const ConfirmPanelCase& c = GetParam();
    // The order is fixed: login, then the selection, then the popup, which builds its contents
    // from both.
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithOrbs());
    Choose(c.flow, c.base, c.materials);
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const EnhancementConfirm_NodeGroup& nodes = popup->NodeGroup();
    const std::string panel = c.panel;
    // Comparing with the panel's name tests both directions: in each case one header and one alert
    // must be shown and the other two of each kind hidden.
    EXPECT_EQ(PossessionShown(nodes.Header.UpCharacter), panel == "character");
    EXPECT_EQ(PossessionShown(nodes.Header.UpElementStone), panel == "stone");
    EXPECT_EQ(PossessionShown(nodes.Header.UpEquipment), panel == "equipment");
    EXPECT_EQ(PossessionShown(nodes.Footer.CharacterAlert), panel == "character");
    EXPECT_EQ(PossessionShown(nodes.Footer.ElementStoneAlert), panel == "stone");
    EXPECT_EQ(PossessionShown(nodes.Footer.EquipmentAlert), panel == "equipment");
    // The number texts are read for the visible panel alone; what a hidden panel holds is left
    // open.
    if (panel == "character") {
        EXPECT_EQ(PossessionTextOf(nodes.Header.UpCharacterExp), c.exp);
    }
    if (panel == "stone") {
        EXPECT_EQ(PossessionTextOf(nodes.Header.UpElementStoneRate), c.rate);
    }
    if (panel == "equipment") {
        EXPECT_EQ(PossessionTextOf(nodes.Header.UpEquipmentExp), c.exp);
        EXPECT_EQ(PossessionTextOf(nodes.Header.UpEquipmentRate), c.rate);
    }
    EXPECT_EQ(PossessionTextOf(nodes.Header.CostGlint), c.cost);
    // The glint held now, not what would remain: a cost of 600 still shows 10000 here.
    EXPECT_EQ(PossessionTextOf(nodes.Header.PossessGlint), "10000");
    const auto piece = TemporaryEnhancementData::SelectedBaseEquipment();
    // The condition groups as (name given or no piece) ? given name : the piece's own. Equipment
    // cases give "" and so take the name from the held piece, and a base that was not found is not
    // dereferenced.
    const std::string name = *c.name_ || !piece ? std::string(c.name_) : piece->GetNameWithPrefix();
    EXPECT_EQ(PossessionTextOf(nodes.Footer.EnhancementName), name + "を強化しますか？");
    EXPECT_EQ(PossessionShown(nodes.Footer.LevelAlert), c.levelAlert);
    // An empty string in the table stands for a hidden warning, so visibility is tested in both
    // directions and the text just when there is one.
    EXPECT_EQ(PossessionShown(nodes.Footer.RarityAlert), *c.rarities != '\0');
    if (*c.rarities) {
        EXPECT_EQ(PossessionTextOf(nodes.Footer.RarityAlert), std::string("レアリティ") + c.rarities + "の装備が含まれています");
    }
    EXPECT_EQ(nodes.MaterialThumGroup->ChildCount(), c.materials.size()) << "one small thumbnail per material";
}

// 250 experience: 100 of piece 1 and 150 of the matching piece 3. Piece 2 (SR, rate 200, skill level 2)
// gets 1000 and 400 experience and 6.7 + 9.0 chance; the LE piece 103 (rate 600) at its maximum 1.6 from
// piece 3.
INSTANTIATE_TEST_SUITE_P(
    Table, EnhancementConfirmPanels,
    testing::Values(
        ConfirmPanelCase{"ACharacterOfTwoRPieces", EnhancementTopItem::EnhancementCharacter, 1, {1, 3}, "character", "250", "", "200",
                         "アルメ", false, ""},
        ConfirmPanelCase{"AStoneOfOneOrb", EnhancementTopItem::EnhancementElementStone, 1, {10}, "stone", "", "50.0%", "400",
                         "紅蓮の石", false, "UR"},
        ConfirmPanelCase{"AStoneOfTwoOrbsShowsAHundred", EnhancementTopItem::EnhancementElementStone, 1, {101, 10, 102}, "stone", "",
                         "100%", "1200", "紅蓮の石", false, "UR"},
        ConfirmPanelCase{"EquipmentOfGrownURAndSRPieces", EnhancementTopItem::EnhancementEquipment, 2, {4, 6}, "equipment", "1400",
                         "15.7%", "600", "", true, "UR・SR"},
        ConfirmPanelCase{"EquipmentAtItsMaximumLevelWithSkillRoom", EnhancementTopItem::EnhancementEquipment, 103, {3}, "equipment",
                         "0", "1.6%", "100", "", false, ""}),
    [](const testing::TestParamInfo<ConfirmPanelCase>& info) { return std::string(info.param.name); });

// 99.9 and 100 sit on either side of the change of format. Infinity falls under the cap, while NaN
// compares false with any bound and so needs its own answer, 0.0%.
TEST(EnhancementConfirmChance, ShowsOneDecimalBelowAHundredAndAHundredFromThereOn) {
    EXPECT_EQ(EnhancementConfirm::ChanceText(0), "0.0%");
    EXPECT_EQ(EnhancementConfirm::ChanceText(37.5), "37.5%");
    EXPECT_EQ(EnhancementConfirm::ChanceText(99.9), "99.9%");
    EXPECT_EQ(EnhancementConfirm::ChanceText(100), "100%");
    EXPECT_EQ(EnhancementConfirm::ChanceText(120), "100%");
    EXPECT_EQ(EnhancementConfirm::ChanceText(std::numeric_limits<double>::infinity()), "100%");
    EXPECT_EQ(EnhancementConfirm::ChanceText(std::numeric_limits<double>::quiet_NaN()), "0.0%") << "never \"nan%\"";
}

// The three requests: the body, then the copy of the base, the materials gone, the server's glint and
// the server's base row in the mirror, the outcome recorded and the popup gone.
struct ConfirmRequestCase {
    const char* name;
    EnhancementTopItem flow;
    // Compared as it stands with the path in the server's log, so it has no leading slash.
    const char* path;
    int32_t base;
    // Order matters: the body is compared as a JSON array, so {3, 1} must be sent as 3 and then 1.
    std::vector<int32_t> materials;
    // Makes the server's outcome certain: a great success, and for equipment also one more skill
    // level. Cases without it expect no great success.
    bool scriptRise;
    // Follows the prices by rarity: {4, 3} is an SR and an R, 200 + 100 = 300, and {6} is a UR,
    // 400.
    int32_t cost;
    // What the popup must leave in LastEnhancementResult once the answer is applied.
    EnhancementResult result;
};

void PrintTo(const ConfirmRequestCase& c, std::ostream* out) { *out << c.name; }

class EnhancementConfirmRequests : public EnhancementConfirmTest, public testing::WithParamInterface<ConfirmRequestCase> {};

TEST_P(EnhancementConfirmRequests, SendTheBaseAndMaterialsAndApplyTheServersAnswerInOrder) {
    const ConfirmRequestCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithOrbs());
    // The script has to reach the server before the button is pressed, since the outcome is
    // decided when the request is handled.
    if (c.scriptRise) Control("enhancement", {{"searchId", searchId}, {"skillRise", true}, {"greatSuccess", true}});
    Choose(c.flow, c.base, c.materials);
    // The held records take the answer in place: their values before, as copies.
    const auto stone = TemporaryEnhancementData::SelectedBaseElementStone();
    const auto piece = TemporaryEnhancementData::SelectedBaseEquipment();
    const auto character = TemporaryEnhancementData::SelectedBaseCharacter();
    // Just the record of the case's own flow is dereferenced, so the other two need not exist. A
    // stone has no level to compare here and gets a 0 that its branch does not read.
    const int32_t levelBefore = c.flow == EnhancementTopItem::EnhancementCharacter ? character->lv
                                : c.flow == EnhancementTopItem::EnhancementEquipment ? piece->level
                                                                                     : 0;
    // Likewise for the skill level; the 0 of a character is not read by its branch.
    const int32_t skillBefore = c.flow == EnhancementTopItem::EnhancementElementStone ? stone->skill_level
                                : c.flow == EnhancementTopItem::EnhancementEquipment ? piece->skill_level
                                                                                     : 0;
    // Empties the server's log so that it holds the requests from here on.
    ClearRequests();
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    // A Ref turns false when the popup is destroyed. The raw pointer must not be used once frames
    // have run after the press, because the popup goes away on success.
    const engine::Ref<EnhancementConfirm> sending = popup;
    Press(popup->NodeGroup().EnhancementButton);
    Press(popup->NodeGroup().EnhancementButton);  // before the indicator shows: nothing more is sent
    // The popup going is not enough by itself: the indicator and waiting popups must be gone too
    // before the state is compared.
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest(); })) << Describe();

    const auto bodies = BodiesTo(c.path);
    // Fatal, because the next lines index the first body. It also proves that the second press
    // sent nothing.
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["BaseId"], c.base);
    EXPECT_EQ(bodies[0]["UserEquipmentIds"], nlohmann::json(c.materials));
    EXPECT_TRUE(TemporaryEnhancementData::SelectedMaterialIdList().empty());
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), c.base) << "the base stays chosen";
    EXPECT_EQ(TemporaryEnhancementData::LastEnhancementResult(), c.result);
    // The login starts with 10000 glint, so the case costing 300 must end at 9700.
    EXPECT_EQ(SaveData::GetGlint(), 10000 - c.cost);
    ExpectMirrorIsServer();
    const std::vector<int32_t> held = MirrorPieces();
    // Checked id by id, so a failure names the piece that stayed.
    for (const int32_t id : c.materials) EXPECT_EQ(std::count(held.begin(), held.end(), id), 0) << id;
    // In each branch the copy made before the answer must hold the old values and the selected
    // record the new ones, the latter agreeing with the server's row.
    switch (c.flow) {
        case EnhancementTopItem::EnhancementCharacter: {
            ASSERT_NE(SaveData::BeforeEnhancemntCharacter(), nullptr);
            EXPECT_EQ(SaveData::BeforeEnhancemntCharacter()->lv, levelBefore);
            const auto after = TemporaryEnhancementData::SelectedBaseCharacter();
            ASSERT_NE(after, nullptr);
            // How far the level rises is left to the server; the two lines below tie the client to
            // the exact value.
            EXPECT_GT(after->lv, levelBefore);
            EXPECT_EQ(std::to_string(after->lv), ServerRow("UserCharacterList", c.base).value("level", ""));
            EXPECT_EQ(std::to_string(after->exp), ServerRow("UserCharacterList", c.base).value("experience", ""));
            break;
        }
        case EnhancementTopItem::EnhancementElementStone: {
            ASSERT_NE(SaveData::BeforeElementStone(), nullptr);
            EXPECT_EQ(SaveData::BeforeElementStone()->skill_level, skillBefore);
            // The held stone is updated in place, so a second pointer to it would show the new
            // skill level in place of the old one.
            EXPECT_NE(SaveData::BeforeElementStone(), stone) << "a copy";
            const auto after = TemporaryEnhancementData::SelectedBaseElementStone();
            EXPECT_EQ(std::to_string(after->skill_level), ServerRow("UserElementStoneList", c.base).value("skill_active_level", ""));
            // A stone gains a skill level on success alone: the two orbs reach 100 % and give one
            // more, the failing case leaves it as it was though its material and glint are spent.
            EXPECT_EQ(after->skill_level, skillBefore + (c.result == EnhancementResult::Success ? 1 : 0));
            break;
        }
        // Equipment, the one flow of the table not named above. It alone checks level and skill
        // level together.
        default: {
            ASSERT_NE(SaveData::BeforeEquipment(), nullptr);
            EXPECT_EQ(SaveData::BeforeEquipment()->level, levelBefore);
            EXPECT_EQ(SaveData::BeforeEquipment()->skill_level, skillBefore);
            const auto after = TemporaryEnhancementData::SelectedBaseEquipment();
            EXPECT_GT(after->level, levelBefore);
            EXPECT_EQ(std::to_string(after->level), ServerRow("UserEquipmentList", c.base).value("level", ""));
            // The skill level moves by one just when the server was told to raise it; experience
            // by itself changes the level.
            EXPECT_EQ(after->skill_level, skillBefore + (c.scriptRise ? 1 : 0));
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnhancementConfirmRequests,
    testing::Values(
        ConfirmRequestCase{"ACharacter", EnhancementTopItem::EnhancementCharacter, "enhancement/character", 1, {3, 1}, false, 200,
                           EnhancementResult::Success},
        ConfirmRequestCase{"ACharacterScriptedAGreatSuccess", EnhancementTopItem::EnhancementCharacter, "enhancement/character", 1,
                           {6}, true, 400, EnhancementResult::GreatSuccess},
        ConfirmRequestCase{"AStoneAtAHundred", EnhancementTopItem::EnhancementElementStone, "enhancement/elementStone", 1, {101, 102},
                           false, 800, EnhancementResult::Success},
        ConfirmRequestCase{"AStoneBelowAHundredFails", EnhancementTopItem::EnhancementElementStone, "enhancement/elementStone", 1,
                           {3}, false, 100, EnhancementResult::Failed},
        ConfirmRequestCase{"EquipmentScriptedToRise", EnhancementTopItem::EnhancementEquipment, "enhancement/equipment", 2, {4, 3},
                           true, 300, EnhancementResult::GreatSuccess}),
    [](const testing::TestParamInfo<ConfirmRequestCase>& info) { return std::string(info.param.name); });

// Piece 9999 is dropped and the order of the rest kept. The cost agrees with that: two R pieces at
// 100 make 200, with nothing charged for the unknown id.
TEST_F(EnhancementConfirmTest, AChosenIdThatNamesNoHeldPieceIsNeitherShownNorSent) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithOrbs());
    Choose(EnhancementTopItem::EnhancementCharacter, 1, {3, 9999, 1});
    ClearRequests();
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<EnhancementConfirm> sending = popup;
    Press(popup->NodeGroup().EnhancementButton);
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest(); })) << Describe();
    const auto bodies = BodiesTo("enhancement/character");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["UserEquipmentIds"], nlohmann::json({3, 1})) << "what the popup showed";
    EXPECT_EQ(SaveData::GetGlint(), 10000 - 200);
    ExpectMirrorIsServer();
}

TEST_F(EnhancementConfirmTest, OverTheMaterialSceneTheSuccessRebuildsTheGridAndPlaysTheSequence) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // The scene needs its flow and base at once, but the materials stay empty until the grid is
    // built, so that pieces 3 and 6 can first be seen listed.
    Choose(EnhancementTopItem::EnhancementCharacter, 1, {});
    manager->NextScene(SceneList::Scene::EnhancementMaterialSelect);
    // Arriving in the scene does not yet mean that its page and listener exist, and the test needs
    // both: the page to read the grid, the listener to know that input is taken.
    ASSERT_TRUE(StepFrames([&] {
        const EnhancementMaterialSelect* scene = EnhancementMaterialSelect::Find();
        return InScene(SceneList::Scene::EnhancementMaterialSelect) && scene && scene->Page() && scene->GetInputListener();
    })) << Describe();
    runtime.Step(5);
    const engine::Ref<EnhancementMaterialSelect> scene = EnhancementMaterialSelect::Find();
    // Reads the page afresh on each call, because the success rebuilds the grid and a reference
    // kept from before would not show the new one.
    const auto listed = [&scene](int32_t id) {
        const auto& pieces = scene->Page()->Equipments();
        return std::any_of(pieces.begin(), pieces.end(), [id](const auto& piece) { return piece->id == id; });
    };
    // Shows that both pieces were in the grid, so that their absence later means removal.
    ASSERT_TRUE(listed(3) && listed(6));
    TemporaryEnhancementData::SelectedMaterialIdList() = {3, 6};
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<EnhancementConfirm> sending = popup;
    Press(popup->NodeGroup().EnhancementButton);
    // Waits for the popup alone, not for rest: the cover has to be caught while it is still up,
    // and waiting longer could run past the sequence.
    ASSERT_TRUE(StepFrames([&] { return !sending; })) << Describe();
    EXPECT_TRUE(PossessionShown(scene->NodeGroup().BlackBoard)) << "the sequence plays behind its cover";
    // Asserted because listed() dereferences the page.
    ASSERT_TRUE(scene->Page());
    EXPECT_FALSE(listed(3) || listed(6)) << "the grid rebuilt without the used pieces";
    // The cover going away marks the end of the sequence. The scene is tested first, as the Ref
    // turns false if it is left meanwhile.
    ASSERT_TRUE(StepFrames([&] { return scene && !PossessionShown(scene->NodeGroup().BlackBoard) && AtRest(); })) << Describe();
    ExpectMirrorIsServer();
    ASSERT_NE(SaveData::BeforeEnhancemntCharacter(), nullptr);
    // The starter's character 1 begins at level 20, so the copy must still say so after the level
    // has risen.
    EXPECT_EQ(SaveData::BeforeEnhancemntCharacter()->lv, 20);
}

TEST_F(EnhancementConfirmTest, ARefusedEnhancementChangesNothingAndLetsThePlayerTryAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // A piece the client believes it holds and the server does not know.
    net::wire::UserEquipment row;
    // Wire rows carry numbers as strings; SaveEquipment takes its values from such a row.
    row.id = "99";
    row.equipment_id = "30003";
    row.level = "1";
    row.locked = "0";
    // Goes straight into the mirror, so client and server differ on purpose here. That is why the
    // two lists are later compared with their own snapshots and not with each other.
    SaveData::EquipmentList().push_back(std::make_shared<SaveEquipment>(row));
    // One piece the server knows and one it does not: the refusal must cover the whole request, so
    // piece 1 has to survive on both sides.
    Choose(EnhancementTopItem::EnhancementEquipment, 2, {1, 99});
    const std::vector<int32_t> serverBefore = ServerPieces();
    const std::vector<int32_t> mirrorBefore = MirrorPieces();
    const int32_t levelBefore = TemporaryEnhancementData::SelectedBaseEquipment()->level;
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<EnhancementConfirm> kept = popup;
    Press(popup->NodeGroup().EnhancementButton);
    ASSERT_TRUE(StepFrames([&] { return AtRest(); })) << Describe();
    // Two further frames give a popup that was about to close the time to go, so that finding it
    // afterwards means it stays.
    runtime.Step(2);
    ASSERT_TRUE(kept) << "the confirmation stays";
    // With the flag still set the popup would count as busy; it must be down for the button to
    // work again.
    EXPECT_FALSE(kept->Sending());
    // The choice must survive, as a second try sends the same selection.
    EXPECT_EQ(TemporaryEnhancementData::SelectedMaterialIdList(), (std::vector<int32_t>{1, 99}));
    EXPECT_EQ(ServerPieces(), serverBefore);
    EXPECT_EQ(MirrorPieces(), mirrorBefore);
    EXPECT_EQ(SaveData::GetGlint(), 10000);
    EXPECT_EQ(ServerGlint(), 10000);
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseEquipment()->level, levelBefore);
    EXPECT_EQ(SaveData::BeforeEquipment(), nullptr) << "no copy before an answer";
}

TEST_F(EnhancementConfirmTest, AnExpiredEventCharacterAsBaseSendsNothingAndShowsTheNotice) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Made after the login, so it plays no part there. As a local it is destroyed at the end of
    // the test body, before TearDown runs.
    ExpiredBaseCharacters expired;
    Choose(EnhancementTopItem::EnhancementCharacter, 1, {3});
    ClearRequests();
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<EnhancementConfirm> shown = popup;
    Press(popup->NodeGroup().EnhancementButton);
    // Just two frames, in place of waiting for the popup to go: this pins down that it closes
    // immediately.
    runtime.Step(2);
    EXPECT_FALSE(shown) << "gone at once";
    EXPECT_EQ(expired.notices, 1);
    // The base is dropped from the selection, 0 meaning none chosen, so the expired character does
    // not stay picked.
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 0);
    EXPECT_EQ(CallsTo("enhancement/character"), 0);
    EXPECT_EQ(SaveData::GetGlint(), 10000);
}

TEST_F(EnhancementConfirmTest, CancelAndTheBackKeyCloseWithoutARequest) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(EnhancementTopItem::EnhancementCharacter, 1, {3});
    ClearRequests();
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Not const, as it is pointed at the second popup further down.
    engine::Ref<EnhancementConfirm> shown = popup;
    Press(popup->NodeGroup().CancelButton);
    // The first popup must be gone before the second opens, or the second check could be met by
    // the wrong one.
    ASSERT_TRUE(StepFrames([&] { return !shown; }));
    popup = Open();
    ASSERT_NE(popup, nullptr);
    shown = popup;
    PressBackKey();
    ASSERT_TRUE(StepFrames([&] { return !shown; }));
    // The log was emptied before the first popup, so this one count covers both ways of closing.
    EXPECT_EQ(CallsTo("enhancement/character"), 0);
    // Closing keeps the chosen materials, so the player finds the selection unchanged.
    EXPECT_EQ(TemporaryEnhancementData::SelectedMaterialIdList(), std::vector<int32_t>{3});
}

TEST_F(EnhancementConfirmTest, AnAnswerLostAfterTheEnhancementIsRetriedToTheFirstAnswerAndSpendsOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(EnhancementTopItem::EnhancementEquipment, 2, {3, 6});
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<EnhancementConfirm> sending = popup;
    // The server carries out the enhancement and then drops the answer, which is the case where a
    // plain repeat could spend twice.
    Control("fault", {{"path", "enhancement/equipment"}, {"applyThenDrop", true}});
    Press(popup->NodeGroup().EnhancementButton);
    ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
    // Piece 3 (R) costs 100 and piece 6 (UR) 400, so the server is at 9500 while the client still
    // shows 10000.
    EXPECT_EQ(ServerGlint(), 10000 - 100 - 400) << "the server enhanced";
    EXPECT_EQ(SaveData::GetGlint(), 10000) << "the client has not heard";
    // The fault must be lifted before Yes is pressed, or the answer to the retry would be dropped
    // too.
    Control("clear", nlohmann::json::object());
    RetryPopup()->InvokeClickYesEvent();
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest(); })) << Describe();
    // The client gets to 9500 through the retry. A second enhancement on the server would show as
    // a lower glint there.
    EXPECT_EQ(SaveData::GetGlint(), 9500);
    EXPECT_EQ(ServerGlint(), 9500) << "spent once";
    ExpectMirrorIsServer();
    // The level arrives with the repeated answer, so the base is brought up to date as well as the
    // glint.
    EXPECT_EQ(std::to_string(TemporaryEnhancementData::SelectedBaseEquipment()->level),
              ServerRow("UserEquipmentList", 2).value("level", ""));
    EXPECT_TRUE(TemporaryEnhancementData::SelectedMaterialIdList().empty());
}

TEST_F(EnhancementConfirmTest, AClientStoppedAtTheRetryPopupLogsInToTheEnhancementSpentOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose(EnhancementTopItem::EnhancementCharacter, 1, {3, 6});
    EnhancementConfirm* popup = Open();
    ASSERT_NE(popup, nullptr);
    Control("fault", {{"path", "enhancement/character"}, {"applyThenDrop", true}});
    ClearRequests();
    Press(popup->NodeGroup().EnhancementButton);
    ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
    Control("clear", nlohmann::json::object());
    const int sent = CallsTo("enhancement/character");
    // At least one, not exactly one: how often the client sends before it asks the player is left
    // open. The count is kept as the mark for the new run.
    EXPECT_GE(sent, 1);
    // Read before the restart, as the level that the new run must find after its login.
    const std::string level = ServerRow("UserCharacterList", 1).value("level", "");

    ASSERT_NO_FATAL_FAILURE(Restart());
    // Leaves time for a leftover request to go out, so that the unchanged count below means
    // something.
    runtime.Step(30);
    EXPECT_EQ(CallsTo("enhancement/character"), sent) << "the new run sends no enhancement";
    EXPECT_EQ(ServerGlint(), 10000 - 100 - 400) << "spent once";
    ExpectMirrorIsServer();
    const std::vector<int32_t> pieces = MirrorPieces();
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), 3), 0);
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), 6), 0);
    // The starter holds 22 pieces; without 3 and 6 there are 20.
    EXPECT_EQ(pieces.size(), 20u) << "nothing else lost";
    const auto& characters = SaveData::CharacterList();
    // Looked up by id in the list the login filled, as this test makes no new selection after the
    // restart.
    const auto base = std::find_if(characters.begin(), characters.end(), [](const auto& held) { return held->id == 1; });
    ASSERT_NE(base, characters.end());
    EXPECT_EQ(std::to_string((*base)->lv), level);
    // Guards against both sides agreeing on the old level: the enhancement must really have raised
    // it above 20.
    EXPECT_GT((*base)->lv, 20);
    EXPECT_EQ(RetryPopup(), nullptr);
}

// The answer on its own, over the starter's mirror: the base row by its id, the glint only from a
// counted row; the materials go whatever the rest says.
struct EnhancementAnswerCase {
    const char* name;
    // The third value is the count from which the glint is taken; it may be absent or fail to read
    // as an amount.
    net::wire::UserItem item;
    net::wire::UserEquipment row;
    // 10000 stands for a glint the answer did not touch; the expected flag is worked out from
    // that.
    int32_t glint;
    // 12 is the level piece 2 starts with and so stands for an untouched base; the rows bring 15.
    int32_t baseLevel;
    bool baseTaken;
};

void PrintTo(const EnhancementAnswerCase& c, std::ostream* out) { *out << c.name; }

class EnhancementAnswers : public EnhancementConfirmTest, public testing::WithParamInterface<EnhancementAnswerCase> {};

// Varies what the cases need, the id, the master and the level, and keeps the rest fixed.
net::wire::UserEquipment EnhancementAnswerRow(const char* id, const char* equipmentId, const char* level) {
    net::wire::UserEquipment row;
    row.id = id;
    row.equipment_id = equipmentId;
    row.level = level;
    row.skill_passive_level = "1";
    row.locked = "0";
    return row;
}

TEST_P(EnhancementAnswers, TakeTheMaterialsAlwaysAndTheGlintAndBaseOnlyFromRowsThatRead) {
    const EnhancementAnswerCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Piece 3 worn in a second team as well: it leaves every slot.
    SaveData::PartyList()[0]->user_equipment_id_2 = 3;
    SaveData::PartyList()[5]->user_equipment_id_1 = 3;
    net::wire::ResponseData answer;
    answer.UserItem = c.item;
    answer.UserEquipment = c.row;
    // Called without popup or request. Id 99 is not held: it must be passed over without stopping
    // the removal of 6, which comes after it.
    const auto applied = EnhancementAnswer::Apply(EnhancementTopItem::EnhancementEquipment, 2, answer, {3, 99, 6});
    EXPECT_EQ(applied.base, c.baseTaken);
    EXPECT_EQ(applied.glint, c.glint != 10000);
    // The same list in each case: the materials go even when the glint or the base row is
    // rejected.
    EXPECT_EQ(MirrorPieces(), (std::vector<int32_t>{1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    for (const auto& party : SaveData::PartyList()) EXPECT_FALSE(party->IsEquipping(3));
    EXPECT_EQ(SaveData::GetGlint(), c.glint);
    ASSERT_NE(SaveData::BeforeEquipment(), nullptr);
    // The copy is taken from the held base whether or not the row in the answer can be used, so it
    // shows 12 in the refused cases too.
    EXPECT_EQ(SaveData::BeforeEquipment()->level, 12);
    // Apply finds the base through the id it is given, 2, and not through the selection.
    EXPECT_EQ(TemporaryEnhancementData::SelectedBaseEquipment(), nullptr) << "no base chosen in this test";
    const auto& held = SaveData::EquipmentList();
    const auto base = std::find_if(held.begin(), held.end(), [](const auto& piece) { return piece->id == 2; });
    ASSERT_NE(base, held.end());
    EXPECT_EQ((*base)->level, c.baseLevel);
}

// The two halves of the answer stand apart: a missing or negative count keeps 10000 while the base
// still rises to 15, and an unusable base row keeps level 12 while the glint still becomes 9000.
INSTANTIATE_TEST_SUITE_P(
    Table, EnhancementAnswers,
    testing::Values(
        EnhancementAnswerCase{"ACountedRowAndTheBasesRow", {"2", "3", "9000"}, EnhancementAnswerRow("2", "30002", "15"), 9000, 15, true},
        EnhancementAnswerCase{"NoItemRowKeepsTheGlint", {std::nullopt, std::nullopt, std::nullopt},
                              EnhancementAnswerRow("2", "30002", "15"), 10000, 15, true},
        EnhancementAnswerCase{"ANegativeCountKeepsTheGlint", {"2", "3", "-1"}, EnhancementAnswerRow("2", "30002", "15"), 10000, 15, true},
        EnhancementAnswerCase{"ABaseIdThatIsNoNumberChangesNoBase", {"2", "3", "9000"}, EnhancementAnswerRow("two", "30002", "15"),
                              9000, 12, false},
        EnhancementAnswerCase{"ABaseIdOfNoHeldPieceChangesNoBase", {"2", "3", "9000"}, EnhancementAnswerRow("77", "30002", "15"), 9000,
                              12, false},
        EnhancementAnswerCase{"ABaseOfAnUnknownMasterChangesNoBase", {"2", "3", "9000"}, EnhancementAnswerRow("2", "39999", "15"), 9000,
                              12, false}),
    [](const testing::TestParamInfo<EnhancementAnswerCase>& info) { return std::string(info.param.name); });

// The flags are read by flow. For characters and equipment the great flag alone decides, and an
// empty answer is a plain success; for a stone the success flag alone decides, so the great flag
// by itself is a failure.
TEST(EnhancementAnswerResult, ACharacterOrEquipmentIsNeverFailedAndAStoneNeverAGreatSuccess) {
    net::wire::UserExtra great;
    great.IsGreatSuccess = true;
    net::wire::UserExtra success;
    success.IsSuccess = true;
    const net::wire::UserExtra none;
    EXPECT_EQ(EnhancementAnswer::Result(EnhancementTopItem::EnhancementCharacter, great), EnhancementResult::GreatSuccess);
    EXPECT_EQ(EnhancementAnswer::Result(EnhancementTopItem::EnhancementCharacter, none), EnhancementResult::Success);
    EXPECT_EQ(EnhancementAnswer::Result(EnhancementTopItem::EnhancementEquipment, great), EnhancementResult::GreatSuccess);
    EXPECT_EQ(EnhancementAnswer::Result(EnhancementTopItem::EnhancementEquipment, none), EnhancementResult::Success);
    EXPECT_EQ(EnhancementAnswer::Result(EnhancementTopItem::EnhancementElementStone, great), EnhancementResult::Failed);
    EXPECT_EQ(EnhancementAnswer::Result(EnhancementTopItem::EnhancementElementStone, success), EnhancementResult::Success);
}

}  // namespace

namespace {

using quest_rows::CharaEpisode;
using quest_rows::ClearGroup;
using quest_rows::Episode;
using quest_rows::Group;
using quest_rows::Quest;

// The character episodes a character enhancement opens, over a tree of the test's own rows: after the
// main episode 1, the line of character 10001 at unlock levels 5 (cleared), 10 and 30, one of 10002.
struct EnhancementEpisodes : quest_rows::QuestTreeTest {
    // The reset comes before the path is set, since it would wipe the path. The record of released
    // episodes is then kept under the temporary folder, apart from any real player data.
    void SetUp() override {
        QuestTreeTest::SetUp();
        GameConfig::Reset();
        PlayerCaches::Reset();
        GameConfig::SetPersistentDataPath(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "data");
        Episode(1, 1, 1);
        // The episode ids do not follow the order of the line: 100002 comes first, then 100001,
        // then 100003. Code that sorted by id would therefore give itself away.
        CharaEpisode(100002, 10001, 1, 1, 5);
        CharaEpisode(100001, 10001, 2, 1, 10);
        CharaEpisode(100003, 10001, 3, 1, 30);
        CharaEpisode(100004, 10002, 1, 1, 10);
        // One group and one quest per episode, sharing its id, so that clearing a group clears the
        // episode of the same number.
        for (const int32_t id : {1, 100001, 100002, 100003, 100004}) {
            Group(id, id, 0);
            Quest(id, id);
        }
        // The tree is built once the rows are complete, and the clears are recorded after that.
        // With 1 and 100002 cleared, 100001 waits for its level alone.
        SaveQuestTree::Build();
        ClearGroup(1);
        ClearGroup(100002);
    }
    void TearDown() override {
        PlayerCaches::Reset();
        GameConfig::Reset();
        QuestTreeTest::TearDown();
    }
    // A member, so it outlives TearDown, which lets go of the path before the folder object is
    // destroyed.
    TempFolder folder;
};

TEST_F(EnhancementEpisodes, AnEpisodeTheNewLevelOpensIsRecordedOnceAndAnOpenOneNot) {
    // Held at level 8: past the 5 that 100002 asks for, short of the 10 and the 30.
    possessions.owned[10001] = {1, 8};
    possessions.owned[10002] = {2, 8};
    // Must be taken before the level changes. What was opened is found by testing this list again
    // afterwards, so an episode already open cannot be reported as new.
    const std::vector<int32_t> closed = EnhancementAnswer::ClosedCharacterEpisodes(10001);
    EXPECT_EQ(closed, (std::vector<int32_t>{100001, 100003})) << "100002 is open at level 8, 100004 is another's, 100003 waits for 100001";
    // At 12 the limit of 10 is passed and 100001 opens, while 100003 still lacks level 30.
    // Character 10002 rises as well, yet 100004 stays out, as it was not in the list.
    possessions.owned[10001].lv = 12;
    possessions.owned[10002].lv = 12;
    EXPECT_EQ(EnhancementAnswer::RecordReleasedEpisodes(closed), std::vector<int32_t>{100001});
    EXPECT_EQ(SaveData::ReleaseEpiosdeInfo().Read(), std::vector<int32_t>{100001});
    EXPECT_EQ(SaveData::ReleaseEpiosdeInfo().ReadEpisode(), std::vector<int32_t>{100001});
    // The same list again, with 100001 still open: the record must not gain a second entry.
    EnhancementAnswer::RecordReleasedEpisodes(closed);
    EXPECT_EQ(SaveData::ReleaseEpiosdeInfo().Read(), std::vector<int32_t>{100001}) << "once";
}

}  // namespace
