#pragma once
// The kind of an exchange shop; the server data fixes the numbers and may use others.

#include <cstdint>

enum class ExchangeType : int32_t { Quest = 1, Event = 2, Alchemy = 3 };
