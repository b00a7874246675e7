// The login procedure against the development server: the handshake and its check, the automatic
// link, the version comparison with the download and the first-run question, tables that do not
// read, the user data applied whole or not at all, and the resume request.
#include "shell/scenes/Login.h"

#include "LoginFixture.h"
#include "content/MasterQuest.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "pack/MasterPacker.h"
#include "sdk/accounts/StoreKeyHash.h"
#include "sdk/net/KeptAliveConnections.h"
#include "shell/scenes/UserDataAnswer.h"
#include "state/SaveItem.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryEventData.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using login_testing::LoginFixture;
using SceneList::Scene;

// Adds the round trip between title and home, for tests that need a full login or two of them in a
// row.
class LoginTest : public LoginFixture {
protected:
    // A failure inside marks the test but returns just from here; callers wrap the call or look at
    // HasFatalFailure afterwards.
    void LoginToMyPage() { ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); })); }
    // Steps one more frame after the title is reached, so a second login starts from a title that
    // has already run.
    void BackToTitle() {
        manager->NextScene(Scene::Title, true);
        ASSERT_TRUE(StepFrames([&] { return InScene(Scene::Title); }, SwitchFrames));
        runtime.Step();
    }
};

TEST_F(LoginTest, SendsTheStoredSearchIdAndTheNextCountWithoutASignatureAndStoresTheCount) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    // A key is already held when the login starts, so the missing X-SIGNATURE below shows that
    // user/login goes unsigned even then.
    SaveData::SessionKey() = Tessera::Accounts::SessionKey::Of({1, 2, 3});  // left by an earlier session
    std::vector<std::string> lines;
    std::mutex linesMutex;  // bundles load, and may log, on a worker thread
    // The sink refers to the local lines and mutex, so it must be taken out before they go out of
    // scope.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) {
        const std::lock_guard lock(linesMutex);
        lines.emplace_back(line);
    });
    // Deliberately not wrapped in ASSERT_NO_FATAL_FAILURE: that would return at once on a failure
    // and leave the sink holding dead references. The sink is reset first, then the failure ends
    // the test.
    LoginToMyPage();
    engine::SetLogSink({});
    if (HasFatalFailure()) return;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("login: to MyPage after "); }),
              1)
        << "the hand-off is timed once";

    const auto call = FirstRequest("user/login");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->headers.value("X-SEARCH-ID", ""), searchId);
    // The stored count starts at 0 and the login sends the next one, 1; after the accepted answer
    // 1 is also what is stored.
    EXPECT_EQ(call->headers.value("X-AUTH-COUNT", ""), "1");
    EXPECT_FALSE(call->headers.contains("X-SIGNATURE"));
    EXPECT_EQ(Tessera::Accounts::AuthCount::Resolve().Value(), 1);
    // The whole list is compared, so an extra call, a missing one or a changed order fails the
    // test.
    EXPECT_EQ(RequestPaths(), (std::vector<std::string>{"user/regist", "user/login", "master/list", "user/data",
                                                          "quest/resume"}));
    EXPECT_TRUE(Login::PassedAssetDownloadFlow());
    EXPECT_TRUE(SaveData::SessionKey());
}

TEST_F(LoginTest, AnAnswerWithAWrongSignatureShowsCode9995AndLeavesTheCountUnstored) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    // Tells the development server to answer user/login with a signature that does not match, so
    // the request succeeds and the check of the answer fails.
    Control("fault", {{"path", "user/login"}, {"badSignature", true}});
    ASSERT_NO_FATAL_FAILURE(
        LoginAndSettle([&] { return PopupOf(CommonPopupMiddleNode::SystemErrorOk) != nullptr; }));
    CommonPopup& popup = *PopupOf(CommonPopupMiddleNode::SystemErrorOk);
    EXPECT_NE(PopupText(popup).find("9995"), std::string::npos) << PopupText(popup);
    // The count is stored after the answer has passed its check. Storing it earlier would move the
    // device on to 2 while no login with 1 had been accepted.
    EXPECT_EQ(Tessera::Accounts::AuthCount::Resolve().Value(), 0) << "the next attempt sends the same count";
    EXPECT_FALSE(SaveData::SessionKey());
    // Thirty more frames let a login that wrongly carried on send its next call, which the exact
    // list would then show.
    runtime.Step(30);
    EXPECT_EQ(RequestPaths(), (std::vector<std::string>{"user/regist", "user/login"})) << "nothing further";

    Title& title = *manager->SceneView(Scene::Title)->GetComponent<Title>();
    title.NodeGroup().TouchToStart->SetInteractable(false);
    popup.InvokeClickOkEvent();
    EXPECT_TRUE(title.NodeGroup().TouchToStart->Interactable()) << "the title takes a new touch";
}

