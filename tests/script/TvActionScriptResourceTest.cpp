/*
 * Checks how action-script text becomes tagged sections and how the cache hands them out. The
 * table calls the static Parse on literal text and compares the sections in order together with
 * the error lines, so it needs no bundles. The fixture's tests instead load sample bundles into
 * the static AssetBundleCache, put the component on an object of a test runtime and reach it
 * through Instance(); without CLIENT_SAMPLE_BUNDLES they are skipped. Error lines arrive through
 * one global log sink, which LoggedErrors takes over for its lifetime, so it has to be created
 * before the call that logs.
 */
#include "script/TvActionScriptResource.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/BuiltinResources.h"
#include "engine/Log.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sections = std::vector<std::pair<std::string, TvActionScriptResource::Section>>;

// The copy keeps the map's iteration order, so the comparison also covers the order of the tags.
Sections InOrder(const TvActionScriptResource::SectionMap& map) {
    Sections sections;
    for (const auto& [tag, lines] : map) sections.emplace_back(tag, lines);
    return sections;
}

/// Collects the error lines logged while it lives.
struct LoggedErrors {
    // The sink captures this object's address, so the object must stay where it is until the
    // destructor clears the sink. The line is a view, so its text is copied into the vector.
    LoggedErrors() {
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    // Sets an empty sink and restores no earlier one, so two of these must not overlap.
    ~LoggedErrors() { engine::SetLogSink({}); }
    std::vector<std::string> lines;
};

struct ParseCase {
    const char* what;
    std::string text;
    Sections sections;
    // A case that leaves this out expects that no error is logged.
    std::vector<std::string> errors = {};
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }
};

class TvActionScriptResourceParse : public testing::TestWithParam<ParseCase> {};

TEST_P(TvActionScriptResourceParse, GivesTheSectionsOfTheText) {
    const LoggedErrors logged;
    EXPECT_EQ(InOrder(TvActionScriptResource::Parse(GetParam().text)), GetParam().sections);
    EXPECT_EQ(logged.lines, GetParam().errors);
}

// Fields are split at spaces, with a run counting as one, and tabs are deleted without splitting:
// "0\tself" becomes "0self" and a tab between spaces becomes an empty field. A line whose first
// field ends up empty is dropped, which is why "\t 0 self" goes while "  \t0 self", with its
// leading spaces stripped, stays. A tag needs only its opening "[" or yen sign. "[END]" neither
// opens nor closes anything: lines after it go where the lines before it went, into "[A]" or,
// after a repeated tag, nowhere.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TvActionScriptResourceParse,
    testing::Values(
        ParseCase{"CrLfReadsAsLf", "[A]\r\n0 self pos world 1 2\r\n0.5 self motion stand\r\n",
                  {{"[A]", {{"0", "self", "pos", "world", "1", "2"}, {"0.5", "self", "motion", "stand"}}}}},
        ParseCase{"SpaceIndentationIsDropped", "[A]\n    0 self motion stand\n", {{"[A]", {{"0", "self", "motion", "stand"}}}}},
        ParseCase{"TabThenSpaceDropsTheLine", "[A]\n\t 0 self motion stand\n0 self motion walk\n",
                  {{"[A]", {{"0", "self", "motion", "walk"}}}}},
        ParseCase{"SpacesThenTabReadLikeNoIndentation", "[A]\n  \t0 self motion stand\n",
                  {{"[A]", {{"0", "self", "motion", "stand"}}}}},
        ParseCase{"ATabJoinsTimeAndSubject", "[A]\n0\tself motion stand\n", {{"[A]", {{"0self", "motion", "stand"}}}}},
        ParseCase{"ATrailingSpaceGivesAnEmptyLastParameter", "[A]\n0 self wait time 0.5 \n",
                  {{"[A]", {{"0", "self", "wait", "time", "0.5", ""}}}}},
        ParseCase{"RunsOfSpacesCountAsOne", "[A]\n0  self   pos    world     12   -3\n",
                  {{"[A]", {{"0", "self", "pos", "world", "12", "-3"}}}}},
        ParseCase{"ATabBetweenSpacesLeavesAnEmptyField", "[A]\n0 self \t motion\n", {{"[A]", {{"0", "self", "", "motion"}}}}},
        ParseCase{"ADuplicateTagKeepsTheFirstAndLosesItsLinesUpToTheNextTag",
                  "[A]\n0 self first\n[B]\n0 self b\n[A]\n0 self lost\n[END]\n0 self lost too\n[C]\n0 self c\n",
                  {{"[A]", {{"0", "self", "first"}}}, {"[B]", {{"0", "self", "b"}}}, {"[C]", {{"0", "self", "c"}}}},
                  {"同じアクションのタグが存在する: [A]"}},
        ParseCase{"EndMidSectionKeepsTheLinesAfterIt", "[A]\n0 self a\n[END]\n0 self b\n[B]\n0 self c\n",
                  {{"[A]", {{"0", "self", "a"}, {"0", "self", "b"}}}, {"[B]", {{"0", "self", "c"}}}}},
        ParseCase{"AYenTagOpensASection", "\xC2\xA5" "ATK\n0 self a\n[B]\n",
                  {{"\xC2\xA5" "ATK", {{"0", "self", "a"}}}, {"[B]", {}}}},
        ParseCase{"NoTagLineGivesNoSections", "0 self a\n0 self b\n", {}},
        ParseCase{"LinesBeforeTheFirstTagAreDropped", "0 self lost\n[A]\n0 self a", {{"[A]", {{"0", "self", "a"}}}}},
        ParseCase{"CommentsGoAndAHashInALaterFieldStays", "[A]\n# a comment\n  #an indented one\n0 self play_se #1\n",
                  {{"[A]", {{"0", "self", "play_se", "#1"}}}}},
        ParseCase{"ATagLinesOtherFieldsAreIgnored", "[A] ignored words\n[B\n0 self b\n", {{"[A]", {}}, {"[B", {{"0", "self", "b"}}}}},
        ParseCase{"AByteOrderMarkIsNoPartOfTheFirstTag", "\xEF\xBB\xBF[A]\n0 self a\n", {{"[A]", {{"0", "self", "a"}}}}},
        ParseCase{"BlankLinesGo", "\n\n[A]\n\n \n0 self a\n\n", {{"[A]", {{"0", "self", "a"}}}}}),
    testing_support::NameFromWhat{});

