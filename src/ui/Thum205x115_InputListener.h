#pragma once
// Input of the small thumbnail: its touch area's tap and long press.

#include "ui/Thum205x115.h"
#include "ui/ThumTouchInputListener.h"

class Thum205x115_InputListener final : public ThumTouchInputListener<Thum205x115> {};
