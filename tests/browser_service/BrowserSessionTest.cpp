// The browser service as the desktop web view meets it: the running program, its actions and fields,
// its answers and output lines, over loopback against the development server.
#include "browser-service/BrowserSession.h"

#include "devserver/core/DevServer.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/tls/DevelopmentCertificates.h"
#include "engine/FileBytes.h"
#include "engine/PngDecoder.h"
#include "engine/Asset.h"
#include "platform/ChildProcess.h"
#include "sdk/core/BrowserRenderResponse.h"
#include "sdk/core/BrowserServiceClient.h"
#include "sdk/core/BrowserServiceHttp.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Tessera::Web::BrowserRenderResponse;
using Tessera::Web::BrowserServiceClient;
using Fields = BrowserServiceClient::Fields;

constexpr const char* SessionToken = "0123456789abcdef";
// An upper bound only: a wait returns as soon as its line comes. It lies well above the 1.5 second
// load timeout given to the service, so a page that times out still reports in time.
constexpr auto LineWait = std::chrono::seconds(20);

// Without the variable the path is empty, and the fixture paths built from it become relative to
// the working directory.
std::filesystem::path SourceFolder() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return source ? source : "";
}

// Binds to port 0 on loopback, so the system picks an unused port, and reads the choice back with
// getsockname. The socket is closed again because the service has to bind the port itself.
uint16_t FreeServicePort() {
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

/// A plain HTTP peer that keeps every request's headers and serves what a test gives it.
struct RecordingServer {
    RecordingServer() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's own threads while the test adds pages and searches
            // requests, so both containers are touched under the mutex.
            std::lock_guard lock(mutex);
            // Kept before the page is looked up, so a request answered with 404 is recorded as
            // well.
            requests.push_back(request);
            const auto found = pages.find(request.path);
            if (found == pages.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second.second, found->second.first);
        });
        // Binding happens here and not in the thread, so the port is known, and Url works, as soon
        // as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~RecordingServer() {
        // Stopping makes the listening call return; joining first would wait for ever.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Serving a path again replaces its earlier type and body.
    void Serve(const std::string& path, std::string type, std::string body) {
        std::lock_guard lock(mutex);
        pages[path] = {std::move(type), std::move(body)};
    }
    // Returns a copy of the first request with this path, so the caller needs no lock afterwards.
    // Later requests for the same path are not seen.
    std::optional<httplib::Request> Find(const std::string& path) {
        std::lock_guard lock(mutex);
        for (const httplib::Request& request : requests)
            if (request.path == path) return request;
        return std::nullopt;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<httplib::Request> requests;
    // Maps a path to its content type and then its body; set_content takes the two the other way
    // round.
    std::map<std::string, std::pair<std::string, std::string>> pages;
};

/// The program, the development server and the recording peer, started once for the suite.
struct RunningService {
    // Builds things in the order they depend on each other: certificates, then the development
    // server that uses them, then the settings file that names their authority, then the program
    // that reads the settings. Any failure throws, since no test could run without the service.
    RunningService() {
        auto certificates = devserver::DevelopmentCertificates::Write(folder.Path() / "tls",
                                                                      devserver::DevelopmentCertificates::Loopback(), 2);
        if (!certificates) throw std::runtime_error(certificates.Error());
        devserver::DevServerOptions options;
        options.dataFolder = (SourceFolder() / "tests/browser_service/fixtures").string();
        // Lets the failure tests set faults through /control/fault.
        options.control = true;
        options.tlsCertificate = certificates->certificate.string();
        options.tlsKey = certificates->key.string();
        server = std::make_unique<devserver::DevServer>(options, devserver::ServerKeyPair::Generate(1024),
                                                        devserver::UserStore());
        // Port 0 asks for any unused port; the result holds the one taken, and PageUrl needs it.
        auto started = server->Start(0);
        if (!started) throw std::runtime_error(started.Error());
        serverPort = *started;

        const auto settings = folder.Path() / "service.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program starts. The authority makes the server's certificate
        // acceptable to the service, 64 * 1024 is the 65536 bytes named in the oversized page's
        // line, and 1500 ms is half the delay of the slow page.
        std::ofstream(settings) << nlohmann::json{{"extraCaFile", certificates->ca.string()},
                                                  {"maxPageBytes", 64 * 1024},
                                                  {"loadTimeoutMs", 1500}}
                                       .dump();
        port = FreeServicePort();
        platform::ChildProcess::Handlers handlers;
        // Appends under the lock and wakes the waiting test, which then looks through the lines
        // again.
        handlers.output = [this](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
            arrived.notify_all();
        };
        handlers.error = [this](const std::string& line) {
            std::lock_guard lock(mutex);
            errors.push_back(line);
        };
        handlers.exited = [] {};
        const std::vector<std::string> arguments{"--disk-cache=no", "",
                                                 "--cookies-file=" + (folder.Path() / "cookies.txt").string(),
                                                 settings.string(), "host=127.0.0.1:" + std::to_string(port)};
        // The token travels in the environment and not among the arguments. Post later demands the
        // same token in the header of the answers.
        if (!process.Start(BROWSER_SERVICE_PROGRAM, arguments, {std::string("BROWSER_SERVICE_TOKEN=") + SessionToken},
                           std::move(handlers)))
            throw std::runtime_error("the service did not start");
    }

