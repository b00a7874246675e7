/*
 * One parse of a document with this container fills two sets, through import_css for stylesheets
 * and load_image for pictures. Both hold absolute addresses, so a resource named twice in
 * different ways is listed once if it resolves to the same address. The sets only grow, so they
 * are read after the parse, and a fresh collector gives a fresh list.
 */
#pragma once
// A container that lays nothing out: it only notes which stylesheets and pictures a page asks for,
// handing over the stylesheets already fetched so that their own imports and pictures show too.

#include "browser-service/PageContainerBase.h"

#include <map>
#include <set>
#include <string>

namespace browserservice {

class ResourceCollector final : public PageContainerBase {
public:
    ResourceCollector(std::string pageUrl, const std::map<std::string, std::string>& fetchedStylesheets)
        : PageContainerBase(std::move(pageUrl)), fetched_(fetchedStylesheets) {}

    // Includes stylesheets whose text was already handed over, so the caller has to skip those it
    // has tried. The reference is good for as long as the collector lives.
    const std::set<std::string>& Stylesheets() const { return stylesheets_; }
    const std::set<std::string>& Pictures() const { return pictures_; }

    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int, litehtml::font_style, unsigned int,
                                   litehtml::font_metrics* metrics) override;
    // Font handles here are plain numbers with nothing behind them to free.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr) override;
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr, litehtml::web_color,
                   const litehtml::position&) override {}
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
    void load_image(const litehtml::tchar_t* source, const litehtml::tchar_t* baseUrl, bool) override;
    // No picture is decoded yet at this point, and a size of zero will do where no layout is
    // wanted.
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& size) override {
        size.width = size.height = 0;
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
    void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&, bool) override {}
    void import_css(litehtml::tstring& text, const litehtml::tstring& address, litehtml::tstring& baseUrl) override;
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

private:
    // A reference, not a copy: the map must outlive the collector, and entries added later are
    // seen by later imports.
    const std::map<std::string, std::string>& fetched_;
    std::set<std::string> stylesheets_;
    std::set<std::string> pictures_;
};

}  // namespace browserservice
