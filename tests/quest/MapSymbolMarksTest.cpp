/*
 * Builds a small symbol root by hand on the sample bundles and checks what MapSymbolMarks and
 * Symbol add to it: visibility, labels, the next icon, the quest count badges and their removal.
 * The tests add quest rows, build the tree from them, call one of the marks' methods on the root
 * and read the resulting objects. The order matters, since visibility, counts and the place of the
 * next icon follow from the built tree. Objects that are removed are checked after a step of the
 * runtime.
 */
#include "quest/map/MapSymbolMarks.h"

#include "QuestTreeRows.h"
#include "content/AssetBundleCache.h"
#include "content/MasterMapSymbol.h"
#include "engine/Animator.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "quest/QuestComponents.h"
#include "quest/map/Symbol.h"
#include "quest/map/SymbolBadge.h"
#include "script/CharaFollowObject.h"
#include "shell/Badge.h"
#include "shell/ViewTypes.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// Runs the leave routine as the map view would.
class MapSymbolMarksHost final : public ViewBase {};

/// The symbol root of a quest map with four symbols whose icons are 120 x 100, on the sample bundles.
struct MapSymbolMarksTest : quest_rows::QuestTreeTest {
    // Loads the bundles and registers the components first, then creates the objects, since adding
    // marks instantiates content from those bundles. Without the sample folder the test is
    // skipped; gtest still runs TearDown then, so that must cope with a half-finished set-up.
    void SetUp() override {
        QuestTreeTest::SetUp();
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TemporaryData::Reset();
        AssetBundleCache::Reset();
        // The built-in resources are read from the parent of the sample bundle folder.
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        for (const char* bundle : {"Download/UiScene/Pack_QuestMap", "Download/UiParts/Pack_Badge"})
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());

        // The symbol root needs a parent of its own, because the next icon is placed beside the
        // root and not under it.
        engine::Object& map = test.Create("QuestMap");
        engine::Object& content = test.Create("Content", &map);
        root = &test.Create("Symbol", &content);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<::Symbol>();
        // Ids start at 1 to match the master rows below; each symbol gets its own x position, 300
        // apart.
        for (int id = 1; id <= 4; ++id) {
            engine::Object& symbol = test.Create(::Symbol::NameOf(id), root);
            symbol.AddComponent<engine::RectTransform>();
            symbol.SetLocalPosition({id * 300.0f, 0, 0});
            engine::Object& icon = test.Create("Icon", &symbol);
            icon.AddComponent<engine::RectTransform>().SetSizeDelta({120, 100});
            icon.AddComponent<engine::Image>();
        }
        // The names have 5, 2, 0 and 1 characters, which the label widths depend on. Symbol 1
        // mixes no single-byte letters in, so counting bytes instead of characters would give
        // another width.
        MasterData::mapSymbol() = {std::make_shared<MasterMapSymbol>(1, "始まりの森", 0, 0),
                                   std::make_shared<MasterMapSymbol>(2, "AB", 0, 0),
                                   std::make_shared<MasterMapSymbol>(3, "", 0, 0),
                                   std::make_shared<MasterMapSymbol>(4, "港", 0, 0)};
    }
    void TearDown() override {
        AssetBundleCache::Reset();
        TemporaryData::Reset();
        QuestTreeTest::TearDown();
    }

    /// Main episodes 1 (symbol 1) and 2 (symbol 2, after 1) with one group each of the given quests.
    void MainStory(int quests1, int quests2 = 1) {
        // Episode 2 sits on symbol 2 and opens after episode 1, so with nothing cleared symbol 1
        // is the frontier.
        quest_rows::Episode(1, 1, 1, 1);
        quest_rows::Episode(2, 1, 2, 2);
        quest_rows::Group(11, 1, 0);
        quest_rows::Group(21, 2, 0);
        // Quest ids count up from 1100 and 2100; even the largest case, 120 quests, ends at 1219
        // and does not reach the second range.
        for (int q = 0; q < quests1; ++q) quest_rows::Quest(1100 + q, 11);
        for (int q = 0; q < quests2; ++q) quest_rows::Quest(2100 + q, 21);
        SaveQuestTree::Build();
    }
    // Dereferences the result of the search, so the id must be one of the four created in SetUp.
    engine::Object& Sym(int id) const { return *root->Find(::Symbol::NameOf(id)); }
    // The text of the first badge found below the symbol, or "" when there is no badge or no text
    // object. An expected "" therefore stands for "no count shown".
    std::string CountOf(int id) const {
        const Badge* badge = Sym(id).GetComponentInChildren<Badge>(true);
        const engine::Object* text = badge ? badge->GetObject().Find("Ref_Base/Ref_Text") : nullptr;
        return text ? text->GetComponent<engine::Text>()->GetText() : "";
    }

    testing_support::TestRuntime test;
    engine::Object* root = nullptr;
    MapSymbolMarks marks;
};