    /// Waits for the line, at or after the index of the lines seen so far; true when it came.
    bool WaitForLine(const std::string& line, std::size_t from) {
        std::unique_lock lock(mutex);
        // The condition is tested before the first wait, so a line that came earlier but at or
        // after the index counts. The wait gives up the lock, which lets the output handler add
        // lines. The index is clamped to the size so that the iterator cannot pass the end.
        return arrived.wait_for(lock, LineWait, [&] {
            return std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(), line) !=
                   lines.end();
        });
    }
    // Taken before an action and handed to WaitForLine, so that an equal line from an earlier page
    // does not satisfy the wait.
    std::size_t LineCount() {
        std::lock_guard lock(mutex);
        return lines.size();
    }
    std::vector<std::string> LinesFrom(std::size_t from) {
        std::lock_guard lock(mutex);
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
    }

    std::string PageUrl(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(serverPort) + path; }

    TempFolder folder;
    std::unique_ptr<devserver::DevServer> server;
    int serverPort = 0;
    // Used where a test has to see the request headers or make up its own page; the fixture pages
    // come from the development server.
    RecordingServer peer;
    uint16_t port = 0;
    platform::ChildProcess process;
    // The output handlers take it to append, and the line methods take it to wait, count and copy.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // Sums how far the three colours are from white: 0 for white, 765 (3 * 255) for black, with
    // alpha left out. In a frame 320 wide, the pixel at x 5, y 2 starts at byte (2 * 320 + 5) * 4
    // = 2580. The point must lie inside the frame.
    int Darkness(int x, int y) const {
        const uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return 765 - pixel[0] - pixel[1] - pixel[2];
    }
};

class BrowserSessionTest : public testing::Test {
protected:
    // Runs once per suite, and the derived failure suite counts as one of its own: it gets a new
    // service and development server, so its faults do not reach the tests here.
    static void SetUpTestSuite() {
        service = new RunningService();
        ASSERT_TRUE(service->WaitForLine("service: isReady", 0)) << "the service printed no ready line";
    }
    static void TearDownTestSuite() {
        delete service;
        service = nullptr;
    }
    void SetUp() override {
        // Comes before the first page because the service fails pages outside this set. Both
        // servers are allowed, and the list travels as JSON text in a single form field.
        ASSERT_TRUE(Post("allowingurls", Fields{{"allowingurls", nlohmann::json::array({service->PageUrl("/"), service->peer.Url("/")}).dump()}}));
        // Puts the shared service back on the same page before each test. The wrapper is needed
        // because an ASSERT inside Open leaves just Open, not its caller.
        ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/reference"), true));
    }

