#pragma once
// The views' animations played by action-script players: the one-shot players answer the shell's
// request for in, out and constant animations.

#include "shell/ViewActionScripts.h"

/// Registered at start-up. A script that cannot be found gives a section that has ended at once.
class TvActionScriptViewPlayers final : public ViewActionScripts {
public:
    engine::Component* PlayAndEndDelete(const std::string& fileName, const std::string& tag, std::function<void()> onEnd,
                                        engine::Object& target) override;
    engine::Component* CreatePlayObject(const std::string& fileName, const std::string& tag,
                                        engine::Object& target) override;
};