TEST(TvActionScriptResource, ActionNamesAreTheTagsWithoutBrackets) {
    // The literal is split after \xA5 because a hex escape takes in every hex digit that follows,
    // and the E of ENCOUNT is one. All closing brackets at the end go, so "[ATK]]" gives "ATK",
    // and the yen sign stays.
    const auto sections = TvActionScriptResource::Parse("[SETUP]\n[ATK]]\n\xC2\xA5" "ENCOUNT\n[B\n");
    EXPECT_THAT(TvActionScriptResource::ActionNames(sections), ElementsAre("SETUP", "ATK", "\xC2\xA5" "ENCOUNT", "B"));
}

/// The cache on an object of its own, with the sample action-script, character and effect bundles.
struct TvActionScriptResourceTest : testing::Test {
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        for (const char* bundle : {"Download/Other/Pack_ActionScript", "Download/Character/Pack_c10001",
                                   "Download/Effect/Pack_e00001"})
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle)) << bundle;
        test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        cache = TvActionScriptResource::Instance();
        ASSERT_NE(cache, nullptr);
    }
    // googletest calls this after a skipped SetUp too, and before the members are destroyed, so
    // the static cache is emptied while the runtime still lives.
    void TearDown() override { AssetBundleCache::Reset(); }

    testing_support::TestRuntime test;
    TvActionScriptResource* cache = nullptr;
};

TEST_F(TvActionScriptResourceTest, EachSourceIsCachedUnderItsName) {
    const auto shared = cache->GetScriptAction("Tutorial_Battle");
    const auto character = cache->GetAction("c10001");
    // The prefix and the name together give the bundle "Download/Effect/Pack_e00001"; the cache
    // key is the name alone.
    const auto other = cache->GetOtherAction("Download/Effect/Pack_", "e00001");
    EXPECT_THAT(TvActionScriptResource::ActionNames(*shared), ElementsAre("SETUP", "ENCOUNT", "ATK", "MAIN"));
    EXPECT_THAT(TvActionScriptResource::ActionNames(*character),
                ElementsAre("SETUP", "ENCOUNT", "ATK", "SKILL", "SKILL2", "BURST"));
    EXPECT_THAT(TvActionScriptResource::ActionNames(*other), ElementsAre("SETUP", "ATK"));
    for (const char* name : {"Tutorial_Battle", "c10001", "e00001"}) EXPECT_TRUE(cache->IsCached(name)) << name;
}

