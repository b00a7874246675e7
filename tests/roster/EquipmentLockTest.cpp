// The equipment detail popup's lock switch against the development server after a whole login: the
// record, the thumbnails and the open pages follow each answer, a failure turns the switch back.
#include "roster/detail/EquipmentDetail.h"

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "roster/RosterViews.h"
#include "roster/detail/LockRefreshPages.h"
#include "shell_scenes/LoginFixture.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x115ExtendForm.h"
#include "ui/UiViews.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// A selection page that counts the lock refreshes it is told of.
class CountingLockPage final : public engine::Component {
public:
    // Counts the calls rather than setting a flag, so that a page told twice of one answer is
    // noticed.
    void LockRefresh() { ++refreshes; }
    int refreshes = 0;
};

// Hidden also stands for a switch that shows both sides or neither, so a half-turned switch never
// passes for On or Off.
enum class LockSwitch { Hidden, On, Off };

class EquipmentLockTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterUiViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
    }
    void TearDown() override {
        UnregisterRosterSeams();
        LoginFixture::TearDown();
    }

    /// A new player at home with the starter's twenty-two pieces.
    void ReachHome() {
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        ASSERT_EQ(SaveData::EquipmentList().size(), 22u);
    }
    // Searches the list anew on each call, because an answer puts a new record in place of the old
    // one and a pointer kept from before would show the old lock state. Gives null for a piece
    // that is not held.
    static std::shared_ptr<SaveEquipment> Owned(int32_t id) {
        for (const auto& piece : SaveData::EquipmentList())
            if (piece->id == id) return piece;
        return nullptr;
    }
    engine::Object& Canvas() { return *runtime.runtime.Find("MainAdjustmentCanvas/MainCanvas"); }
    /// The popup of the user's piece, shown and taking input.
    EquipmentDetail* OpenDetail(int32_t id) {
        EquipmentDetail* popup = EquipmentDetail::Create(Owned(id), false);
        if (!popup) return nullptr;
        popup->Appear();
        // The popup takes presses only once it has its input listener, so the switch must not be
        // pressed before this wait.
        StepFrames([&] { return popup->GetInputListener() != nullptr; }, 120);
        return popup;
    }
    // Reads the state from the active nodes, as the player sees it, and not from the record:
    // exactly one side must be active under an active root.
    static LockSwitch SwitchOf(const EquipmentDetail& popup) {
        const auto& lock = popup.NodeGroup().LockButton;
        if (!lock.Root || !lock.Root->ActiveSelf()) return LockSwitch::Hidden;
        const bool on = lock.On && lock.On->GetObject().ActiveSelf();
        const bool off = lock.Off && lock.Off->GetObject().ActiveSelf();
        return on && !off ? LockSwitch::On : !on && off ? LockSwitch::Off : LockSwitch::Hidden;
    }
    static bool LockMark(const Thum205x115& thum) { return thum.NodeGroup().LockIcon && thum.NodeGroup().LockIcon->ActiveSelf(); }
    /// Presses the shown side of the switch and steps until its request and every popup it opened
    /// have come to rest (the first lock's notice stays open).
    void PressSwitch(EquipmentDetail& popup, bool toLock) {
        // The side shown is the current state, so locking presses Off and unlocking presses On.
        const auto& lock = popup.NodeGroup().LockButton;
        (toLock ? lock.Off : lock.On)->OnClick().Raise();
        // Read right after the click, before a frame has run, so it holds the state the click
        // itself set. The later SwitchOf calls show what the answer made of it.
        flippedTo = SwitchOf(popup);
        ASSERT_TRUE(StepFrames([&] { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }, 30 * 120));
        runtime.Step(2);
    }
    // Keeps the order of the calls and drops those outside equipment/, so the tests can compare
    // the whole sequence of locks and unlocks.
    std::vector<std::string> LockCalls() {
        std::vector<std::string> calls;
        for (const std::string& path : RequestPaths())
            if (path.starts_with("equipment/")) calls.push_back(path);
        return calls;
    }

    LockSwitch flippedTo = LockSwitch::Hidden;
};

