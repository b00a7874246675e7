#pragma once
// The game server's pages an in-app web page can show; the value picks the page's path.

#include <cstdint>

enum class WebViewType : int32_t {
    TERM = 0,
    PRIVACY_POLICY = 1,
    COPYRIGHT = 2,
    INFOMATION = 3,
    SPECIFIC_TRADE = 4,
    FUND_SETTLEMENT = 5,
    EVENT_INFO = 6,
    MONSTER_GUIDE = 7,
};
