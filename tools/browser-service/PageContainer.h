/*
 * Fonts and drawing calls meet here on top of the address, viewport and language handling of the
 * base class. litehtml first asks for fonts, text widths and picture sizes while it lays the page
 * out, then calls the draw methods with the handle made by Target. The viewport starts at 0 by 0
 * in the base class, so SetViewport has to come before a layout that is to have any width.
 */
#pragma once
// The container a shown page is laid out and drawn with: the page font through SDL_ttf, the page's
// decoded pictures, and drawing onto the frame through an SDL software renderer (the `hdc`).

#include "browser-service/PageContainerBase.h"

#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;

namespace browserservice {

class FontBook;
struct PageResources;

class PageContainer final : public PageContainerBase {
public:
    /// Both must outlive the container.
    PageContainer(std::string pageUrl, FontBook& fonts, const PageResources& resources)
        : PageContainerBase(std::move(pageUrl)), fonts_(fonts), resources_(resources) {}

    // litehtml does not look into this value: what is handed to its draw call comes back unchanged
    // as `target` in the draw methods, which can then cast it back to the renderer.
    static litehtml::uint_ptr Target(SDL_Renderer* renderer) { return reinterpret_cast<litehtml::uint_ptr>(renderer); }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override;
    // A font litehtml gives up is not removed here, so faces_ does not shrink through this call.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr target, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& place) override;
    void draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) override;
    // litehtml asks for pictures while it parses, but they arrive already decoded in the
    // resources, so there is nothing left to start.
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    void get_image_size(const litehtml::tchar_t* source, const litehtml::tchar_t* baseUrl, litehtml::size& size) override;
    void draw_background(litehtml::uint_ptr target, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders, const litehtml::position& place,
                      bool root) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& address, litehtml::tstring& baseUrl) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;

private:
    struct Face {
        TTF_Font* font;
        int style;
        unsigned int decoration;
        int size;
        int ascent;
    };
    const Face* FaceOf(litehtml::uint_ptr font) const;
    void ApplyClip(SDL_Renderer* renderer) const;

    FontBook& fonts_;
    const PageResources& resources_;
    // Adding a face can move the others in memory, so a pointer to an element must not be kept
    // across a push into this vector.
    std::vector<Face> faces_;
    std::vector<litehtml::position> clips_;
};

}  // namespace browserservice
