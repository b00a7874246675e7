// The follow offer after a quest, opened through the registered offer after a login against the
// development server: its picture, name, rank and counts from the battle record's support member,
// the two ways out that each leave the battle once, the server's refusals that keep it open, and no
// back key.
#include "home/friends/FriendFollowConfirmAfterQuest.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/HomeFriendsViews.h"
#include "net/FriendRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/results/FollowOffer.h"
#include "shell/CommonPopup.h"
#include "shell/CommonPopupNodes.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell_scenes/LoginFixture.h"
#include "state/SaveData.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// The fixture's recommended player nobody follows, and one the new user follows from the start.
constexpr const char* FollowOfferNewPlayer = "500000201";
constexpr const char* FollowOfferFollowedPlayer = "500000101";

// Keeps the offer registered for the length of a test and counts in leaves how often the popup
// hands control back to the battle. A test usually runs ReachHome, then FoughtWith, then Offer,
// because the popup draws on the logged-in user and on the battle record.
class FriendFollowConfirmAfterQuestTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the runtime is used.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeFriendsViews(runtime.runtime.Registry());
        SetFollowOffer(&offer);
    }
    void TearDown() override {
        // The pointer script was built over the fixture's runtime, so it goes before the base
        // class tears down. The offer is a member of this fixture and must be unregistered before
        // it dies.
        pointer.reset();
        LoginFixture::TearDown();
        SetFollowOffer(nullptr);
    }

    /// A new player at home; maxFollow replaces the starter's follow limit.
    void ReachHome(std::optional<int> maxFollow = std::nullopt) {
        // The limit is written as text into the starter's data before the road starts and the
        // player logs in, so the login already works with it.
        if (maxFollow) Starter()["UserMaster"]["max_follow_cnt"] = std::to_string(*maxFollow);
        // A fatal failure inside a helper only leaves that helper. The wrapper makes it end this
        // function too, and the tests wrap their calls to ReachHome for the same reason.
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        pointer = std::make_unique<testing_support::PointerScript>(runtime);
    }
    /// The server's records of the followed and recommended players.
    std::vector<net::wire::FriendDetail> Players() {
        net::wire::FriendListRequest body;
        body.limit = 20;
        body.target = 1 | 16;
        auto list = NetworkIndicator::Create("friend/list", net::WriteRecord(body));
        std::vector<net::wire::FriendDetail> players;
        // The action is set before the request appears and fills a local vector by reference, so
        // the function steps until the request has finished before it returns.
        list->SetSuccessAction([&players](NetworkIndicator& done) {
            for (const auto* rows : {&done.ReceivedData()->FollowListOrderFollowTime, &done.ReceivedData()->RecommendList})
                players.insert(players.end(), rows->begin(), rows->end());
        });
        list->Appear();
        EXPECT_TRUE(StepFrames([&] { return list->Finished(); }));
        return players;
    }
    // Asks the server anew on each call, so a test can also use it after a follow to see what the
    // server has stored. No match gives nullopt.
    std::optional<net::wire::FriendDetail> Player(const std::string& searchId) {
        for (const net::wire::FriendDetail& row : Players())
            if (row.FriendMaster.search_id.value_or("") == searchId) return row;
        return std::nullopt;
    }
    /// The battle record of a quest fought with the player's party of the attribute behind one own
    /// member, as the quest start leaves it; with stone, the party carries the sample's first stone.
    void FoughtWith(const std::string& searchId, PartyAttribute attribute, bool stone) {
        std::optional<net::wire::FriendDetail> row = Player(searchId);
        ASSERT_TRUE(row) << searchId;
        // The stone needs two entries that agree: the stone record with id 77, and the same id in
        // each slot of the party that fought. Party numbers are text in the records, so the
        // attribute is turned into text before the comparison.
        if (stone) {
            net::wire::UserElementStone carried;
            carried.id = "77";
            carried.element_stone_id = "20001";
            carried.skill_active_level = "1";
            row->FriendElementStoneList.push_back(carried);
            for (net::wire::UserParty& slot : row->FriendParty)
                if (slot.party_number == std::to_string(static_cast<int>(attribute))) slot.user_element_stone_id = "77";
        }
        TemporaryBattleData& record = TemporaryData::BattleData();
        // The request names the support player by search id. The members follow in the order own,
        // then support.
        record.SetRequestParam(1, 1, {}, nullptr, searchId);
        const auto own = TemporaryBattleCharacter::CreateDummy();
        ASSERT_TRUE(own.Ok()) << own.Error();
        record.CharacterList().push_back(*own);
        const auto support = TemporaryBattleCharacter::CreateFromFriendParty(*SaveFriendDetail::Create(*row), attribute);
        ASSERT_TRUE(support.Ok()) << support.Error();
        record.CharacterList().push_back(*support);
    }
    /// Opened through the registered offer; stepped until it takes input.
    FriendFollowConfirmAfterQuest* Offer(int32_t followCount = 2, const std::string& name = "ミオ", int32_t rank = 5) {
        GetFollowOffer().Open(followCount, name, rank, [this] { ++leaves; });
        auto* popup = runtime.runtime.FindObjectOfType<FriendFollowConfirmAfterQuest>();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // The popup could go away while frames are stepped, so it is watched through a Ref. The
        // result is null if it has gone.
        const engine::Ref<FriendFollowConfirmAfterQuest> held(popup);
        // The input listener is the sign that the popup takes input; a tap before that would not
        // test what a player can do.
        EXPECT_TRUE(StepFrames([&] { return held && held->GetInputListener(); }, 120));
        return held.Get();
    }
    /// A tap as the engine's input gives it: an inactive or switched-off button ignores it.
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        if (button->Interactable() && button->GetObject().ActiveInHierarchy()) button->OnClick().Raise();
    }
    /// Steps until no request is on its way and the popups have come to rest.
    void Settle() {
        // Waits at most 3600 frames for the requests and popups, then 20 more frames for what is
        // still moving.
        ASSERT_TRUE(StepFrames([&] { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }, 30 * 120));
        runtime.Step(20);
    }
    // Finds the first common popup that has an input listener; those without one are passed over.
    // The offer is looked up by its own type and is not returned here.
    CommonPopup* Message() const {
        for (CommonPopup* popup : Popups())
            if (popup->GetInputListener()) return popup;
        return nullptr;
    }
    // Gives an empty Ref when the popup has no active node or no OK button, and Tap then reports
    // that as a failure.
    static engine::Ref<engine::Button> OkOf(const CommonPopup& popup) {
        engine::Object* ok = popup.ActiveNode() ? popup.ActiveNode()->Find(CommonPopup::OkButtonName) : nullptr;
        return ok ? engine::Ref<engine::Button>(ok->GetComponent<engine::Button>()) : engine::Ref<engine::Button>();
    }
    // Counts only the follow requests among the recorded paths. Tests call ClearRequests first, so
    // that the count starts from their own taps.
    int FollowCalls() {
        const std::vector<std::string> paths = RequestPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), "friend/follow"));
    }
    // Looks at the node's own flag and not at its parents; a missing node counts as hidden.
    static bool Shown(const engine::Object* node) { return node && node->ActiveSelf(); }
    // A missing text gives "?", which matches none of the expected strings, so the check fails
    // with a readable message.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "?"; }

    FriendFollowOffer offer;
    int leaves = 0;
    std::unique_ptr<testing_support::PointerScript> pointer;
};