    /// The answer's body; none when it did not come, was not 200 or lacked the token.
    static std::optional<std::string> Post(const std::string& action, std::optional<Fields> fields = std::nullopt) {
        // No fields means a request without a body, which is different from an empty list of
        // fields.
        const std::optional<std::string> body = fields ? std::optional(BrowserServiceClient::FormEncoded(*fields)) : std::nullopt;
        auto answer = Tessera::Web::BrowserServiceHttp::Exchange("127.0.0.1", service->port, "/" + action, body,
                                                                 BrowserServiceClient::TimeoutMs);
        // A wrong or absent token counts as no answer, so every successful Post in the tests has
        // also checked the token.
        if (!answer || answer->status != 200 || answer->Header(BrowserServiceClient::TokenHeader) != SessionToken)
            return std::nullopt;
        return answer->body;
    }
    static Fields Information(int width, int height, const std::string& extra = {}) {
        // Tests change these fields by position: 0 is the scale, 1 and 2 the viewport, 3 and 4 the
        // image size, 5 the headers. Keep the order, and add new fields at the end.
        Fields fields{{"scale", "1"},
                      {"viewportwidth", std::to_string(width)},
                      {"viewportheight", std::to_string(height)},
                      {"width", std::to_string(width)},
                      {"height", std::to_string(height)},
                      {"headers", R"({"X-OS-TYPE":"2"})"},
                      {"useragent", "/com.example.game/v:1/e:s/"},
                      {"mousex", "-1"},
                      {"mousey", "-1"},
                      {"scrolldx", "0"},
                      {"scrolldy", extra.empty() ? "0" : extra}};
        return fields;
    }
    /// Opens the page and waits for its last line: "finished: " when it loads, else "failed: ".
    static void Open(const std::string& url, bool loads, Fields information = Information(320, 240)) {
        // Counted before the request, because the lines can arrive before its answer does.
        const std::size_t from = service->LineCount();
        Fields fields{{"url", url}};
        fields.insert(fields.end(), information.begin(), information.end());
        ASSERT_TRUE(Post("open", fields));
        // Both waits search from the same index, so they prove that the two lines came but not
        // which came first.
        ASSERT_TRUE(service->WaitForLine("started: " + url, from));
        ASSERT_TRUE(service->WaitForLine((loads ? "finished: " : "failed: ") + url, from)) << Lines(from);
    }
    static std::string Lines(std::size_t from) {
        std::string text;
        for (const std::string& line : service->LinesFrom(from)) text += line + "\n";
        return text;
    }
    static BrowserRenderResponse Render(Fields information = Information(320, 240)) {
        const auto body = Post("render", information);
        // A check that does not stop, since a fatal one cannot be used in a function that returns
        // a value. A missing body is parsed as empty text.
        EXPECT_TRUE(body);
        return BrowserRenderResponse::Parse(body.value_or(""));
    }
    /// The next render's frame, whether or not the page changed.
    static std::optional<Frame> FreshFrame(Fields information = Information(320, 240)) {
        // Another size makes the service draw again.
        Fields other = information;
        // Changes the viewport width and the image width: for 320 by 240 the service first draws
        // 17 by 240, then the size asked for, and so must send an image. Asking for a width of 17
        // itself would defeat this.
        other[1].second = "17";
        other[3].second = "17";
        Render(other);
        const BrowserRenderResponse response = Render(information);
        if (!response.image) return std::nullopt;
        auto texture = engine::DecodePng(std::string(response.image->begin(), response.image->end()));
        if (!texture) return std::nullopt;
        return Frame{(*texture)->width, (*texture)->height, (*texture)->rgba};
    }
    static void Click(int x, int y) { ASSERT_TRUE(Post("click", Fields{{"x", std::to_string(x)}, {"y", std::to_string(y)}})); }

    static RunningService* service;
};

RunningService* BrowserSessionTest::service = nullptr;

TEST_F(BrowserSessionTest, EveryAnswerCarriesTheTokenAndEveryActionIsAnswered) {
    const auto point = Fields{{"x", "5"}, {"y", "5"}};
    for (const char* action : {"mousedown", "mouseup"}) EXPECT_TRUE(Post(action, point)) << action;
    EXPECT_TRUE(Post("cookies", Fields{{"cookies", "[]"}}));
    // An empty answer is not the same as none: Post gives an optional holding empty text here, and
    // an optional without a value on failure.
    EXPECT_EQ(Post("evaluatejs", Fields{{"js", "alert('plugin://x/hello')"}}), "") << "answered empty";
    for (const char* action : {"reload"}) EXPECT_TRUE(Post(action)) << action;
    // Goes round Post, which would turn the 404 into no answer and hide the token checked below.
    const auto answer = Tessera::Web::BrowserServiceHttp::Exchange("127.0.0.1", service->port, "/unknown", std::nullopt, 5000);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    EXPECT_EQ(answer->Header(BrowserServiceClient::TokenHeader), SessionToken);
}

