// A friend page of 20 players on the packed sample bundles, in the active-skill display whose long
// skill texts run their marquees: the page scrolled from top to bottom over 60 frames after its rows
// in view stand (rows made lazily, taken over as their slots leave the view), and against it the one
// frame that makes a row in all 20 slots at once. The frame counters are the worst frame as a share of
// the 33 ms frame at 30 a second.

#include "ScreenBenchScene.h"

#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendListPage.h"
#include "home/friends/HomeFriendsViews.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int32_t PagePlayers = 20;
constexpr int32_t ScrollFrames = 60;
constexpr int32_t PageLeaderChara = 10001;
constexpr double FrameMilliseconds = 1000.0 / 30;

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A leader whose two active skills read longer than the row's scroll views, so that both marquees move.
std::shared_ptr<SaveCharacter> Leader(int32_t id) {
    auto leader = std::make_shared<SaveCharacter>();
    leader->id = id;
    leader->chara_id = PageLeaderChara;
    leader->lv = 40;
    for (const ActiveSkillType type : {ActiveSkillType::ActiveSkill1, ActiveSkillType::ActiveSkill2})
        leader->active_skills[type] = std::make_shared<MasterCharaSkillActive>(
            static_cast<int32_t>(type), "skill", 2,
            "A long description of the skill that runs well past the width of its scroll view in the row",
            MasterCharaSkillActive::Contents{});
    return leader;
}

/// Followed players whose current party (Fire) has the leader.
void Follow() {
    for (int32_t n = 0; n < PagePlayers; ++n) {
        auto player = std::make_shared<SaveFriendDetail>();
        player->FriendMaster->Name = "Player " + std::to_string(n);
        player->FriendMaster->SetCurrentPartyAttribute(PartyAttribute::Fire);
        player->FriendCharacterList.push_back(Leader(1));
        auto party = std::make_shared<SaveParty>();
        party->party_number = static_cast<int32_t>(PartyAttribute::Fire);
        party->user_character_id = 1;
        party->FriendDetail = player;
        player->FriendPartyList.push_back(party);
        SaveData::FollowUserList().push_back(player);
    }
}

/// The base scene with the sample residents and thumbnails, every view type registered, the players followed.
struct PageScene : ScreenBenchScene {
    PageScene() : ScreenBenchScene(RegisterHomeFriendsViews) {
        MasterData::Reset();
        SaveData::Reset();
        MasterChara::Columns columns;
        columns.id = PageLeaderChara;
        columns.name = "Leader";
        columns.attribute = Attribute::Fire;
        columns.max_level = 100;
        MasterData::charaList().insert_or_assign(PageLeaderChara, std::make_shared<MasterChara>(columns));
        Follow();
    }
    FriendListPage& NewPage() {
        FriendListPage& page = Made(
            FriendListPage::Create(FriendListTab::Follow, FriendListItemDisplay::ActiveSkill, runtime.Find("SystemCanvas/PopupRoot")),
            "the page");
        page.AppearImmediately();
        return page;
    }
};

/// The rows in view made one a frame, then the page scrolled to its end over 60 frames with the
/// marquees running: the worst of those frames.
void BM_FriendPageScrolledWithMarquees(benchmark::State& state) {
    PageScene scene;
    double worst = 0;
    std::size_t rows = 0;
    int32_t lastSlot = -1;
    for (auto _ : state) {
        FriendListPage& page = scene.NewPage();
        std::size_t made = 0;
        for (int frame = 0;; ++frame) {
            const auto start = Clock::now();
            scene.runtime.Step();
            worst = std::max(worst, Milliseconds(Clock::now() - start).count());
            const std::size_t now = page.ListItemInstances().size();
            if (now == made && frame > 0) break;
            made = now;
        }
        auto* content = page.NodeGroup().Content->GetComponent<engine::RectTransform>();
        auto* viewport = page.NodeGroup().Viewport->GetComponent<engine::RectTransform>();
        const float travel = std::max(0.0f, content->LocalRect().height - viewport->LocalRect().height);
        const float from = content->AnchoredPosition().y;
        for (int32_t frame = 1; frame <= ScrollFrames; ++frame) {
            content->SetAnchoredPosition({content->AnchoredPosition().x, from + travel * frame / ScrollFrames});
            const auto start = Clock::now();
            scene.runtime.Step();
            worst = std::max(worst, Milliseconds(Clock::now() - start).count());
        }
        rows = page.ListItemInstances().size();
        lastSlot = -1;
        for (int32_t i = 0; i < page.Fill().SlotCount(); ++i)
            if (page.Fill().Slot(i)->ChildCount() > 0) lastSlot = i;
        state.PauseTiming();
        scene.Drop(page);
        state.ResumeTiming();
    }
    state.counters["rows_made"] = static_cast<double>(rows);
    state.counters["last_slot_with_a_row"] = lastSlot;
    state.counters["worst_frame_share_of_33ms"] = worst / FrameMilliseconds;
}
BENCHMARK(BM_FriendPageScrolledWithMarquees)->Unit(benchmark::kMillisecond);

/// The same page with a row made in every one of its 20 slots in the page's first frame.
void BM_FriendPageAllRowsInTheFirstFrame(benchmark::State& state) {
    PageScene scene;
    double worst = 0;
    for (auto _ : state) {
        FriendListPage& page = scene.NewPage();
        const auto start = Clock::now();
        for (int32_t i = 0; i < page.Fill().SlotCount(); ++i)
            if (FriendListItem* row = FriendListItem::Create(SaveData::FollowUserList()[static_cast<std::size_t>(i)],
                                                             PartyAttribute::Fire, FriendListItemDisplay::ActiveSkill,
                                                             page.Fill().Slot(i)))
                row->Appear();
        scene.runtime.Step();
        worst = std::max(worst, Milliseconds(Clock::now() - start).count());
        state.PauseTiming();
        scene.Drop(page);
        state.ResumeTiming();
    }
    state.counters["rows_made"] = PagePlayers;
    state.counters["worst_frame_share_of_33ms"] = worst / FrameMilliseconds;
}
BENCHMARK(BM_FriendPageAllRowsInTheFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
