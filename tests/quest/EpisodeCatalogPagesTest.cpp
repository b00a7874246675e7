/*
 * Checks which entries the catalog's pages list, in which order, and what a tap on an entry opens.
 * A test writes its episode, period and character rows first, because Open builds the quest tree
 * before it shows the catalog, then reads the page's list back as plain ids and taps entries by
 * id. An entry whose episodes lie in one chapter leads to EpisodeSelect and one with two chapters
 * to ChapterSelect, and the catalog leaves either way. Popups are looked up under the shared popup
 * root, so a test that opens the catalog again closes the earlier select first.
 */
#include "quest/menus/EpisodeCatalogCharacterPage.h"
#include "quest/menus/EpisodeCatalogEventPage.h"
#include "quest/menus/EpisodeCatalogSectionPage.h"

#include "EpisodeCatalogFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeSelect.h"
#include "quest/menus/EventListItem.h"
#include "quest/menus/SectionListItem.h"
#include "shell/NewLabel.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using PageIds = std::vector<int32_t>;
using CatalogTab = EpisodeCatalogTab;

struct EpisodeCatalogPagesTest : quest_testing::EpisodeCatalogFixture {
    /// The catalog opened on the tab; its page's list entries.
    engine::Object& OpenContent(EpisodeCatalogForm form, CatalogTab tab) {
        // Kept in the member because tests reach the tabs and the rebuilt pages through it after
        // this returns.
        catalog = Open(form, tab);
        // EXPECT and not ASSERT, since a failed ASSERT returns without a value and this function
        // has to return a reference.
        EXPECT_NE(catalog, nullptr);
        ViewBase* page = catalog ? PageOf(*catalog) : nullptr;
        EXPECT_NE(page, nullptr);
        return *page->GetObject().Find("Ref_Scroll View/Ref_Viewport/Ref_Content");
    }
    /// What each entry stands for: section numbers, master character ids or event period ids.
    static PageIds Entries(const engine::Object& content) {
        // The component on a child decides which id it yields. A thumbnail without a character
        // yields -1, so it shows up as a mismatch instead of vanishing; a child with none of the
        // three components adds nothing.
        PageIds ids;
        for (const engine::Object* child : content.Children()) {
            if (const auto* section = child->GetComponent<SectionListItem>()) ids.push_back(section->SectionNum());
            else if (const auto* event = child->GetComponent<EventListItem>()) ids.push_back(event->EventPeriodId());
            else if (const auto* thum = child->GetComponent<Thum205x115Extend>())
                ids.push_back(thum->ReferencedSaveCharacterData() ? thum->ReferencedSaveCharacterData()->chara_id : -1);
        }
        return ids;
    }
    /// A tap on the entry standing for the id, through the button the page listens to.
    void TapEntry(const engine::Object& content, int32_t id) {
        const PageIds ids = Entries(content);
        const auto at = std::find(ids.begin(), ids.end(), id);
        // A failure here ends only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(at, ids.end()) << id;
        // The position in the id list doubles as the child index. That holds while each child of
        // the content yields exactly one id in Entries.
        engine::Object& entry = content.Child(static_cast<std::size_t>(at - ids.begin()));
        // A character thumbnail listens on an inner button area, whereas section and event entries
        // carry the button on the entry object itself.
        if (const auto* thum = entry.GetComponent<Thum205x115Extend>()) Tap(thum->NodeGroup().ButtonArea);
        else Tap(&entry);
        // Lets the leaving catalog and the arriving select finish their animations, so that
        // callers look at the final state.
        Settle();
    }
    // A catalog still playing its out-animation counts as gone too, because OpenPopup skips popups
    // that are disappearing.
    static bool CatalogGone() { return OpenPopup<EpisodeCatalog>() == nullptr; }

    // Set by OpenContent and replaced at each call. It is a plain pointer that does not notice the
    // catalog's destruction, so after a tap that closes the catalog ask CatalogGone and do not
    // read through it.
    EpisodeCatalog* catalog = nullptr;
};

// One run of the empty-page test. The name becomes the suffix of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct EmptyPageCase {
    const char* name;
    EpisodeCatalogForm form;
    CatalogTab tab;
};

struct EpisodeCatalogEmptyPages : EpisodeCatalogPagesTest, testing::WithParamInterface<EmptyPageCase> {};