// One battle record and the pictures the offer must draw from it.
struct FollowOfferFillCase {
    const char* name;
    bool support;             // the battle party holds the support member
    PartyAttribute party;     // the support player's party that fought
    bool stone;
    std::optional<Attribute> base;  // the attribute base shown; none: every base hidden
};

class FriendFollowConfirmAfterQuestFill : public FriendFollowConfirmAfterQuestTest,
                                          public testing::WithParamInterface<FollowOfferFillCase> {};

TEST_P(FriendFollowConfirmAfterQuestFill, ShowsTheSupportMemberAndTheCountsAndTheNotFollowButtonLeavesOnce) {
    const FollowOfferFillCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    if (c.support) {
        ASSERT_NO_FATAL_FAILURE(FoughtWith(FollowOfferNewPlayer, c.party, c.stone));
    } else {
        // Here the request carries the search id "0" and the party holds the player's own member
        // alone, so there is no support member to draw.
        TemporaryData::BattleData().SetRequestParam(1, 1, {}, nullptr, "0");
        const auto own = TemporaryBattleCharacter::CreateDummy();
        ASSERT_TRUE(own.Ok()) << own.Error();
        TemporaryData::BattleData().CharacterList().push_back(*own);
    }
    FriendFollowConfirmAfterQuest* popup = Offer(3, "ミオ", 5);
    ASSERT_NE(popup, nullptr);
    const FriendFollowConfirmAfterQuest_NodeGroup& nodes = popup->NodeGroup();
    ASSERT_EQ(nodes.Bases.size(), 4u);
    for (const auto& [attribute, base] : nodes.Bases)
        EXPECT_EQ(Shown(base.Get()), c.base == attribute) << static_cast<int>(attribute);
    ASSERT_TRUE(nodes.CharaImage && nodes.ElementImage);
    EXPECT_EQ(Shown(&nodes.CharaImage->GetObject()), c.support);
    EXPECT_EQ(Shown(&nodes.ElementImage->GetObject()), c.stone);
    if (c.support) {
        EXPECT_NE(nodes.CharaImage->GetSprite(), nullptr);
    }
    EXPECT_EQ(TextOf(nodes.HelperNameText), "ミオ");
    EXPECT_EQ(TextOf(nodes.HelperRankText), "5");
    EXPECT_EQ(TextOf(nodes.FollowCountText), "3");
    // Offer passes the follow count, the name and the rank, but not the limit, which the popup has
    // to get from the user.
    EXPECT_EQ(TextOf(nodes.MaxFollowCountText), "20") << "the user's limit";

    ClearRequests();
    Tap(nodes.NotFollowButton);
    // The first tap switches both buttons off, so Tap ignores this one and leaves stays at 1.
    Tap(nodes.NotFollowButton);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(nodes.NotFollowButton->Interactable());
    EXPECT_FALSE(nodes.FollowButton->Interactable()) << "the other button goes with it";
    // These calls go straight to the handlers, past the check in Tap, so the popup itself has to
    // refuse a second exit and a late request.
    popup->OnNotFollowClick();
    popup->StartFriendFollowRequest();
    // Gives a request sent by mistake the time to show up before the calls are counted.
    Settle();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(FollowCalls(), 0);
}

