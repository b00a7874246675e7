// The in-app web page: its address and headers per page type, its place over the attach node, the
// allowed base address, a loaded and a failed page, and its close.
#include "shell/PopupWebView.h"

#include "ViewTestSupport.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "sdk/core/Config.h"
#include "sdk/core/WebView.h"
#include "sdk_core/RecordingWebView.h"
#include "shell/CommonPopup.h"
#include "state/GameConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Web::WebView;
using Lines = std::vector<std::string>;

// Ends with a slash, so the paths in the cases below are appended without one.
constexpr const char* DevBase = "http://127.0.0.1:8080/";

// Runs each page against a recording back end instead of a platform view. The back end writes its
// calls as lines to log, in order, while logged collects the engine's log lines; the tests compare
// the two with what a page should have caused.
class PopupWebViewTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base SetUp does not end this function by itself, so it has to return
        // before it touches the configuration.
        if (IsSkipped()) return;
        GameConfig::Reset();
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
        Tessera::Web::Config::Reset();
        // The factory holds its own share of the log, so a back end can still write its lines
        // while objects are being torn down.
        WebView::SetBackEndFactory([log = log] { return std::make_unique<sdk_core_test::RecordingWebView>(log); });
        // The sink refers to this fixture, which is why TearDown removes it first.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // Undoes the process-wide settings before the base class tears down, so that neither the
    // factory nor the allowed addresses reach the next test.
    void TearDown() override {
        engine::SetLogSink({});
        WebView::SetBackEndFactory(nullptr);
        Tessera::Web::Config::Reset();
        GameConfig::Reset();
        ViewTest::TearDown();
    }

    /// A node of the size at the vertical position in the middle of the popup root.
    engine::Object& Node(engine::Vector2 size, float y) {
        engine::Object& node = test.Create("Ref_WebView", &PopupRoot());
        auto& rect = node.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({0, y});
        return node;
    }
    // Collects the active message popups under the popup root. Other children, such as the attach
    // nodes made by Node, are passed over because they have no CommonPopup.
    std::vector<CommonPopup*> MessagePopups() {
        std::vector<CommonPopup*> popups;
        for (engine::Object* child : PopupRoot().Children())
            if (auto* popup = child->GetComponent<CommonPopup>(); popup && child->ActiveSelf()) popups.push_back(popup);
        return popups;
    }
    bool Logged(const std::string& line) const { return std::find(logged.begin(), logged.end(), line) != logged.end(); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(log->begin(), log->end(), line)); }

    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    Lines logged;
};