// Main, character and event rows are all written at first, so the archive cases show that existing
// but unarchived episodes are left out, not merely that empty tables give an empty page.
TEST_P(EpisodeCatalogEmptyPages, APageWithNothingQualifyingShowsOnlyTheEmptyTextOfItsForm) {
    const EmptyPageCase& c = GetParam();
    MainRow(1, 1, 1);
    Own(7, "リナ");
    CharaRow(100001, 7, 1);
    EventChapterRow(200001, OpenPeriod, 1);
    // Nothing is archived, and in the challengeable list nothing is visible.
    if (c.form == EpisodeCatalogForm::ChallengeableList) {
        // Emptied before OpenContent, which builds the tree. Character 7 stays owned, so the
        // character case also shows that owning a character without episodes lists nothing.
        MasterData::questEpisode().clear();
        MasterData::questGroup().clear();
        MasterData::quest().clear();
        rows.clear();
        clearedRows.clear();
    }
    engine::Object& content = OpenContent(c.form, c.tab);
    EXPECT_EQ(content.ChildCount(), 0u);
    ViewBase* page = PageOf(*catalog);
    // The form picks the text: the archive shows its own, the challengeable list the episode one.
    // Both nodes are checked, so showing the two together fails as well.
    const bool archive = c.form == EpisodeCatalogForm::ScenarioList;
    EXPECT_EQ(page->GetObject().Find("Ref_text_to_ArchiveScenario_nodata")->ActiveSelf(), archive);
    EXPECT_EQ(page->GetObject().Find("Ref_text_to_Episode_nodata")->ActiveSelf(), !archive);
}

// The third tab differs by form: Extra stands for the challengeable list only, since the archive
// has no Extra tab and is tried on Event instead.
INSTANTIATE_TEST_SUITE_P(
    FormsAndTabs, EpisodeCatalogEmptyPages,
    testing::Values(EmptyPageCase{"ChallengeableMain", EpisodeCatalogForm::ChallengeableList, CatalogTab::Main},
                    EmptyPageCase{"ChallengeableChara", EpisodeCatalogForm::ChallengeableList, CatalogTab::Chara},
                    EmptyPageCase{"ChallengeableExtra", EpisodeCatalogForm::ChallengeableList, CatalogTab::Extra},
                    EmptyPageCase{"ArchiveMain", EpisodeCatalogForm::ScenarioList, CatalogTab::Main},
                    EmptyPageCase{"ArchiveChara", EpisodeCatalogForm::ScenarioList, CatalogTab::Chara},
                    EmptyPageCase{"ArchiveEvent", EpisodeCatalogForm::ScenarioList, CatalogTab::Event}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the empty pages: a single entry is enough to keep both texts hidden.
TEST_F(EpisodeCatalogPagesTest, AListedPageShowsNoEmptyText) {
    MainRow(1, 1, 1);
    engine::Object& content = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Main);
    EXPECT_EQ(content.ChildCount(), 1u);
    EXPECT_FALSE(PageOf(*catalog)->GetObject().Find("Ref_text_to_Episode_nodata")->ActiveSelf());
    EXPECT_FALSE(PageOf(*catalog)->GetObject().Find("Ref_text_to_ArchiveScenario_nodata")->ActiveSelf());
}

// In row order the visible sections are 2, 1, 2, 1, 1, 3, which gives 2, 1, 3 by first occurrence,
// while sorting would give 1, 2, 3. Within section 1 the chapters come as 3, 1, 3 and give 3, 1,
// so neither list can pass by being sorted, and repeats must not add entries.
TEST_F(EpisodeCatalogPagesTest, SectionsAndChaptersKeepTheOrderInWhichTheyFirstOccur) {
    MainRow(1, 2, 1);
    MainRow(2, 1, 3);
    MainRow(3, 2, 2);
    MainRow(4, 1, 1);
    MainRow(5, 1, 3);
    // Not cleared, yet section 3 is expected in the list: a missing clear hides the episodes after
    // it, not the episode itself.
    MainRow(6, 3, 1, false);
    MainRow(7, 4, 1);  // after an uncleared episode: not visible
    engine::Object& content = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Main);
    EXPECT_EQ(Entries(content), (PageIds{2, 1, 3}));
    TapEntry(content, 1);
    ChapterSelect* chapters = OpenPopup<ChapterSelect>();
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->SectionNum(), 1);
    EXPECT_EQ(chapters->ChapterNums(), (PageIds{3, 1}));
    EXPECT_EQ(chapters->Form(), EpisodeCatalogForm::ChallengeableList);
    EXPECT_TRUE(chapters->HasStartedAppear());
    EXPECT_TRUE(CatalogGone());
}