TEST_F(LoginTest, ADamagedCommonKeyShowsTheLoginErrorWithoutSendingTheLogin) {
    using namespace Tessera::Accounts;
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    // Overwrites the stored common key under the hashed name built from the prefix and the host.
    // The asterisk is outside the base64 alphabet, so the text cannot be decoded.
    StoredPreferences::SetString(StoreKeyHash(Config::CommonKeyStoreKeyPrefix() + "_" + Host), "not*base64");
    ASSERT_NO_FATAL_FAILURE(
        LoginAndSettle([&] { return PopupOf(CommonPopupMiddleNode::SystemErrorOk) != nullptr; }));
    CommonPopup& popup = *PopupOf(CommonPopupMiddleNode::SystemErrorOk);
    // The error popup hangs under the error parent and not under the parent of ordinary popups.
    EXPECT_EQ(popup.GetObject().Parent(), PopupBase::ErrorParentNode());
    runtime.Step(30);
    EXPECT_EQ(RequestPaths(), std::vector<std::string>{"user/regist"}) << "no login signed with no key";
    // As no login was sent, no count was used up: it stays at 0.
    EXPECT_EQ(AuthCount::Resolve().Value(), 0);
    popup.InvokeClickOkEvent();
    ASSERT_TRUE(StepFrames([&] { return InScene(Scene::Title) && !manager->Switching(); }, SwitchFrames));
}

// Logs in twice on one device. The stored AutoLinkFlag carries the memory of the first link across
// the return to the title, so the number of links stays 1.
TEST_F(LoginTest, TheAutomaticLinkRunsOnTheFirstLoginOfTheDeviceOnly) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    ASSERT_NO_FATAL_FAILURE(LoginToMyPage());
    EXPECT_EQ(autoLink.links, 1);
    EXPECT_EQ(Tessera::Accounts::StoredPreferences::GetInt("AutoLinkFlag"), 1);
    ASSERT_NO_FATAL_FAILURE(BackToTitle());
    ASSERT_NO_FATAL_FAILURE(LoginToMyPage());
    EXPECT_EQ(autoLink.links, 1);
}

TEST_F(LoginTest, AnUpToDateDeviceGoesStraightToTheUserDataWithoutAnyPopup) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    bool popupSeen = false;
    // Watches each frame up to the home scene, because a popup that closed again would not be
    // visible at the end.
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] {
        popupSeen = popupSeen || DownloadPopupOpen() || !Popups().empty();
        return InScene(Scene::MyPage);
    }));
    EXPECT_FALSE(popupSeen);
    // No download question, no archive and no registration: the versions match, so the login goes
    // from master/list straight on to user/data.
    EXPECT_EQ(RequestPaths(), (std::vector<std::string>{"user/login", "master/list", "user/data", "quest/resume"}));
}

