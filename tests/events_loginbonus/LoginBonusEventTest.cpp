// The event login bonus board on the packed sample bundles, frame by frame: its cells filled from the
// reward table, the resting stamps and today's stamp placed from its opening animation, the skip flag by
// Skip, the screen tap and the rewards' clicks, the detail popups of the long presses, the mask material
// of each masked picture, its clean-up, the faults of its content and the action-script player's day.

#include "events/loginbonus/LoginBonusEvent.h"

#include "LoginBonusFixture.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "content/SoundManager.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Text.h"
#include "events/loginbonus/LoginBunusLongPress.h"
#include "script/EventsPort.h"
#include "shell/ButtonExtra.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "support/CaseNames.h"
#include "ui/DetailPopups.h"
#include "ui/UV1Add.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

/// Every detail popup asked for, as "<kind> <master id>".
class RecordedBoardPopups final : public DetailPopups {
public:
    // A false initialised flag adds " uninitialised" to the entry, so the plain "character 10003"
    // expected of day 5 also proves that the board passes true.
    void CharacterDetail(const std::shared_ptr<const MasterChara>& chara, bool initialised) override {
        opened.push_back("character " + std::to_string(chara->id()) + (initialised ? "" : " uninitialised"));
    }
    void ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& stone) override {
        opened.push_back("element stone " + std::to_string(stone->id()));
    }
    // The card is recorded only as present or absent. The expected "equipment 30001" therefore
    // also states that the board passes a null card.
    void EquipmentDetail(const std::shared_ptr<const MasterEquipment>& equipment, Thum320x500* card) override {
        opened.push_back("equipment " + std::to_string(equipment->id()) + (card ? " with a card" : ""));
    }
    void ItemDetail(const std::shared_ptr<const MasterItem>& item) override {
        opened.push_back("item " + std::to_string(item->item_id()));
    }
    void ItemDetail(const std::shared_ptr<const MasterMaterial>& material) override {
        opened.push_back("material " + std::to_string(material->material_id()));
    }
    // Kept in call order. Tests clear it before a long press and then look at the whole list, so a
    // popup opened twice or of the wrong kind shows up as well as a missing one.
    std::vector<std::string> opened;
};

