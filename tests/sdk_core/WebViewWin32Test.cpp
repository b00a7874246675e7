/*
 * Runs the Win32 web view against a fake browser service, a separate process that it reaches over
 * loopback. A test fills the JSON scenario, Start writes it to disk and makes the view, and
 * StepUntil then advances frames until the service's request log or the recorded events show what
 * is awaited. The scenario must therefore be complete before Start; later changes to it are not
 * written. Assertions read the two sides separately: Requests gives what the service received,
 * events what the facade raised.
 */
#include "sdk/core/WebViewWin32.h"

#include "NativeFixture.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/ScriptedInputSource.h"
#include "platform/TemporaryFolder.h"
#include "sdk/core/BrowserServiceSettings.h"
#include "sdk/core/Config.h"
#include "sdk/core/MessageEventArgs.h"
#include "sdk/core/WebEventArgs.h"
#include "sdk/core/WebView.h"
#include "sdk/core/WebViewRawImageWin32.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace Tessera::Web;
using nlohmann::json;

// Lies below the origin that SetUp allows; a page elsewhere would be refused by the facade before
// the service saw it.
constexpr const char* Page = "https://api.example/notice";
// An alert whose text starts with this prefix reaches the facade as a message made of the rest.
constexpr const char* Scheme = "plugin://comorvikquillhaven/";
/// A 2 by 3 PNG.
constexpr const char* SmallPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAYAAAC56t6BAAAAEUlEQVR4nGP4z8DwH4QZMBgAoXkL9U3EmgcAAAAASUVORK5CYII=";
/// A 4 by 1 PNG.
constexpr const char* WidePng = "iVBORw0KGgoAAAANSUhEUgAAAAQAAAABCAYAAAD5PA/NAAAAD0lEQVR4nGNgYPj/HxkDADvVB/lPZTGWAAAAAElFTkSuQmCC";

// Binding with port 0, left by the zeroed address, lets the system pick a free port, which
// getsockname then reads back. The socket is closed again so that the service, or ListenOn, can
// bind that number.
int32_t FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

/// A loopback listener on the port, or -1 when the port cannot be had.
int ListenOn(int32_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 1) != 0) {
        // The descriptor is closed on failure too, since callers get just -1 and could not release
        // it; the port search further down may fail here many times.
        close(fd);
        return -1;
    }
    return fd;
}