// The login reads the tables on workers and swaps them in: a plain read afterwards finds the same rows.
TEST_F(LoginTest, TheTablesSwappedInAreThoseOfAPlainRead) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    LoginToMyPage();
    if (HasFatalFailure()) return;
    // Sums the tables up as text: the ids of characters and quests in their order, then the sizes
    // of four further lists. Two equal texts mean the same rows in the same order for the first
    // two.
    auto shown = [] {
        std::string text;
        for (const auto& [id, row] : MasterData::charaList()) text += std::to_string(id) + " ";
        for (const auto& row : MasterData::quest()) text += std::to_string(row->id()) + " ";
        text += "| " + std::to_string(MasterData::systemMessage().size()) + " " +
                std::to_string(SaveData::QuestGroupList().size()) + " " +
                std::to_string(TemporaryData::battleCharacerVoiceList()->size()) + " " +
                std::to_string(TemporaryData::GachaOddsList()->size());
        return text;
    };
    // Must be taken before the plain read, which replaces the very tables that the login swapped
    // in.
    const std::string swapped = shown();
    ASSERT_TRUE(MasterData::ReadMasterData());
    // ReadMasterData does not stand for the session tables here, so their three loaders are run
    // one by one as well.
    for (auto load : {TemporaryData::CreateBattleCharacterVoiceList, TemporaryData::CreateGachaList,
                      TemporaryData::CreateGachaOddsList})
        ASSERT_TRUE(load());
    EXPECT_EQ(shown(), swapped);
    // Two empty lists would also compare as equal; this makes sure there was something to compare.
    EXPECT_FALSE(TemporaryData::GachaOddsList()->empty());
}

TEST_F(LoginTest, TheUserDataReplacesTheHeldEventPeriodsWhole) {
    // The answer shares period 2 with the held list and brings 5 as a new one, so replacing,
    // merging and appending would each give a different result.
    Starter()["UserData"]["QuestEventPeriodList"] = nlohmann::json::parse(
        R"([{"id": 2, "title": "new", "event_type": 2, "sort_no": 1, "gate_open": "2027-02-01 00:00:00"},
            {"id": 5, "title": "added", "event_type": 5, "sort_no": 2, "gate_open": "2027-03-01 00:00:00"}])");
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    TemporaryEventData::QuestEventPeriodList().resize(3);
    // Period id sits at index id - 1, so index 1 on the next line is period 2, the one the answer
    // also names.
    for (int32_t id = 1; id <= 3; ++id) TemporaryEventData::QuestEventPeriodList()[id - 1].id = id;
    TemporaryEventData::QuestEventPeriodList()[1].title = "old";
    ASSERT_NO_FATAL_FAILURE(LoginToMyPage());
    const auto& periods = TemporaryEventData::QuestEventPeriodList();
    ASSERT_EQ(periods.size(), 2u) << "periods 1 and 3 are gone";
    EXPECT_EQ(periods[0].id, 2);
    EXPECT_EQ(periods[0].title, "new");
    EXPECT_EQ(periods[1].id, 5);
    // Looks period 5 up by its id and compares the opening time with the parsed text, so the date
    // has to survive the reading too.
    EXPECT_EQ(TemporaryEventData::GetGateOpen(5).Value(), TryParseDateTime("2027-03-01 00:00:00").value());
}

// A first login fetches every master archive besides its calls: they share the few connections the
// workers keep alive, each opened with one handshake, instead of one connection and handshake each.
TEST_F(LoginTest, AFirstLoginSharesAFewKeptAliveConnectionsAmongAllItsRequests) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    // Clears the log and takes the starting counters here, so that what StartRoad sent and opened
    // does not count towards the login.
    ClearRequests();
    const auto before = server->Connections();
    // The connections are shared across the process, so their count of idle closings may already
    // be above zero; the difference is what matters.
    const std::size_t closedBefore = Tessera::Network::KeptAliveConnections::Shared().ClosedIdleCount();
    ASSERT_NO_FATAL_FAILURE(LoginToMyPage());
    const auto after = server->Connections();
    // The frames that wait for answers run the test's clock faster than real time, so a connection can
    // reach its idle time between two requests; each one closed so is opened again.
    const auto reopened =
        static_cast<int>(Tessera::Network::KeptAliveConnections::Shared().ClosedIdleCount() - closedBefore);
    const auto calls = Requests();
    const auto downloads = std::count_if(calls.begin(), calls.end(),
                                         [](const login_testing::LoggedCall& call) { return call.path.starts_with("download/"); });
    const int connections = after.connections - before.connections;
    const int handshakes = after.handshakes - before.handshakes;
    std::cout << calls.size() << " requests (" << downloads << " downloads) over " << connections << " connections, "
              << handshakes << " handshakes\n";
    // Guards the meaning of the limit below: with few requests, a small number of connections
    // would prove nothing.
    EXPECT_GT(downloads, 70);
    // The limit is the sum of both pools. If they held 4 and 2 workers and one connection was
    // closed idle, up to 7 connections would pass.
    const int workers = Tessera::Network::Config::WebClientConnectionPoolSize() + Tessera::Network::Config::WwwConnectionPoolSize();
    EXPECT_LE(connections, workers + reopened) << "at most one connection a worker, and one for each closed idle";
    // Equal numbers mean that each connection was opened with exactly one handshake and that
    // requests on a kept connection need none.
    EXPECT_EQ(handshakes, connections);
}

