/*
 * Exercises the catalog popup itself: titles and tab looks by form, switching tabs, the ways to
 * close it, and when its first page is built. Tests open it through the fixture's Open, which
 * builds the quest tree and waits until the catalog has appeared, then tap its buttons and let
 * frames run. Tab() names the new tab as soon as a switch starts, while the page under the page
 * position changes only when the old one has left. Options menus are counted by the fixture's
 * options object, which SetUp registers.
 */
#include "quest/menus/EpisodeCatalog.h"

#include "EpisodeCatalogFixture.h"
#include "quest/menus/EpisodeCatalogCharacterPage.h"
#include "quest/menus/EpisodeCatalogEventPage.h"
#include "quest/menus/EpisodeCatalogSectionPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CatalogTab = EpisodeCatalogTab;

// A bare popup that serves only to lie above the catalog.
class EpisodeCatalogCover final : public PopupBase {};

/// A page that leaves with the shared popup out-animation.
class EpisodeCatalogSlowPage final : public ViewBase {
public:
    // Naming an animation is what makes this page need several frames to leave, which keeps a tab
    // switch pending long enough to tap into it.
    std::string OutAnimationFileName() const override { return "CommonPopupOut"; }
    std::string OutAnimationTag() const override { return "OUT"; }
};

struct EpisodeCatalogTest : quest_testing::EpisodeCatalogFixture {
    // An unset node counts as not visible, and so does an active node under an inactive parent.
    static bool Visible(const engine::Ref<engine::Object>& node) { return node && node->ActiveInHierarchy(); }
    /// Exactly the tab's "_On" look and the other tabs' "_Off" looks are shown.
    static bool LooksOn(const EpisodeCatalog& catalog, CatalogTab tab) {
        const EpisodeCatalog_NodeGroup nodes = catalog.NodeGroup();
        for (const CatalogTab each : {CatalogTab::Main, CatalogTab::Chara, CatalogTab::Event, CatalogTab::Extra}) {
            // A hidden tab, such as Extra in the archive, is not judged by its looks.
            if (!nodes.Tabs.at(each)->ActiveSelf()) continue;
            // The two looks must be opposite: with Chara asked for, Main passes only with its
            // "_On" node inactive and its "_Off" node active.
            if (nodes.ActiveTabs.at(each)->ActiveSelf() != (each == tab)) return false;
            if (nodes.InactiveTabs.at(each)->ActiveSelf() == (each == tab)) return false;
        }
        return true;
    }
};

// The archive flag holds the expected outcome of a form, so the checks need not work it out from
// the form under test.
struct EpisodeCatalogFormCase {
    const char* name;
    EpisodeCatalogForm form;
    bool archive;
};

struct EpisodeCatalogForms : EpisodeCatalogTest, testing::WithParamInterface<EpisodeCatalogFormCase> {};

