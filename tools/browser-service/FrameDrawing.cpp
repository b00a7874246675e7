#include "browser-service/FrameDrawing.h"

#include "browser-service/BrowserFields.h"
#include "browser-service/FramePng.h"
#include "browser-service/LoadedPage.h"

#include <SDL.h>

#include <memory>

namespace browserservice {

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePointer NewSurface(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface};
}

}  // namespace

std::string DrawFramePng(LoadedPage* page, const BrowserInformation& information, int scrollX, int scrollY) {
    SurfacePointer viewport = NewSurface(information.viewportWidth, information.viewportHeight);
    if (!viewport) return {};
    SDL_FillRect(viewport.get(), nullptr, SDL_MapRGBA(viewport->format, 255, 255, 255, 255));
    if (page) {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(viewport.get());
        if (renderer) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            const litehtml::position clip(0, 0, information.viewportWidth, information.viewportHeight);
            page->Document().draw(PageContainer::Target(renderer), -scrollX, -scrollY, &clip);
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);
        }
    }
    SDL_Surface* frame = viewport.get();
    SurfacePointer scaled(nullptr, &SDL_FreeSurface);
    if (information.width != information.viewportWidth || information.height != information.viewportHeight) {
        scaled = NewSurface(information.width, information.height);
        if (!scaled) return {};
        SDL_SetSurfaceBlendMode(viewport.get(), SDL_BLENDMODE_NONE);
        SDL_BlitScaled(viewport.get(), nullptr, scaled.get(), nullptr);
        frame = scaled.get();
    }
    return EncodeFramePng(static_cast<const uint8_t*>(frame->pixels), frame->w, frame->h, frame->pitch);
}

}  // namespace browserservice
