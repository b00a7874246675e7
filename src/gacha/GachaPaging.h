#pragma once
// The centre banner's paging by itself and by its dots, one frame at a time. Stop 0 is the copy of the
// last page that closes the loop, so a dot's page is its stop index less one.

#include <optional>

class GachaPaging {
public:
    static constexpr float TurnAfterSeconds = 6;

    /// What a frame does to the pages.
    enum class Step { Wait, Turn };

    /// now: the frame clock in seconds. Nothing happens while a popup has stopped the paging or the
    /// pages are inactive; a drag restarts the wait; the turn comes in the first frame after more than
    /// TurnAfterSeconds without interaction and restarts the wait too.
    Step Frame(bool detailAnim, bool pagesActive, bool dragging, float now);
    /// An interaction or a rebuild of the pages.
    void Restart(float now) { lastTime_ = now; }
    float LastTime() const { return lastTime_; }

    /// The stop position a pressed dot moves the pages to.
    static int StopOfDot(int dot) { return dot + 1; }
    /// The dot lit at a stop position; none at stop 0.
    static std::optional<int> DotOfStop(int stop) {
        if (stop - 1 < 0) return std::nullopt;
        return stop - 1;
    }

private:
    float lastTime_ = 0;
};
