#pragma once
// What every document container of the service shares: the page's address and how relative
// addresses resolve against it, the viewport and its media features, the language and line breaks.

#include <litehtml/litehtml.h>

#include <string>

namespace browserservice {

class PageContainerBase : public litehtml::document_container {
public:
    static constexpr int DefaultFontSize = 16;

    explicit PageContainerBase(std::string pageUrl) : baseUrl_(std::move(pageUrl)) {}
    virtual ~PageContainerBase() = default;

    void SetViewport(int width, int height);
    /// The address relative to base (the page's base address when empty), made absolute.
    std::string Resolve(const std::string& address, const std::string& base = {}) const;

    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return DefaultFontSize; }
    const litehtml::tchar_t* get_default_font_name() const override { return "IPAGothic"; }
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t* baseUrl) override;
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    /// Links are followed on the service's "click", never on a button release.
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& onWord,
                    const std::function<void(const litehtml::tchar_t*)>& onSpace) override;

private:
    std::string baseUrl_;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
};

}  // namespace browserservice
