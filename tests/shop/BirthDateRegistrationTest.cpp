// The birth-month registration and its confirmation on the sample popups, against the development
// server's "shop/saveBirth".
#include "shop/BirthDateRegistration.h"

#include "ShopRoadFixture.h"
#include "engine/Dropdown.h"
#include "engine/Text.h"
#include "shell/ApplicationTime.h"
#include "shell/InputListener.h"
#include "shop/BirthDateRegistrationConfirm.h"
#include "shop/ShopViews.h"
#include "state/SaveData.h"
#include "support/CaseNames.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct BirthDateRegistrationTest : shop_test::ShopRoadFixture {
    void SetUp() override {
        ShopRoadFixture::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to stop
        // by itself before it uses a runtime that may not be ready.
        if (HasFatalFailure()) return;
        InputListener::Reset();
        RegisterShopViews(runtime.runtime.Registry());
        pointer = std::make_unique<testing_support::PointerScript>(runtime);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        // The clock is set last, so the tests start from this date whatever signing in did to it.
        // The choice table and the list sizes below depend on it.
        ServerClock("2026-06-15 12:00:00");
    }
    void TearDown() override {
        // The pointer script was built on the fixture's runtime, so it goes before the base class
        // takes its own state down.
        pointer.reset();
        InputListener::Reset();
        ShopRoadFixture::TearDown();
    }

    static void ServerClock(const char* now) {
        SaveData::ServerTime() = TryParseDateTime(now);
        Talvane::ApplicationTime::ResetApplicationTime();
    }
    /// Opens the registration with actions that note their runs, and lets it appear.
    BirthDateRegistration* Open() {
        BirthDateRegistration* popup = BirthDateRegistration::Open([this] { ran.push_back("success"); },
                                                                   [this] { ran.push_back("failure"); });
        runtime.Step(10);
        return popup;
    }
    // An empty value leaves its dropdown untouched at the first entry, which is how the cases
    // without a year or a month are made.
    static void Choose(BirthDateRegistration& popup, std::optional<int32_t> year, std::optional<int32_t> month) {
        if (year) popup.SelectYearDropdown(*year);
        if (month) popup.SelectMonthDropdown(*month);
    }
    /// Chooses 2000/5 and registers: the confirmation that opens.
    BirthDateRegistrationConfirm* Confirm() {
        // Returns null if either popup fails to open, so callers assert on the result. The
        // confirmation is looked up by type after the steps, since it appears as a consequence of
        // the button and is not returned by it.
        BirthDateRegistration* popup = Open();
        if (!popup) return nullptr;
        Choose(*popup, 2000, 5);
        popup->OnRegisterButton();
        runtime.Step(10);
        return Live<BirthDateRegistrationConfirm>();
    }
    // Escape stands for the back key. The steps afterwards give the popup time to close and a
    // following one time to open.
    void PressBack() {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step(10);
    }
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

    std::unique_ptr<testing_support::PointerScript> pointer;
    // Holds the opener's actions in the order they ran. Comparing the whole vector also catches an
    // action that runs twice.
    std::vector<std::string> ran;
};

struct BirthChoiceCase {
    const char* what;
    std::optional<int32_t> year, month;
    BirthDateRegistration::BirthInputError error;
};

void PrintTo(const BirthChoiceCase& row, std::ostream* out) { *out << row.what; }

class BirthDateRegistrationChoices : public BirthDateRegistrationTest, public testing::WithParamInterface<BirthChoiceCase> {};

TEST_P(BirthDateRegistrationChoices, AreCheckedAgainstTheServersMonth) {
    BirthDateRegistration* popup = Open();
    ASSERT_NE(popup, nullptr);
    Choose(*popup, GetParam().year, GetParam().month);
    // The check is asked directly first and then through the button, so the popup's verdict and
    // its behaviour have to agree.
    EXPECT_EQ(popup->IsValidBirthInput(), GetParam().error);
    popup->OnRegisterButton();
    runtime.Step(10);
    const bool refused = GetParam().error != BirthDateRegistration::BirthInputError::NoError;
    EXPECT_EQ(SmallPopupOf(CommonPopupSmallNode::BirthConfirmError) != nullptr, refused);
    EXPECT_EQ(Live<BirthDateRegistration>() != nullptr, refused) << "the registration stays only after a refusal";
    EXPECT_EQ(Live<BirthDateRegistrationConfirm>() != nullptr, !refused);
    EXPECT_TRUE(ShopPaths().empty()) << "nothing is sent before the confirmation";
}