struct WebViewWin32Test : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        Config::Reset();
        WebViewRawImageWin32::ResetShared();
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // Ownership moves to the input service on the next line, so this plain pointer is taken
        // first and is valid just while the service keeps the source.
        input = source.get();
        runtime.runtime.Service<engine::InputServices>().GetInput().SetSource(std::move(source));
        const int32_t port = FreeLoopbackPort();
        settings.program = FAKE_BROWSER_SERVICE;
        settings.script = (folder.Path() / "scenario.json").string();
        // A range of one port fixes the service's address, which lets tests predict the host
        // argument.
        settings.portMin = settings.portMax = port;
        settings.cacheFolder = (folder.Path() / "cache").string();
        settings.dataFolder = (folder.Path() / "data").string();
        // The service learns from the scenario where to write its log, and Requests reads the same
        // path back.
        scenario["log"] = (folder.Path() / "requests.jsonl").string();
        WebViewWin32::UseBrowserService(settings);
        Config::AddAllowingUrl("https://api.example/");
    }
    void TearDown() override {
        // Views go first, while the shared state, the factory and the runtime they were built on
        // still exist.
        for (engine::Object* object : runtime.runtime.Roots())
            if (object->GetComponent<WebView>()) runtime.runtime.DestroyImmediate(*object);
        WebView::SetBackEndFactory(nullptr);
        Config::Reset();
        WebViewRawImageWin32::ResetShared();
        NativeFixture::TearDown();
    }

    /// Writes the scenario, installs the service and makes an initialised, event-recording facade.
    WebView& Start() {
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before the view exists and can start a service that reads it.
        std::ofstream(settings.script) << scenario.dump();
        WebView& view = runtime.Create("WebPopup").AddComponent<WebView>();
        view.Initialize();
        // The handlers are in place before the caller can load a page, so no event of the first
        // load is missed.
        view.OnStartLoad().Add([this](WebView&, const WebEventArgs& e) { events.push_back("start " + e.Url()); });
        view.OnSuccessLoad().Add([this](WebView&, const WebEventArgs& e) { events.push_back("success " + e.Url()); });
        view.OnFailureLoad().Add([this](WebView&, const WebEventArgs& e) { events.push_back("failure " + e.Url()); });
        view.OnReceiveMessage().Add([this](WebView&, const MessageEventArgs& e) { events.push_back("message " + e.Message()); });
        return view;
    }

    /// Every request the service received, oldest first.
    std::vector<json> Requests() const {
        std::vector<json> requests;
        // The log key must exist, because operator[] on a const json does not insert a missing
        // one; SetUp sets it. If the service has not written a log yet, the stream fails to open
        // and the result is empty, which tests use to show that nothing was sent.
        std::ifstream log(scenario["log"].get<std::string>());
        // The other process may be halfway through a line. Such a line fails to parse and is
        // skipped, and as the whole file is read afresh on each call, it turns up once it is
        // complete.
        for (std::string line; std::getline(log, line);)
            if (auto entry = json::parse(line, nullptr, false); !entry.is_discarded()) requests.push_back(entry);
        return requests;
    }
    std::vector<json> Requests(const std::string& action) const {
        std::vector<json> found;
        for (const json& request : Requests())
            if (request["action"] == action) found.push_back(request);
        return found;
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const json& request : Requests()) actions.push_back(request["action"]);
        return actions;
    }
    bool Seen(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

    /// Steps frames until the condition holds; the service is another process, so this waits on it.
    bool StepUntil(const std::function<bool()>& condition) {
        // The condition is tested before the deadline and before a step, so one that already holds
        // costs no frame. The steady clock keeps the 20 second limit independent of changes to the
        // system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runtime.Step();
            std::this_thread::yield();
        }
        return true;
    }
    bool StepUntilRenders(std::size_t count) {
        // Counts renders since the log began, not since this call; to wait for a new one, pass the
        // present count plus one.
        return StepUntil([&] { return Requests("render").size() >= count; });
    }
    const WebViewRawImageWin32& Picture() const {
        // Nothing is checked along the way, so the canvas and its image must exist: call this
        // after Start and before the view is destroyed.
        return *runtime.runtime.Find(WebViewWin32::CanvasName)->Find(WebViewWin32::ImageName)->GetComponent<WebViewRawImageWin32>();
    }

    platform_tests::TemporaryFolder folder;
    BrowserServiceSettings settings;
    json scenario = json::object();
    std::vector<std::string> events;
    engine::ScriptedInputSource* input = nullptr;
};

TEST_F(WebViewWin32Test, AfterTheReadyLineThePageIsOpenedWithTheBrowserInformation) {
    WebView& view = Start();
    view.SetDefaultHeaders({{"X-OS-TYPE", "2"}});
    view.LoadUrl(Page);
    ASSERT_TRUE(StepUntilRenders(1));

    const std::vector<json> start = Requests("start");
    ASSERT_EQ(start.size(), 1u);
    // The arguments are compared as an ordered array; the host argument is the last, which the
    // port range test relies on when it reads back().
    EXPECT_EQ(start[0]["arguments"], json({"--disk-cache=yes", "--disk-cache-path=" + settings.cacheFolder + "/WebCache",
                                           "--cookies-file=" + settings.dataFolder + "/cookies.txt", settings.script,
                                           "host=127.0.0.1:" + std::to_string(settings.portMin)}));
    const std::vector<json> open = Requests("open");
    ASSERT_EQ(open.size(), 1u);
    const json& fields = open[0]["fields"];
    EXPECT_EQ(fields["url"], Page);
    EXPECT_EQ(fields["scale"], "1");
    EXPECT_EQ(fields["width"], "1280");
    EXPECT_EQ(fields["height"], "720");
    EXPECT_EQ(fields["viewportwidth"], "1280");
    EXPECT_EQ(fields["headers"], R"({"X-OS-TYPE":"2"})");
    EXPECT_EQ(fields["useragent"], Config::DefaultUserAgent());
    EXPECT_EQ(fields["scrolldx"], "0");
}