TEST_F(LoginTest, ATableBehindTheListIsDownloadedEvenWhenAnotherIsStoredAhead) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    // Raises table 1 in the server's list to version 2 after the installation, which leaves the
    // device's copy behind.
    Control("master", {{"id", 1}, {"version", 2}});
    // Table 2 stored far ahead: a comparison of sums would count the device as up to date.
    for (const MasterMetadata& row : installed)
        if (row.Id() == 2) SaveMasterMetadata::WriteMetadata({2, row.Name(), row.Hash(), row.Size(), 9, row.Uri()});
    ASSERT_EQ(SaveMasterMetadata::GetVersionById(2), 9);
    bool downloadSeen = false;
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] {
        downloadSeen = downloadSeen || DownloadPopupOpen();
        return InScene(Scene::MyPage);
    }));
    EXPECT_TRUE(downloadSeen);
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(1), 2);
    const auto calls = Requests();
    const auto fetched = std::count_if(calls.begin(), calls.end(),
                                       [](const login_testing::LoggedCall& call) { return call.path.starts_with("download/"); });
    // Table 1 is behind and table 2 is ahead; both are fetched, because the comparison asks for
    // equality per table and not for a newer version.
    EXPECT_EQ(fetched, 2) << "only the two tables whose stored version differs from the list are fetched";
    // The question belongs to the first run. Here the Opening step is not pending, so the download
    // starts without asking.
    EXPECT_TRUE(PopupOf(CommonPopupMiddleNode::DownloadCheck) == nullptr);
}

// One answer to the download question, the free storage at that moment and what must follow from
// the two.
struct FirstRunCase {
    const char* name;
    bool yes;
    // In kilobytes, as the native side reports it: 1048576 is 1024 megabytes.
    int64_t freeKilobytes;
    CommonPopupMiddleNode shortage;  ///< None: the download opens, or (after No) nothing
    bool download;
};

