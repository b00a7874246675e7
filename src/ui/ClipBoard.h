#pragma once
// Puts a text on the device clipboard.

#include <string>

/// Main thread only.
class ClipBoard {
public:
    /// The text as plain text, through the native part; returns at once, the copy itself is the
    /// native side's to carry out, and nothing reports its result. Without a native part, or when
    /// the native call fails, the clipboard stays as it was (logged).
    static void SetText(const std::string& text);
};