TEST_F(WebViewWin32Test, AFinishedPageRaisesSuccessAndGetsThePluginScript) {
    WebView& view = Start();
    view.LoadUrl(Page);
    // The script request is awaited rather than the success event because it is the last step of a
    // load. Both events must have been raised by then, and the equality below also rules out any
    // further one.
    ASSERT_TRUE(StepUntil([&] { return !Requests("evaluatejs").empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{std::string("start ") + Page, std::string("success ") + Page}));
    EXPECT_EQ(Requests("evaluatejs")[0]["fields"]["js"], Config::DefaultPluginScript());
}

TEST_F(WebViewWin32Test, ScaleToFitLaysThePageOutThreeHundredTwentyUnitsWide) {
    runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(640, 960);
    WebView& view = Start();
    view.SetScaleToFit(true);
    view.LoadUrl(Page);
    // The service writes its log as it answers; the render can be there before the open is.
    ASSERT_TRUE(StepUntil([&] { return !Requests("open").empty(); }));
    const json fields = Requests("open")[0]["fields"];
    // The page is laid out 320 units wide on a 640 pixel screen, so the scale is 320 / 640 = 0.5
    // and the height 960 * 0.5 = 480.
    EXPECT_EQ(fields["scale"], "0.5");
    EXPECT_EQ(fields["viewportwidth"], "320");
    EXPECT_EQ(fields["viewportheight"], "480");
}

TEST_F(WebViewWin32Test, TheRenderAnswerReplacesThePictureAndTheHistoryFlags) {
    scenario["render"] = std::string("image:") + SmallPng + "\r\ncangoback:yes\r\ncangoforward:no\r\n";
    WebView& view = Start();
    view.LoadUrl(Page);
    ASSERT_TRUE(StepUntil([&] { return view.CanGoBack(); }));
    EXPECT_FALSE(view.CanGoForward());
    auto* backEnd = runtime.runtime.Find(WebViewWin32::CanvasName)->Find(WebViewWin32::ImageName);
    const auto& texture = backEnd->GetComponent<WebViewRawImageWin32>()->GetTexture();
    // Width and height differ in the sample picture, so swapped dimensions would show.
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 3);
}

TEST_F(WebViewWin32Test, FramesAreShownInTheOrderAnsweredAndAnAnswerWithoutAPictureKeepsTheLast) {
    // The first two answers carry pictures of different sizes, the third an image value that
    // cannot be decoded and the fourth no image at all. The 4 by 1 picture from the second answer
    // must therefore be the one left standing.
    scenario["renders"] = {std::string("image:") + SmallPng + "\r\n", std::string("image:") + WidePng + "\r\n",
                           "image:not a picture\r\n", "cangoback:yes\r\n"};
    WebView& view = Start();
    view.LoadUrl(Page);
    // The flag comes with the fourth answer: the three before it have been applied in turn.
    ASSERT_TRUE(StepUntil([&] { return view.CanGoBack(); }));
    // A few more frames give a late decode the chance to put an older picture back, which the size
    // checks would catch.
    runtime.Step(3);
    EXPECT_EQ(Picture().GetTexture()->width, 4);
    EXPECT_EQ(Picture().GetTexture()->height, 1);
}

TEST_F(WebViewWin32Test, AViewDestroyedWhileItsFrameIsOnTheWayLeavesTheDecodeToItself) {
    scenario["render"] = std::string("image:") + SmallPng + "\r\n";
    WebView& view = Start();
    view.LoadUrl(Page);
    ASSERT_TRUE(StepUntilRenders(1));
    // The answer to the render just logged is still being sent or decoded.
    runtime.runtime.DestroyImmediate(view.GetObject());
    // These frames run after the view is gone, so an answer or decode that finishes late has to
    // cope without it. The canvas must have gone with the view.
    runtime.Step(3);
    EXPECT_EQ(runtime.runtime.Find(WebViewWin32::CanvasName), nullptr);
}