class FirstDownloadQuestion : public LoginFixture, public testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstDownloadQuestion, AsksBeforeTheFirstDownloadAndChecksTheFreeStorage) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    // A pending Opening marks the first run and makes the login ask before it downloads.
    tutorial.pending = {TutorialType::Opening};
    native.answers.diskFreeSpace = GetParam().freeKilobytes;
    Title& title = *manager->SceneView(Scene::Title)->GetComponent<Title>();
    title.NodeGroup().TouchToStart->SetInteractable(false);  // as the touch that started the login left it
    ASSERT_NO_FATAL_FAILURE(
        LoginAndSettle([&] { return PopupOf(CommonPopupMiddleNode::DownloadCheck) != nullptr; }));
    // The flag is on while the question is open and must be off again once the download popup has
    // taken over.
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndTutorial);
    EXPECT_FALSE(DownloadPopupOpen());
    CommonPopup& question = *PopupOf(CommonPopupMiddleNode::DownloadCheck);
    if (GetParam().yes) question.InvokeClickYesEvent();
    else question.InvokeClickNoEvent();
    runtime.Step();

    if (GetParam().download) {
        EXPECT_TRUE(DownloadPopupOpen());
        EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial);
        // The rest covers the roads without a download, which end at the title.
        return;
    }
    EXPECT_FALSE(DownloadPopupOpen());
    if (GetParam().shortage != CommonPopupMiddleNode::None) {
        CommonPopup* shortage = PopupOf(GetParam().shortage);
        ASSERT_NE(shortage, nullptr);
        // The touch stays off while the shortage message is open; the title becomes usable again
        // through its OK.
        EXPECT_FALSE(title.NodeGroup().TouchToStart->Interactable());
        shortage->InvokeClickOkEvent();
    }
    // The list came with master/list, while the tables would have come with the download. So the
    // list is filled and rank, one of the tables, is still empty.
    EXPECT_TRUE(MasterData::metadataList().size() > 0) << "the server's list stays";
    EXPECT_TRUE(MasterData::rank().empty());
    EXPECT_TRUE(title.NodeGroup().TouchToStart->Interactable()) << "the title played Return";
    runtime.Step(30);
    EXPECT_FALSE(DownloadPopupOpen());
}

// The two Yes rows stand on both sides of the limit: 1024 megabytes (1048576 / 1024) are refused,
// 1025 (1049600 / 1024) are enough. The No row has 4096 free, so the answer alone stops it.
INSTANTIATE_TEST_SUITE_P(
    Answers, FirstDownloadQuestion,
    testing::Values(FirstRunCase{"No", false, 4194304, CommonPopupMiddleNode::None, false},
                    FirstRunCase{"YesWith1024MegabytesFree", true, 1048576, CommonPopupMiddleNode::StorageShortage, false},
                    FirstRunCase{"YesWith1025MegabytesFree", true, 1049600, CommonPopupMiddleNode::None, true}),
    [](const testing::TestParamInfo<FirstRunCase>& info) { return std::string(info.param.name); });

TEST_F(LoginTest, OnTheFirstRunAMessageAlreadyShownSuppressesTheDownloadQuestion) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    tutorial.pending = {TutorialType::Opening};
    // Opens an unrelated message before the login, with handlers that do nothing, so that it stays
    // on the screen throughout.
    ASSERT_NE(CommonPopup::Open(CommonPopupSmallNode::SystemErrorRetry, [](CommonPopup&) {}, [](CommonPopup&) {}),
              nullptr);
    // The question cannot be waited for, as it must not come. The first recorded tutorial step
    // shows that the login has got that far, and sixty more frames give the question time to
    // appear.
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return !tutorial.steps.empty(); }));
    runtime.Step(60);
    EXPECT_EQ(PopupOf(CommonPopupMiddleNode::DownloadCheck), nullptr);
    EXPECT_FALSE(DownloadPopupOpen());
    // The login has not moved past this step, so the opening is not reported as played either.
    EXPECT_EQ(tutorial.steps, std::vector<std::string>{"SetupTutorial"});
}

TEST_F(LoginTest, TheResumeRequestCarriesTheMasterHashAndLeavesBeforeTheBeginnerFlagChanges) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    // Set to the opposite of what the starter answers, so that the moment of the change can be
    // observed.
    SaveData::IsBeginner() = false;  // the starter answers true
    ASSERT_NO_FATAL_FAILURE(LoginToMyPage());
    const auto resume = FirstRequest("quest/resume");
    ASSERT_TRUE(resume);
    // Calculated from the tables the login has just loaded, so it must equal the hash that the
    // header carried.
    const auto hash = MasterData::CalcImportantMasterHash();
    ASSERT_TRUE(hash) << hash.Error();
    EXPECT_EQ(resume->headers.value("X-MASTER-HASH", ""), *hash);
    // Calling back() on an empty list is undefined, so an empty one has to end the test here.
    ASSERT_FALSE(popups.beginnerAtIndicator.empty());
    // The last recorded value belongs to quest/resume, the final call of the login. It is still
    // false there, while the flag reads true once the login is over.
    EXPECT_FALSE(popups.beginnerAtIndicator.back()) << "quest/resume is made before the flag is taken";
    EXPECT_TRUE(SaveData::IsBeginner());
}

