/*
 * Answers the questions litehtml asks of any container, whether it draws or only collects
 * addresses. The size given to SetViewport feeds both the client rectangle and the media features,
 * so layout and media queries see the same width. The base address starts as the page's own and
 * changes when the document names another; Resolve falls back on it whenever no base is passed.
 */
#include "browser-service/PageContainerBase.h"

#include "browser-service/JapaneseLineBreaks.h"

#include <litehtml/url.h>

#include <algorithm>
#include <cctype>

namespace browserservice {

void PageContainerBase::SetViewport(int width, int height) {
    viewportWidth_ = width;
    viewportHeight_ = height;
}

std::string PageContainerBase::Resolve(const std::string& address, const std::string& base) const {
    const litehtml::url reference(address);
    if (reference.has_scheme()) return reference.string();
    return litehtml::resolve(litehtml::url(base.empty() ? baseUrl_ : base), reference).string();
}

void PageContainerBase::set_base_url(const litehtml::tchar_t* baseUrl) {
    // A relative base is resolved against the current one before replacing it; null or empty keeps
    // the current one.
    if (baseUrl && *baseUrl) baseUrl_ = Resolve(baseUrl);
}

void PageContainerBase::transform_text(litehtml::tstring& text, litehtml::text_transform transform) {
    // Japanese has no case; only ASCII letters change.
    const auto apply = [&](int (*change)(int)) {
        // Bytes from 0x80 up are parts of multi-byte UTF-8 characters and must pass unchanged. The
        // cast to unsigned char matters because toupper and tolower are undefined for negative
        // values other than EOF.
        std::transform(text.begin(), text.end(), text.begin(), [change](char c) {
            return static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(change(static_cast<unsigned char>(c))) : c;
        });
    };
    if (transform == litehtml::text_transform_uppercase) apply(std::toupper);
    else if (transform == litehtml::text_transform_lowercase) apply(std::tolower);
    else if (transform == litehtml::text_transform_capitalize && !text.empty() && static_cast<unsigned char>(text[0]) < 0x80)
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

void PageContainerBase::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, viewportWidth_, viewportHeight_);
}

void PageContainerBase::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewportWidth_;
    media.height = media.device_height = viewportHeight_;
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    // The same 96 dots an inch that pt_to_px counts with, where 12 points make 16 pixels.
    media.resolution = 96;
}

void PageContainerBase::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "ja";
    culture = "JP";
}

void PageContainerBase::split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& onWord,
                                   const std::function<void(const litehtml::tchar_t*)>& onSpace) {
    JapaneseLineBreaks::Split(text ? text : "", onWord, onSpace);
}

}  // namespace browserservice
