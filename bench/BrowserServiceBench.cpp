// The two costs of a drawn web page, as shares of the 33 ms frame (counter frame_share): the browser
// service's render of a notice at 1280x720 (layout, drawing, PNG and Base64), and the client's
// main-thread work applying one render answer (Base64, PNG decode, texture).

#include "browser-service/BrowserFields.h"
#include "browser-service/FontBook.h"
#include "browser-service/FrameDrawing.h"
#include "browser-service/LoadedPage.h"
#include "browser-service/MasterStylesheet.h"
#include "browser-service/PageDownloader.h"
#include "browser-service/ServiceSettings.h"
#include "engine/Asset.h"
#include "engine/FileBytes.h"
#include "engine/PngDecoder.h"
#include "sdk/accounts/Base64.h"
#include "sdk/core/BrowserRenderResponse.h"

#include <benchmark/benchmark.h>
#include <litehtml/litehtml.h>

#include <chrono>

namespace {

constexpr double Frame = 1.0 / 30;

struct NoticePage {
    NoticePage() {
        context.load_master_stylesheet(browserservice::MasterStylesheet);
        const std::filesystem::path pages = CLIENT_DEVSERVER_PAGES;
        browserservice::PageDownload download{"https://127.0.0.1/information/1",
                                              engine::ReadFileBytes(pages / "information/1.html").value_or(""), {}};
        download.resources.stylesheets["https://127.0.0.1/style/pages.css"] =
            engine::ReadFileBytes(pages / "style/pages.css").value_or("");
        page = std::make_unique<browserservice::LoadedPage>(std::move(download), fonts, context);
        information = browserservice::BrowserInformation::From(
            {{"viewportwidth", "1280"}, {"viewportheight", "720"}, {"width", "1280"}, {"height", "720"}});
    }
    std::string Answer() {
        page->LayOut(information.viewportWidth, information.viewportHeight);
        return "image:" + Tessera::Accounts::Base64::Encode(browserservice::DrawFramePng(page.get(), information, 0, 0)) +
               "\r\ncangoback:no\r\ncangoforward:no\r\n";
    }

    browserservice::FontBook fonts{browserservice::ServiceSettings{}.font};
    litehtml::context context;
    std::unique_ptr<browserservice::LoadedPage> page;
    browserservice::BrowserInformation information;
};

void BM_ServiceRendersANotice(benchmark::State& state) {
    NoticePage notice;
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        // Each frame laid out anew, as after a new page or viewport.
        notice.page->LayOut(1, 1);
        benchmark::DoNotOptimize(notice.Answer());
        spent += std::chrono::steady_clock::now() - started;
    }
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / Frame;
}
BENCHMARK(BM_ServiceRendersANotice)->Unit(benchmark::kMillisecond);

void BM_ClientAppliesARenderAnswer(benchmark::State& state) {
    NoticePage notice;
    const std::string answer = notice.Answer();
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const auto response = Tessera::Web::BrowserRenderResponse::Parse(answer);
        auto texture = engine::DecodePng(std::string(response.image->begin(), response.image->end()));
        benchmark::DoNotOptimize(texture);
        spent += std::chrono::steady_clock::now() - started;
    }
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / Frame;
}
BENCHMARK(BM_ClientAppliesARenderAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