struct PageCase {
    // Also becomes the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    WebViewType type;
    const char* link;
    const char* path;     ///< after the base address
    const char* headers;  ///< the default headers line; nullptr: none set
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class PopupWebViewPages : public PopupWebViewTest, public testing::WithParamInterface<PageCase> {};

// Compares the whole list of back end calls, so both a missing call and a wrong order fail.
// Headers come before the load, since they have to be in place when the request goes out.
TEST_P(PopupWebViewPages, LoadTheTypesPathUnderTheBaseAddressWithItsHeaders) {
    const PageCase& page = GetParam();
    const auto created = PopupWebView::Create(Node({600, 400}, 0), page.type, page.link);
    ASSERT_NE(created->WebView(), nullptr);
    const std::string url = std::string(DevBase) + page.path;
    EXPECT_EQ(PopupWebView::PageUrl(page.type, page.link), url);
    // The node is 600 x 400 in the middle of a 1136 x 640 canvas, with one screen pixel to each
    // canvas unit: (1136 - 600) / 2 = 268 at the sides and (640 - 400) / 2 = 120 above and below.
    const Lines expected = page.headers ? Lines{"init", "margins 0 0 0 0", "margins 268 120 268 120", page.headers,
                                                "show", "load " + url}
                                        : Lines{"init", "margins 0 0 0 0", "margins 268 120 268 120", "show",
                                                "load " + url};
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(PopupWebView::SendsOsType(page.type), page.headers != nullptr);
}

// The link is used differently by type. The terms ignore it, the notices append it in place of
// "/list", so "/12" gives "information/12", and an event takes it as the whole path, so an empty
// link leaves just the base address.
INSTANTIATE_TEST_SUITE_P(
    Types, PopupWebViewPages,
    testing::Values(PageCase{"Term", WebViewType::TERM, "", "other/term", nullptr},
                    PageCase{"TermIgnoresALink", WebViewType::TERM, "/5", "other/term", nullptr},
                    PageCase{"Privacy", WebViewType::PRIVACY_POLICY, "", "other/privacy", nullptr},
                    PageCase{"Copyright", WebViewType::COPYRIGHT, "", "other/copy", nullptr},
                    PageCase{"NoticeList", WebViewType::INFOMATION, "", "information/list", nullptr},
                    PageCase{"OneNotice", WebViewType::INFOMATION, "/12", "information/12", nullptr},
                    PageCase{"Commerce", WebViewType::SPECIFIC_TRADE, "", "other/specialCommercial",
                             "headers X-OS-TYPE=2"},
                    PageCase{"Funds", WebViewType::FUND_SETTLEMENT, "", "other/fundSettlement", "headers X-OS-TYPE=2"},
                    PageCase{"EventWithoutLinkIsTheBase", WebViewType::EVENT_INFO, "", "", nullptr},
                    PageCase{"EventRule", WebViewType::EVENT_INFO, "event_rule/10001", "event_rule/10001", nullptr},
                    PageCase{"MonsterGuide", WebViewType::MONSTER_GUIDE, "", "other/monsterGuide", nullptr}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

TEST_F(PopupWebViewTest, TheBaseAddressHoldsTheHostAndAPortThatIsNotTheSchemesDefault) {
    EXPECT_EQ(PopupWebView::PageUrl(WebViewType::TERM, ""), "http://127.0.0.1:8080/other/term");
}

TEST_F(PopupWebViewTest, EveryCreateAddsTheBaseAddressToTheAllowedPages) {
    const auto first = PopupWebView::Create(Node({600, 400}, 0), WebViewType::TERM, "");
    const auto second = PopupWebView::Create(Node({600, 400}, 0), WebViewType::TERM, "");
    // The list is not freed of duplicates: two creates leave the same address in it twice.
    EXPECT_EQ(Tessera::Web::Config::AllowingUrls(), (Lines{DevBase, DevBase}));
    EXPECT_EQ(Count("load " + std::string(DevBase) + "other/term"), 2) << "both loads were allowed";
}

// The margins are in the order left, top, right, bottom, in screen pixels. The node's y counts
// upward from the middle of the canvas, so a larger y shrinks the top margin and grows the bottom
// one.
struct MarginCase {
    const char* name;
    engine::Vector2 canvas, node;
    float y;
    engine::Vector2 screen;
    WebViewMargins margins;
    friend void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }
};

class PopupWebViewMargins : public PopupWebViewTest, public testing::WithParamInterface<MarginCase> {};

// Calls the calculation alone, without a page or canvas, so sizes that no real screen has can be
// tried too.
TEST_P(PopupWebViewMargins, CoverTheNodeCentredHorizontally) {
    const MarginCase& c = GetParam();
    EXPECT_EQ(PopupWebView::MarginsFor(c.canvas, c.node, c.y, c.screen), c.margins);
}

// FractionsTruncated: the sides are 68 * 1280 / 1136 = 76.6, cut to 76; the top is (70 + 33) *
// 1.125 = 115.9, cut to 115; the bottom is (70 - 33) * 1.125 = 41.6, cut to 41. NegativeTowardZero
// has a top of (70 - 200) * 1.125 = -146.25, which becomes -146 and not -147. A canvas without
// width or height gives zeros instead of a division by zero, and FarOutsideTheIntegers is held at
// the largest float below 2^31 and at the smallest int.
INSTANTIATE_TEST_SUITE_P(
    Nodes, PopupWebViewMargins,
    testing::Values(MarginCase{"FullCanvas", {1136, 640}, {1136, 640}, 0, {1280, 720}, {0, 0, 0, 0}},
                    MarginCase{"HalfHeightUpAQuarter", {1136, 640}, {1136, 320}, 160, {1280, 720}, {0, 0, 0, 360}},
                    MarginCase{"HalfHeightDownAQuarter", {1136, 640}, {1136, 320}, -160, {1280, 720}, {0, 360, 0, 0}},
                    MarginCase{"FractionsTruncated", {1136, 640}, {1000, 500}, -33, {1280, 720}, {76, 115, 76, 41}},
                    MarginCase{"NegativeTowardZero", {1136, 640}, {1000, 500}, 200, {1280, 720}, {76, -146, 76, 303}},
                    MarginCase{"WiderThanTheCanvas", {1000, 500}, {1100, 500}, 0, {2000, 1000}, {-100, 0, -100, 0}},
                    MarginCase{"NoCanvasArea", {0, 0}, {600, 400}, 10, {1280, 720}, {0, 0, 0, 0}},
                    MarginCase{"NoCanvasHeight", {1136, 0}, {600, 400}, 10, {1280, 720}, {0, 0, 0, 0}},
                    MarginCase{"FarOutsideTheIntegers", {1, 1}, {0, 0}, -1e30f, {1280, 720},
                               {640, 2147483520, 640, -2147483647 - 1}}),
    [](const testing::TestParamInfo<MarginCase>& info) { return info.param.name; });

TEST_F(PopupWebViewTest, CreateMeasuresTheNodeOnTheMainCanvasAndTheScreen) {
    // The screen has twice the canvas's size. The node is 320 high and centred 160 above the
    // middle, so 320 units stay free below it, which makes 640 pixels.
    test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(2272, 1280);
    const auto page = PopupWebView::Create(Node({1136, 320}, 160), WebViewType::TERM, "");
    // Entry 2 holds the node's margins; entries 0 and 1 are "init" and the zero margins set at the
    // start.
    EXPECT_EQ((*log)[2], "margins 0 0 0 640") << "the node's height in screen pixels";
}

TEST_F(PopupWebViewTest, WithoutAMainCanvasThePageGetsNoMarginsAndTheFaultIsLogged) {
    // An inactive canvas counts as absent here. The page is still created, and the log line has to
    // name the canvas.
    test.runtime.Find("MainCanvas")->SetActive(false);
    const auto page = PopupWebView::Create(Node({600, 400}, 50), WebViewType::TERM, "");
    EXPECT_EQ((*log)[2], "margins 0 0 0 0");
    EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                           [](const std::string& line) { return line.find("MainCanvas") != std::string::npos; }),
              logged.end());
}

