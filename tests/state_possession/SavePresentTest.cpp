// Presents built from the server's records: the strict members, the ticks and the holding caps.

#include "state/possession/SavePresent.h"

#include "PossessionRows.h"
#include "content/MasterItem.h"
#include "net/RewardRecords.h"
#include "state/GemBalance.h"
#include "state/SaveEquipment.h"
#include "state/SaveMaterial.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "support/CaseNames.h"

#include <stdexcept>

namespace {

using namespace possession_rows;
using namespace std::chrono_literals;
using net::wire::PresentType;

// Midnight of the given date plus an offset, in local time without a zone, so comparisons don't
// depend on the machine's settings.
DateTime At(int year, int month, int day, std::chrono::seconds time = 0s) {
    return DateTime{date::local_days{date::year{year} / month / day}} + time;
}

// A row that Create accepts in full; tests change single members of it. The update_time is no date
// on purpose: if Create parsed it as it does the other times, every test built on this row would
// fail.
net::wire::UserPresent Row() {
    net::wire::UserPresent row;
    row.id = "12";
    row.present_id = "5";
    row.present_type = "Item";
    row.present_num = "3";
    row.text = "For you";
    row.expire_time = "2026-12-31 23:59:59";
    row.create_time = "2026-12-01 10:00:00";
    row.update_time = "never read";
    return row;
}

TEST(SavePresent, CreateCopiesTheRecord) {
    const auto present = SavePresent::Create(Row());
    ASSERT_TRUE(present.Ok()) << present.Error();
    EXPECT_EQ((*present)->id, 12);
    EXPECT_EQ((*present)->present_id, 5);
    EXPECT_EQ((*present)->present_type, PresentType::Item);
    EXPECT_EQ((*present)->present_num, 3);
    EXPECT_EQ((*present)->text, "For you");
    EXPECT_EQ((*present)->expire_time, At(2026, 12, 31, 23h + 59min + 59s));
    EXPECT_EQ((*present)->created_time, At(2026, 12, 1, 10h));
    // Create never sets a receive time from this row, so the member stays unset.
    EXPECT_EQ((*present)->received_time, std::nullopt);
}

// A missing time is allowed, but the two members show it differently: expire_time becomes nullopt,
// while created_time becomes ZeroDateTime().
TEST(SavePresent, APresentTypeMayBeANumberAndEmptyTimesStayUnset) {
    net::wire::UserPresent row = Row();
    row.present_type = "4";
    row.expire_time = "";
    row.create_time = std::nullopt;
    const auto present = SavePresent::Create(row);
    ASSERT_TRUE(present.Ok()) << present.Error();
    EXPECT_EQ((*present)->present_type, PresentType::Character);
    EXPECT_EQ((*present)->expire_time, std::nullopt);
    EXPECT_EQ((*present)->created_time, ZeroDateTime());
}

struct IdCase {
    const char* what;
    net::wire::Text id;
};

class SavePresentId : public testing::TestWithParam<IdCase> {};

// The id is read first, and one that is no whole number ends the reading quietly with every
// checked member at its default. The type "Gem" would make Create fail if it were still parsed, so
// the success shows where the reading stopped.
TEST_P(SavePresentId, AnIdThatIsNoWholeNumberGivesAnEmptyPresentAndNoFailure) {
    net::wire::UserPresent row = Row();
    row.id = GetParam().id;
    row.present_type = "Gem";  // not read once the id failed
    const auto present = SavePresent::Create(row);
    ASSERT_TRUE(present.Ok()) << present.Error();
    EXPECT_EQ((*present)->id, 0);
    EXPECT_EQ((*present)->present_id, 0);
    EXPECT_EQ((*present)->present_num, 0);
    EXPECT_EQ((*present)->text, "");
    EXPECT_EQ((*present)->expire_time, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Ids, SavePresentId,
                         testing::Values(IdCase{"Letters", "abc"}, IdCase{"None", std::nullopt}, IdCase{"Empty", ""}),
                         testing_support::NameFromWhat{});

// The pointer to member lets one test body spoil a different field per case. The last text is the
// field name that the error must contain.
struct StrictCase {
    const char* what;
    net::wire::Text net::wire::UserPresent::*member;
    net::wire::Text value;
    const char* named;
};

class SavePresentStrict : public testing::TestWithParam<StrictCase> {};

// The same bad row is reported in two ways: Create returns a failed result, and the constructor
// throws std::invalid_argument. The id stays valid so that the reading reaches the strict members.
TEST_P(SavePresentStrict, AStrictMemberThatDoesNotParseFailsWithItsName) {
    net::wire::UserPresent row = Row();
    row.*GetParam().member = GetParam().value;
    const auto present = SavePresent::Create(row);
    ASSERT_FALSE(present.Ok());
    EXPECT_NE(present.Error().find(GetParam().named), std::string::npos) << present.Error();
    EXPECT_THROW(SavePresent{row}, std::invalid_argument);
}

// A missing present_num is a failure, unlike a missing time. The two times fail only because their
// texts are filled and can't be parsed.
INSTANTIATE_TEST_SUITE_P(
    Members, SavePresentStrict,
    testing::Values(StrictCase{"PresentId", &net::wire::UserPresent::present_id, "x", "present_id"},
                    StrictCase{"PresentNum", &net::wire::UserPresent::present_num, std::nullopt, "present_num"},
                    StrictCase{"PresentType", &net::wire::UserPresent::present_type, "Gem", "present_type"},
                    StrictCase{"ExpireTime", &net::wire::UserPresent::expire_time, "soon", "expire_time"},
                    StrictCase{"CreateTime", &net::wire::UserPresent::create_time, "later", "create_time"}),
    testing_support::NameFromWhat{});

// From the first day of year one to 2001 there are 730485 days (2000 times 365 plus 485 leap
// days). Times 86400 seconds and 10,000,000 ticks per second, that is 631139040000000000. One
// second more adds 10,000,000.
TEST(SavePresent, TicksCountHundredNanosecondsSinceTheFirstDayOfYearOne) {
    EXPECT_EQ(SavePresent::ToTicks(ZeroDateTime()), 0);
    EXPECT_EQ(SavePresent::ToTicks(At(2001, 1, 1)), 631139040000000000);
    EXPECT_EQ(SavePresent::FromTicks(631139040000000000 + 10'000'000), At(2001, 1, 1, 1s));
}

// StoreTicks writes only the fields whose time is set, so it does not clear an old tick value: 77
// survives because there is no expiry.
TEST(SavePresent, TheStoredTicksFollowTheTimesThatAreSet) {
    SavePresent present;
    present.created_time = At(2001, 1, 1);
    present.received_time = At(2001, 1, 1, 1s);
    present.expire_time_ticks = 77;  // no expiry: the field keeps what it held
    present.StoreTicks();
    EXPECT_EQ(present.created_time_ticks, 631139040000000000);
    EXPECT_EQ(present.received_time_ticks, 631139040010000000);
    EXPECT_EQ(present.expire_time_ticks, 77);

    // A second present receives nothing but ticks, as after reading the log. Its expiry ticks are
    // still 0, which RestoreTimes turns into an unset time.
    SavePresent read;
    read.created_time_ticks = present.created_time_ticks;
    read.received_time_ticks = present.received_time_ticks;
    read.RestoreTimes();
    EXPECT_EQ(read.created_time, At(2001, 1, 1));
    EXPECT_EQ(read.received_time, At(2001, 1, 1, 1s));
    EXPECT_EQ(read.expire_time, std::nullopt);
}

// Answers for the gem total while it lives: the constructor registers the object and the
// destructor clears the registration. It must therefore stay in scope until the present has been
// checked, and a second one alive at the same time would replace it.
class FakeGemBalance final : public GemBalance {
public:
    explicit FakeGemBalance(int32_t total) : total_(total) { SetGemBalance(this); }
    ~FakeGemBalance() override { SetGemBalance(nullptr); }
    int32_t TotalGemAmount() const override { return total_; }

private:
    int32_t total_;
};

/// What the player holds when the present of the case is looked at.
struct CapCase {
    const char* what;
    PresentType type;
    int32_t presentId;
    int32_t held;  // of the item, material, gems, or the replacement item
    bool over;
    // Storage size and pieces held matter to the Equipment cases only.
    int32_t inventory = 0;
    int32_t equipmentHeld = 0;
    // Read for characters and stones only. When false, the player lacks the unit and the present
    // would bring the first one.
    bool ownsUnit = true;
};

constexpr int32_t RCharaId = 10002;

struct SavePresentCap : PossessionTest, testing::WithParamInterface<CapCase> {
    void SetUp() override {
        PossessionTest::SetUp();
        AddChara();  // UR: duplicates turn into item 9
        MasterChara::Columns plain;
        plain.id = RCharaId;
        plain.rarity = Rarity::R;  // no replacement item
        // The id must differ from CharaId, or this row would overwrite the UR character that has a
        // replacement item.
        MasterData::charaList().insert_or_assign(RCharaId, std::make_shared<MasterChara>(plain));
        AddStone();  // SR: duplicates turn into item 12
        for (const int32_t item : {MasterItem::ID_CHARA_AWAKE_UR, MasterItem::ID_ELEMENTSTONE_AWAKE_SR})
            MasterData::itemList().insert_or_assign(item, std::make_shared<MasterItem>(item, "Awake", ItemType{}, ""));
    }
};

// Sets up what the player holds, then asks about a present of one. Held plus one may reach the cap
// but not pass it: 99998 items leave room for one more, 99999 do not.
TEST_P(SavePresentCap, IsPossessionOverWhenTakingThePresentPassesTheCap) {
    const auto& c = GetParam();
    // Item ids 1 and 2 are gems and are measured by the balance, not by an item count alone. For
    // all other cases the balance is 0, so it can't cause the answer.
    const FakeGemBalance gems(c.type == PresentType::Item && c.presentId <= 2 ? c.held : 0);
    SaveData::User()->Inventory = c.inventory;
    // Blank records are enough, because storage is judged by the number of pieces. With an
    // inventory of 2, one held piece leaves room for another and two do not.
    for (int32_t i = 0; i < c.equipmentHeld; ++i) SaveData::EquipmentList().push_back(std::make_shared<SaveEquipment>());
    switch (c.type) {
    case PresentType::Item: HoldItem(c.presentId, c.held); break;
    case PresentType::Material: {
        auto material = std::make_shared<SaveMaterial>();
        material->MaterialId = c.presentId;
        material->Number = c.held;
        SaveData::MaterialList().push_back(material);
        break;
    }
    case PresentType::Character:
        // A character already owned would arrive as its replacement item, so the cap of that item
        // decides. If it is not owned, the item count must not matter, which is why those cases
        // hold 99999 and still expect false.
        if (c.ownsUnit) {
            SaveData::CharacterList().push_back(std::make_shared<SaveCharacter>());
            SaveData::CharacterList().back()->chara_id = c.presentId;
        }
        HoldItem(MasterItem::ID_CHARA_AWAKE_UR, c.held);
        break;
    case PresentType::ElementStone:
        // Stones follow the same rule as characters, with the SR item as the replacement.
        if (c.ownsUnit) SaveData::ElementStoneList().push_back(std::make_shared<SaveElementStone>(c.presentId, 1, 1));
        HoldItem(MasterItem::ID_ELEMENTSTONE_AWAKE_SR, c.held);
        break;
    default: break;
    }
    SavePresent present;
    present.present_type = c.type;
    present.present_id = c.presentId;
    present.present_num = 1;
    EXPECT_EQ(present.IsPossessionOver(), c.over);
}

// Most pairs sit on both sides of a cap. Gems have their own, higher one: 99999998 plus one still
// fits. Item 3 is not capped even at 99999999, and a type outside the handled ones is never over.
// A character without a replacement item is over as soon as it is held, whatever the item count.
INSTANTIATE_TEST_SUITE_P(
    Caps, SavePresentCap,
    testing::Values(CapCase{"Item99998", PresentType::Item, 50, 99998, false},
                    CapCase{"Item99999", PresentType::Item, 50, 99999, true},
                    CapCase{"Gems99999998", PresentType::Item, 1, 99999998, false},
                    CapCase{"FreeGems99999999", PresentType::Item, 2, 99999999, true},
                    CapCase{"GlintNever", PresentType::Item, 3, 99999999, false},
                    CapCase{"Material99998", PresentType::Material, 60, 99998, false},
                    CapCase{"Material99999", PresentType::Material, 60, 99999, true},
                    CapCase{"EquipmentRoomLeft", PresentType::Equipment, 30001, 0, false, 2, 1},
                    CapCase{"EquipmentStorageFull", PresentType::Equipment, 30001, 0, true, 2, 2},
                    CapCase{"CharacterNotHeld", PresentType::Character, CharaId, 99999, false, 0, 0, false},
                    CapCase{"CharacterHeldReplacement99998", PresentType::Character, CharaId, 99998, false},
                    CapCase{"CharacterHeldReplacement99999", PresentType::Character, CharaId, 99999, true},
                    CapCase{"CharacterHeldWithoutReplacementIsHeldOnceOnly", PresentType::Character, RCharaId, 0, true},
                    CapCase{"CharacterNotHeldWithoutReplacement", PresentType::Character, RCharaId, 0, false, 0, 0, false},
                    CapCase{"StoneNotHeld", PresentType::ElementStone, StoneId, 99999, false, 0, 0, false},
                    CapCase{"StoneHeldReplacement99999", PresentType::ElementStone, StoneId, 99999, true},
                    CapCase{"OtherType", PresentType{9}, 1, 99999, false}),
    testing_support::NameFromWhat{});

}  // namespace
