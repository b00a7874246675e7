/*
 * Lays a web page over a scene node: Create adds the web view to the node, turns the node's canvas
 * rectangle into pixel margins, hooks up the load handlers and only then starts the load. The page
 * object owns the failure action while the view's handler holds it weakly, and the page refers to
 * the view without owning it, so either of the two may go first.
 */
#include "shell/PopupWebView.h"

#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "sdk/core/Config.h"
#include "sdk/core/WebEventArgs.h"
#include "sdk/core/WebView.h"
#include "shell/CommunicationErrorNotice.h"
#include "shell/DeviceManager.h"
#include "shell/TalvaneDebug.h"
#include "state/GameConfig.h"

#include <cmath>
#include <limits>
#include <map>

namespace {

using Tessera::Web::WebEventArgs;

constexpr const char* MainCanvasName = "MainCanvas";

/// Toward zero; a value that is not a number or lies outside the integers gives the nearest edge.
int32_t Truncated(float value) {
    // A value that is not a number would fail both range tests below and reach the cast, whose
    // result is then undefined.
    if (std::isnan(value)) return 0;
    constexpr auto low = static_cast<float>(std::numeric_limits<int32_t>::min());
    // The largest int32_t rounds up to 2147483648 as a float, one past the range, so the limit is
    // the next float down, 128 below 2^31.
    constexpr float high = 2147483520.0f;  // the largest float below 2^31
    if (value <= low) return std::numeric_limits<int32_t>::min();
    if (value >= high) return static_cast<int32_t>(high);
    return static_cast<int32_t>(value);
}

// A missing node or rectangle counts as size zero. For the canvas that leads to the zero margins
// of MarginsFor; for the attached node each side margin becomes half the screen, which leaves the
// view no width.
engine::Vector2 RectSize(const engine::Object* node) {
    const auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->Size() : engine::Vector2{};
}

void ShowLoadedPage(Tessera::Web::WebView& view, const WebEventArgs&) {
    TalvaneDebug::Log(PopupWebView::LoadedLine, TalvaneDebug::LogTarget::Standard);
    view.SetVisible(true);
}

}  // namespace

std::string PopupWebView::PageUrl(WebViewType type, const std::string& link) {
    const std::map<WebViewType, std::string> paths{
        {WebViewType::TERM, "other/term"},
        {WebViewType::PRIVACY_POLICY, "other/privacy"},
        {WebViewType::COPYRIGHT, "other/copy"},
        // The link brings its own leading "/".
        {WebViewType::INFOMATION, link.empty() ? "information/list" : "information" + link},
        {WebViewType::SPECIFIC_TRADE, "other/specialCommercial"},
        {WebViewType::FUND_SETTLEMENT, "other/fundSettlement"},
        {WebViewType::EVENT_INFO, link},
        {WebViewType::MONSTER_GUIDE, "other/monsterGuide"},
    };
    const auto path = paths.find(type);
    // A type without an entry in the table gets the bare base URL.
    return GameConfig::GetBaseUrl() + (path != paths.end() ? path->second : std::string());
}

bool PopupWebView::SendsOsType(WebViewType type) {
    return type == WebViewType::SPECIFIC_TRADE || type == WebViewType::FUND_SETTLEMENT;
}

WebViewMargins PopupWebView::MarginsFor(engine::Vector2 canvasSize, engine::Vector2 nodeSize, float nodeY,
                                        engine::Vector2 screenSize) {
    const float W = canvasSize.x, H = canvasSize.y;
    // Both sizes are divisors below. The negated comparison also turns away a size that is not a
    // number, which a test for "<= 0" would let through.
    if (!(W > 0) || !(H > 0)) {
        engine::Log(engine::LogLevel::Warning, "web page: the main canvas has no area; the page gets no margins");
        return {};
    }
    const float SW = screenSize.x, SH = screenSize.y;
    // Canvas 512 x 1024, node 384 x 768 at height 64, screen 1024 x 2048: side is 1024 * 0.25 *
    // 0.5 = 128, top is 256 - 128 = 128 and bottom is 128 + 256 = 384. That leaves 1536 pixels of
    // height, the node's 768 units at two pixels each. A node above the centre thus shrinks the
    // top margin and grows the bottom one by the same amount.
    const float side = SW * ((W - nodeSize.x) / W) * 0.5f;
    const float top = SH * ((H - nodeSize.y) / H) * 0.5f - (nodeY / H) * SH;
    const float bottom = (nodeY / H) * SH + SH * ((H - nodeSize.y) / H) * 0.5f;
    return {Truncated(side), Truncated(top), Truncated(side), Truncated(bottom)};
}

std::unique_ptr<PopupWebView> PopupWebView::Create(engine::Object& attachNode, WebViewType type,
                                                   const std::string& link) {
    std::unique_ptr<PopupWebView> page(new PopupWebView());
    const std::string base = GameConfig::GetBaseUrl();
    Tessera::Web::Config::AddAllowingUrl(base, {});

    Tessera::Web::WebView& view = attachNode.AddComponent<Tessera::Web::WebView>();
    page->m_WebView = view;
    // Hidden until the margins are set, so that the view does not show up in the wrong place.
    view.SetVisible(false);
    view.Initialize();

    engine::Runtime& runtime = attachNode.GetRuntime();
    const engine::Screen& screen = runtime.Service<engine::InputServices>().GetScreen();
    const engine::Object* canvas = runtime.Find(MainCanvasName);
    if (!canvas) engine::Log(engine::LogLevel::Warning, "web page: no scene object is named MainCanvas");
    const WebViewMargins margins =
        MarginsFor(RectSize(canvas), RectSize(&attachNode), attachNode.LocalPosition().y,
                   {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())});
    view.SetMargins(margins.left, margins.top, margins.right, margins.bottom);

    const std::string url = PageUrl(type, link);
    // The header has to be set before LoadUrl for the page's request to carry it.
    if (SendsOsType(type)) view.SetDefaultHeaders({{OsTypeHeader, std::to_string(DeviceManager::GetOsType())}});

    view.SetVisible(true);
    // Both handlers are added before LoadUrl, so that no result of the load can arrive unheard.
    view.OnSuccessLoad().Add(ShowLoadedPage);
    view.OnFailureLoad().Add([failure = std::weak_ptr<Action>(page->m_FailureAction)](Tessera::Web::WebView&,
                                                                                       const WebEventArgs&) {
        // The action is skipped when none was set or the page object is gone; the notice below
        // opens in either case.
        if (const std::shared_ptr<Action> held = failure.lock(); held && *held) {
            // A copy: the action may replace itself while it runs.
            const Action action = *held;
            action();
        }
        OpenCommunicationErrorNotice();
        TalvaneDebug::Log(FailedLine, TalvaneDebug::LogTarget::Standard);
    });
    view.LoadUrl(url);
    return page;
}

// Assigns into the shared function object instead of replacing the pointer, because the failure
// handler's weak pointer was taken in Create and would not see a new one.
void PopupWebView::SetFailureAction(Action act) { *m_FailureAction = std::move(act); }

void PopupWebView::Close() {
    if (Tessera::Web::WebView* view = m_WebView.Get()) view->Dispose();
}