TEST_F(EpisodeCatalogPagesTest, PeriodsKeepTheOrderInWhichTheyFirstOccur) {
    // Each period lasts 31 days, short enough for the Event tab; long periods belong to Extra,
    // which sorts by id.
    for (const int32_t period : {30, 10, 20}) quest_rows::Period(period, "2026-12-01 00:00:00", "2027-01-01 00:00:00");
    // The episodes name the periods 30, 10, 30, 20. The second mention of 30 adds no entry, and an
    // ascending order would have been 10, 20, 30.
    EventChapterRow(200001, 30, 1);
    EventChapterRow(200002, 10, 1);
    EventChapterRow(200003, 30, 1);
    EventChapterRow(200004, 20, 1);
    engine::Object& content = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Event);
    EXPECT_EQ(Entries(content), (PageIds{30, 10, 20}));
}

// Walks through the three page kinds with one data set: section 1 and the open period have one
// chapter, section 2 and period 40 have two, and character 7 has two episodes in a single chapter.
TEST_F(EpisodeCatalogPagesTest, OneChapterOpensTheEpisodeSelectAndTwoOpenTheChapterSelectOnEveryPage) {
    MainRow(1, 1, 1);
    MainRow(2, 2, 1);
    MainRow(3, 2, 2);
    Own(7, "リナ");
    CharaRow(100001, 7, 1);
    // The same chapter as the episode before. The number of different chapters decides what opens,
    // not the number of episodes, so both ids are expected side by side in one EpisodeSelect.
    CharaRow(100002, 7, 1);
    quest_rows::Period(40, "2026-12-01 00:00:00", "2027-01-01 00:00:00");
    EventChapterRow(200001, 40, 1);
    EventChapterRow(200002, 40, 2);
    // The period's only chapter is number 3, so opening the episodes directly cannot depend on the
    // chapter being the first.
    EventChapterRow(200003, OpenPeriod, 3);

    engine::Object& sections = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Main);
    TapEntry(sections, 1);
    EpisodeSelect* episodes = OpenPopup<EpisodeSelect>();
    ASSERT_NE(episodes, nullptr);
    // No chapter was picked on this direct way, so the select is expected to report none.
    EXPECT_FALSE(episodes->Chapter());
    EXPECT_EQ(episodes->Tab(), CatalogTab::Main);
    EXPECT_EQ(ButtonIds(episodes->NodeGroup().ScrollContent.Get()), (PageIds{1}));
    EXPECT_TRUE(CatalogGone());
    // Each round removes its select before the next catalog opens; otherwise a later OpenPopup
    // could return the popup of an earlier round.
    episodes->DisappearImmediately();
    Settle();

    engine::Object& again = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Main);
    TapEntry(again, 2);
    // Also confirms that the select of the first round has left the popup root.
    EXPECT_EQ(OpenPopup<EpisodeSelect>(), nullptr);
    ASSERT_NE(OpenPopup<ChapterSelect>(), nullptr);
    EXPECT_EQ(OpenPopup<ChapterSelect>()->ChapterNums(), (PageIds{1, 2}));
    OpenPopup<ChapterSelect>()->DisappearImmediately();
    Settle();

    engine::Object& characters = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Chara);
    TapEntry(characters, 7);
    episodes = OpenPopup<EpisodeSelect>();
    ASSERT_NE(episodes, nullptr);
    EXPECT_EQ(episodes->Tab(), CatalogTab::Chara);
    EXPECT_EQ(ButtonIds(episodes->NodeGroup().ScrollContent.Get()), (PageIds{100001, 100002}));
    episodes->DisappearImmediately();
    Settle();

    engine::Object& events = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Event);
    // The periods stand in the order of their first episodes: 200001 names 40, and only 200003
    // names the open period.
    EXPECT_EQ(Entries(events), (PageIds{40, OpenPeriod}));
    TapEntry(events, 40);
    ChapterSelect* chapters = OpenPopup<ChapterSelect>();
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->EventPeriodId(), 40);
    EXPECT_EQ(chapters->ChapterNums(), (PageIds{1, 2}));
    chapters->DisappearImmediately();
    Settle();
    engine::Object& eventsAgain = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Event);
    TapEntry(eventsAgain, OpenPeriod);
    episodes = OpenPopup<EpisodeSelect>();
    ASSERT_NE(episodes, nullptr);
    EXPECT_EQ(episodes->Tab(), CatalogTab::Event);
    EXPECT_EQ(ButtonIds(episodes->NodeGroup().ScrollContent.Get()), (PageIds{200003}));
}

