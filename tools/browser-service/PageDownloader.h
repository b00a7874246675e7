#pragma once
// Brings a page and what it needs: the page itself (following redirections inside the allowed set,
// HTML only), then the stylesheets and pictures it names inside the allowed set, all within one
// time-out. Lays nothing out and opens no font, so it runs beside the drawing.

#include "browser-service/PageResources.h"
#include "engine/Result.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace litehtml {
class context;
}

namespace browserservice {

class PageFetcher;
class ServiceOutput;
struct ServiceSettings;

struct PageDownload {
    /// After redirections.
    std::string url;
    std::string html;
    PageResources resources;
};

struct DownloadRequest {
    std::string url;
    std::string userAgent;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::string> allowingUrls;
    /// The "Cookie" header for a URL.
    std::function<std::string(const std::string& url)> cookies;
    std::function<bool()> abandoned;
};

class PageDownloader {
public:
    /// All must outlive the downloader. Not thread-safe (the context is not).
    PageDownloader(const PageFetcher& fetcher, const ServiceSettings& settings, litehtml::context& context,
                   ServiceOutput& output)
        : fetcher_(fetcher), settings_(settings), context_(context), output_(output) {}

    /// Fails with the reason the page cannot be shown. Resources that fail are left out.
    engine::Result<PageDownload> Download(const DownloadRequest& request) const;

private:
    const PageFetcher& fetcher_;
    const ServiceSettings& settings_;
    litehtml::context& context_;
    ServiceOutput& output_;
};

}  // namespace browserservice
