#pragma once
// The message popups of the data link that only tell something: their OK closes them.

#include "shell/CommonPopupNodes.h"

#include <functional>

class CommonPopup;

/// Opens the small node; its OK closes it and then runs afterOk. nullptr (logged) when the node is
/// missing, and afterOk never runs then.
CommonPopup* OpenDataLinkNotice(CommonPopupSmallNode node, std::function<void()> afterOk = {});
