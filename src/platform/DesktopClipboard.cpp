/*
 * Chooses between SDL's clipboard and a string of its own at the first use, by whether SDL's video
 * part starts, and keeps to that choice.
 */
#include "platform/DesktopClipboard.h"

#include "engine/Log.h"

#include <SDL.h>

namespace platform {

DesktopClipboard::~DesktopClipboard() {
    // Gives back only a start that succeeded, as SDL counts them.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopClipboard::StartVideo() {
    // One attempt per object, so a missing display is logged once.
    if (!videoTried_) {
        videoTried_ = true;
        videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoStarted_)
            engine::Log(engine::LogLevel::Info,
                        std::string("clipboard: no display (") + SDL_GetError() + "), keeping it in the process");
    }
    return videoStarted_;
}

void DesktopClipboard::SetText(const std::string& text) {
    if (!StartVideo()) {
        ownText_ = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log(engine::LogLevel::Warning, std::string("clipboard: ") + SDL_GetError());
    }
}

std::string DesktopClipboard::Text() {
    if (!StartVideo()) return ownText_;
    char* text = SDL_GetClipboardText();
    // SDL's buffer is copied, then freed; null becomes an empty text.
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace platform