// Each object is there for a different reason to be shown or hidden: open, waiting, without an
// episode, without a master row, named like a symbol but unknown, and not named like a symbol at
// all. The last one must be left alone.
TEST_F(MapSymbolMarksTest, ShowsTheSymbolsOfVisibleEpisodesAndHidesThoseWithoutNodeOrRow) {
    MainStory(1);
    engine::Object& deco = test.Create("Deco", root);
    engine::Object& unknown = test.Create("sym009", root);
    // The rows are in id order, so index 3 is symbol 4.
    MasterData::mapSymbol().erase(MasterData::mapSymbol().begin() + 3);  // symbol 4 loses its row

    marks.UpdateSymbolVisible(*root);

    EXPECT_TRUE(Sym(1).ActiveSelf());
    EXPECT_FALSE(Sym(2).ActiveSelf()) << "episode 2 waits for episode 1";
    EXPECT_FALSE(Sym(3).ActiveSelf()) << "no episode";
    EXPECT_FALSE(Sym(4).ActiveSelf()) << "no master row";
    EXPECT_FALSE(unknown.ActiveSelf()) << "no node";
    EXPECT_TRUE(deco.ActiveSelf()) << "not a symbol name";
    EXPECT_NE(Sym(1).Find("Label"), nullptr);
    EXPECT_EQ(Sym(2).Find("Label"), nullptr) << "labels only for active symbols";
}

// A symbol id from SetUp and the label width that its name should give.
struct MapSymbolLabelCase {
    int symbol;
    float width;
};

struct MapSymbolMarksLabels : MapSymbolMarksTest, testing::WithParamInterface<MapSymbolLabelCase> {};

TEST_P(MapSymbolMarksLabels, WidenByTheNameLength) {
    // An empty tree is enough: the label is set up directly on the symbol, without the visibility
    // update.
    SaveQuestTree::Build();
    ::Symbol& symbols = *root->GetComponent<::Symbol>();
    symbols.SetupLabel(Sym(GetParam().symbol));
    const engine::Object* label = Sym(GetParam().symbol).Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->SiblingIndex(), 1);
    EXPECT_FLOAT_EQ(label->GetComponent<engine::RectTransform>()->LocalRect().width, GetParam().width);
    EXPECT_FLOAT_EQ(label->LocalPosition().y, -16) << "half the plate's 32 pixels; the icon has no sprite";
    const engine::Object* touch = Sym(GetParam().symbol).Find("Touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vector2{250, 250}));
    // A second call must not add anything; the three children are Icon, Label and Touch.
    symbols.SetupLabel(Sym(GetParam().symbol));
    EXPECT_EQ(Sym(GetParam().symbol).ChildCount(), 3u) << "built once";
}

// Template width 100: 100 x n x 0.12 + 105.
INSTANTIATE_TEST_SUITE_P(Names, MapSymbolMarksLabels,
                         testing::Values(MapSymbolLabelCase{1, 165}, MapSymbolLabelCase{2, 129},
                                         MapSymbolLabelCase{3, 105}, MapSymbolLabelCase{4, 117}));

// Checks where the icon is attached, what it follows and that a second opening replaces it.
TEST_F(MapSymbolMarksTest, PutsTheNextIconOnTheFrontierAboveTheSymbols) {
    MainStory(1);
    marks.UpdateSymbolVisible(*root);
    engine::Object* icon = marks.NextIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(marks.NextSymbol(), &Sym(1));
    EXPECT_EQ(icon->Parent(), root->Parent());
    // The place right after the symbol root makes the icon draw above all symbols. It is outside
    // the symbol, so it keeps its position through CharaFollowObject, which follows the symbol's
    // Icon child.
    EXPECT_EQ(icon->SiblingIndex(), root->SiblingIndex() + 1);
    EXPECT_NEAR(icon->LocalScale().x, 1 / 0.6f, 1e-5f);
    const auto* follower = icon->GetComponent<CharaFollowObject>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Following(), Sym(1).Find("Icon"));
    EXPECT_EQ(follower->Offset(), (engine::Vector3{0, 60, 0}));
    EXPECT_NE(icon->Find("next_icon"), nullptr);

    // Held as a Ref, which turns null when the object is destroyed; a raw pointer could not show
    // that.
    const engine::Ref<engine::Object> first = icon;
    marks.OpenNextIcon(*root, Sym(2));
    // The old icon is gone after the next step, so the check has to wait for it.
    test.Step();
    EXPECT_EQ(first.Get(), nullptr) << "the previous icon goes";
    EXPECT_NE(marks.NextIcon(), nullptr);
}

TEST_F(MapSymbolMarksTest, PutsNoNextIconOnceTheFrontierIsCleared) {
    MainStory(1);
    // Both groups must be cleared: with the first one alone the frontier would move on to episode
    // 2.
    quest_rows::ClearGroup(11);
    quest_rows::ClearGroup(21);
    marks.UpdateSymbolVisible(*root);
    EXPECT_EQ(marks.NextIcon(), nullptr);
    EXPECT_EQ(marks.NextSymbol(), nullptr);
}