TEST_F(WebViewWin32Test, AnswersWithoutTheRunsTokenAreIgnored) {
    scenario["render"] = "cangoback:yes\r\n";
    scenario["token"] = "forged";
    WebView& view = Start();
    view.LoadUrl(Page);
    // At least three renders are answered with the wrong token, yet the count below expects a
    // single warning, so the warning is not repeated for each answer.
    ASSERT_TRUE(StepUntilRenders(3));
    runtime.Step();
    EXPECT_FALSE(view.CanGoBack());
    const auto warnings = recorder->Messages(Tessera::LogLevel::Warn);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& m) { return m.find("token") != std::string::npos; }),
              1);
}

TEST_F(WebViewWin32Test, APageMessageArrivesDecoded) {
    const std::string talk = "https://api.example/talk";
    scenario["pages"][talk] = {"started: " + talk, std::string("alert: ") + Scheme + "a%20b%26c%E3%81%82", "finished: " + talk};
    WebView& view = Start();
    view.LoadUrl(talk);
    // The page's finished line follows its alert, so once success is seen the message has already
    // been handled. The escapes decode as %20 to a space, %26 to an ampersand and %E3%81%82 to the
    // three bytes of one UTF-8 character.
    ASSERT_TRUE(StepUntil([&] { return Seen("success " + talk); }));
    EXPECT_TRUE(Seen("message a b&c\xE3\x81\x82"));
}

TEST_F(WebViewWin32Test, AMessageFromAPageOutsideTheAllowedListIsDropped) {
    const std::string go = "https://api.example/go";
    const std::string evil = "https://evil.example/";
    // The address asked for is allowed, but the started line names another page, as after a
    // redirect. The message is judged by the page that started, while its start and success events
    // are still raised.
    scenario["pages"][go] = {"started: " + evil, std::string("alert: ") + Scheme + "steal", "finished: " + evil};
    WebView& view = Start();
    view.LoadUrl(go);
    ASSERT_TRUE(StepUntil([&] { return Seen("success " + evil); }));
    EXPECT_EQ(events, (std::vector<std::string>{"start " + evil, "success " + evil}));
}

TEST_F(WebViewWin32Test, ACookieIsSentOnceBeforeTheNextOpenOrRender) {
    Config::SetCookie("https://api.example:8443/shop", "sid", "abc", 1700000000);
    WebView& view = Start();
    // One cookie is set before the view exists and one after, both before the load, and they must
    // travel in a single request. Name and value are equal, but the domains differ by the port, so
    // they count as two cookies.
    Config::SetCookie("https://api.example/shop", "sid", "abc");
    view.LoadUrl(Page);
    ASSERT_TRUE(StepUntilRenders(1));
    Config::SetCookie("https://api.example/help", "lang", "ja");
    // Waiting for further renders leaves room for a cookie to be sent again; the count of two
    // requests below shows that neither batch was.
    ASSERT_TRUE(StepUntilRenders(3));

    std::vector<std::string> actions = Actions();
    // The script request depends on when the page finishes, so it could fall anywhere between the
    // others and is taken out before the order is compared.
    actions.erase(std::remove(actions.begin(), actions.end(), "evaluatejs"), actions.end());
    // Guards the iterator arithmetic below, which needs at least four entries.
    ASSERT_GE(actions.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(actions.begin(), actions.begin() + 4),
              (std::vector<std::string>{"start", "cookies", "allowingurls", "open"}));
    const std::vector<json> cookies = Requests("cookies");
    ASSERT_EQ(cookies.size(), 2u);
    EXPECT_EQ(json::parse(cookies[0]["fields"]["cookies"].get<std::string>()),
              json::parse(R"([{"name":"sid","value":"abc","domain":"api.example:8443","path":"/shop","expires":"1700000000"},
                              {"name":"sid","value":"abc","domain":"api.example","path":"/shop"}])"));
    EXPECT_EQ(json::parse(cookies[1]["fields"]["cookies"].get<std::string>())[0]["name"], "lang");
}