TEST_P(EpisodeCatalogForms, EachFormShowsItsTitleTheArchiveHasNoExtraTabAndOnlyItsCloseOpensTheOptionsMenu) {
    const EpisodeCatalogFormCase& c = GetParam();
    MainRow(1, 1, 1);
    Archive(1);
    EpisodeCatalog* catalog = Open(c.form, CatalogTab::Main);
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->GetObject().Parent(), PopupBase::ParentNode());
    const EpisodeCatalog_NodeGroup nodes = catalog->NodeGroup();
    EXPECT_EQ(Visible(nodes.ScenarioListLabel), c.archive);
    EXPECT_EQ(Visible(nodes.ChallengeableListLabel), !c.archive);
    EXPECT_EQ(Visible(nodes.Tabs.at(CatalogTab::Extra)), !c.archive);
    EXPECT_TRUE(LooksOn(*catalog, CatalogTab::Main));
    auto* page = PageOf<EpisodeCatalogSectionPage>(*catalog);
    ASSERT_NE(page, nullptr) << "the first page is built once the catalog has appeared";
    EXPECT_EQ(page->Form(), c.form);

    // Event is used because both forms have that tab.
    Tap(nodes.InactiveTabs.at(CatalogTab::Event));
    Settle();
    EXPECT_EQ(Visible(nodes.Tabs.at(CatalogTab::Extra)), !c.archive) << "a switch keeps the archive without Extra";

    // A Ref turns false once its object is destroyed, so it can still be asked after the close,
    // unlike the plain pointer.
    const engine::Ref<EpisodeCatalog> shown = catalog;
    Tap(nodes.CloseButton);
    Settle();
    EXPECT_FALSE(shown);
    // The count shows that the menu was asked for once at most; the lookup below shows that it is
    // really there.
    EXPECT_EQ(options.opened, c.archive ? 1 : 0);
    auto* option = OpenPopup<quest_testing::EpisodeCatalogOptionPopup>();
    EXPECT_EQ(option != nullptr, c.archive);
    if (option) {
        EXPECT_TRUE(option->HasStartedAppear());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EpisodeCatalogForms,
                         testing::Values(EpisodeCatalogFormCase{"ChallengeableList", EpisodeCatalogForm::ChallengeableList, false},
                                         EpisodeCatalogFormCase{"ScenarioList", EpisodeCatalogForm::ScenarioList, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EpisodeCatalogTest, WithoutAnOptionsMenuClosingTheArchiveOpensNothing) {
    // Takes back the registration made in SetUp, so the close finds no menu to ask.
    SetQuestOptions(nullptr);
    EpisodeCatalog* catalog = Open(EpisodeCatalogForm::ScenarioList, CatalogTab::Main);
    ASSERT_NE(catalog, nullptr);
    Tap(catalog->NodeGroup().CloseButton);
    Settle();
    // Asking for the base class matches popups of any kind, so this also shows that the catalog
    // itself has left.
    EXPECT_EQ(OpenPopup<PopupBase>(), nullptr);
}

TEST_F(EpisodeCatalogTest, ATabTapDuringASwitchChimesAndChangesNothing) {
    MainRow(1, 1, 1);
    EpisodeCatalog* catalog = Open(EpisodeCatalogForm::ChallengeableList, CatalogTab::Main);
    ASSERT_NE(catalog, nullptr);
    const EpisodeCatalog_NodeGroup nodes = catalog->NodeGroup();
    // The pages close at once; a page that plays an out-animation holds the switch for its frames.
    PageOf(*catalog)->DisappearImmediately();
    test.Step();
    test.Create("SlowPage", nodes.PagePosition.Get()).AddComponent<EpisodeCatalogSlowPage>().AppearImmediately();
    Tap(nodes.InactiveTabs.at(CatalogTab::Chara));
    EXPECT_TRUE(sounds->Playing("se_cmn_tab"));
    ASSERT_TRUE(catalog->IsSwitchingTab());
    EXPECT_EQ(catalog->Tab(), CatalogTab::Chara);
    // The chime of the first tap has to end first; otherwise the check after the second tap could
    // hear the old sound.
    test.Step(3);
    EXPECT_FALSE(sounds->Playing("se_cmn_tab"));

    Tap(nodes.InactiveTabs.at(CatalogTab::Event));
    EXPECT_TRUE(sounds->Playing("se_cmn_tab")) << "heard also when refused";
    // The refused tap is not remembered either: after the wait the page is still the one for
    // Chara.
    EXPECT_EQ(catalog->Tab(), CatalogTab::Chara);
    EXPECT_TRUE(LooksOn(*catalog, CatalogTab::Chara));
    Settle();
    EXPECT_FALSE(catalog->IsSwitchingTab());
    ASSERT_EQ(nodes.PagePosition->ChildCount(), 1u) << "the old page went";
    EXPECT_NE(PageOf<EpisodeCatalogCharacterPage>(*catalog), nullptr);

    // The same tap is accepted once the switch is over.
    Tap(nodes.InactiveTabs.at(CatalogTab::Event));
    EXPECT_EQ(catalog->Tab(), CatalogTab::Event);
    Settle();
    auto* page = PageOf<EpisodeCatalogEventPage>(*catalog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tab(), CatalogTab::Event);
}

TEST_F(EpisodeCatalogTest, TheBackKeyClosesTheCatalogOnlyWhileItIsTheTopmostPopup) {
    EpisodeCatalog* catalog = Open(EpisodeCatalogForm::ScenarioList, CatalogTab::Main);
    ASSERT_NE(catalog, nullptr);
    auto& above = test.Create("Above").AddComponent<EpisodeCatalogCover>();
    // The cover appears later than the catalog and so takes the back key in its place.
    above.AppearImmediately();
    test.Step();
    PressBack();
    test.Step();
    EXPECT_FALSE(catalog->IsRunningDisappearEnumeartor());
    EXPECT_EQ(options.opened, 0);
    above.DisappearImmediately();
    test.Step();
    PressBack();
    // Checked while the catalog is still leaving: the options menu is opened when the close
    // starts, not when it ends.
    EXPECT_TRUE(catalog->IsRunningDisappearEnumeartor());
    EXPECT_EQ(options.opened, 1) << "the back key closes as the close button does";
}

TEST_F(EpisodeCatalogTest, ACatalogCreatedOnExtraOpensThePageOfEventsWithoutAPeriod) {
    EpisodeCatalog* catalog = Open(EpisodeCatalogForm::ChallengeableList, CatalogTab::Extra);
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->Tab(), CatalogTab::Extra);
    EXPECT_TRUE(LooksOn(*catalog, CatalogTab::Extra));
    // Event and Extra share this page class, so the page's own Tab() is needed to tell that the
    // right one was built.
    auto* page = PageOf<EpisodeCatalogEventPage>(*catalog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tab(), CatalogTab::Extra);
    EXPECT_EQ(page->Form(), EpisodeCatalogForm::ChallengeableList);
}

TEST_F(EpisodeCatalogTest, NoPageExistsBeforeTheCatalogHasAppeared) {
    // Build and Create are called one by one because Open returns only after the first page is
    // there, too late to see the empty page position.
    Build();
    EpisodeCatalog* catalog = EpisodeCatalog::Create(EpisodeCatalogForm::ChallengeableList, CatalogTab::Chara);
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->NodeGroup().PagePosition->ChildCount(), 0u);
    Shown(catalog);
    EXPECT_NE(PageOf<EpisodeCatalogCharacterPage>(*catalog), nullptr);
}

}  // namespace