// The base follows the party that fought: for this player Free_1 shows Wind and Free_2 shows Fire.
// The stone picture appears only in the case whose party carries one.
INSTANTIATE_TEST_SUITE_P(
    Table, FriendFollowConfirmAfterQuestFill,
    testing::Values(FollowOfferFillCase{"WithoutAStoneTheStoneIsHidden", true, PartyAttribute::Free_1, false, Attribute::Wind},
                    FollowOfferFillCase{"WithAStone", true, PartyAttribute::Free_2, true, Attribute::Fire},
                    FollowOfferFillCase{"WithoutASupportMemberThePicturesAreHidden", false, PartyAttribute::Free_1, false,
                                        std::nullopt}),
    [](const testing::TestParamInfo<FollowOfferFillCase>& info) { return std::string(info.param.name); });

// A setup in which the server refuses the follow, and the message its error code must bring up.
// Without maxFollow the starter's own limit stays.
struct FollowRefusalCase {
    const char* name;
    std::optional<int> maxFollow;
    const char* player;
    CommonPopupMiddleNode message;
};

class FriendFollowConfirmAfterQuestRefusal : public FriendFollowConfirmAfterQuestTest,
                                             public testing::WithParamInterface<FollowRefusalCase> {};

TEST_P(FriendFollowConfirmAfterQuestRefusal, ShowsTheCodesMessageAndKeepsTheOfferWhoseNotFollowStillLeaves) {
    const FollowRefusalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome(c.maxFollow));
    ASSERT_NO_FATAL_FAILURE(FoughtWith(c.player, PartyAttribute::Free_1, false));
    FriendFollowConfirmAfterQuest* popup = Offer();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<FriendFollowConfirmAfterQuest> held(popup);
    ClearRequests();
    Tap(popup->NodeGroup().FollowButton);
    // Sent before any frame is stepped, so the first request cannot have been answered yet.
    Tap(popup->NodeGroup().FollowButton);
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(FollowCalls(), 1) << "a second tap while the request is on its way sends nothing";
    CommonPopup* message = Message();
    ASSERT_NE(message, nullptr) << Describe();
    EXPECT_EQ(message->MiddleNode(), c.message);
    EXPECT_EQ(leaves, 0);
    ASSERT_TRUE(held) << "the offer stays";

    // The Ref empties when the message is destroyed, which is how the wait below knows that it has
    // closed.
    const engine::Ref<CommonPopup> shown(message);
    Tap(OkOf(*message));
    ASSERT_TRUE(StepFrames([&] { return !shown; }, 120)) << "its OK closes the message";
    ASSERT_TRUE(held);
    // The offer takes input again only after the message has gone. Tapping earlier would be
    // ignored by Tap and leave the count at 0.
    ASSERT_TRUE(StepFrames([&] { return held && held->GetInputListener() && held->NodeGroup().NotFollowButton->Interactable(); }, 120));
    EXPECT_EQ(leaves, 0);
    Tap(held->NodeGroup().NotFollowButton);
    EXPECT_EQ(leaves, 1);
}

