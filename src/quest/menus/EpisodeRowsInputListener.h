#pragma once
// The base of the listeners of lists whose episode buttons get no appear sequence of their own: the
// list's listener takes the taps on the buttons' areas.

#include "shell/InputListener.h"

#include <functional>

namespace engine {
class Object;
}
class EpisodeListButton;

class EpisodeRowsInputListener : public InputListener {
protected:
    /// A tap on the area of each episode button under content runs tapped with that button.
    void AddEpisodeRowClicks(const engine::Object* content, std::function<void(EpisodeListButton&)> tapped);
    /// A tap on the area of an episode button under content: a playable episode runs close and then
    /// opens its route map with the tapped button handed over; any other does nothing.
    void AddEpisodeRowListeners(const engine::Object* content, std::function<void()> close);
};
