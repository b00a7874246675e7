#pragma once
// The three daily time windows the server counts activity in.

#include <cstdint>

enum class LoginTerm : int32_t { Between07to09 = 1, Between12to14 = 2, Between19to21 = 3, Other = 4 };
