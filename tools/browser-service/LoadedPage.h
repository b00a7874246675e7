#pragma once
// A page that arrived, made into a document with its container, laid out for the last viewport.

#include "browser-service/PageContainer.h"
#include "browser-service/PageResources.h"

#include <litehtml/litehtml.h>

#include <memory>
#include <string>

namespace browserservice {

class FontBook;
struct PageDownload;

class LoadedPage {
public:
    /// The fonts must outlive the page; the context is used only while it is made.
    LoadedPage(PageDownload download, FontBook& fonts, litehtml::context& context);
    ~LoadedPage();
    LoadedPage(const LoadedPage&) = delete;
    LoadedPage& operator=(const LoadedPage&) = delete;

    const std::string& Url() const { return url_; }
    litehtml::document& Document() const { return *document_; }
    const PageContainer& Container() const { return *container_; }
    /// Lays the page out again when the viewport's width changed; true when it did.
    bool LayOut(int viewportWidth, int viewportHeight);
    int Height() const { return document_->height(); }
    int Width() const { return document_->width(); }

private:
    std::string url_;
    PageResources resources_;
    std::unique_ptr<PageContainer> container_;
    litehtml::document::ptr document_;
    int laidOutWidth_ = -1;
};

}  // namespace browserservice