// The entry is built while episode 1 is archived, and the archive table is then emptied under the
// open page. The tap therefore has to look up the qualifying episodes afresh; a page relying on
// what it found when it was built would open EpisodeSelect here.
TEST_F(EpisodeCatalogPagesTest, AnEntryWhoseEpisodesNoLongerQualifyOpensNothingAndKeepsTheCatalog) {
    MainRow(1, 1, 1);
    Archive(1);
    engine::Object& content = OpenContent(EpisodeCatalogForm::ScenarioList, CatalogTab::Main);
    ASSERT_EQ(Entries(content), (PageIds{1}));
    MasterData::archiveScenario().clear();
    TapEntry(content, 1);
    EXPECT_EQ(OpenPopup<EpisodeSelect>(), nullptr);
    EXPECT_EQ(OpenPopup<ChapterSelect>(), nullptr);
    EXPECT_FALSE(CatalogGone());
}

TEST_F(EpisodeCatalogPagesTest, AnOwnedCharacterIsListedOnlyWithAQualifyingEpisodeAndItsIconsCoverAllItsEpisodes) {
    // Owned in the order 9, 7, 3, 5. Of these only 7 and 5 have an archived episode, so the
    // expected 5, 7 is an order by character id; the order of ownership would give 7, 5.
    Own(9, "ユウ");  // owned, no episodes
    Own(7, "リナ");
    Own(3, "カイ");  // episodes, none archived
    Own(5, "ミオ");
    CharaRow(100031, 3, 1);
    CharaRow(100071, 7, 1);
    // Neither cleared nor archived, so it does not qualify, but it supplies the second icon
    // checked below.
    CharaRow(100072, 7, 2, false);
    CharaRow(100051, 5, 1);
    Archive(100071);
    Archive(100051);
    // Marks an episode of character 7 as newly released, which is why only that character's cell
    // should carry a new label. Building the page is expected to empty this list.
    SaveData::ReleaseEpiosdeInfo().Add(100072);
    engine::Object& content = OpenContent(EpisodeCatalogForm::ScenarioList, CatalogTab::Chara);
    EXPECT_EQ(Entries(content), (PageIds{5, 7})) << "by master character id";
    EXPECT_FALSE(SaveData::ReleaseEpiosdeInfo().ExistsEpisode()) << "the released character episodes were cleared";

    // Child 1 is character 7, by the order checked above.
    const auto* thum = content.Child(1).GetComponent<Thum205x115Extend>();
    ASSERT_NE(thum, nullptr);
    ASSERT_NE(thum->InnerThum(), nullptr);
    const auto& icons = thum->InnerThum()->NodeGroup().EpisodeState;
    ASSERT_GE(icons.size(), 2u);
    const std::string path = "Download/UiParts/Pack_Episode_Icon/icon_episode_";
    // The icons follow the character's episodes: the first is the cleared 100071 with the open
    // icon, the second the uncleared 100072 with the closed one.
    EXPECT_EQ(icons[0]->GetComponent<engine::Image>()->GetSprite(), AssetBundleCache::GetSprite(path + "open.png"));
    EXPECT_EQ(icons[1]->GetComponent<engine::Image>()->GetSprite(), AssetBundleCache::GetSprite(path + "close.png"))
        << "an episode that does not qualify still has its icon";
    const auto newLabels = [](const Thum205x115Extend& cell) {
        return cell.InnerThum()->NodeGroup().NewLabelPosition->GetComponentsInChildren<NewLabel>(true).size();
    };
    EXPECT_EQ(newLabels(*thum), 1u);
    EXPECT_EQ(newLabels(*content.Child(0).GetComponent<Thum205x115Extend>()), 0u);
    const engine::Object* name = thum->NodeGroup().CharacterName.CharacterNameText.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::Text>()->GetText(), "リナ");

    // Going to Main and back replaces the character page by a new one. The released list was
    // emptied when the first page was built, so the second finds nothing to label.
    Tap(catalog->NodeGroup().InactiveTabs.at(CatalogTab::Main));
    Settle();
    Tap(catalog->NodeGroup().InactiveTabs.at(CatalogTab::Chara));
    Settle();
    ViewBase* rebuilt = PageOf(*catalog);
    ASSERT_NE(rebuilt, nullptr);
    // The earlier content belonged to the page that was replaced, so the list has to be found
    // again on the new page.
    const engine::Object* again = rebuilt->GetObject().Find("Ref_Scroll View/Ref_Viewport/Ref_Content");
    EXPECT_EQ(newLabels(*again->Child(1).GetComponent<Thum205x115Extend>()), 0u) << "the new label shows once";
}