// A table file to spoil and the start of the log line that names the step it breaks.
struct UnreadableTableCase {
    const char* name;
    const char* file;
    /// How the logged reason of the failure begins: the plain read's message follows.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it the parameter would be printed as raw bytes, pointers included, which differ
// from run to run.
void PrintTo(const UnreadableTableCase& c, std::ostream* out) { *out << c.file; }

/// The server lists a table whose archive is whole and whose hash is right, but whose columns are not
/// the table's.
class UnreadableTable : public LoginFixture, public testing::WithParamInterface<UnreadableTableCase> {
protected:
    // Copies the sample tables, spoils one and packs them all with the regular packer, so the
    // archive and its hash are correct and the contents alone are wrong. Must run before
    // StartRoad, as the test does, because it changes the masterFolder the server is to use.
    void ServeBrokenTable() {
        const fs::path source = folder / "master-source";
        fs::copy(sourceDir / "data/sample/master", source, fs::copy_options::recursive);
        // One unknown column and one row: text that reads well as a table but has none of the
        // columns the game looks for.
        std::ofstream(source / GetParam().file, std::ios::binary | std::ios::trunc) << "nothing\n1\n";
        std::ifstream in(sourceDir / "data/builtin/settings.json");
        const auto packed = pack::PackMasterTables(source, folder / "master",
                                                   nlohmann::json::parse(in).value("zipPassword", ""));
        ASSERT_TRUE(packed) << packed.Error();
        masterFolder = folder / "master";
    }
};

TEST_P(UnreadableTable, ShowsTheErrorPopupKeepsNoTablesAndReturnsToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(ServeBrokenTable());
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    // Installs the spoiled archives as well, so their versions match the list and the login goes
    // on to read them instead of downloading.
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    std::vector<std::string> errors;
    std::mutex errorsMutex;  // bundles load, and may log, on a worker thread
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(errorsMutex);
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Not wrapped, so that the sink is reset even when the popup does not appear; HasFatalFailure
    // then ends the test.
    LoginAndSettle([&] { return PopupOf(CommonPopupMiddleNode::SystemErrorOk) != nullptr; });
    engine::SetLogSink({});
    if (HasFatalFailure()) return;
    CommonPopup& popup = *PopupOf(CommonPopupMiddleNode::SystemErrorOk);
    EXPECT_EQ(popup.GetObject().Parent(), PopupBase::ErrorParentNode());
    // The tables read ahead failed, so the plain read ran and said why, naming the table.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
                  return line.find(GetParam().reason) != std::string::npos &&
                         line.find(GetParam().file) != std::string::npos;
              }), 1)
        << testing::PrintToString(errors);
    // Also holds when the broken file is a session table: rank itself was readable then, yet it
    // must not stay loaded.
    EXPECT_TRUE(MasterData::rank().empty()) << "a partial load does not pass for data";
    EXPECT_FALSE(DownloadPopupOpen()) << "the archive is current: nothing is fetched again";
    runtime.Step(30);
    EXPECT_FALSE(FirstRequest("user/data"));

    popup.InvokeClickOkEvent();
    // The title is already the current scene, so InScene alone would not show a return. A previous
    // scene that is also Title shows that it was entered anew.
    ASSERT_TRUE(StepFrames([&] { return manager->PrevScene() == Scene::Title && InScene(Scene::Title); }, SwitchFrames));
}

// One file from each group of tables; the expected beginning of the log line tells the two loading
// steps apart.
INSTANTIATE_TEST_SUITE_P(
    Tables, UnreadableTable,
    testing::Values(UnreadableTableCase{"MasterTable", "rank.csv", "login: master data: "},
                    UnreadableTableCase{"SessionTable", "battle_boss_voice.csv", "login: session tables: "}),
    [](const testing::TestParamInfo<UnreadableTableCase>& info) { return std::string(info.param.name); });

