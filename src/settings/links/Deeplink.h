#pragma once
// The one dispatcher of in-app links: a link word and two parameter texts from server data turn into a
// scene switch with a preselection left in a session holder, the notices popup on a notice, or an
// address opened outside the game.

#include <string>
#include <string_view>

class DeeplinkMoves;

/// Static, without state of its own; main thread only, from button handlers. Words and parameters are
/// compared exactly (letter case counts). An unknown word, or a parameter its word does not know, does
/// nothing: no message, no sound, no switch. Every scene switch is forced.
class Deeplink {
public:
    /// Performs the link for real: the scene manager, the notices popup, the platform's opener.
    static void Jump(const std::string& link, const std::string& param_1, const std::string& param_2);
    /// The same through moves.
    static void Jump(const std::string& link, const std::string& param_1, const std::string& param_2,
                     DeeplinkMoves& moves);

    /// Whether an address from server data may leave the game: "http://" or "https://" (scheme in any
    /// letter case), a host, and no blank or control character.
    static bool IsOpenableAddress(std::string_view address);

    /// One handler per word; only JumpToAppExternal reads param_2.
    static void JumpToAlchemy(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToEnhancement(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToEvent(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToGacha(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToInformation(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToMyPage(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToPossession(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToQuest(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToShop(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToExternal(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
    static void JumpToAppExternal(const std::string& param_1, const std::string& param_2, DeeplinkMoves& moves);
};