class LoginBonusEventTest : public LoginBonusFixture {
protected:
    // Leaves the fixture ready for Install and then Open: no master rows, the mask material's
    // bundle loaded, the thumbnail set ready and the popups recorded.
    void SetUp() override {
        LoginBonusFixture::SetUp();
        // A skip in the base's SetUp returns only from that function, so it has to be asked for
        // here before anything uses the sample bundles.
        if (IsSkipped()) return;
        MasterData::Reset();
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
        auto& set = test.Create("ThumbnailSet").AddComponent<Thum256x256TextureResource>();
        set.Setup();
        // Loading is spread over frames. The limit of 20 turns a load that never ends into a
        // failed assertion below instead of a hanging test.
        for (int frame = 0; frame < 20 && !set.IsLoadEnd(); ++frame) test.Step();
        ASSERT_TRUE(set.IsLoadEnd());
        SetDetailPopups(&popups);
    }
    void TearDown() override {
        // The registered pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed. Resetting the master data likewise keeps one test's rows from
        // reaching the next.
        SetDetailPopups(nullptr);
        MasterData::Reset();
        LoginBonusFixture::TearDown();
    }
    /// The sample tables with these in place, and the master rows read for the names.
    void Install(const std::map<std::string, std::string>& overrides = {}) {
        // The tables have to be in place before ReadMasterData reads them. A failed assertion here
        // leaves only this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        InstallSampleSet(overrides);
        const auto read = MasterData::ReadMasterData();
        ASSERT_TRUE(read.Ok()) << read.Error();
    }
    /// Create and Init the board of the event at the day.
    LoginBonusEvent* Open(int32_t event, int32_t days) {
        SaveLoginBonusEvent bonus;
        bonus.login_bonus_event_id = event;
        bonus.days = days;
        // Raised before Create so that a test can see the flag lowered again by the time the board
        // is open.
        SaveData::IsLoginBonus() = true;
        board = LoginBonusEvent::Create(bonus);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. On failure the
        // caller gets null and stops at its own ASSERT_NE.
        EXPECT_NE(board, nullptr);
        if (board) board->Init();
        return board;
    }
    engine::Object* Node(const std::string& path) const { return board ? board->GetObject().Find(path) : nullptr; }
    // Days are padded to two digits: day 4 gives "Board/board_paper_day_w04" and day 10 gives
    // "Board/board_paper_day_w10".
    static std::string Cell(int32_t day) { return fmt::format("Board/board_paper_day_w{:02}", day); }
    // The slot lies inside its cell, so day 4 gives "Board/board_paper_day_w04/reward_day_04".
    // Stamps are looked for among its children.
    static std::string Slot(int32_t day) { return fmt::format("{}/reward_day_{:02}", Cell(day), day); }
    engine::Image* Picture(int32_t day) const {
        engine::Object* picture = Node(Slot(day) + "/Ref_Image_Mask/Ref_Image_Thum");
        return picture ? picture->GetComponent<engine::Image>() : nullptr;
    }
    std::string Name(int32_t day) const {
        const engine::Object* name = Node(Cell(day) + "/Text");
        return name ? name->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    ButtonExtra* Touch(int32_t day) const {
        const engine::Object* touch = Node(Cell(day) + "/Ref_Touch");
        return touch ? touch->GetComponent<ButtonExtra>() : nullptr;
    }
    /// The names of the slot's children.
    std::vector<std::string> InSlot(int32_t day) const {
        std::vector<std::string> names;
        // The picture's mask node is left out, so what remains is what the board added: "stay" for
        // a resting day, "Stamp" for today. A missing slot gives an empty list.
        if (const engine::Object* slot = Node(Slot(day)))
            for (const engine::Object* child : slot->Children())
                if (child->Name() != "Ref_Image_Mask") names.push_back(child->Name());
        return names;
    }
    // The node and its Button must exist, as neither is checked. "ScreenTap" may therefore be
    // clicked on event 1's board but not on event 2's, which has none.
    void Click(const std::string& path) const { Node(path)->GetComponent<engine::Button>()->OnClick().Raise(); }
    /// Steps until the animation time has passed the seconds.
    void StepTo(float seconds) {
        while (board->Time() < seconds - 1e-4f) test.Step();
    }
    /// Steps until today's stamp stands, then until it rests.
    void StepUntilStampRests() {
        // Both waits stop after 90 frames, and the assertion after each tells a stamp that came
        // from a wait that ran out.
        for (int frame = 0; frame < 90 && !board->PlayStamp(); ++frame) test.Step();
        ASSERT_TRUE(board->PlayStamp());
        // The day is taken from the board's own event, so this works only for a day that has a
        // cell. With days 5 on three cells no stamp would ever stand.
        const engine::Object* stamp = Node(Slot(board->Event().days) + "/Stamp");
        ASSERT_NE(stamp, nullptr);
        // "Idol" is the animator state in which a stamp rests after its opening animation.
        // PlayStamp is already true before that, so it can't serve as the sign of rest.
        for (int frame = 0; frame < 90 && !stamp->GetComponent<engine::Animator>()->IsName("Idol"); ++frame) test.Step();
        ASSERT_TRUE(stamp->GetComponent<engine::Animator>()->IsName("Idol"));
    }

    RecordedBoardPopups popups;
    // A plain pointer that doesn't keep the board alive. The clean-up test therefore watches the
    // board's end through an engine::Ref.
    LoginBonusEvent* board = nullptr;
};

/// Event 1's ten sample rows: the name a cell shows and the popup its long press opens.
struct EventCellCase {
    std::string name;
    // Written the way RecordedBoardPopups records it, such as "item 2", since the two are compared
    // as text.
    std::string popup;
    // True for the character and element stone rows, whose pictures must carry a UV1Add.
    bool masked;
};

TEST_F(LoginBonusEventTest, TenRowsFillCellsOneToTenWithPictureNameCountAndDetailPopup) {
    ASSERT_NO_FATAL_FAILURE(Install());
    ASSERT_NE(Open(1, 1), nullptr);
    // Listed in day order from day 1, so day d is at index d - 1. The " x 5" on days 1, 2 and 4 is
    // the count as the cell's text shows it.
    const std::vector<EventCellCase> cells = {
        {"無償ジェム x 5", "item 2", false},      {"小さな魔石 x 5", "material 1", false},
        {"見習いの剣", "equipment 30001", false}, {"グリント x 5", "item 3", false},
        {"セイラ", "character 10003", true},      {"魔石", "material 2", false},
        {"紅蓮の石", "element stone 20001", true}, {"ガチャチケット", "item 4", false},
        {"魔導士の帽子", "equipment 30004", false}, {"ミナ", "character 10005", true}};
    for (int32_t day = 1; day <= 10; ++day) {
        const EventCellCase& cell = cells[day - 1];
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_EQ(Name(day), cell.name);
        ASSERT_NE(Picture(day), nullptr);
        ASSERT_TRUE(Picture(day)->GetSprite());
        // "base_mask" is the sprite the template comes with. Finding it here would mean that the
        // cell was never filled, which is just what the fault cases look for.
        EXPECT_NE(Picture(day)->GetSprite()->Name(), "base_mask") << "the thumbnail took the template's place";
        EXPECT_EQ(Picture(day)->GetObject().GetComponent<UV1Add>() != nullptr, cell.masked);
        ASSERT_NE(Touch(day), nullptr);
        EXPECT_TRUE(Touch(day)->GetObject().ActiveSelf());
        popups.opened.clear();
        Touch(day)->onLongPress().Raise();
        EXPECT_EQ(popups.opened, std::vector<std::string>{cell.popup});
    }
    EXPECT_EQ(Node(Cell(11)), nullptr) << "the board has ten cells";
    // Open set this to true, so false shows that opening the board used up the pending bonus.
    EXPECT_FALSE(SaveData::IsLoginBonus());
}

TEST_F(LoginBonusEventTest, EachMaskedPictureGetsACopyOfTheMaskMaterialOverTheEventsMask) {
    ASSERT_NO_FATAL_FAILURE(Install());
    ASSERT_NE(Open(1, 1), nullptr);
    const auto mask = AssetBundleCache::GetSprite(board->Path() + LoginBonusEvent::MaskPicture);
    ASSERT_TRUE(mask);
    // Holds addresses, so a material shared by two pictures would be counted once and leave fewer
    // than three entries.
    std::set<const engine::Material*> copies;
    // The masked days of event 1: characters on 5 and 10, an element stone on 7.
    for (int32_t day : {5, 7, 10}) {
        const auto& material = Picture(day)->GetMaterial();
        ASSERT_TRUE(material) << "day " << day;
        // The mask texture is set on the material itself. Without a copy, the setting would reach
        // everything else that uses the loaded CharaAlphaMask.
        EXPECT_TRUE(material->IsCopy());
        EXPECT_TRUE(material->Name().starts_with("CharaAlphaMask"));
        EXPECT_EQ(material->GetTexture(UV1Add::MaskProperty), mask->texture);
        copies.insert(material.get());
    }
    EXPECT_EQ(copies.size(), 3u) << "a copy per picture";
    // The board keeps hold of one material only. Day 10 is the last masked cell, so its copy is
    // the one that remains.
    EXPECT_EQ(board->MaskMaterial(), Picture(10)->GetMaterial()) << "the latest";
    // An unmasked picture may have no material at all or one without the mask property. The null
    // test comes first so that both pass.
    EXPECT_FALSE(Picture(1)->GetMaterial() && Picture(1)->GetMaterial()->HasProperty(UV1Add::MaskProperty));
}

struct EventDaysCase {
    const char* what;
    int32_t event;
    int32_t days;
    // Days whose slot must hold a single "stay" and nothing else, in ascending order as the test
    // collects them.
    std::vector<int32_t> resting;
    int32_t stamped;  // 0: no stamp
};

class LoginBonusEventDays : public LoginBonusEventTest, public testing::WithParamInterface<EventDaysCase> {};

TEST_P(LoginBonusEventDays, RestsTheDaysBeforeTodayAndStampsTodayOnceTheOpeningAsks) {
    const EventDaysCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(Install());
    ASSERT_NE(Open(row.event, row.days), nullptr);
    // Event 1's board has ten cells and event 2's has three, so the loops below visit just the
    // cells that exist.
    const auto cells = row.event == 1 ? 10 : 3;
    std::vector<int32_t> resting;
    // The whole list is compared, so a day with two resting stamps, or with a resting stamp under
    // today's, isn't counted as resting.
    for (int32_t day = 1; day <= cells; ++day)
        if (InSlot(day) == std::vector<std::string>{"stay"}) resting.push_back(day);
    EXPECT_EQ(resting, row.resting);
    // The opening animation ends in StartStamp at 0.6 s; the stamp stands a frame later.
    StepTo(0.55f);
    // At 0.55 s the opening hasn't yet asked for the stamp. The check at 0.7 s leaves some frames
    // after 0.6 s for it to stand.
    EXPECT_FALSE(board->PlayStamp());
    StepTo(0.7f);
    // Stays false when today has no cell: event 2 at day 5 rests days 1 to 3 and has nowhere to
    // put a stamp.
    EXPECT_EQ(board->PlayStamp(), row.stamped != 0);
    for (int32_t day = 1; day <= cells; ++day) {
        const auto stamps = InSlot(day);
        // Days start at 1, so a row with stamped 0 matches no day and every slot must be without a
        // "Stamp".
        EXPECT_EQ(std::count(stamps.begin(), stamps.end(), "Stamp"), day == row.stamped ? 1 : 0) << "day " << day;
    }
    // Asks again after the opening already has. The two frames give a second stamp time to appear,
    // so the total below shows that repeated requests add none.
    board->StartStamp();
    test.Step(2);
    if (row.stamped) {
        EXPECT_EQ(InSlot(row.stamped).back(), "Stamp");
    }
    int stamps = 0;
    for (int32_t day = 1; day <= cells; ++day) {
        const auto names = InSlot(day);
        stamps += static_cast<int>(std::count(names.begin(), names.end(), "Stamp"));
    }
    EXPECT_EQ(stamps, row.stamped ? 1 : 0) << "placed once";
}

// The rows cover both ends of the board, days 1 and 10, and counts past its cells. With a billion
// days, filling has to end at the missing fourth cell; a loop over all the days would hold up the
// test.
INSTANTIATE_TEST_SUITE_P(
    Days, LoginBonusEventDays,
    testing::Values(EventDaysCase{"first_day", 1, 1, {}, 1}, EventDaysCase{"day_three", 1, 3, {1, 2}, 3},
                    EventDaysCase{"last_day", 1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
                    EventDaysCase{"days_beyond_the_cells", 2, 5, {1, 2, 3}, 0},
                    EventDaysCase{"a_billion_days_stop_at_the_first_day_without_a_cell", 2, 1000000000, {1, 2, 3}, 0}),
    testing_support::NameFromWhat{});

enum class EventBoardRequest { Skip, ScreenTap, RewardClick };

/// When the request comes: at a time of the board with or without a stamp asked for at once, just after
/// the opening's stamp stands (still animating), or once it rests.
enum class EventRequestAt { Time, TimeAfterAnEarlyStamp, StampStands, StampRests };

struct EventSkipCase {
    const char* what;
    int32_t event;
    EventBoardRequest request;
    EventRequestAt when;
    // Unused by StampStands and StampRests, whose rows put 0 here.
    float at;  // seconds of the board, for the timed requests
    bool skipped;
};

class LoginBonusEventSkip : public LoginBonusEventTest, public testing::WithParamInterface<EventSkipCase> {};

TEST_P(LoginBonusEventSkip, RaisesTheFlagOnlyAfterHalfASecondAndForTapsOnlyOnceTheStampRests) {
    const EventSkipCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(Install());
    // On day 2 both events have a resting stamp on day 1 and today's stamp on day 2.
    ASSERT_NE(Open(row.event, 2), nullptr);
    switch (row.when) {
        case EventRequestAt::Time:
            StepTo(row.at);
            // Makes sure that no stamp stands yet, so the row tests the time alone. This holds
            // even at 0.6 s, as the stamp stands a frame after it is asked for.
            ASSERT_FALSE(board->PlayStamp());
            break;
        case EventRequestAt::TimeAfterAnEarlyStamp:
            // Asks for the stamp at once instead of at the opening's 0.6 s, so that one stands by
            // 0.4 s and only the minimum time is left to refuse the tap.
            board->StartStamp();
            StepTo(row.at);
            ASSERT_TRUE(board->PlayStamp());
            break;
        case EventRequestAt::StampStands:
            for (int frame = 0; frame < 90 && !board->PlayStamp(); ++frame) test.Step();
            ASSERT_TRUE(board->PlayStamp());
            // With the minimum time already past, a refused tap can only be due to the stamp that
            // is still animating.
            ASSERT_GT(board->Time(), LoginBonusEvent::MinimumShowTime);
            break;
        case EventRequestAt::StampRests: ASSERT_NO_FATAL_FAILURE(StepUntilStampRests()); break;
    }
    switch (row.request) {
        case EventBoardRequest::Skip: Click("Skip"); break;
        case EventBoardRequest::ScreenTap: Click("ScreenTap"); break;
        // The click goes to day 1's cell while today is day 2, so a reward other than today's must
        // also be able to close the board.
        case EventBoardRequest::RewardClick: Touch(1)->OnClick().Raise(); break;
    }
    EXPECT_EQ(board->FlagSkip(), row.skipped);
}

using Request = EventBoardRequest;
using At = EventRequestAt;

// Skip depends on time alone: refused at 0.4 s, accepted at 0.6 s with no stamp standing. The taps
// at 0.55 s are past the half second and are still refused, because they also wait for the stamp.
// Event 2 has no ScreenTap, so its rows use the reward click and Skip.
INSTANTIATE_TEST_SUITE_P(
    Requests, LoginBonusEventSkip,
    testing::Values(EventSkipCase{"skip_at_0_4_s", 1, Request::Skip, At::Time, 0.4f, false},
                    EventSkipCase{"skip_at_0_6_s", 1, Request::Skip, At::Time, 0.6f, true},
                    EventSkipCase{"screen_tap_before_the_stamp", 1, Request::ScreenTap, At::Time, 0.55f, false},
                    EventSkipCase{"screen_tap_while_the_stamp_animates", 1, Request::ScreenTap, At::StampStands, 0, false},
                    EventSkipCase{"screen_tap_once_the_stamp_rests", 1, Request::ScreenTap, At::StampRests, 0, true},
                    EventSkipCase{"screen_tap_resting_before_half_a_second", 1, Request::ScreenTap,
                                  At::TimeAfterAnEarlyStamp, 0.4f, false},
                    EventSkipCase{"reward_click_before_the_stamp", 1, Request::RewardClick, At::Time, 0.55f, false},
                    EventSkipCase{"reward_click_while_the_stamp_animates", 1, Request::RewardClick, At::StampStands, 0, false},
                    EventSkipCase{"reward_click_once_the_stamp_rests", 1, Request::RewardClick, At::StampRests, 0, true},
                    EventSkipCase{"without_screen_tap_the_reward_click", 2, Request::RewardClick, At::StampRests, 0, true},
                    EventSkipCase{"without_screen_tap_skip", 2, Request::Skip, At::Time, 0.6f, true}),
    testing_support::NameFromWhat{});

TEST_F(LoginBonusEventTest, ABoardWithoutScreenTapHasNoSuchButton) {
    ASSERT_NO_FATAL_FAILURE(Install());
    ASSERT_NE(Open(2, 1), nullptr);
    EXPECT_EQ(Node("ScreenTap"), nullptr);
    EXPECT_NE(Node("Skip"), nullptr);
}

TEST_F(LoginBonusEventTest, AStampRestingInIdolStillWaitsForTheOthers) {
    ASSERT_NO_FATAL_FAILURE(Install());
    ASSERT_NE(Open(1, 2), nullptr);
    ASSERT_NO_FATAL_FAILURE(StepUntilStampRests());
    // A second stamp of the name, still in its opening state, holds the screen tap back.
    engine::Object* another = AssetBundleCache::GetInstantiatedTemplate(LoginBonusEvent::StampPath, Node(Slot(5)));
    ASSERT_NE(another, nullptr);
    // The name is what makes the board count it among its stamps. Day 5 has none of its own, as
    // today is day 2.
    another->SetName("Stamp");
    // Clicked without a step in between, so the new stamp has had no frame in which to reach
    // "Idol".
    Click("ScreenTap");
    EXPECT_FALSE(board->FlagSkip());
}

TEST_F(LoginBonusEventTest, CleanDisappearsThenStartsItsMusicAndAction) {
    ASSERT_NO_FATAL_FAILURE(Install());
    // Clean starts the music through the sound manager, so one has to exist, and has had a frame
    // to start, before the board is cleaned.
    auto& sound = test.runtime.CreateObject("SoundManager").AddComponent<SoundManager>();
    test.Step();
    ASSERT_NE(Open(1, 1), nullptr);
    board->LoginStart();
    EXPECT_NE(logged.find("LoginStart:1"), std::string::npos) << logged;
    EXPECT_EQ(board->GetObject().Name(), "LoginBonusEvent00001");
    EXPECT_EQ(board->GetObject().Parent(), test.runtime.Find("SceneManager"));
    // The board borrows two bundles, its own and the one with the stamps, and each must be held in
    // its name.
    EXPECT_TRUE(Borrows(board->Path(), *board));
    EXPECT_TRUE(Borrows(LoginBonusEvent::StampBundlePath, *board));
    int closed = 0;
    board->SetBGM("bgm003");
    board->SetClose([&closed] { ++closed; });
    // Turns false once the board is destroyed, which the plain pointer couldn't show.
    const engine::Ref<LoginBonusEvent> held = board;
    board->Clean();
    // Checked before the next step: the close action and the music come within Clean itself, while
    // the object goes only with the following frame.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sound.GetCurrentBgmName(), "bgm003");
    test.Step();
    EXPECT_FALSE(held) << "gone without an out-animation";
    // The audio is set through a static function and would outlast this test's objects, so it is
    // taken back here.
    SoundManager::UseAudio(nullptr);
}

TEST_F(LoginBonusEventTest, TheActionScriptPlayerFindsTheDayOfABoardThroughTheRegisteredAnswer) {
    ASSERT_NO_FATAL_FAILURE(Install());
    ASSERT_NE(Open(1, 4), nullptr);
    EXPECT_EQ(GetEventsPort().LoginBonusDays(board->GetObject()), 4);
    // "Board" is a child of the board's object. The answer looks at the given object itself and
    // doesn't climb to its parent.
    EXPECT_EQ(GetEventsPort().LoginBonusDays(*Node("Board")), std::nullopt) << "not a board";
}

struct EventFaultCase {
    const char* what;
    int32_t event;
    std::string table;   // the reward table; empty: the sample's
    bool withoutMaskMaterial;
    std::vector<int32_t> templateLook;  // cells left as the template has them
    // A part of the expected message, searched for anywhere in the text logged so far.
    const char* logged;
};

class LoginBonusEventFault : public LoginBonusEventTest, public testing::WithParamInterface<EventFaultCase> {};

TEST_P(LoginBonusEventFault, LeavesTheCellAsTheTemplateHasItLogsAndStillSkips) {
    const EventFaultCase& row = GetParam();
    std::map<std::string, std::string> tables;
    if (!row.table.empty()) tables["login_bonus_event_reward.csv"] = row.table;
    ASSERT_NO_FATAL_FAILURE(Install(tables));
    // SetUp has loaded this bundle. It must go before Open, because the cells are filled and the
    // masks made while the board opens.
    if (row.withoutMaskMaterial) AssetBundleCache::UnloadAssetBundle("Download/Other/Pack_Material");
    // Faulty content must not stop the board from opening; only the cells concerned go without
    // their reward.
    ASSERT_NE(Open(row.event, 1), nullptr);
    for (int32_t day : row.templateLook) {
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_EQ(Name(day), "");
        EXPECT_EQ(Picture(day)->GetSprite()->Name(), "base_mask");
        // The template's touch may be absent, and then there is no long press to try. Where it
        // exists, it must open nothing.
        if (ButtonExtra* touch = Touch(day)) {
            popups.opened.clear();
            touch->onLongPress().Raise();
            EXPECT_TRUE(popups.opened.empty()) << "no detail popup";
        }
    }
    EXPECT_NE(logged.find(row.logged), std::string::npos) << logged;
    // Past the half second before which Skip is refused, so the click shows that a player can
    // still leave a faulty board.
    StepTo(0.6f);
    Click("Skip");
    EXPECT_TRUE(board->FlagSkip());
}

// In a row such as "1,2,1,5,20001,1", reward 1 gives event 2 on day 1 one piece of type 5, an
// element stone, with master id 20001.
const char* const EventRewardHeader = "id,login_bonus_event_id,days,reward_type,reward_id,reward_num\n";

// The first case fills all three cells and has a fourth row with nowhere to go, so no cell keeps
// the template's look and only the log tells. Without the mask material, day 1's element stone
// stays unfilled, while day 2's item needs no mask and isn't listed. An unreadable table leaves
// all ten cells of event 1 untouched.
INSTANTIATE_TEST_SUITE_P(
    Faults, LoginBonusEventFault,
    testing::Values(
        EventFaultCase{"a_row_without_its_cell", 2,
                       std::string(EventRewardHeader) + "1,2,1,1,2,1\n2,2,2,1,2,1\n3,2,3,1,2,1\n4,2,4,1,2,1\n", false, {},
                       "has no Board/board_paper_day_w04"},
        EventFaultCase{"an_item_the_master_lacks", 2, std::string(EventRewardHeader) + "1,2,1,1,999,1\n", false, {1},
                       "no item 999 for reward 1"},
        EventFaultCase{"a_character_the_master_lacks", 2, std::string(EventRewardHeader) + "1,2,1,4,99999,1\n", false, {1},
                       "no character 99999"},
        EventFaultCase{"an_unknown_reward_type", 2, std::string(EventRewardHeader) + "1,2,1,9,1,1\n", false, {1},
                       "unknown type 9"},
        EventFaultCase{"no_mask_material", 2, std::string(EventRewardHeader) + "1,2,1,5,20001,1\n2,2,2,1,2,1\n", true, {1},
                       "no mask for a character or element stone"},
        EventFaultCase{"a_table_that_cannot_be_read", 1, std::string("id,login_bonus_event_id\n1,x\n"), false,
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "no rewards shown"}),
    testing_support::NameFromWhat{});

}  // namespace