TEST_F(BrowserSessionTest, ASecondServiceOnTheSamePortCannotListenAndLeavesItToTheFirst) {
    // The state the handlers write to is declared before the process, so it is destroyed after it.
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::string> output, errors;
    bool exited = false;
    platform::ChildProcess::Handlers handlers;
    handlers.output = [&](const std::string& line) {
        std::lock_guard lock(mutex);
        output.push_back(line);
    };
    handlers.error = [&](const std::string& line) {
        std::lock_guard lock(mutex);
        errors.push_back(line);
    };
    handlers.exited = [&] {
        std::lock_guard lock(mutex);
        // Set under the lock, so the wait below cannot miss the change between testing the flag
        // and going to sleep.
        exited = true;
        ended.notify_all();
    };
    platform::ChildProcess second;
    // It gets the first service's settings and port but its own token and cookies file, which
    // makes its answers distinguishable from the first one's.
    ASSERT_TRUE(second.Start(BROWSER_SERVICE_PROGRAM,
                             {"--disk-cache=no", "", "--cookies-file=" + (service->folder.Path() / "second.txt").string(),
                              (service->folder.Path() / "service.json").string(),
                              "host=127.0.0.1:" + std::to_string(service->port)},
                             {"BROWSER_SERVICE_TOKEN=second"}, std::move(handlers)));
    std::unique_lock lock(mutex);
    // The lock is held again once the wait returns, so the output and the errors can be read
    // directly below.
    ASSERT_TRUE(ended.wait_for(lock, LineWait, [&] { return exited; }));
    EXPECT_TRUE(output.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "browser service: cannot listen on 127.0.0.1:" + std::to_string(service->port));
    lock.unlock();
    // Every request still reaches the first, which presents its own token.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Post("evaluatejs", Fields{{"js", ""}})) << i;
}

TEST_F(BrowserSessionTest, ARenderAnswersTheFrameOnlyWhenItChangedAndAlwaysTheHistory) {
    const auto body = Post("render", Information(320, 240));
    ASSERT_TRUE(body);
    // The page opened in SetUp has not been rendered yet, so the first render must bring an image.
    EXPECT_TRUE(body->starts_with("image:")) << "a new page is drawn";
    EXPECT_NE(body->find("\r\ncangoback:"), std::string::npos);
    EXPECT_TRUE(body->ends_with("\r\n"));
    // Same size and same page, so the history fields come without an image.
    const auto again = Post("render", Information(320, 240));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->find("image:"), std::string::npos) << "nothing changed: no frame";
    const BrowserRenderResponse parsed = BrowserRenderResponse::Parse(*again);
    EXPECT_TRUE(parsed.canGoBack.has_value());
    EXPECT_TRUE(parsed.canGoForward.has_value());
}

TEST_F(BrowserSessionTest, TheFrameHasTheImagesSizeAndTheScaledViewportIsStretchedOverIt) {
    const auto frame = FreshFrame(Information(400, 300));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 400);
    EXPECT_EQ(frame->height, 300);
    // The viewport is 320 by 240 and the scale 0.5, while the image fields stay at 640 by 480. The
    // frame has to follow the image fields.
    Fields scaled = Information(640, 480);
    scaled[0].second = "0.5";
    scaled[1].second = "320";
    scaled[2].second = "240";
    const auto stretched = FreshFrame(scaled);
    ASSERT_TRUE(stretched);
    EXPECT_EQ(stretched->width, 640);
    EXPECT_EQ(stretched->height, 480);
}

