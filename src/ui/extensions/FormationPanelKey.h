#pragma once
// The flags of the nine formation panels; a set of panels is their sum.

#include <cstdint>

enum class FormationPanelKey : int32_t {
    None = 0,
    Panel1 = 1,
    Panel2 = 2,
    Panel3 = 4,
    Panel4 = 8,
    Panel5 = 16,
    Panel6 = 32,
    Panel7 = 64,
    Panel8 = 128,
    Panel9 = 256,
};
