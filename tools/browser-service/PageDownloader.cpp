/*
 * Download works in two stages that share one deadline and one check of the allowed addresses. The
 * first follows redirections until a page arrives, and any failure there ends the download. The
 * second parses the page repeatedly with a ResourceCollector, fetching newly found stylesheets
 * between parses, and then fetches the pictures the last parse named. A failure in this stage is
 * printed and costs only that one resource.
 */
#include "browser-service/PageDownloader.h"

#include "browser-service/PageFetcher.h"
#include "browser-service/PagePicture.h"
#include "browser-service/ResourceCollector.h"
#include "browser-service/ServiceOutput.h"
#include "browser-service/ServiceSettings.h"
#include "sdk/core/Config.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <set>

namespace browserservice {

namespace {

using Clock = std::chrono::steady_clock;

// Counts redirections followed, not requests: hops 0 to 5 make up to six requests, and a
// redirection in the sixth answer fails.
constexpr int MaxRedirections = 5;
/// Stylesheets may import stylesheets; each round fetches the ones the last round found.
constexpr int MaxStylesheetRounds = 4;

bool IsHtml(std::string type) {
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    // Compares the start only, since the type may carry parameters, as in "text/html;
    // charset=utf-8".
    return type.starts_with("text/html") || type.starts_with("application/xhtml+xml");
}

}  // namespace

engine::Result<PageDownload> PageDownloader::Download(const DownloadRequest& request) const {
    // Taken from the steady clock, so setting the system time does not move the deadline.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(settings_.loadTimeoutMs);
    const auto fetch = [&](const std::string& url, std::size_t maxBytes) {
        FetchRequest fetch{url, request.userAgent, request.headers, request.cookies ? request.cookies(url) : std::string(),
                           maxBytes, 0, request.abandoned};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Each request gets what is left of the whole: after 3000 of 10000 ms, 7000. The floor of
        // 1 is needed because curl reads a time-out of 0 as none at all, which would let requests
        // after the deadline run on.
        fetch.timeoutMs = std::max<long>(1, static_cast<long>(left));
        return fetcher_.Fetch(fetch);
    };
    const auto allowed = [&](const std::string& url) { return Tessera::Web::Config::IsAllowedBy(request.allowingUrls, url); };

    PageDownload download;
    download.url = request.url;
    FetchAnswer page;
    for (int hop = 0;; ++hop) {
        // Checked inside the loop so that a redirection's target is tested before it is requested,
        // not just the first address.
        if (!allowed(download.url)) return engine::Fail("outside the allowed set: " + download.url);
        page = fetch(download.url, settings_.maxPageBytes);
        if (page.status == 0) return engine::Fail(download.url + ": " + page.error);
        // A 3xx answer without a location also leaves the loop and is then refused by the status
        // check below.
        if (page.status < 300 || page.status >= 400 || page.location.empty()) break;
        if (hop == MaxRedirections) return engine::Fail(download.url + ": too many redirections");
        download.url = ResourceCollector(download.url, {}).Resolve(page.location);
    }
    if (page.status != 200) return engine::Fail(download.url + ": HTTP " + std::to_string(page.status));
    if (!IsHtml(page.contentType)) return engine::Fail(download.url + ": not HTML but " + page.contentType);
    download.html = std::move(page.body);
    // A page that was cut is still used as far as it came, unlike a cut stylesheet or picture,
    // which is dropped.
    if (page.cut) output_.Print("cut at " + std::to_string(settings_.maxPageBytes) + " bytes: " + download.url);

    const auto resource = [&](const std::string& url) -> std::optional<std::string> {
        if (!allowed(url)) {
            output_.Print("not fetched, outside the allowed set: " + url);
            return std::nullopt;
        }
        FetchAnswer answer = fetch(url, settings_.maxResourceBytes);
        if (answer.status != 200 || answer.cut) {
            const std::string reason = answer.cut     ? "longer than " + std::to_string(settings_.maxResourceBytes) + " bytes"
                                       : answer.status ? "HTTP " + std::to_string(answer.status)
                                                       : answer.error;
            output_.Print("not used: " + url + " (" + reason + ")");
            return std::nullopt;
        }
        return std::move(answer.body);
    };
    std::set<std::string> tried;
    std::set<std::string> pictures;
    for (int round = 0; round < MaxStylesheetRounds; ++round) {
        // The first round knows no stylesheets and finds those the page names; the next has their
        // text and so finds what they import.
        ResourceCollector collector(download.url, download.resources.stylesheets);
        // The document itself is thrown away; the parse is run for the calls it makes on the
        // collector.
        litehtml::document::createFromUTF8(download.html.c_str(), &collector, &context_);
        pictures = collector.Pictures();
        bool fetched = false;
        for (const std::string& url : collector.Stylesheets()) {
            // Addresses that failed stay in the set too, so a missing stylesheet is not requested
            // again in every round.
            if (!tried.insert(url).second) continue;
            if (auto text = resource(url)) {
                // The collector refers to this very map, but the loop walks the collector's own
                // set, so adding here does not disturb it.
                download.resources.stylesheets[url] = std::move(*text);
                fetched = true;
            }
        }
        if (!fetched) break;
    }
    for (const std::string& url : pictures) {
        const auto bytes = resource(url);
        if (!bytes) continue;
        auto picture = PagePicture::Decode(*bytes);
        if (picture) download.resources.pictures[url] = std::move(*picture);
        else output_.Print("not used: " + url + " (" + picture.Error() + ")");
    }
    return download;
}

}  // namespace browserservice