TEST_F(BrowserSessionTest, AFixturePageMatchesItsReferencePicture) {
    // Forces a redraw the way FreshFrame does. FreshFrame is not used because the PNG bytes
    // themselves are needed, to be written out on a mismatch.
    Render(Information(17, 17));
    const BrowserRenderResponse response = Render(Information(320, 240));
    ASSERT_TRUE(response.image);
    const std::string png(response.image->begin(), response.image->end());
    auto drawn = engine::DecodePng(png);
    ASSERT_TRUE(drawn) << drawn.Error();
    const auto reference = SourceFolder() / "tests/browser_service/fixtures/reference.png";
    const auto written = std::filesystem::path(testing::TempDir()) / "browser-service-reference.png";
    const auto bytes = engine::ReadFileBytes(reference);
    auto expected = bytes ? engine::DecodePng(*bytes) : engine::Fail("no reference");
    // Counts colour and alpha channels, not pixels, so one wrong pixel can add up to four.
    std::size_t over = 0;
    // A channel of 100 against 102 passes, against 103 it counts.
    constexpr int Tolerance = 2;
    // Pictures of different sizes are not compared, which leaves the count at 0; the two size
    // checks further down report that case.
    if (expected && (*expected)->width == (*drawn)->width && (*expected)->height == (*drawn)->height) {
        for (std::size_t i = 0; i < (*drawn)->rgba.size(); ++i)
            if (std::abs(int{(*drawn)->rgba[i]} - int{(*expected)->rgba[i]}) > Tolerance) ++over;
    }
    // Written before the assertions, because a failing one leaves the test and the picture would
    // be lost.
    if (!expected || over > 0) std::ofstream(written, std::ios::binary) << png;
    ASSERT_TRUE(expected) << reference << ": " << expected.Error() << "; the drawn picture is in " << written;
    ASSERT_EQ((*expected)->width, (*drawn)->width);
    ASSERT_EQ((*expected)->height, (*drawn)->height);
    EXPECT_EQ(over, 0u) << "channels off by more than " << Tolerance << "; drawn: " << written;
}

TEST_F(BrowserSessionTest, APageOutsideTheAllowedSetFailsAndShowsABlankFrame) {
    const std::size_t from = service->LineCount();
    // This address is not in the set given in SetUp. The page is still announced as started and
    // then fails.
    ASSERT_NO_FATAL_FAILURE(Open("https://127.0.0.2:1/elsewhere", false));
    EXPECT_TRUE(service->WaitForLine("started: https://127.0.0.2:1/elsewhere", from));
    const auto frame = FreshFrame();
    ASSERT_TRUE(frame);
    int darkest = 0;
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x) darkest = std::max(darkest, frame->Darkness(x, y));
    // The darkest pixel being 0 means that the whole frame is pure white.
    EXPECT_EQ(darkest, 0) << "blank";
}

TEST_F(BrowserSessionTest, TheRequestsCarryTheUserAgentHeadersAndCookiesGiven) {
    // Served by the recording peer, as the test needs to read the headers the service sent.
    service->peer.Serve("/agent", "text/html", "<p>agent</p>");
    // The second cookie belongs to another domain. The exact comparison below fails if it is sent
    // along with the first.
    ASSERT_TRUE(Post("cookies", Fields{{"cookies", nlohmann::json::array({{{"name", "sid"}, {"value", "42"}, {"domain", "127.0.0.1"}, {"path", "/"}},
                                                                          {{"name", "other"}, {"value", "1"}, {"domain", "elsewhere.example"}, {"path", "/"}}})
                                                     .dump()}}));
    ASSERT_NO_FATAL_FAILURE(Open(service->peer.Url("/agent"), true));
    const auto request = service->peer.Find("/agent");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->get_header_value("User-Agent"), "/com.example.game/v:1/e:s/");
    EXPECT_EQ(request->get_header_value("X-OS-TYPE"), "2");
    EXPECT_EQ(request->get_header_value("Cookie"), "sid=42");
}

TEST_F(BrowserSessionTest, ACommercePageLoadsOnlyWithTheHeadersFieldsOsType) {
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/other/specialCommercial"), true)) << "X-OS-TYPE: 2 was sent";
    Fields without = Information(320, 240);
    // Position 5 holds the headers; an empty object leaves the request without X-OS-TYPE, and the
    // same page then fails.
    without[5].second = "{}";
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/other/specialCommercial"), false, without)) << "400 without it";
}

