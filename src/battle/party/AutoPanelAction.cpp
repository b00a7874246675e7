#include "battle/party/AutoPanelAction.h"

#include "state/PlayerCaches.h"

void AutoPanelAction::SetUp() { on_ = PlayerCaches::GetInt(PreferenceKey, 0) > 0; }

void AutoPanelAction::OnDestroy() { PlayerCaches::SetInt(PreferenceKey, on_ ? 1 : 0); }