// Against a server date of June 2026, 2026/6 passes and 2026/7 is refused, while 2025/12 passes
// because the month matters only within the current year. A missing year is reported as
// InvalidMonth too, the same as a missing month.
INSTANTIATE_TEST_SUITE_P(
    Table, BirthDateRegistrationChoices,
    testing::Values(BirthChoiceCase{"this year and month", 2026, 6, BirthDateRegistration::BirthInputError::NoError},
                    BirthChoiceCase{"this year and a later month", 2026, 7, BirthDateRegistration::BirthInputError::InvalidMonth},
                    BirthChoiceCase{"an earlier year and a late month", 2025, 12, BirthDateRegistration::BirthInputError::NoError},
                    BirthChoiceCase{"the oldest year", 1900, 1, BirthDateRegistration::BirthInputError::NoError},
                    BirthChoiceCase{"a year only", 2000, std::nullopt, BirthDateRegistration::BirthInputError::InvalidMonth},
                    BirthChoiceCase{"a month only", std::nullopt, 5, BirthDateRegistration::BirthInputError::InvalidMonth},
                    BirthChoiceCase{"nothing", std::nullopt, std::nullopt, BirthDateRegistration::BirthInputError::InvalidMonth}),
    testing_support::NameFromWhat{});

TEST_F(BirthDateRegistrationTest, AServerClockOf2019OffersNoChoiceAndTheYearsDownTo1900) {
    // The clock is moved before the popup opens, so the year list is built from 2019 and not from
    // the fixture's 2026.
    ServerClock("2019-03-01 00:00:00");
    BirthDateRegistration* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string>& years = popup->NodeGroup().YearDropDown->Options();
    // 2019 down to 1900 makes 120 years, and the leading entry for no choice makes 121. Index 1 is
    // therefore the current year and index 120 is 1900.
    ASSERT_EQ(years.size(), 121u);
    EXPECT_EQ(years.front(), "選択なし");
    EXPECT_EQ(years[1], "2019年");
    EXPECT_EQ(years.back(), "1900年");
    const std::vector<std::string>& months = popup->NodeGroup().MonthDropDown->Options();
    // Twelve months after the entry for no choice, so here an entry's index equals its month
    // number.
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months[1], "1月");
    EXPECT_EQ(months.back(), "12月");
    EXPECT_EQ(popup->NodeGroup().YearDropDown->Value(), 0);
    EXPECT_EQ(popup->GetSelectedYearValue(), 0);
    popup->SelectYearDropdown(1985);
    EXPECT_EQ(popup->GetSelectedYearValue(), 1985);
    // 1985 is selected at this point, so the result shows that an unknown year falls back to the
    // first entry and does not keep the earlier selection.
    popup->SelectYearDropdown(1800);
    EXPECT_EQ(popup->NodeGroup().YearDropDown->Value(), 0) << "a year not offered selects the first entry";
}

