#pragma once
// The values of an enemy's action id that name where it stops.

enum class LineColliderEnum {
    STOP = 1,
    FRONT_LINE = 2,
    LINE_100 = 3,
    LINE_200 = 4,
    LINE_300 = 5,
    LINE_400 = 6,
    LINE_500 = 7,
    LINE_600 = 8,
    MAX = 9,
};