TEST_F(TvActionScriptResourceTest, TheLandingAndTheShadowWorldOrbHaveTheirSections) {
    EXPECT_THAT(TvActionScriptResource::ActionNames(*cache->GetScriptAction("PcLand")), ElementsAre("LAND"));
    EXPECT_THAT(TvActionScriptResource::ActionNames(*cache->GetScriptAction("b00025_ACT")), ElementsAre("ORB"));
}

TEST_F(TvActionScriptResourceTest, TheSampleScriptReadsAsItsLinesSay) {
    const auto sections = cache->GetScriptAction("Tutorial_Battle");
    // Map keys keep their brackets, unlike the answers of ActionNames. Stopping here avoids at()
    // on a missing key.
    ASSERT_TRUE(sections->contains("[ENCOUNT]"));
    // CR LF line ends, runs of spaces, a comment, "[END]" mid-section and a trailing space.
    EXPECT_EQ(sections->at("[ENCOUNT]"),
              (TvActionScriptResource::Section{{"0", "self", "visible", "true"},
                                               {"0", "self", "motion", "walk"},
                                               {"0", "self", "moveTo", "easeOutQuad", "world", "-120", "0", "0.5"},
                                               {"0", "self", "wait", "tween"},
                                               {"0", "self", "motion", "stand"},
                                               {"0.2", "self", "play_se", "se_cmn_decide", "#1"},
                                               {"0.5", "self", "wait", "time", "0.5", ""},
                                               {"0", "self", "play_bgm", "bgm_battle_01"}}));
}

TEST_F(TvActionScriptResourceTest, ASecondSourceForACachedNameGetsTheFirstParse) {
    const auto first = cache->GetAction("c10001");
    engine::TextAsset other;
    other.bytes = "[OTHER]\n0 self motion stand\n";
    // The comparison is between the returned pointers, so the same parsed map must come back: the
    // cache goes by the name alone and ignores both the text passed in and, below, the other
    // bundle prefix.
    EXPECT_EQ(cache->GetAction("c10001", &other), first);
    EXPECT_EQ(cache->GetOtherAction("Download/Effect/Pack_", "c10001"), first);
    EXPECT_FALSE(first->contains("[OTHER]"));
}

TEST_F(TvActionScriptResourceTest, AScriptWithoutTextIsLoggedAndAnsweredWithNoSections) {
    const LoggedErrors logged;
    // A missing script gives an empty map and not null, so the answer can be dereferenced. Nothing
    // is stored under the name.
    EXPECT_THAT(*cache->GetScriptAction("NoSuchScript"), IsEmpty());
    EXPECT_THAT(*cache->GetAction("c99999"), IsEmpty());
    EXPECT_FALSE(cache->IsCached("NoSuchScript"));
    EXPECT_FALSE(cache->IsCached("c99999"));
    EXPECT_THAT(logged.lines, testing::Contains(testing::HasSubstr("action script NoSuchScript:")));
    EXPECT_THAT(logged.lines, testing::Contains(testing::HasSubstr("action script c99999:")));
}

TEST_F(TvActionScriptResourceTest, HoldersKeepTheirSectionsAfterClear) {
    // The holder shares ownership of the map: Clear drops the cache's share and the sections live
    // on here.
    const auto held = cache->GetScriptAction("BossUIAction");
    cache->Clear();
    EXPECT_FALSE(cache->IsCached("BossUIAction"));
    EXPECT_THAT(TvActionScriptResource::ActionNames(*held), ElementsAre("SETUP", "ENCOUNT"));
}

TEST_F(TvActionScriptResourceTest, LoadWithoutTextStoresNothing) {
    // The first parse under a name wins, so even an empty entry stored here would block a later
    // source for that name.
    cache->Load("Nothing", nullptr);
    EXPECT_FALSE(cache->IsCached("Nothing"));
}

}  // namespace
