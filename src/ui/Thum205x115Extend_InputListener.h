#pragma once
// Input of the extended thumbnail: its touch area's tap and long press.

#include "ui/Thum205x115Extend.h"
#include "ui/ThumTouchInputListener.h"

class Thum205x115Extend_InputListener final : public ThumTouchInputListener<Thum205x115Extend> {};