TEST_F(EquipmentLockTest, ALockAndAnUnlockReachTheRecordEveryEquipmentThumbnailAndTheOpenPagesOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Two kinds of thumbnail show piece 1 and a third shows piece 5, which is locked from the
    // start. The third has to keep its mark throughout the lock, so a refresh that touches the
    // wrong piece would be seen.
    Thum205x115* small = Thum205x115::Create(*Owned(1), &Canvas());
    Thum205x115Extend* extended = Thum205x115Extend::Create(*Owned(1), Thum205x115ExtendForm::Lv, &Canvas());
    Thum205x115* lockedElsewhere = Thum205x115::Create(*Owned(5), &Canvas());
    ASSERT_TRUE(small && extended && lockedElsewhere && extended->InnerThum());
    EXPECT_FALSE(LockMark(*small));
    EXPECT_TRUE(LockMark(*lockedElsewhere)) << "the starter's locked piece";
    auto& stays = runtime.Create("SellPage").AddComponent<CountingLockPage>();
    auto& goes = runtime.Create("MaterialPage").AddComponent<CountingLockPage>();
    const engine::Ref<CountingLockPage> stay = &stays, gone = &goes;
    runtime.runtime.Service<LockRefreshPages>().Join(stays);
    runtime.runtime.Service<LockRefreshPages>().Join(goes);
    // This page joined and is destroyed before the lock, so the refresh must pass over it and drop
    // it from the count.
    runtime.runtime.DestroyImmediate(goes.GetObject());

    EquipmentDetail* popup = OpenDetail(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SwitchOf(*popup), LockSwitch::Off);
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(PressSwitch(*popup, true));
    EXPECT_EQ(flippedTo, LockSwitch::On) << "the switch flips before the request";
    EXPECT_EQ(LockCalls(), std::vector<std::string>{"equipment/lock"});
    EXPECT_EQ(Owned(1)->locked, 1);
    // The answer replaces the record of piece 1; a record that was only added would make the count
    // 23.
    EXPECT_EQ(SaveData::EquipmentList().size(), 22u);
    EXPECT_EQ(SwitchOf(*popup), LockSwitch::On);
    EXPECT_TRUE(LockMark(*small));
    EXPECT_TRUE(LockMark(*extended->InnerThum()));
    EXPECT_TRUE(LockMark(*lockedElsewhere));
    EXPECT_EQ(stay->refreshes, 1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(runtime.runtime.Service<LockRefreshPages>().Count(), 1u) << "the page that went is forgotten";

    CommonPopup* notice = PopupOf(CommonPopupMiddleNode::Favorite);
    ASSERT_NE(notice, nullptr) << "the first lock's notice";
    EXPECT_EQ(PlayerCaches::GetInt(EquipmentDetail::EquipmentLockInitKey), 1);
    const engine::Ref<CommonPopup> noticeRef = notice;
    // The notice is closed before the next press. Otherwise the later check that no second notice
    // came would find this one.
    notice->InvokeClickOkEvent();
    ASSERT_TRUE(StepFrames([&] { return !noticeRef; }, 120)) << "its OK closes it";

    ASSERT_NO_FATAL_FAILURE(PressSwitch(*popup, false));
    EXPECT_EQ(flippedTo, LockSwitch::Off);
    EXPECT_EQ(Owned(1)->locked, 0);
    EXPECT_EQ(SwitchOf(*popup), LockSwitch::Off);
    EXPECT_FALSE(LockMark(*small));
    EXPECT_FALSE(LockMark(*extended->InnerThum()));
    EXPECT_EQ(stay->refreshes, 2);
    ASSERT_NO_FATAL_FAILURE(PressSwitch(*popup, true));
    EXPECT_EQ(stay->refreshes, 3);
    EXPECT_EQ(PopupOf(CommonPopupMiddleNode::Favorite), nullptr) << "the notice comes after the first lock only";
    EXPECT_EQ(LockCalls(), (std::vector<std::string>{"equipment/lock", "equipment/unlock", "equipment/lock"}));

    // After a restart the store still holds the notice as shown.
    PlayerCaches::Reset();
    // Reset empties the values in memory and Load reads them back, so a 1 here proves that the
    // notice was written to the store.
    PlayerCaches::Load();
    EXPECT_EQ(PlayerCaches::GetInt(EquipmentDetail::EquipmentLockInitKey), 1);
}

TEST_F(EquipmentLockTest, ARefusedLockLeavesTheSwitchTheRecordAndTheStoreAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // A piece the client believes it holds and the server does not know.
    net::wire::UserEquipment row;
    // The starter's pieces end at 22, so 99 clashes with none of them. The equipment id is a known
    // one, which lets the popup open as for a real piece.
    row.id = "99";
    row.equipment_id = "30003";
    row.level = "4";
    row.locked = "0";
    SaveData::EquipmentList().push_back(std::make_shared<SaveEquipment>(row));
    // Copies the pointers, not the pieces. The comparison after the refusal therefore also fails
    // if a record was replaced by another with equal values.
    const std::vector<std::shared_ptr<SaveEquipment>> before = SaveData::EquipmentList();
    EquipmentDetail* popup = OpenDetail(99);
    ASSERT_NE(popup, nullptr);
    ASSERT_NO_FATAL_FAILURE(PressSwitch(*popup, true));
    EXPECT_EQ(flippedTo, LockSwitch::On);
    EXPECT_EQ(SwitchOf(*popup), LockSwitch::Off) << "turned back to the record's state";
    EXPECT_EQ(SaveData::EquipmentList(), before) << "the same records in the same order";
    EXPECT_EQ(Owned(99)->locked, 0);
    // Asks for the key itself and not its value, because a refused lock must not use up the one
    // notice.
    EXPECT_FALSE(PlayerCaches::HasKey(EquipmentDetail::EquipmentLockInitKey)) << "no notice was due";
    EXPECT_EQ(PopupOf(CommonPopupMiddleNode::Favorite), nullptr);
    bool refusal = false;
    for (CommonPopup* shown : Popups()) refusal |= shown->SmallNode() == CommonPopupSmallNode::CommunicationError;
    EXPECT_TRUE(refusal) << "code 302's own reaction followed: " << Describe();
}

TEST_F(EquipmentLockTest, ADroppedLockAnswerRetriedToSuccessShowsTheSwitchOn) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EquipmentDetail* popup = OpenDetail(3);
    ASSERT_NE(popup, nullptr);
    Control("fault", {{"path", "equipment/lock"}, {"drop", true}});
    ASSERT_NO_FATAL_FAILURE(PressSwitch(*popup, true));
    // PressSwitch comes to rest with the retry popup still open, so this is the state the player
    // sees while deciding.
    EXPECT_EQ(SwitchOf(*popup), LockSwitch::Off) << "the failure turned the switch back";
    EXPECT_EQ(Owned(3)->locked, 0);
    CommonPopup* retry = nullptr;
    for (CommonPopup* shown : Popups())
        if (shown->SmallNode() == CommonPopupSmallNode::SystemErrorRetry) retry = shown;
    ASSERT_NE(retry, nullptr) << Describe();
    // Lifted before Yes is pressed, so that the resent lock can be answered.
    Control("clear", nlohmann::json::object());
    retry->InvokeClickYesEvent();
    // Waits for the record and not only for quiet popups, since the record changes only when the
    // retried answer has been applied.
    ASSERT_TRUE(StepFrames([&] { return Owned(3)->locked == 1 && *popups.waiting == 0; }, 30 * 120)) << Describe();
    runtime.Step(2);
    EXPECT_EQ(SwitchOf(*popup), LockSwitch::On) << "the retried request's success set it from the record";
}

}  // namespace
