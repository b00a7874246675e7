#pragma once
// An input source for tests: events queued by frame, handed over one frame per poll.

#include "engine/InputSource.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Calls add to the frame being scripted, which the next poll hands over; NextFrame starts another
/// one, so a script can lay out several frames ahead. Positions are screen pixels, origin bottom-left.
class ScriptedInputSource final : public InputSource {
public:
    void Press(Vector2 position, int fingerId = 0);
    void Move(Vector2 position, int fingerId = 0);
    /// Lifts the finger where it last was.
    void Release(int fingerId = 0);
    void Cancel(int fingerId = 0);

    void MouseMove(Vector2 position);
    void MouseDown(int button = 0);
    void MouseUp(int button = 0);
    void Wheel(Vector2 delta);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// Down in this frame, up in the next.
    void KeyPress(KeyCode key);
    void TypeText(std::string text);

    void NextFrame();
    /// Frames scripted and not yet handed over.
    std::size_t PendingFrames() const { return frames_.size(); }

    void Poll(std::vector<InputEvent>& events) override;

private:
    void Add(InputEvent event);
    Vector2 FingerPosition(int fingerId) const;

    std::deque<std::vector<InputEvent>> frames_;
    std::map<int, Vector2> fingers_;
    Vector2 mouse_;
};

}  // namespace engine
