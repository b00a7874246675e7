// The action-script validator over a table of scripts: times that go back, sections and waits that
// start a run again, ease names, template files under the content root, subjects and malformed lines.
#include "debug/CheckActionScript.h"

#include "support/BundleFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A script and the complete text the checker must return for it, empty when there is nothing to
// report.
struct ScriptCase {
    const char* name;
    std::string text;
    std::string findings;
};

// The time is passed as text and must be spelled as in the script, "0.3" or "0", since the finding
// quotes it. Lines count from 1.
std::string Late(int line, const char* time) {
    return "error: " + std::to_string(line) + " 行目　->過ぎた時間を設定しています。 :" + time + "\n";
}
// This finding and the late one begin with "error:", the three below with "error" and no colon;
// the comparison is exact, so the difference must be kept.
std::string BadEase(int line, const char* ease) {
    return "error: " + std::to_string(line) + " 行目　->存在しないカーブタイプです。 :" + ease + "\n";
}
// The file is the folder and the name of the prefab command joined by a slash: "Prefabs/Pack_None
// Arc" is reported as "Prefabs/Pack_None/Arc".
std::string NoPrefab(int line, const char* file) {
    return "error " + std::to_string(line) + " 行目　->プレファブのファイルが存在しません。 :" + file + "\n";
}
std::string NoSubject(int line, const char* subject) {
    return "error " + std::to_string(line) + " 行目　->存在しない主語になります。 :" + subject + "\n";
}
// The whole script line is quoted here, not just the word that is wrong.
std::string Malformed(int line, const char* text) {
    return "error " + std::to_string(line) + " 行目　->書式が正しくありません。 :" + text + "\n";
}

class CheckActionScriptTable : public testing::TestWithParam<ScriptCase> {};

TEST_P(CheckActionScriptTable, FindsWhatTheScriptGetsWrongOneLineEach) {
    const auto root = testing_support::SourceDir() / "data/sample";
    // One comparison of the full text, so the order of the findings, their number and each closing
    // line break all matter.
    EXPECT_EQ(CheckActionScript::ScritptCheck(GetParam().text, root), GetParam().findings);
}

// A time is late only when below the latest one: after 0, 0.5 and 0.3, the 0.3 is reported, and a
// second 0.5 passes because the late line did not lower the mark. 1e1 is 10, so a 2 after it is
// late. A wait may itself go back, as 2 then 0 shows. Of three lines for "ghost", wait and moveTo
// are reported but scale is not. A prefab name counts as known even when its file is missing or
// its line is malformed, so the line after it adds no finding.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CheckActionScriptTable,
    testing::Values(
        ScriptCase{"Empty", "", ""},
        ScriptCase{"OnlyBlankCommentAndSectionLines", "\n# note\n[SETUP]\n   \n", ""},
        ScriptCase{"BlankCommentAndSectionLinesCount", "\n# note\n[SETUP]\n1 self scale 1 1\n0 self scale 1 1", Late(5, "0")},
        ScriptCase{"OneLateLineAndTheRunKeepsItsLatestTime",
                   "[SETUP]\n0 self scale 1 1\n0.5 self scale 1 1\n0.3 self scale 1 1\n0.5 self alphaTo 0 1 0.1",
                   Late(4, "0.3")},
        ScriptCase{"ALaterSectionStartsAgainAtZero", "[A]\n2 self scale 1 1\n[B]\n0 self scale 1 1", ""},
        ScriptCase{"AWaitStartsTheRunAgain", "[A]\n2 self scale 1 1\n0 self wait tween\n0 self scale 1 1", ""},
        ScriptCase{"TheLinesAfterAWaitAreMeasuredFromItsTime", "[A]\n0 self wait time 1\n1 self scale 1 1\n0.5 self scale 1 1",
                   Late(4, "0.5")},
        ScriptCase{"CarriageReturnsAndTabsAreDropped", "[A]\r\n\t1 self scale 1 1\r\n0.25  self\tscale 1 1\r\n", Late(3, "0.25")},
        ScriptCase{"AKnownEaseName", "0 self moveTo easeInQuad 10 0 0.3", ""},
        ScriptCase{"EaseNamesAreCaseSensitive", "0 self moveTo EaseInQuad 10 0 0.3", BadEase(1, "EaseInQuad")},
        ScriptCase{"EveryTweenWordChecksItsEase", "0 self rotTo spin 90 0.3\n0 self scaleTo linear 1 1 0.3", BadEase(1, "spin")},
        ScriptCase{"TheEaseErrorComesBeforeTheTimeError", "1 self scale 1 1\n0 self moveTo bounce 1 1 1",
                   BadEase(2, "bounce") + Late(2, "0")},
        ScriptCase{"APrefabThatExists", "0 self prefab arc Prefabs/Pack_SampleArc route\n0 arc wait tween", ""},
        ScriptCase{"APrefabNamingNoFile", "0 self prefab arc Prefabs/Pack_None Arc\n0 arc wait tween",
                   NoPrefab(1, "Prefabs/Pack_None/Arc")},
        ScriptCase{"CreateNeverChecksAFile", "0 self create thing Nowhere Nothing\n0 thing moveTo linear 1 1 1", ""},
        ScriptCase{"AnUnknownSubject", "0 ghost wait tween\n0 ghost moveTo linear 1 1 1\n0 ghost scale 1 1",
                   NoSubject(1, "ghost") + NoSubject(2, "ghost")},
        ScriptCase{"ASectionForgetsTheObjectsMadeBefore", "[A]\n0 self create thing a b\n[B]\n0 thing wait tween",
                   NoSubject(4, "thing")},
        ScriptCase{"SystemIsAlwaysKnown", "0 system wait_cancel", ""},
        ScriptCase{"ALineWithoutCommand", "0 self", Malformed(1, "0 self")},
        ScriptCase{"ATimeThatIsNoNumber", "soon self scale 1 1\nnan self scale 1 1",
                   Malformed(1, "soon self scale 1 1") + Malformed(2, "nan self scale 1 1")},
        ScriptCase{"ATweenWithoutEase", "0 self moveTo", Malformed(1, "0 self moveTo")},
        ScriptCase{"APrefabWithoutFolderAndName", "0 self prefab arc\n0 arc wait tween", Malformed(1, "0 self prefab arc")},
        ScriptCase{"ACreateWithoutName", "0 self create", Malformed(1, "0 self create")},
        ScriptCase{"AMalformedLineIsReportedOnce", "x self moveTo", Malformed(1, "x self moveTo")},
        ScriptCase{"ALeadingPlusAndAnExponentAreNumbers", "+1 self scale 1 1\n1e1 self scale 1 1\n2 self scale 1 1",
                   Late(3, "2")}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The samples may have findings; what is checked is that each is read to the end and that any
// findings close with a line break.
TEST(CheckActionScript, EverySampleScriptIsReadWithoutFailing) {
    const auto root = testing_support::SourceDir() / "data/sample";
    // A missing folder makes the iterator throw, which fails the test instead of passing it with
    // no scripts read.
    for (const auto& entry : std::filesystem::directory_iterator(root / "Download/Other/Pack_ActionScript")) {
        if (entry.path().extension() != ".bytes") continue;
        // Read in binary, so carriage returns reach the checker as they are in the file.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string findings = CheckActionScript::ScritptCheck(text, root);
        EXPECT_TRUE(findings.empty() || findings.back() == '\n') << entry.path();
    }
}

}  // namespace
