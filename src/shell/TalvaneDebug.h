#pragma once
// The game's logger: a line goes to the engine log only when its target is enabled.

#include <cstdint>
#include <string_view>

class TalvaneDebug {
public:
    enum class LogTarget : int32_t {
        None = 0,
        Standard = 1,
        AssetLoad = 2,
        Server = 4,
        Sound = 8,
        LocalSave = 16,
        All = 65535,
    };

    /// The targets this build writes.
    static constexpr LogTarget EnabledTargets = LogTarget::All;

    /// Writes the message as one line when EnabledTargets passes the target.
    static void Log(std::string_view message, LogTarget target);
    /// Any bit in common suffices; None never passes.
    static constexpr bool Passes(LogTarget enabled, LogTarget target) {
        return (static_cast<int32_t>(enabled) & static_cast<int32_t>(target)) != 0;
    }
};