// A list of the user data and one row for it, as JSON text, that must make the whole answer fail.
struct BadRowCase {
    const char* name;
    const char* list;
    const char* row;
};

class UserDataAnswerRefusal : public LoginFixture, public testing::WithParamInterface<BadRowCase> {};

TEST_P(UserDataAnswerRefusal, LeavesTheMirrorAsItWasAndReturnsToTheTitle) {
    nlohmann::json& data = Starter()["UserData"];
    // A good character accompanies the bad row, so an answer applied list by list would replace
    // the held characters before it failed.
    data["UserCharacterList"] = nlohmann::json::parse(R"([{"id": "7", "chara_id": "10001", "level": "1"}])");
    // Set after the good character on purpose: in the UnknownCharacter case this is the same list,
    // and the bad row takes its place.
    data[GetParam().list] = nlohmann::json::array({nlohmann::json::parse(GetParam().row)});
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    // Objects placed in the mirror before the login. The lists hold shared pointers, so the
    // comparisons below ask for these same objects and not for equal contents.
    auto held = std::make_shared<SaveItem>();
    SaveData::ItemList().push_back(held);
    auto heldCharacter = std::make_shared<SaveCharacter>();
    SaveData::CharacterList().push_back(heldCharacter);

    ASSERT_NO_FATAL_FAILURE(
        LoginAndSettle([&] { return PopupOf(CommonPopupMiddleNode::SystemErrorOk) != nullptr; }, SwitchFrames));
    EXPECT_EQ(SaveData::ItemList(), SaveData::List<SaveItem>{held});
    EXPECT_EQ(SaveData::CharacterList(), SaveData::List<SaveCharacter>{heldCharacter});
    // Still null, not empty: no list from the refused answer may have been created.
    EXPECT_EQ(TemporaryData::GachaGroupList(), nullptr);
    EXPECT_FALSE(SaveData::QuestHistoryList());
    CommonPopup& popup = *PopupOf(CommonPopupMiddleNode::SystemErrorOk);
    EXPECT_EQ(popup.GetObject().Parent(), PopupBase::ErrorParentNode());
    runtime.Step(30);
    // The resume request follows the user data, so after a refusal it must not go out.
    EXPECT_FALSE(FirstRequest("quest/resume"));

    popup.InvokeClickOkEvent();
    ASSERT_TRUE(StepFrames([&] { return manager->PrevScene() == Scene::Title && InScene(Scene::Title); }, SwitchFrames));
}

// Each row spoils one value: a letter in an id, an empty id, a number with a trailing letter, a
// word for a count, an unknown type. A reader that stopped at the first non-digit would take "12a"
// for 12. The last row reads well, but its character 99999 is not in the master tables.
INSTANTIATE_TEST_SUITE_P(
    Rows, UserDataAnswerRefusal,
    testing::Values(BadRowCase{"GachaGroupId", "GachaGroupList", R"({"id": "x1", "title": "t", "sort_no": 1})"},
                    BadRowCase{"GachaHistoryId", "UserGachaHistoryList", R"({"id": "", "gacha_id": 1})"},
                    BadRowCase{"QuestHistoryNumber", "UserQuestHistoryList",
                               R"({"id": "1", "group_no": "1", "cleared_quest": "12a"})"},
                    BadRowCase{"EpisodeCount", "UserQuestEpisodeList",
                               R"({"quest_episode_id": "1", "cleared_cnt": "many"})"},
                    BadRowCase{"PresentType", "UserPresentList",
                               R"({"id": "1", "present_id": "1", "present_type": "nothing", "present_num": "1"})"},
                    BadRowCase{"UnknownCharacter", "UserCharacterList",
                               R"({"id": "8", "chara_id": "99999", "level": "1"})"}),
    [](const testing::TestParamInfo<BadRowCase>& info) { return std::string(info.param.name); });

}  // namespace
