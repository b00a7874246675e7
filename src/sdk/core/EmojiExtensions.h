#pragma once
// Finds and removes emoji in a text, element by element: a character with the combining marks that
// follow it counts as one.

#include <string>
#include <string_view>

namespace Tessera {

class EmojiExtensions {
public:
    /// Throws ArgumentException for a text that is not valid UTF-8, at the first bad element tested.
    static bool HasEmoji(std::string_view source);
    /// The text without its emoji elements. Throws ArgumentException for a text that is not valid UTF-8.
    static std::string RejectEmoji(std::string_view source);
};

}  // namespace Tessera
