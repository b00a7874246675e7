/*
 * Checks the chapter select popup and its entries: how an entry looks, which keys a select keeps,
 * and where a pick, a close or the back key leads. Picking a chapter stores the select's keys in
 * the static TemporaryChapterData and opens an episode select; closing that brings up a chapter
 * select with the same keys, and closing this one leads to the episode catalog on the matching
 * tab. Clicks take effect at once, while popups leave over several frames, so old and new popups
 * exist side by side until the test steps PopupFrames.
 */
#include "quest/menus/ChapterSelect.h"

#include "CatalogSelectFixture.h"
#include "ui/extensions/QuestType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Chapters = std::vector<int32_t>;

struct ChapterSelectTest : quest_testing::CatalogSelectFixture {};

struct ChapterEntryCase {
    const char* what;
    QuestType type;
    int32_t chapter;
    const char* base;
    int32_t label;  ///< 0: no label shows
};

struct ChapterEntryLooks : ChapterSelectTest, testing::WithParamInterface<ChapterEntryCase> {};

// An entry holds a base for each type and a label for each number, and switches between them by
// active state. The loops therefore check the inactive nodes too, not only the one that should
// show.
TEST_P(ChapterEntryLooks, ShowExactlyTheBaseOfTheTypeAndTheLabelOfTheNumber) {
    ChapterListItem* item = ChapterListItem::Create(GetParam().type, GetParam().chapter);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ChapterNum(), GetParam().chapter);
    const ChapterListItem_NodeGroup& nodes = item->NodeGroup();
    ASSERT_EQ(nodes.Bases.size(), 3u);
    ASSERT_EQ(nodes.Labels.size(), 3u) << "the sample labels chapters 1 to 3";
    for (const auto& [type, base] : nodes.Bases) EXPECT_EQ(base->ActiveSelf(), base->Name() == GetParam().base) << base->Name();
    // A label of 0 equals no key from 1 to 3, so for chapter 4 all the labels must be off.
    for (const auto& [number, label] : nodes.Labels) EXPECT_EQ(label->ActiveSelf(), number == GetParam().label) << number;
}