TEST_F(BirthDateRegistrationTest, TheConfirmationShowsTheChoiceWithItsAgeAndModifyGivesFreshLists) {
    // The device clock is pinned to the server's date so the age does not depend on the day the
    // test runs: May 2000 to June 2026 gives 26.
    BillingManager::SetDeviceClock([] { return *TryParseDateTime("2026-06-15 12:00:00"); });
    BirthDateRegistrationConfirm* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Label(confirm->NodeGroup().YearText), "2000");
    EXPECT_EQ(Label(confirm->NodeGroup().MonthText), "5");
    EXPECT_EQ(Label(confirm->NodeGroup().AgeText), "26");
    confirm->OnModifyButton();
    runtime.Step(10);
    BirthDateRegistration* again = Live<BirthDateRegistration>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->NodeGroup().YearDropDown->Value(), 0) << "no year preselected";
    EXPECT_EQ(again->NodeGroup().MonthDropDown->Value(), 0);
    // 2026 down to 1900 is 127 years, plus the entry for no choice: 128.
    EXPECT_EQ(again->NodeGroup().YearDropDown->Options().size(), 2026u - 1900u + 2u);
    EXPECT_EQ(Live<BirthDateRegistrationConfirm>(), nullptr);
    // There is no step between the button and the check, so the action has to run within the call
    // itself. It runs once, although the actions have passed through three popups by now.
    again->OnCancelButton();
    EXPECT_EQ(ran, std::vector<std::string>{"failure"}) << "the opener's actions travel along";
}

// The back key does what each popup's own way back does: the registration runs the failure action,
// while the confirmation returns to a new registration and runs neither action.
TEST_F(BirthDateRegistrationTest, TheBackKeyCancelsTheRegistrationAndModifiesTheConfirmation) {
    ASSERT_NE(Open(), nullptr);
    PressBack();
    EXPECT_EQ(ran, std::vector<std::string>{"failure"});
    EXPECT_EQ(Live<BirthDateRegistration>(), nullptr);

    // The first half left "failure" behind, which would hide whether the second half ran anything.
    ran.clear();
    ASSERT_NE(Confirm(), nullptr);
    PressBack();
    EXPECT_EQ(Live<BirthDateRegistrationConfirm>(), nullptr);
    ASSERT_NE(Live<BirthDateRegistration>(), nullptr) << "a fresh registration";
    EXPECT_TRUE(ran.empty());
}

TEST_F(BirthDateRegistrationTest, RegisteringSendsDecimalTextsAndOnlyTheServersSuccessOpensTheResult) {
    BirthDateRegistrationConfirm* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    confirm->OnRegisterButton();
    // Checked before any step, so the popup is already closing when no answer can have been
    // handled yet. The result popup has to wait for the answer.
    EXPECT_TRUE(confirm->IsRunningDisappearEnumeartor()) << "closed without waiting for the server";
    EXPECT_EQ(SmallPopupOf(CommonPopupSmallNode::BirthRegistrationResult), nullptr);
    ASSERT_TRUE(Settle([&] { return SmallPopupOf(CommonPopupSmallNode::BirthRegistrationResult) != nullptr; }));
    // Year and month travel as strings, and the month has no leading zero: "5", not "05".
    EXPECT_EQ(LastBody("shop/saveBirth"), nlohmann::json::parse(R"({"Year":"2000","Month":"5"})"));
    EXPECT_GT(BillingManager::Age(), 20) << "the answer's billing information: a birth in 2000";
    // Even after the server's success the opener hears nothing until the result popup is confirmed
    // with OK.
    EXPECT_TRUE(ran.empty());
    SmallPopupOf(CommonPopupSmallNode::BirthRegistrationResult)->InvokeClickOkEvent();
    EXPECT_EQ(ran, std::vector<std::string>{"success"});
}

TEST_F(BirthDateRegistrationTest, AFailedRegistrationRunsNeitherActionAndKeepsTheCache) {
    net::wire::BillingInfo info;
    // An age of -1 marks the cache beforehand, so an update made in spite of the failure would be
    // visible at the end.
    info.Age = -1;
    BillingManager::UpdateBillingInfo(info);
    BirthDateRegistrationConfirm* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    // The fault is set after the confirmation is open and before the button sends the request, so
    // it meets exactly this call.
    SetFault({{"path", "shop/saveBirth"}, {"result", 302}});
    confirm->OnRegisterButton();
    // No result popup will come, so this settles without a condition to wait for.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SmallPopupOf(CommonPopupSmallNode::BirthRegistrationResult), nullptr);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(BillingManager::Age(), -1);
    EXPECT_FALSE(seams.popups.opened.empty()) << "the request's own reaction";
}

}  // namespace
