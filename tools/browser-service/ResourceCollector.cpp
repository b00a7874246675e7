/*
 * Stands in for real fonts with rough numbers and records each address litehtml asks for, made
 * absolute first.
 */
#include "browser-service/ResourceCollector.h"

namespace browserservice {

litehtml::uint_ptr ResourceCollector::create_font(const litehtml::tchar_t*, int size, int, litehtml::font_style,
                                                  unsigned int, litehtml::font_metrics* metrics) {
    if (metrics) {
        metrics->ascent = size * 7 / 8;
        metrics->descent = size - metrics->ascent;
        metrics->height = size;
        metrics->x_height = size / 2;
        metrics->draw_spaces = false;
    }
    // The handle is the font size itself, kept above 0 so that it does not look like a missing
    // font.
    return static_cast<litehtml::uint_ptr>(size > 0 ? size : 1);
}

int ResourceCollector::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) {
    // Half the font size for each byte: "abc" at 16 is 24 wide.
    return static_cast<int>(std::char_traits<char>::length(text) * font / 2);
}

void ResourceCollector::load_image(const litehtml::tchar_t* source, const litehtml::tchar_t* baseUrl, bool) {
    if (source && *source) pictures_.insert(Resolve(source, baseUrl ? baseUrl : ""));
}

void ResourceCollector::import_css(litehtml::tstring& text, const litehtml::tstring& address, litehtml::tstring& baseUrl) {
    const std::string resolved = Resolve(address, baseUrl);
    stylesheets_.insert(resolved);
    // Addresses inside the stylesheet are relative to the stylesheet, not to the page.
    baseUrl = resolved;
    // When it is not fetched yet the text stays as it came; the address noted above lets the
    // caller fetch it and parse again.
    if (const auto found = fetched_.find(resolved); found != fetched_.end()) text = found->second;
}

}  // namespace browserservice
