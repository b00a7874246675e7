#pragma once
// The taps and touches of the event banners' pages: a click opens the event's top.

#include "events/banner/CarouselInputListener.h"
#include "events/top/BannerSmall.h"

class BannerSmall_InputListener final : public CarouselInputListener<BannerSmall> {};