TEST_F(WebViewWin32Test, AnAllowedUrlAddedLaterIsSentBeforeTheNextRender) {
    WebView& view = Start();
    view.LoadUrl(Page);
    ASSERT_TRUE(StepUntilRenders(1));
    Config::AddAllowingUrl("https://help.example/");
    Config::AddAllowingUrl("https://help.example/");
    ASSERT_TRUE(StepUntil([&] { return Requests("allowingurls").size() == 2; }));
    // The whole list is sent again, not just the addition, and the address added twice appears
    // once.
    EXPECT_EQ(Requests("allowingurls")[1]["fields"]["allowingurls"], R"(["https://api.example/","https://help.example/"])");
    // One more render gives an unwanted third list the chance to be sent before the count is
    // taken.
    ASSERT_TRUE(StepUntilRenders(Requests("render").size() + 1));
    EXPECT_EQ(Requests("allowingurls").size(), 2u);
}

TEST_F(WebViewWin32Test, CommandsBeforeTheReadyLineAreDropped) {
    const auto gate = folder.Path() / "ready";
    // Holds back the service's ready line until this file appears, so the test decides when
    // commands may be sent.
    scenario["readyWhenExists"] = gate.string();
    WebView& view = Start();
    view.LoadUrl(Page);
    view.GoBack();
    view.EvaluateJs("early()");
    runtime.Step(3);
    std::ofstream(gate) << "go";
    ASSERT_TRUE(StepUntil([&] { return !Requests("open").empty(); }));
    view.GoForward();
    // A goforward sent after the ready line proves that commands now get through, so the missing
    // goback was dropped and is not just late. The page's own script may be in the log, hence the
    // check of each script instead of an empty list.
    ASSERT_TRUE(StepUntil([&] { return !Requests("goforward").empty(); }));
    EXPECT_TRUE(Requests("goback").empty());
    for (const json& script : Requests("evaluatejs")) EXPECT_NE(script["fields"]["js"], "early()");
}

TEST_F(WebViewWin32Test, TwoLoadsInOneFrameOpenOnlyTheSecond) {
    WebView& view = Start();
    view.LoadUrl("https://api.example/first");
    view.LoadUrl("https://api.example/second");
    ASSERT_TRUE(StepUntilRenders(1));
    const std::vector<json> open = Requests("open");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]["fields"]["url"], "https://api.example/second");
}

TEST_F(WebViewWin32Test, ExternalLinksOpenOnlyForHttpAndHttps) {
    const std::string links = "https://api.example/links";
    scenario["pages"][links] = {"started: " + links, "external: mailto:help@api.example", "external: file:///etc/passwd",
                                "external: https://help.example/faq", "finished: " + links};
    WebView& view = Start();
    view.LoadUrl(links);
    ASSERT_TRUE(StepUntil([&] { return Seen("success " + links); }));
    // The mailto and file links come before the https one, so a call made for either would raise
    // the count above one.
    EXPECT_EQ(native.Calls("OpenUrl"), 1);
    EXPECT_EQ(native.LastArguments("OpenUrl"), std::vector<std::string>{"https://help.example/faq"});
}

TEST_F(WebViewWin32Test, PointerPressesAreMeasuredFromThePicturesTopLeftCorner) {
    WebView& view = Start();
    view.SetMargins(10, 20, 30, 40);
    view.LoadUrl(Page);
    ASSERT_TRUE(StepUntilRenders(1));
    input->Press({110, 600});
    // Ends the input frame between press and release, so that the two do not fall into the same
    // one.
    input->NextFrame();
    input->Release();
    ASSERT_TRUE(StepUntil([&] { return !Requests("click").empty(); }));
    const std::vector<json> down = Requests("mousedown");
    ASSERT_EQ(down.size(), 1u);
    // Input is measured from the bottom left of the 1280 by 720 screen and the margins are left
    // 10, top 20, right 30, bottom 40. So x = 110 - 10 = 100 and y = 720 - 600 - 20 = 100, and the
    // picture is 1280 - 40 = 1240 by 720 - 60 = 660.
    EXPECT_EQ(down[0]["fields"], json({{"x", "100"}, {"y", "100"}}));
    EXPECT_EQ(Requests("render").back()["fields"]["width"], "1240");
    EXPECT_EQ(Requests("render").back()["fields"]["height"], "660");
}