// All three episodes are cleared but only those of chapters 1 and 3 are archived. The select must
// offer just these two, so the tap applies the form's rule and does not pass on all of the
// character's episodes.
TEST_F(EpisodeCatalogPagesTest, ACharacterTapOpensTheSelectOfItsQualifyingEpisodes) {
    Own(7, "リナ");
    CharaRow(100071, 7, 1);
    CharaRow(100072, 7, 2);
    CharaRow(100073, 7, 3);
    Archive(100071);
    Archive(100073);
    engine::Object& content = OpenContent(EpisodeCatalogForm::ScenarioList, CatalogTab::Chara);
    TapEntry(content, 7);
    ChapterSelect* chapters = OpenPopup<ChapterSelect>();
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->CharaId(), 7);
    EXPECT_EQ(chapters->ChapterNums(), (PageIds{1, 3}));
    EXPECT_EQ(chapters->Form(), EpisodeCatalogForm::ScenarioList);
    EXPECT_TRUE(CatalogGone());
}

// The limits are tried on both sides: 998 days belongs to Event, 1000 days and more to Extra, and
// period 42 with exactly 999 days is expected on neither tab.
TEST_F(EpisodeCatalogPagesTest, PeriodLengthsSplitTheEventTabsAndExtraIsInAscendingId) {
    quest_rows::Period(41, "2026-06-01 00:00:00", "2029-02-23 00:00:00");  // 998 days
    quest_rows::Period(42, "2026-06-01 00:00:00", "2029-02-24 00:00:00");  // 999 days
    quest_rows::Period(45, "2026-06-01 00:00:00", "2029-02-25 00:00:00");  // 1000 days
    quest_rows::Period(43, "2026-06-01 00:00:00", "2030-01-01 00:00:00");
    // The long periods first occur as 45, then 43, so the expected 43, 45 proves the ascending
    // order. Episode 200005 names 45 again and must not add a second entry.
    EventChapterRow(200001, 45, 1);
    EventChapterRow(200002, 42, 1);
    EventChapterRow(200003, 41, 1);
    EventChapterRow(200004, 43, 1);
    EventChapterRow(200005, 45, 1);
    // This episode and the next must appear on neither tab, as there is no period whose length
    // could place them.
    EventChapterRow(200006, 0, 1);   // names no period
    EventChapterRow(200007, 99, 1);  // names a period the table lacks
    engine::Object& events = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Event);
    EXPECT_EQ(Entries(events), (PageIds{41}));
    Tap(catalog->NodeGroup().InactiveTabs.at(CatalogTab::Extra));
    Settle();
    const engine::Object* extra = PageOf(*catalog)->GetObject().Find("Ref_Scroll View/Ref_Viewport/Ref_Content");
    EXPECT_EQ(Entries(*extra), (PageIds{43, 45}));
    // Asked with 5 cast to the form, the event list is expected to be empty although the tables
    // still hold the episodes listed above.
    EXPECT_EQ(EpisodeCatalogEventPage::GetEventEpisodes(static_cast<EpisodeCatalogForm>(5)).size(), 0u);
}

TEST_F(EpisodeCatalogPagesTest, AnExtraPeriodWithOneChapterOpensTheEpisodeSelectOnTheExtraTab) {
    // This lasts 1310 days, so the period is listed under Extra.
    quest_rows::Period(45, "2026-06-01 00:00:00", "2030-01-01 00:00:00");
    EventChapterRow(200001, 45, 1);
    engine::Object& extra = OpenContent(EpisodeCatalogForm::ChallengeableList, CatalogTab::Extra);
    TapEntry(extra, 45);
    EpisodeSelect* episodes = OpenPopup<EpisodeSelect>();
    ASSERT_NE(episodes, nullptr);
    // The event page serves both Event and Extra, so the select has to be given the tab the page
    // was opened for and not a fixed Event.
    EXPECT_EQ(episodes->Tab(), CatalogTab::Extra);
    EXPECT_FALSE(episodes->Chapter());
}

// The item is created alone, without a catalog or a row for period 12. The button must sit on the
// item's own object, because that is where TapEntry taps an event entry.
TEST_F(EpisodeCatalogPagesTest, ThePlainEventEntryCarriesItsPeriodAndAButton) {
    EventListItem* item = EventListItem::Create(12);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->EventPeriodId(), 12);
    EXPECT_NE(item->GetObject().GetComponent<engine::Button>(), nullptr);
}

}  // namespace
