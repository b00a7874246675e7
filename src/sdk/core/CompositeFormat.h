#pragma once
// Positional composite formatting: "{0}", "{1,-5}", "{0,8:D3}", with "{{" and "}}" for literal braces.

#include "sdk/core/FormatArg.h"

#include <span>
#include <string>
#include <string_view>

namespace Tessera {

class CompositeFormat {
public:
    /// An item is "{" index ["," alignment] [":" specifier] "}", blanks allowed after the index and
    /// around the alignment. A positive alignment pads on the left, a negative one on the right
    /// (counted in code points). An absent argument writes nothing.
    /// Throws FormatException for a malformed item, a lone brace or an index past the arguments.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
};

}  // namespace Tessera
