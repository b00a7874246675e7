#pragma once
// The way back to the options hub that the screens opened from it take when they close.

/// Creates and shows the hub that the settings screens register (QuestOptions); nothing while none is.
void ReturnToOptionHub();
