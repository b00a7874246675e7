// The costs of a drawn web page, as shares of the 33 ms frame (counter frame_share): the browser
// service's render of a notice at 1280x720 (layout, drawing, PNG and Base64), the client's decoding of
// one render answer on its transfer thread (Base64, PNG decode), and what is left to the client's main
// thread: swapping the decoded picture in and uploading it, as the SDL renderer makes a texture.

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
#include "sdk/core/BrowserRenderFrame.h"

#include <SDL.h>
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

void BM_ClientDecodesARenderAnswer(benchmark::State& state) {
    NoticePage notice;
    const std::string answer = notice.Answer();
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto frame = Tessera::Web::BrowserRenderFrame::Decode(answer);
        benchmark::DoNotOptimize(frame);
        spent += std::chrono::steady_clock::now() - started;
    }
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / Frame;
}
BENCHMARK(BM_ClientDecodesARenderAnswer)->Unit(benchmark::kMillisecond);

void BM_ClientSwapsInADecodedFrame(benchmark::State& state) {
    NoticePage notice;
    const auto decoded = Tessera::Web::BrowserRenderFrame::Decode(notice.Answer());
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    std::shared_ptr<engine::Texture> shown;
    SDL_Texture* uploaded = nullptr;
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        // Each answer brings a texture of its own, which the renderer has not seen.
        state.PauseTiming();
        auto next = std::make_shared<engine::Texture>(*decoded.texture);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        shown = std::move(next);
        if (uploaded) SDL_DestroyTexture(uploaded);
        uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, shown->width, shown->height);
        SDL_UpdateTexture(uploaded, nullptr, shown->rgba.data(), shown->width * 4);
        spent += std::chrono::steady_clock::now() - started;
    }
    if (uploaded) SDL_DestroyTexture(uploaded);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / Frame;
}
BENCHMARK(BM_ClientSwapsInADecodedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
