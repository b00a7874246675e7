#pragma once
// The taps and touches of the home banner carousel's pages: a click performs the banner.

#include "events/banner/Banner.h"
#include "events/banner/CarouselInputListener.h"

class Banner_InputListener final : public CarouselInputListener<Banner> {};