INSTANTIATE_TEST_SUITE_P(Table, ChapterEntryLooks,
                         testing::Values(ChapterEntryCase{"MainTwo", QuestType::Main, 2, "Ref_Main", 2},
                                         ChapterEntryCase{"CharaOne", QuestType::Chara, 1, "Ref_Chara", 1},
                                         ChapterEntryCase{"EventThree", QuestType::Event, 3, "Ref_Event", 3},
                                         ChapterEntryCase{"NoLabelForFour", QuestType::Main, 4, "Ref_Main", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// No episode rows are built here: the select takes its chapter list as given, so 3, 1, 2 stays
// unsorted. Keys that belong to other kinds of select read 0. Creating a select does not start its
// appearance; the caller does that, as Shown does with Appear.
TEST_F(ChapterSelectTest, ListsTheChaptersInTheOrderGivenAndKeepsItsKeyFormAndTab) {
    ChapterSelect* select = ChapterSelect::CreateForChara(10003, {3, 1, 2}, EpisodeCatalogForm::ScenarioList);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetObject().Parent(), PopupBase::ParentNode());
    EXPECT_FALSE(select->HasStartedAppear());
    EXPECT_EQ(ChapterNumsOf(*select), (Chapters{3, 1, 2}));
    EXPECT_EQ(select->ChapterNums(), (Chapters{3, 1, 2}));
    EXPECT_EQ(select->CharaId(), 10003);
    EXPECT_EQ(select->SectionNum(), 0);
    EXPECT_EQ(select->EventPeriodId(), 0);
    EXPECT_EQ(select->Form(), EpisodeCatalogForm::ScenarioList);
    EXPECT_EQ(select->Tab(), EpisodeCatalogTab::Chara);
}

TEST_F(ChapterSelectTest, APickedChapterIsRememberedAndClosingItsEpisodeSelectBringsTheSameSelectBack) {
    MainRow(1, 1, 1);
    // Episodes 2 and 3 share chapter 2, so picking that chapter must list both and leave out
    // episode 1.
    MainRow(2, 1, 2);
    MainRow(3, 1, 2);
    Build();
    // Marker values for the keys a main select does not own; the pick must write section, chapter
    // list and form without clearing these.
    TemporaryChapterData::CharaId = 10003;
    TemporaryChapterData::EventPeriodId = 9;
    // Held by Ref because the popup is destroyed during the steps below; the Ref then tests false,
    // where a plain pointer would dangle.
    const engine::Ref<ChapterSelect> select = Shown(ChapterSelect::CreateForMain(1, {1, 2}, EpisodeCatalogForm::ChallengeableList));
    ASSERT_TRUE(select);

    // A failed ASSERT inside Tap only returns from Tap, so the wrapper is what ends the test when
    // the node or its button is missing.
    ASSERT_NO_FATAL_FAILURE(Tap(&EntryOf(*select, 2)->GetObject()));
    EXPECT_TRUE(select->IsRunningDisappearEnumeartor());
    EXPECT_EQ(TemporaryChapterData::SectionNum, 1);
    EXPECT_EQ(TemporaryChapterData::ChapterNums, (Chapters{1, 2}));
    EXPECT_EQ(TemporaryChapterData::Form, EpisodeCatalogForm::ChallengeableList);
    EXPECT_EQ(TemporaryChapterData::CharaId, 10003) << "the other keys keep their values";
    EXPECT_EQ(TemporaryChapterData::EventPeriodId, 9);
    const engine::Ref<EpisodeSelect> episodes = Last<EpisodeSelect>();
    ASSERT_TRUE(episodes);
    EXPECT_TRUE(episodes->HasStartedAppear());
    EXPECT_TRUE(episodes->Chapter());
    EXPECT_EQ(episodes->Tab(), EpisodeCatalogTab::Main);
    EXPECT_EQ(ButtonIds(episodes->NodeGroup().ScrollContent.Get()), (std::vector<int32_t>{2, 3}));
    // Lets the out-animation finish, so the search after the next tap cannot find the old select.
    test.Step(PopupFrames);
    EXPECT_FALSE(select) << "the chapter select went";

    ASSERT_NO_FATAL_FAILURE(Tap(episodes->NodeGroup().CloseButton));
    EXPECT_TRUE(episodes->IsRunningDisappearEnumeartor());
    // The first select is gone by now, so this is a new popup that must carry the same section,
    // form and chapter order.
    ChapterSelect* again = Last<ChapterSelect>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->HasStartedAppear());
    EXPECT_EQ(again->SectionNum(), 1);
    EXPECT_EQ(again->Tab(), EpisodeCatalogTab::Main);
    EXPECT_EQ(again->Form(), EpisodeCatalogForm::ChallengeableList);
    EXPECT_EQ(ChapterNumsOf(*again), (Chapters{1, 2}));
    // The way back stops at the chapter select; the catalog comes only when that is closed too.
    EXPECT_EQ(Last<EpisodeCatalog>(), nullptr);
}

TEST_F(ChapterSelectTest, AnExtraPeriodWithSeveralChaptersLeadsBackToTheEventTab) {
    // A second period with one episode in each of two chapters. AddGroupRows derives the ids below
    // an episode: 200901 gets group 2009010 and quest 20090100.
    quest_rows::Period(OpenPeriod + 1, "2020-01-01 00:00:00", "2030-01-01 00:00:00");
    quest_rows::EventEpisode(200901, OpenPeriod + 1, 1);
    AddGroupRows(200901, true);
    quest_rows::EventEpisode(200902, OpenPeriod + 1, 2);
    AddGroupRows(200902, true);
    Build();
    const engine::Ref<ChapterSelect> select = Shown(ChapterSelect::CreateForEvent(OpenPeriod + 1, {1, 2}, EpisodeCatalogForm::ChallengeableList));
    ASSERT_TRUE(select);
    EXPECT_EQ(select->Tab(), EpisodeCatalogTab::Event);
    ASSERT_NO_FATAL_FAILURE(Tap(&EntryOf(*select, 2)->GetObject()));
    EXPECT_EQ(TemporaryChapterData::EventPeriodId, OpenPeriod + 1);
    // An event select is keyed by its period, so the section must read 0 after the pick.
    EXPECT_EQ(TemporaryChapterData::SectionNum, 0);
    const engine::Ref<EpisodeSelect> episodes = Last<EpisodeSelect>();
    ASSERT_TRUE(episodes);
    EXPECT_EQ(episodes->Tab(), EpisodeCatalogTab::Event);
    EXPECT_EQ(ButtonIds(episodes->NodeGroup().ScrollContent.Get()), (std::vector<int32_t>{200902}));
    test.Step(PopupFrames);

    ASSERT_NO_FATAL_FAILURE(Tap(episodes->NodeGroup().CloseButton));
    const engine::Ref<ChapterSelect> again = Last<ChapterSelect>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->EventPeriodId(), OpenPeriod + 1);
    EXPECT_EQ(again->Tab(), EpisodeCatalogTab::Event);
    // Gives the returned select its in-animation and the episode select its out-animation before
    // the next close.
    test.Step(PopupFrames);

    ASSERT_NO_FATAL_FAILURE(Tap(again->NodeGroup().CloseButton));
    EXPECT_TRUE(again->IsRunningDisappearEnumeartor());
    EpisodeCatalog* catalog = Last<EpisodeCatalog>();
    ASSERT_NE(catalog, nullptr);
    EXPECT_TRUE(catalog->HasStartedAppear());
    EXPECT_EQ(catalog->Tab(), EpisodeCatalogTab::Event);
    EXPECT_EQ(catalog->Form(), EpisodeCatalogForm::ChallengeableList);
}

TEST_F(ChapterSelectTest, TheBackKeyClosesItOnlyWhileItIsTopmost) {
    const engine::Ref<ChapterSelect> select = Shown(ChapterSelect::CreateForMain(1, {1, 2}, EpisodeCatalogForm::ScenarioList));
    ASSERT_TRUE(select);
    const engine::Ref<ChapterSelect> above = Shown(ChapterSelect::CreateForMain(2, {1, 2}, EpisodeCatalogForm::ScenarioList));
    ASSERT_TRUE(above);
    // The upper select stays on top but takes no input. The key press must not fall through to the
    // select below it, and no catalog may open.
    above->GetInputListener()->SetInteractable(false);
    PressBack();
    EXPECT_FALSE(select->IsRunningDisappearEnumeartor());
    EXPECT_EQ(Last<EpisodeCatalog>(), nullptr);
    // Takes the upper select away without an out-animation; a frame passes before the second
    // press, which the lower select must now answer.
    above->DisappearImmediately();
    test.Step();
    PressBack();
    EXPECT_TRUE(select->IsRunningDisappearEnumeartor());
    EpisodeCatalog* catalog = Last<EpisodeCatalog>();
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->Form(), EpisodeCatalogForm::ScenarioList);
    EXPECT_EQ(catalog->Tab(), EpisodeCatalogTab::Main);
}

}  // namespace