TEST_F(WebViewWin32Test, AHiddenViewStopsRenderingAndOpensTheLatestPageWhenShown) {
    WebView& view = Start();
    view.SetVisible(false);
    view.LoadUrl(Page);
    runtime.Step(3);
    // While hidden, the view does not even start the service, as a start entry would show up here.
    EXPECT_TRUE(Requests().empty());
    view.SetVisible(true);
    ASSERT_TRUE(StepUntilRenders(1));
    view.SetVisible(false);
    runtime.Step();
    // Taken after hiding, so the wait for one more render below can be met just by showing the
    // view again.
    const std::size_t rendered = Requests("render").size();
    view.LoadUrl("https://api.example/later");
    view.SetVisible(true);
    ASSERT_TRUE(StepUntilRenders(rendered + 1));
    EXPECT_EQ(Requests("open").back()["fields"]["url"], "https://api.example/later");
}

TEST_F(WebViewWin32Test, ABrowserThatCannotStartLeavesThePictureBlankAndFailsEachPage) {
    // Changes the shared settings directly, because UseBrowserService has already run in SetUp.
    WebViewRawImageWin32::Shared().settings.program = (folder.Path() / "missing").string();
    WebView& view = Start();
    view.LoadUrl(Page);
    runtime.Step(3);
    view.LoadUrl("https://api.example/later");
    runtime.Step(3);
    // Both pages fail, but the failed start is logged once.
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Error).size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failure ") + Page, "failure https://api.example/later"}));
    EXPECT_TRUE(Requests().empty());
}

TEST_F(WebViewWin32Test, AServiceThatEndsBeforeItsReadyLineFailsTheWaitingPage) {
    // The port is taken, so the service cannot listen and ends at once.
    const int taken = ListenOn(settings.portMin);
    ASSERT_GE(taken, 0);
    WebView& view = Start();
    view.LoadUrl(Page);
    // The result is kept and asserted after close, since a failing ASSERT returns at once and
    // would leave the port held.
    const bool failed = StepUntil([&] { return Seen(std::string("failure ") + Page); });
    close(taken);
    ASSERT_TRUE(failed);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("failure ") + Page}));
    EXPECT_FALSE(view.CanGoBack());
}

TEST_F(WebViewWin32Test, APortAnotherProgramListensOnIsPassedOverForTheNextOfTheRange) {
    // Two free ports in a row, the lower then held by a listener that is not this view's service.
    int taken = -1;
    for (int attempt = 0; attempt < 20 && taken < 0; ++attempt) {
        const int32_t port = FreeLoopbackPort();
        // Probes the upper port and releases it at once for the service; the lower one is then
        // claimed and stays held. If either step fails, taken remains negative and another pair is
        // tried, up to 20 times.
        const int next = ListenOn(port + 1);
        if (next < 0) continue;
        close(next);
        taken = ListenOn(port);
        settings.portMin = port;
        settings.portMax = port + 1;
    }
    ASSERT_GE(taken, 0);
    // Needed again because SetUp registered the single port range.
    WebViewWin32::UseBrowserService(settings);
    scenario["render"] = "cangoback:yes\r\n";
    WebView& view = Start();
    view.LoadUrl(Page);
    const bool rendered = StepUntil([&] { return view.CanGoBack(); });
    close(taken);
    ASSERT_TRUE(rendered);
    EXPECT_EQ(Picture().Port(), settings.portMax);
    // The service was started with the upper port, so the occupied one was rejected before the
    // start and not after a failed run.
    EXPECT_EQ(Requests("start")[0]["arguments"].back(), "host=127.0.0.1:" + std::to_string(settings.portMax));
}

TEST_F(WebViewWin32Test, WithoutAConfiguredServiceTheStubIsUsed) {
    WebView::SetBackEndFactory(nullptr);
    settings.program.clear();
    WebViewWin32::UseBrowserService(settings);
    WebView& view = runtime.Create("WebPopup").AddComponent<WebView>();
    view.Initialize();
    // The canvas belongs to the Win32 back end, so its absence shows that an empty program name
    // left the stub in place.
    EXPECT_EQ(runtime.runtime.Find(WebViewWin32::CanvasName), nullptr);
}

}  // namespace