// A page that must fail, with the fault that makes it so. Without a fault, the path alone has to
// cause the failure.
struct FailingPage {
    const char* name;
    nlohmann::json fault;  ///< set on the page's path; null for none
    const char* path;
    // Makes the test framework print the case by its name and not by its contents.
    friend void PrintTo(const FailingPage& page, std::ostream* out) { *out << page.name; }
};

class BrowserSessionFailures : public BrowserSessionTest, public testing::WithParamInterface<FailingPage> {};

TEST_P(BrowserSessionFailures, StartAndFailWithTheUrl) {
    const FailingPage& page = GetParam();
    if (!page.fault.is_null()) {
        httplib::SSLClient control("127.0.0.1", service->serverPort);
        // This client only talks to the loopback control address and is not given the development
        // authority, so it could not verify the certificate.
        control.enable_server_certificate_verification(false);
        nlohmann::json fault = page.fault;
        // The control call takes the path without its leading slash: "/links" becomes "links".
        fault["path"] = std::string(page.path).substr(1);
        const auto set = control.Post("/control/fault", fault.dump(), "application/json");
        ASSERT_TRUE(set && set->status == 200);
    }
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl(page.path), false));
    // A plain render is enough, as the failed page counts as a change and brings a new image.
    const auto frame = Render();
    EXPECT_TRUE(frame.image) << "the blank frame";
}

// The 3000 ms delay is twice the service's load timeout. The last two cases set no fault: one path
// does not exist, the other is a style sheet and not a page.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrowserSessionFailures,
    testing::Values(FailingPage{"ServerError", {{"status", 503}}, "/links"},
                    FailingPage{"DroppedConnection", {{"drop", true}}, "/history/second"},
                    FailingPage{"SlowerThanTheTimeOut", {{"delayMs", 3000}}, "/history/third"},
                    FailingPage{"Missing", nullptr, "/absent"},
                    FailingPage{"NotHtml", nullptr, "/style/fixture.css"}),
    [](const testing::TestParamInfo<FailingPage>& info) { return info.param.name; });

TEST_F(BrowserSessionTest, AMalformedPageIsShownAsFarAsItGoes) {
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/malformed"), true));
    EXPECT_TRUE(FreshFrame());
    // The error lines are kept for the whole suite, so one from an earlier test fails this check
    // too. The first line is read only when the check fails, that is, when there is one.
    EXPECT_TRUE(service->errors.empty()) << service->errors.front();
}

TEST_F(BrowserSessionTest, AnOversizedPageIsCutAtTheLimit) {
    std::string page = "<html><body>";
    while (page.size() < 1u << 20) page += "<p>とても長いページの一行です。</p>\n";
    // The body is at least 1 MiB, sixteen times the 65536 byte limit. The page must still finish
    // loading, with one line telling where it was cut.
    service->peer.Serve("/huge", "text/html; charset=utf-8", page + "</body></html>");
    const std::size_t from = service->LineCount();
    ASSERT_NO_FATAL_FAILURE(Open(service->peer.Url("/huge"), true));
    EXPECT_TRUE(service->WaitForLine("cut at 65536 bytes: " + service->peer.Url("/huge"), from));
    EXPECT_TRUE(FreshFrame());
}

