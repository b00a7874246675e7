/*
 * Checks how a section's list item picks its picture, and how the chapter select returns after an
 * episode select opened from it. The picture tests write a template of their own or use the sample
 * one, create an item and compare the images found with those active. The last test walks from the
 * catalog through both popups and back, reading the keys in TemporaryChapterData that carry the
 * choice between them.
 */
#include "quest/menus/SectionListItem.h"

#include "EpisodeCatalogFixture.h"
#include "quest/menus/ChapterListItem.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalogSectionPage.h"
#include "quest/menus/EpisodeSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SectionNumbers = std::vector<int32_t>;

struct SectionListItemTest : quest_testing::EpisodeCatalogFixture {
    /// Replaces the sample template by one with a picture for each number.
    void WriteSectionTemplate(const SectionNumbers& pictures) const {
        // Builds the child list of the template as JSON, with a comma before each entry but the
        // first. Pictures {1, 3} give the children Ref_section_1 and Ref_section_3.
        std::string children;
        for (const int32_t n : pictures)
            children += (children.empty() ? "" : ",") + std::string(R"({"name": "Ref_section_)") + std::to_string(n) + R"("})";
        // Must run before the item is created, since the item is built from this bundle.
        WriteBundle(SectionListItem::BundlePath,
                    {{SectionListItem::TemplatePath, "template", "", R"({"name": "SectionListItem", "children": [)" + children + "]}"}});
    }
    // Numbers whose image reference is set, whether or not the picture is visible.
    static SectionNumbers Found(const SectionListItem& item) {
        SectionNumbers found;
        for (const auto& [n, image] : item.NodeGroup().Images)
            if (image) found.push_back(n);
        return found;
    }
    // The subset of the found numbers whose picture is switched on.
    static SectionNumbers Shown(const SectionListItem& item) {
        SectionNumbers shown;
        for (const auto& [n, image] : item.NodeGroup().Images)
            if (image && image->ActiveSelf()) shown.push_back(n);
        return shown;
    }
};

// found and shown are kept apart because a picture can be found and still stay hidden, as with all
// but one in a normal item.
struct SectionPictureCase {
    const char* name;
    SectionNumbers pictures;
    int32_t section;
    SectionNumbers found;
    SectionNumbers shown;
};

struct SectionListItemPictures : SectionListItemTest, testing::WithParamInterface<SectionPictureCase> {};

TEST_P(SectionListItemPictures, TheItemFindsPicturesUpToTheFirstMissingNumberAndShowsOnlyItsOwn) {
    const SectionPictureCase& c = GetParam();
    WriteSectionTemplate(c.pictures);
    const SectionListItem* item = SectionListItem::Create(c.section);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SectionNum(), c.section);
    EXPECT_EQ(Found(*item), c.found);
    EXPECT_EQ(Shown(*item), c.shown);
}

// With pictures {1, 3} the search stops at the missing 2, so 3 is never found. Section 7 has no
// picture among the five, so all are found and none is shown.
INSTANTIATE_TEST_SUITE_P(Templates, SectionListItemPictures,
                         testing::Values(SectionPictureCase{"ItsOwnAmongFive", {1, 2, 3, 4, 5}, 3, {1, 2, 3, 4, 5}, {3}},
                                         SectionPictureCase{"ASectionWithoutAPicture", {1, 2, 3, 4, 5}, 7, {1, 2, 3, 4, 5}, {}},
                                         SectionPictureCase{"AGapEndsThePictures", {1, 3}, 1, {1}, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionListItemTest, TheSampleItemHasPicturesForTheFirstTwoSections) {
    const SectionListItem* item = SectionListItem::Create(2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Found(*item), (SectionNumbers{1, 2}));
    EXPECT_EQ(Shown(*item), (SectionNumbers{2}));
}

TEST_F(SectionListItemTest, ClosingTheEpisodeSelectOfAPickedChapterBringsBackTheSameChapterSelect) {
    // The arguments are id, section and chapter: episode 1 is in chapter 1, episodes 2 and 3 share
    // chapter 2, all in section 1.
    MainRow(1, 1, 1);
    MainRow(2, 1, 2);
    MainRow(3, 1, 2);
    for (const int32_t id : {1, 2, 3}) Archive(id);
    // A marker value that this walk has no reason to touch; finding 55 later shows that the other
    // keys were left alone.
    TemporaryChapterData::CharaId = 55;
    ASSERT_NE(Open(EpisodeCatalogForm::ScenarioList, EpisodeCatalogTab::Main), nullptr);
    auto* page = PageOf<EpisodeCatalogSectionPage>(*OpenPopup<EpisodeCatalog>());
    ASSERT_NE(page, nullptr);
    // The first child is the item of section 1, the only section with rows.
    Tap(&page->NodeGroup().ScrollContent->Child(0));
    Settle();
    ChapterSelect* chapters = OpenPopup<ChapterSelect>();
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(OpenPopup<EpisodeCatalog>(), nullptr) << "the catalog went";
    ChapterListItem* second = nullptr;
    // Looks the chapter up by its number, so the test doesn't depend on the order of the items or
    // on children of another kind.
    for (engine::Object* child : chapters->NodeGroup().ScrollContent->Children())
        if (auto* item = child->GetComponent<ChapterListItem>(); item && item->ChapterNum() == 2) second = item;
    ASSERT_NE(second, nullptr);
    Tap(&second->GetObject());
    Settle();

    EpisodeSelect* episodes = OpenPopup<EpisodeSelect>();
    ASSERT_NE(episodes, nullptr);
    EXPECT_TRUE(episodes->Chapter());
    // Only the two episodes of chapter 2 are listed; episode 1 belongs to chapter 1.
    EXPECT_EQ(ButtonIds(episodes->NodeGroup().ScrollContent.Get()), (SectionNumbers{2, 3}));
    EXPECT_EQ(TemporaryChapterData::SectionNum, 1);
    EXPECT_EQ(TemporaryChapterData::CharaId, 55) << "the other keys keep their values";
    // Both chapters of the section stay recorded, although only one was picked, because the
    // chapter select is rebuilt from them on the way back.
    EXPECT_EQ(TemporaryChapterData::ChapterNums, (SectionNumbers{1, 2}));
    EXPECT_EQ(TemporaryChapterData::Form, EpisodeCatalogForm::ScenarioList);

    Tap(episodes->NodeGroup().CloseButton);
    Settle();
    EXPECT_EQ(OpenPopup<EpisodeSelect>(), nullptr);
    // Looked up afresh instead of reusing the earlier pointer. Section, chapters, form and tab all
    // have to match what was open before.
    ChapterSelect* back = OpenPopup<ChapterSelect>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SectionNum(), 1);
    EXPECT_EQ(back->ChapterNums(), (SectionNumbers{1, 2}));
    EXPECT_EQ(back->Form(), EpisodeCatalogForm::ScenarioList);
    EXPECT_EQ(back->Tab(), EpisodeCatalogTab::Main);
}

}  // namespace
