#pragma once
// One battle popup opened over another: the one below fades out while the one above is shown, and
// is back at full alpha as soon as the one above begins to go.

class ViewBase;

namespace PopupCover {

inline constexpr float FadeSeconds = 0.1f;

/// Fades the group alpha of below's own object to 0 over FadeSeconds, makes above set it back to 1
/// before it disappears, then shows above.
void ShowOver(ViewBase& below, ViewBase& above);

}  // namespace PopupCover