// The number of quests on symbol 1, how many of them are cleared, and the badge text expected.
struct MapSymbolCountCase {
    int quests;
    int cleared;
    const char* shown;
};

struct MapSymbolMarksCounts : MapSymbolMarksTest, testing::WithParamInterface<MapSymbolCountCase> {};

TEST_P(MapSymbolMarksCounts, CountThePlayableQuests) {
    MainStory(GetParam().quests);
    // Sets the flag on the built nodes, so the tree does not have to be built again.
    for (int q = 0; q < GetParam().cleared; ++q) quest_rows::QuestNode(1100 + q)->cleared = true;
    marks.OpenNextIcon(*root);
    EXPECT_EQ(CountOf(1), GetParam().shown);
    // The badge may be missing when nothing is left to play, so its place is checked just where
    // one exists.
    if (const Badge* badge = Sym(1).GetComponentInChildren<Badge>(true)) {
        EXPECT_EQ(badge->GetObject().LocalPosition(), (engine::Vector3{80, -56, 0}));
        EXPECT_EQ(badge->GetObject().LocalScale(), (engine::Vector3{1.25f, 1.25f, 0}));
    }
}

// The count is written out up to 99 and becomes "99+" from 100 on. Clearing lowers it: 120 with
// one cleared leaves 119, still "99+", and two of two leaves no text.
INSTANTIATE_TEST_SUITE_P(Counts, MapSymbolMarksCounts,
                         testing::Values(MapSymbolCountCase{3, 0, "3"}, MapSymbolCountCase{99, 0, "99"},
                                         MapSymbolCountCase{100, 0, "99+"}, MapSymbolCountCase{120, 1, "99+"},
                                         MapSymbolCountCase{2, 2, ""}));

// Puts an event episode and a character episode on the same symbol, which then carries two badges
// that must not cover each other.
TEST_F(MapSymbolMarksTest, PutsTheCharacterBadge66LowerBesideAnEventBadge) {
    quest_rows::Period(7, "2026-12-01 00:00:00", "2027-01-01 00:00:00");
    // Both clock values lie a day into the period, so the event episode is open.
    clock.now = clock.questMapStartAt = ParseDateTimeLeniently(std::string("2026-12-02 00:00:00"));
    quest_rows::EventEpisode(200005, 7, 1);
    quest_rows::Group(51, 200005, 0);
    quest_rows::Quest(5100, 51);
    quest_rows::CharaEpisode(100006, 10001, 1);
    quest_rows::Group(61, 100006, 0);
    quest_rows::Quest(6100, 61);
    // The character episode belongs to character 10001, which is entered as owned before the tree
    // is built.
    possessions.owned[10001] = {3, 1};
    SaveQuestTree::Build();

    marks.OpenNextIcon(*root);

    const engine::Object* event = Sym(1).Find("EventBadge");
    const engine::Object* chara = Sym(1).Find("CharaBadge");
    ASSERT_NE(event, nullptr);
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(event->Child(0).LocalPosition(), (engine::Vector3{125, 10, 0}));
    // The event badge sits at y 10 and this one at 10 - 66 = -56.
    EXPECT_EQ(chara->Child(0).LocalPosition(), (engine::Vector3{125, -56, 0}));
    // One event quest and one character quest add up to 2.
    EXPECT_EQ(CountOf(1), "2");
}

struct MapSymbolCloseCase {
    bool fast;
    const char* state;
};

struct MapSymbolMarksClose : MapSymbolMarksTest, testing::WithParamInterface<MapSymbolCloseCase> {};

// The badges are gone after one step, while the icon first plays its leave animation. The animator
// is read after that single step, when the icon still exists; 15 more steps are enough for both
// speeds to finish and drop it.
TEST_P(MapSymbolMarksClose, PlaysTheLeaveAndRemovesIconAndBadges) {
    MainStory(2);
    // The leave runs over several frames, so it needs a view to run on.
    ViewBase& view = test.Create("MapView").AddComponent<MapSymbolMarksHost>();
    marks.UpdateSymbolVisible(*root);
    engine::Object* icon = marks.NextIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(Sym(1).GetComponentInChildren<Badge>(true), nullptr);

    marks.CloseNextIcon(view, *root, GetParam().fast);
    test.Step();
    EXPECT_TRUE(icon->GetComponent<engine::Animator>()->IsName(GetParam().state));
    EXPECT_EQ(Sym(1).GetComponentInChildren<Badge>(true), nullptr) << "badges leave at once";
    test.Step(15);
    EXPECT_EQ(marks.NextIcon(), nullptr);
}

// The fast close uses a different animator state, not the same one at another speed.
INSTANTIATE_TEST_SUITE_P(Speeds, MapSymbolMarksClose,
                         testing::Values(MapSymbolCloseCase{true, "Out2"}, MapSymbolCloseCase{false, "Out"}));

}  // namespace
