/*
 * Drains SDL's event queue and turns it into the engine's input events, with positions in screen
 * pixels measured from the bottom-left. Poll hands each SDL event to Translate, which appends zero
 * or more input events or acts directly on the runtime and screen for quitting, pausing and
 * resizing. State kept between polls pairs presses with releases: the finger numbers in use,
 * whether the left button is playing a finger, and the last pause state reported.
 */
#include "engine/SdlInputSource.h"

#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>

namespace engine {
namespace {

using Type = InputEvent::Type;

// The range cases rely on KeyCode listing letters, digits and function keys in the same unbroken
// order as SDL, so SDLK_c becomes A + 2. Keys without a match give None, which Translate drops.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// SDL numbers the buttons left, middle, right; here right is 1 and middle is 2. Other buttons give
// -1 and are ignored.
int MapMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

struct SdlInputSource::Impl {
    Impl(Runtime& r, Screen& s) : runtime(r), screen(s) {}

    // Held by reference, so the runtime and its screen must outlive this source.
    Runtime& runtime;
    Screen& screen;
    bool initialised = false;
    bool paused = false;
    bool mouseAsTouch = false;  // the left button is down and plays finger 0
    // SDL's finger ids, which can be any number, mapped to small ones for the fingers now down.
    std::map<SDL_FingerID, int> fingers;

    /// Window points (origin top-left) to screen pixels (origin bottom-left).
    Vector2 FromWindow(Uint32 windowId, int x, int y) const {
        // The screen size stands in when the window id is unknown, which makes the scale 1.
        int width = screen.Width(), height = screen.Height();
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
        // Window points and screen pixels can differ in density. With an 800x600 window on a
        // 1600x1200 screen, the point (100, 150) becomes (200, 900).
        const float sx = width > 0 ? static_cast<float>(screen.Width()) / width : 1;
        const float sy = height > 0 ? static_cast<float>(screen.Height()) / height : 1;
        return {x * sx, screen.Height() - y * sy};
    }

    Vector2 FromNormalised(float x, float y) const {
        // SDL gives finger positions as 0..1 from the top-left, so y is flipped: 0.25 on a
        // 1200-pixel screen becomes 900.
        return {x * screen.Width(), (1 - y) * screen.Height()};
    }

    int FingerId(SDL_FingerID finger) {
        if (auto found = fingers.find(finger); found != fingers.end()) return found->second;
        // Takes the lowest free number. If fingers 0 and 1 are down and 0 lifts, the next finger
        // to land is 0 again.
        int id = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& entry) { return entry.second == id; })) ++id;
        fingers[finger] = id;
        return id;
    }

    void SetPaused(bool pause) {
        // Minimising and going to the background can both report the same change; the runtime
        // hears of it once.
        if (pause == paused) return;
        paused = pause;
        runtime.NotifyApplicationPause(pause);
    }

    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
};

void SdlInputSource::Impl::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT: runtime.RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) screen.SetResolution(e.window.data1, e.window.data2);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
            break;
        case SDL_MOUSEMOTION: {
            // Mouse events that SDL makes out of touches carry this id; dropping them keeps a
            // touch from counting twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 position = FromWindow(e.motion.windowID, e.motion.x, e.motion.y);
            out.push_back(InputEvent::Pointer(Type::MouseMove, 0, position));
            // Finger 0 moves only while the button is held, as a real finger sends no motion while
            // lifted.
            if (mouseAsTouch) out.push_back(InputEvent::Pointer(Type::TouchMove, 0, position));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MapMouseButton(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 position = FromWindow(e.button.windowID, e.button.x, e.button.y);
            out.push_back(InputEvent::Pointer(down ? Type::MouseDown : Type::MouseUp, button, position));
            if (button != 0) break;
            // The touch device check applies only to the press. The release looks at mouseAsTouch
            // alone, so a finger that went down also comes up if a touch device appears in
            // between.
            if (down && !mouseAsTouch && SDL_GetNumTouchDevices() == 0) {
                mouseAsTouch = true;
                out.push_back(InputEvent::Pointer(Type::TouchDown, 0, position));
            } else if (!down && mouseAsTouch) {
                mouseAsTouch = false;
                out.push_back(InputEvent::Pointer(Type::TouchUp, 0, position));
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With reversed scrolling SDL negates the wheel values; this turns them back, so
            // positive y means away from the user. The precise values keep fractions of a notch.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(InputEvent::Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip}));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Type type = e.type == SDL_FINGERDOWN ? Type::TouchDown : e.type == SDL_FINGERUP ? Type::TouchUp : Type::TouchMove;
            out.push_back(InputEvent::Pointer(type, FingerId(e.tfinger.fingerId), FromNormalised(e.tfinger.x, e.tfinger.y)));
            // Freed only after the event is built, since FingerId would otherwise register the
            // lifted finger anew.
            if (type == Type::TouchUp) fingers.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key gives one KeyDown, not a stream of repeats.
            if (e.key.repeat) break;
            const KeyCode key = MapKey(e.key.keysym.sym);
            if (key != KeyCode::None) out.push_back(InputEvent::ForKey(e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, key));
            break;
        }
        // Typed text comes apart from key events, as UTF-8 that may hold several characters.
        case SDL_TEXTINPUT: out.push_back(InputEvent::Typed(e.text.text)); break;
        default: break;
    }
}

SdlInputSource::SdlInputSource(Runtime& runtime)
    : impl_(std::make_unique<Impl>(runtime, runtime.Service<InputServices>().GetScreen())) {
    // Touches and the mouse are told apart here; SDL must not fake one from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as SDLK_AC_BACK instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A failure is logged rather than thrown; Poll then adds nothing and the destructor skips its
    // quit call.
    impl_->initialised = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!impl_->initialised) Log(LogLevel::Error, std::string("input: SDL events unavailable: ") + SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
    // SDL counts the starts of a subsystem, so this must match exactly one successful start.
    if (impl_->initialised) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Appends to the list without clearing it, in the order SDL queued the events.
void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    if (!impl_->initialised) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) impl_->Translate(event, events);
}

}  // namespace engine
