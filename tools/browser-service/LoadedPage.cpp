#include "browser-service/LoadedPage.h"

#include "browser-service/PageDownloader.h"

namespace browserservice {

LoadedPage::LoadedPage(PageDownload download, FontBook& fonts, litehtml::context& context)
    : url_(std::move(download.url)),
      resources_(std::move(download.resources)),
      container_(std::make_unique<PageContainer>(url_, fonts, resources_)) {
    document_ = litehtml::document::createFromUTF8(download.html.c_str(), container_.get(), &context);
}

// The document calls its container while it goes.
LoadedPage::~LoadedPage() { document_.reset(); }

bool LoadedPage::LayOut(int viewportWidth, int viewportHeight) {
    container_->SetViewport(viewportWidth, viewportHeight);
    if (viewportWidth == laidOutWidth_) return false;
    laidOutWidth_ = viewportWidth;
    document_->media_changed();
    document_->render(viewportWidth);
    return true;
}

}  // namespace browserservice
