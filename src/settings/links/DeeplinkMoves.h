#pragma once
// What an in-app link does to the game: a scene switch, the notices popup on one notice, or an address
// opened outside the game. The base does each for real; tests and the fuzzer record them instead.

#include "shell/scenes/SceneList.h"

#include <string>

/// Main thread only.
class DeeplinkMoves {
public:
    virtual ~DeeplinkMoves() = default;
    /// Through the scene manager; forced, a switch to the scene showing rebuilds it. Logged without one.
    virtual void NextScene(SceneList::Scene scene, bool force);
    /// The notices popup on the page "information" followed by the link, shown.
    virtual void OpenInformation(const std::string& link);
    /// The platform's opener of addresses outside the game; logged when it fails.
    virtual void OpenExternal(const std::string& address);
};
