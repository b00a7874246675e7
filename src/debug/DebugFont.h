#pragma once
// The font of the debug tools' labels and buttons.

/// The Japanese font of the bundle "Download/Other/Pack_Font", which the client keeps loaded.
inline constexpr const char* DebugFontPath = "Download/Other/Pack_Font/ipag.ttf";