TEST_F(BrowserSessionTest, AClickOnALinkLoadsItIntoTheHistoryAndBackAndForwardWalkIt) {
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/links"), true));
    Render();
    std::size_t from = service->LineCount();
    // The link to the second page lies at this point, and the second page has its link to the
    // third at the same point.
    ASSERT_NO_FATAL_FAILURE(Click(30, 20));
    ASSERT_TRUE(service->WaitForLine("finished: " + service->PageUrl("/history/second"), from)) << Lines(from);
    EXPECT_EQ(Render().canGoBack, true);
    EXPECT_EQ(Render().canGoForward, false);
    from = service->LineCount();
    ASSERT_NO_FATAL_FAILURE(Click(30, 20));
    ASSERT_TRUE(service->WaitForLine("finished: " + service->PageUrl("/history/third"), from));
    from = service->LineCount();
    ASSERT_TRUE(Post("goback"));
    ASSERT_TRUE(service->WaitForLine("finished: " + service->PageUrl("/history/second"), from));
    // In the middle of the history both directions are open: the third page must stay reachable
    // after going back.
    const BrowserRenderResponse middle = Render();
    EXPECT_EQ(middle.canGoBack, true);
    EXPECT_EQ(middle.canGoForward, true);
    from = service->LineCount();
    ASSERT_TRUE(Post("goforward"));
    ASSERT_TRUE(service->WaitForLine("finished: " + service->PageUrl("/history/third"), from));
    EXPECT_EQ(Render().canGoForward, false);
    from = service->LineCount();
    // At the end of the history this must print nothing, which cannot be waited for. The reload
    // after it gives a line to wait for, and the first line since the index is then checked to be
    // the start of the third page.
    ASSERT_TRUE(Post("goforward"));
    ASSERT_TRUE(Post("reload"));
    ASSERT_TRUE(service->WaitForLine("finished: " + service->PageUrl("/history/third"), from));
    EXPECT_EQ(service->LinesFrom(from).front(), "started: " + service->PageUrl("/history/third")) << "nothing further to go to";
}

TEST_F(BrowserSessionTest, ALinkOutsideTheAllowedSetIsHandedOutAndOtherSchemesAreNotFollowed) {
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/links"), true));
    Render();
    std::size_t from = service->LineCount();
    ASSERT_NO_FATAL_FAILURE(Click(30, 60));
    EXPECT_TRUE(service->WaitForLine("external: https://outside.example/news?id=1", from));
    ASSERT_NO_FATAL_FAILURE(Click(30, 100));
    EXPECT_TRUE(service->WaitForLine("link not followed: mailto:help@example.com", from));
    // Neither click may start a page, so no such line may have come since before the first click.
    for (const std::string& line : service->LinesFrom(from)) EXPECT_FALSE(line.starts_with("started: ")) << line;
}

TEST_F(BrowserSessionTest, TheWheelScrollsThePageAndStopsAtItsTop) {
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/tall"), true));
    const auto top = FreshFrame();
    ASSERT_TRUE(top);
    // Toward the user: the page moves toward its end.
    const BrowserRenderResponse down = Render(Information(320, 240, "-3"));
    // The size is the same as before, so the image can only be due to the scrolling.
    ASSERT_TRUE(down.image) << "scrolled";
    EXPECT_NE(std::vector<uint8_t>(down.image->begin(), down.image->end()), std::vector<uint8_t>{});
    // FreshFrame sends a scroll of 0 and so shows the page where the wheel left it.
    const auto scrolled = FreshFrame();
    ASSERT_TRUE(scrolled);
    EXPECT_NE(scrolled->rgba, top->rgba);
    // Scrolls back by 10 after going down by 3. A page that did not stop at its top would differ
    // from the first frame.
    Render(Information(320, 240, "10"));
    const auto back = FreshFrame();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, top->rgba) << "at the top again, and no further";
}

TEST_F(BrowserSessionTest, ALongJapaneseParagraphWrapsInsideTheViewport) {
    ASSERT_NO_FATAL_FAILURE(Open(service->PageUrl("/japanese"), true));
    const auto frame = FreshFrame(Information(320, 480));
    ASSERT_TRUE(frame);
    int inkedRows = 0, rightmost = 0;
    for (int y = 0; y < frame->height; ++y) {
        bool inked = false;
        // Only pixels darker than 300 of 765 count as ink, which leaves out the pale edges of the
        // letters.
        for (int x = 0; x < frame->width; ++x)
            if (frame->Darkness(x, y) > 300) {
                inked = true;
                rightmost = std::max(rightmost, x);
            }
        inkedRows += inked;
    }
    // More than 128 rows must hold ink, which a single line of text could not reach.
    EXPECT_GT(inkedRows, 16 * 8) << "many lines, not one";
    // Together with the next check this puts the rightmost ink between 273 and 311 in a viewport
    // 320 wide: past 311 the text would run into the margin, below 273 the lines would break too
    // early.
    EXPECT_LT(rightmost, 320 - 8) << "inside the body's margin";
    EXPECT_GT(rightmost, 320 - 8 - 40) << "lines fill the width";
}

}  // namespace
