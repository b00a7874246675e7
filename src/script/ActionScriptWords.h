#pragma once
// The 135 command words of action scripts: each word's code, how its line is bound and the body its
// event plays.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

class TimeSequenceData;
class TvActionScript;

/// A word's binding. The kind of body says what its play action holds: the line and the player, the
/// line only, the player only, or nothing (one body shared by every line of the word).
struct ActionScriptWord {
    using LinePlayerBody = void (*)(const TimeSequenceData& line, TvActionScript& player);
    using LineBody = void (*)(const TimeSequenceData& line);
    using PlayerBody = void (*)(TvActionScript& player);
    using SharedBody = void (*)();
    using MoveBody = void (*)(const TimeSequenceData& line, TvActionScript& player, bool overRun);

    /// "moveTo" and "moveToOver": one binder, with the over-run flag.
    struct MoveTo {
        MoveBody body;
        bool overRun;
    };
    /// The boss set's word when a boss set is connected, else the player's own body.
    struct BossVoice {
        LineBody own;
    };
    /// Bound by the boss set or the tutorial set; without one the line is refused like an unknown word.
    struct BossSet {};
    struct TutorialSet {};
    /// No event: "wait" and "wait_cancel", whose lines get wait conditions instead.
    struct Wait {};

    /// Raised on the player when a line of the word is built.
    enum class Flag : uint8_t { None, Tween, Movie };

    using Binding = std::variant<LinePlayerBody, LineBody, PlayerBody, SharedBody, MoveTo, BossVoice, BossSet,
                                 TutorialSet, Wait>;

    std::string_view word;
    Binding binding;
    Flag flag = Flag::None;
};

class ActionScriptWords {
public:
    static constexpr int32_t Count = 135;
    static constexpr int32_t BossVoiceCode = 86;

    /// The code of a word, compared exactly; none for a word not in the table.
    static std::optional<int32_t> Code(std::string_view word);
    /// The words in code order.
    static const std::array<ActionScriptWord, Count>& All();
};
