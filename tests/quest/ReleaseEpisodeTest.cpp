/*
 * Opens the popup of released episodes on rows built by the fixture and checks its list, its taps
 * and the ways it closes. Each test first adds its episode rows; Open then builds the scene,
 * collects the masters by id, creates the popup and lets it appear. Taps and keys go in
 * afterwards, and the results are read from the popup, from the current EpisodeQuest and from the
 * episode id in TemporaryData.
 */
#include "quest/menus/ReleaseEpisode.h"

#include "EpisodeRowsFixture.h"
#include "shell/PopupBase.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// Adds nothing to PopupBase; it serves only as a popup that lies above the tested one.
class ReleaseEpisodeCover final : public PopupBase {};

struct ReleaseEpisodeTest : quest_testing::EpisodeRowsFixture {
    /// The popup of the episodes, shown.
    ReleaseEpisode* Open(const Ids& ids) {
        // Builds after the test has added its rows, so those have to come before the call to Open.
        Build();
        std::vector<std::shared_ptr<const MasterQuestEpisode>> released;
        for (const int32_t id : ids) released.push_back(MasterOf(id));
        ReleaseEpisode* popup = ReleaseEpisode::Create(released);
        // Passed on as null, so the caller asserts on the result before using it.
        if (!popup) return nullptr;
        popup->Appear();
        // Gives the popup a few frames to appear before a test touches it.
        test.Step(6);
        return popup;
    }
    EpisodeListButton* Row(const ReleaseEpisode& popup, int32_t id) { return ButtonOf(popup.NodeGroup().ScrollContent.Get(), id); }
};

TEST_F(ReleaseEpisodeTest, EveryEpisodeGetsARowWithAnArrowInTheRecordedOrder) {
    for (const int32_t id : {200901, 200902, 200903}) EventRow(id);
    // The order differs from that of the rows and from ascending ids, so a list that sorted its
    // episodes would fail.
    ReleaseEpisode* popup = Open({200903, 200901, 200902});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetObject().Parent(), PopupBase::ParentNode());
    EXPECT_EQ(ButtonIds(popup->NodeGroup().ScrollContent.Get()), (Ids{200903, 200901, 200902}));
    for (const int32_t id : {200901, 200902, 200903}) {
        const engine::Object* at = Row(*popup, id)->NodeGroup().ArrowPosition.Get();
        ASSERT_NE(at, nullptr);
        ASSERT_EQ(at->ChildCount(), 1u) << id;
        // The arrow sits exactly on its anchor, with no offset of its own.
        EXPECT_EQ(at->Children().front()->LocalPosition(), (engine::Vector3{0, 0, 0}));
    }
}

TEST_F(ReleaseEpisodeTest, AGreyedRowIgnoresTheTap) {
    // 200921 names 200922 as its fourth argument, and the row of 200922 is added with false.
    // Together they make 200921 not challengeable, which the assertion below confirms before the
    // tap.
    EventRow(200921, OpenPeriod, 0, 200922);
    EventRow(200922, OpenPeriod, 0, 0, false);
    ReleaseEpisode* popup = Open({200921});
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(quest_rows::EpisodeNode(200921)->IsChallengeable());
    TapRow(*Row(*popup, 200921));
    test.Step(3);
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor());
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
}

TEST_F(ReleaseEpisodeTest, ATapWhileAnotherRouteMapIsOpenEndsItAndOpensTheTappedOne) {
    EventRow(200901, OpenPeriod + 1);
    EventRow(200902);
    quest_rows::Period(OpenPeriod + 1, "2026-12-01 00:00:00", "2027-01-01 00:00:00");
    ReleaseEpisode* popup = Open({200902});
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(EpisodeQuest::Create(*MasterOf(200901)), nullptr);
    // Held as a Ref because it turns empty when the object ends, which a raw pointer could not
    // show.
    const engine::Ref<EpisodeQuest> other = EpisodeQuest::Instance();
    EpisodeListButton* tapped = Row(*popup, 200902);
    TapRow(*tapped);
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 200902);
    ASSERT_NE(EpisodeQuest::Instance(), nullptr);
    // The current route map must be a new object, not the earlier one refilled.
    EXPECT_NE(EpisodeQuest::Instance(), other.Get());
    EXPECT_EQ(EpisodeQuest::Instance()->SaveQuestEpisode(), quest_rows::EpisodeNode(200902));
    EXPECT_FALSE(other) << "the other route map ended";
    // The tap puts a copy of the row in exactly the same place and makes the original fully
    // transparent, so the row seems to stay where it was.
    const EpisodeListButton* copy = CopyOf(200902, *tapped);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetObject().Position(), tapped->GetObject().Position());
    EXPECT_FLOAT_EQ(AlphaOf(*tapped), 0);
}

TEST_F(ReleaseEpisodeTest, TheBackKeyActsOnlyWhileThePopupIsTopmost) {
    EventRow(200901);
    ReleaseEpisode* popup = Open({200901});
    ASSERT_NE(popup, nullptr);
    testing_support::PointerScript keys(test);
    auto& above = test.Create("Above").AddComponent<ReleaseEpisodeCover>();
    above.AppearImmediately();
    test.Step();
    // The first press happens under the cover and must change nothing; the same key after the
    // cover is gone must close the popup. The pair shows that the cover alone held it back.
    keys.Source().KeyPress(engine::KeyCode::Escape);
    test.Step(2);
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor());
    above.DisappearImmediately();
    test.Step();
    keys.Source().KeyPress(engine::KeyCode::Escape);
    test.Step();
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
}

TEST_F(ReleaseEpisodeTest, TheOkButtonClosesThePopup) {
    EventRow(200901);
    ReleaseEpisode* popup = Open({200901});
    ASSERT_NE(popup, nullptr);
    // The raw pointer may not be used once the popup has ended, so the check after the steps goes
    // through this Ref.
    const engine::Ref<ReleaseEpisode> shown = popup;
    popup->NodeGroup().OkButton->GetComponent<engine::Button>()->OnClick().Raise();
    test.Step(10);
    EXPECT_FALSE(shown);
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
}

}  // namespace
