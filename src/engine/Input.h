#pragma once
// The input state of one frame: touches, mouse, keys and typed text, polled from an input source.

#include "engine/InputEvent.h"
#include "engine/KeyCode.h"
#include "engine/Math.h"
#include "engine/Touch.h"

#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputSource;
class Runtime;

/// Polled at the start of every frame's input phase. A change that undoes one made in the same frame
/// (a release of a press that began this frame, say) waits, with every event after it, for the next
/// frame, so that every press is seen for at least one frame.
class Input {
public:
    static constexpr int MouseButtonCount = 3;
    /// Longest pause (unscaled seconds) and distance (pixels) between taps that still count as one series.
    static constexpr double MultiTapSeconds = 0.3;
    static constexpr float MultiTapDistance = 40;

    /// Registers the poll as a hook of the runtime's input phase.
    explicit Input(Runtime& runtime);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Replaces the source (nullptr: no input). Fingers, buttons and keys still down are released.
    void SetSource(std::unique_ptr<InputSource> source);
    InputSource* Source() const { return source_.get(); }

    /// When off, only the first finger down is reported; others are ignored until they lift.
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    /// When on (the default), the first finger also drives the mouse position and left button.
    bool SimulateMouseWithTouches() const { return simulateMouse_; }
    void SetSimulateMouseWithTouches(bool simulate) { simulateMouse_ = simulate; }

    // Touches of this frame, in the order they went down; ended ones are listed in their last frame.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& TouchAt(int index) const { return touches_.at(index); }

    // Mouse (button 0 left, 1 right, 2 middle).
    /// Whether the source has reported a mouse of its own (not one played by a finger).
    bool MousePresent() const { return mousePresent_; }
    Vector2 MousePosition() const { return mousePosition_; }
    bool MouseButtonHeld(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    /// Wheel movement of this frame.
    Vector2 MouseWheel() const { return mouseWheel_; }

    // Keys.
    bool KeyHeld(KeyCode key) const { return keysHeld_[Index(key)]; }
    bool KeyDown(KeyCode key) const { return keysDown_[Index(key)]; }
    bool KeyUp(KeyCode key) const { return keysUp_[Index(key)]; }
    bool AnyKeyDown() const { return keysDown_.any() || mouseDown_.any(); }
    /// Text typed this frame (UTF-8).
    const std::string& TextInput() const { return text_; }

private:
    /// Reads the source and builds this frame's state.
    void Poll();
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void BeginFrame();
    /// False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    bool ApplyMouseButton(int button, bool down);
    bool ApplyKey(KeyCode key, bool down);
    Touch* FindTouch(int fingerId);
    bool HasActiveTouch() const;

    Runtime& runtime_;
    std::unique_ptr<InputSource> source_;
    std::vector<InputEvent> events_;
    std::vector<InputEvent> deferred_;
    bool multiTouch_ = true;
    bool simulateMouse_ = true;

    std::vector<Touch> touches_;
    std::vector<int> ignoredFingers_;
    std::optional<int> primaryFinger_;
    struct LastTap {
        double time = -1;
        Vector2 position;
        int count = 0;
    } lastTap_;

    bool mousePresent_ = false;
    Vector2 mousePosition_;
    std::bitset<MouseButtonCount> mouseHeld_, mouseDown_, mouseUp_;
    Vector2 mouseWheel_;
    std::bitset<KeyCodeCount> keysHeld_, keysDown_, keysUp_;
    std::string text_;
};

}  // namespace engine