TEST_F(PopupWebViewTest, ALoadedPageShowsTheViewAgainAndLogsItsEnd) {
    const auto page = PopupWebView::Create(Node({600, 400}, 0), WebViewType::INFOMATION, "");
    WebView& view = *page->WebView();
    // Hidden first, so that being visible afterwards can only come from the load's success.
    view.SetVisible(false);
    view.HandleSuccessLoad(std::string(DevBase) + "information/list");
    EXPECT_TRUE(view.Visible());
    EXPECT_TRUE(Logged(PopupWebView::LoadedLine));
    EXPECT_TRUE(MessagePopups().empty());
}

TEST_F(PopupWebViewTest, AFailedLoadRunsTheFailureActionThenShowsOneCommunicationError) {
    const auto page = PopupWebView::Create(Node({600, 400}, 0), WebViewType::INFOMATION, "");
    std::vector<size_t> popupsDuringAction;
    // Records how many message popups exist while the action runs. One entry of 0 proves that it
    // ran once and before the message was opened.
    page->SetFailureAction([&] { popupsDuringAction.push_back(MessagePopups().size()); });
    page->WebView()->HandleFailureLoad(std::string(DevBase) + "information/list");
    EXPECT_EQ(popupsDuringAction, std::vector<size_t>{0}) << "the action runs first, once";
    const auto popups = MessagePopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->SmallNode(), CommonPopupSmallNode::CommunicationError);
    EXPECT_TRUE(Logged(PopupWebView::FailedLine));
    // Lets the message finish its in animation before its OK button is pressed.
    test.Step(SectionFrames + 2);
    engine::Object* ok = popups.front()->ActiveNode()->Find(CommonPopup::OkButtonName);
    ASSERT_NE(ok, nullptr);
    ok->GetComponent<engine::Button>()->OnClick().Raise();
    test.Step(SectionFrames + 3);
    EXPECT_TRUE(MessagePopups().empty()) << "its OK closes the message";
    EXPECT_NE(page->WebView(), nullptr) << "and nothing else";
}

TEST_F(PopupWebViewTest, AFailedLoadWithoutAFailureActionStillShowsTheMessage) {
    const auto page = PopupWebView::Create(Node({600, 400}, 0), WebViewType::TERM, "");
    page->WebView()->HandleFailureLoad(std::string(DevBase) + "other/term");
    ASSERT_EQ(MessagePopups().size(), 1u);
    EXPECT_EQ(MessagePopups().front()->SmallNode(), CommonPopupSmallNode::CommunicationError);
}

TEST_F(PopupWebViewTest, ALaterFailureActionReplacesTheEarlierOne) {
    const auto page = PopupWebView::Create(Node({600, 400}, 0), WebViewType::TERM, "");
    Lines ran;
    page->SetFailureAction([&] { ran.push_back("first"); });
    page->SetFailureAction([&] { ran.push_back("second"); });
    page->WebView()->HandleFailureLoad(std::string(DevBase) + "other/term");
    EXPECT_EQ(ran, Lines{"second"});
}

TEST_F(PopupWebViewTest, CloseDisposesThePlatformViewOnceAndThenDoesNothing) {
    const auto page = PopupWebView::Create(Node({600, 400}, 0), WebViewType::TERM, "");
    page->Close();
    // The second call must find the view already closed; the count of one dispose proves that it
    // did nothing.
    page->Close();
    EXPECT_EQ(Count("dispose"), 1);
    EXPECT_FALSE(page->WebView()->IsInitialized());
}

TEST_F(PopupWebViewTest, CloseAfterTheAttachNodeWasDestroyedDoesNothing) {
    engine::Object& node = Node({600, 400}, 0);
    const auto page = PopupWebView::Create(node, WebViewType::TERM, "");
    // Destroys the node within the call, so the web view is gone without a frame being stepped.
    // The page object outlives it and reports a null view, and its Close has nothing left to
    // dispose.
    test.runtime.DestroyImmediate(node);
    EXPECT_EQ(Count("dispose"), 1) << "the node's web view disposed itself";
    EXPECT_EQ(page->WebView(), nullptr);
    page->Close();
    EXPECT_EQ(Count("dispose"), 1);
}

}  // namespace
