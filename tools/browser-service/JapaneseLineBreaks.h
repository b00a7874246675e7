#pragma once
// Where a line of text may break: at white space, and between Japanese characters, except before
// closing punctuation and small kana and after opening brackets.

#include <functional>
#include <string_view>

namespace browserservice {

class JapaneseLineBreaks {
public:
    using Piece = std::function<void(const char* text)>;
    /// Calls onWord for each run that must stay on one line and onSpace for each white-space
    /// character, in the text's order. Bytes that are not UTF-8 are kept, one to a character.
    static void Split(std::string_view text, const Piece& onWord, const Piece& onSpace);
};

}  // namespace browserservice