// The first case lowers the limit to 2 so that one more follow is refused; the second keeps the
// limit and picks a player who is followed already.
INSTANTIATE_TEST_SUITE_P(
    Table, FriendFollowConfirmAfterQuestRefusal,
    testing::Values(FollowRefusalCase{"PastTheFollowLimit", 2, FollowOfferNewPlayer, CommonPopupMiddleNode::FollowUpperLimitError},
                    FollowRefusalCase{"AlreadyFollowed", std::nullopt, FollowOfferFollowedPlayer, CommonPopupMiddleNode::SystemErrorOk}),
    [](const testing::TestParamInfo<FollowRefusalCase>& info) { return std::string(info.param.name); });

// Unlike a refusal, a successful follow leaves the battle through the message's OK and not through
// the offer's own button.
TEST_F(FriendFollowConfirmAfterQuestTest, AFollowShowsTheFollowMessageWhoseOkLeavesOnceAlsoWhenTappedTwice) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(FoughtWith(FollowOfferNewPlayer, PartyAttribute::Free_1, false));
    FriendFollowConfirmAfterQuest* popup = Offer();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<FriendFollowConfirmAfterQuest> held(popup);
    ClearRequests();
    Tap(popup->NodeGroup().FollowButton);
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(FollowCalls(), 1);
    CommonPopup* message = Message();
    ASSERT_NE(message, nullptr) << Describe();
    // The success message is a small popup, while the refusals above are told apart by their
    // middle node.
    EXPECT_EQ(message->SmallNode(), CommonPopupSmallNode::FriendFollow);
    EXPECT_EQ(leaves, 0) << "the battle waits for the message's OK";

    const engine::Ref<engine::Button> ok = OkOf(*message);
    Tap(ok);
    Tap(ok);
    // Raises the OK event without going through the button, so the message must guard against a
    // repeat by more than a switched-off button.
    message->InvokeClickOkEvent();
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(ok->Interactable()) << "the message takes no more input";
    ASSERT_TRUE(held);
    // The offer still exists behind the message, and its handler must know that the battle has
    // already been left.
    held->OnNotFollowClick();
    EXPECT_EQ(leaves, 1) << "nor does the offer leave again";

    // Read back with a new friend list request, so the check rests on the server's state and not
    // on the client's.
    const std::optional<net::wire::FriendDetail> followed = Player(FollowOfferNewPlayer);
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->FriendStatus.value_or(""), "1") << "the server keeps the follow";
}

TEST_F(FriendFollowConfirmAfterQuestTest, TheBackKeyDoesNothingAndASecondOpenAddsNoOffer) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(FoughtWith(FollowOfferNewPlayer, PartyAttribute::Free_1, false));
    FriendFollowConfirmAfterQuest* popup = Offer();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<FriendFollowConfirmAfterQuest> held(popup);
    ClearRequests();
    // Frames are stepped after the key so that a popup that did react would have time to close or
    // to send something.
    pointer->Source().KeyPress(engine::KeyCode::Escape);
    runtime.Step(30);
    EXPECT_TRUE(held && held->GetInputListener());
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(FollowCalls(), 0);

    // Passes a callback that raises the same counter. The final count of 1 shows that the second
    // call neither adds a popup nor a second exit.
    GetFollowOffer().Open(2, "ミオ", 5, [this] { ++leaves; });
    runtime.Step(30);
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<FriendFollowConfirmAfterQuest>().size(), 1u);
    EXPECT_EQ(leaves, 0);
    Tap(held->NodeGroup().NotFollowButton);
    EXPECT_EQ(leaves, 1);
}

}  // namespace
