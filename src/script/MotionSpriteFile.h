#pragma once
// The text of a character's motion file ("Other/all_motion.bytes"): per line a motion name, a frame
// number or "anchor", and the frame's rectangle on the character's drawing plane.

#include "engine/Asset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MotionSpriteLine {
    std::string motion;
    /// From 1; 0 for the anchor, whose rectangle is the origin the motion's frames are placed from.
    int32_t no = 0;
    /// The frame's sprite in the sheets ("wait-00"); empty for the anchor.
    std::string spriteName;
    engine::Rect rect;
};

class MotionSpriteFile {
public:
    static constexpr std::string_view AnchorWord = "anchor";
    static constexpr std::size_t FieldCount = 6;

    /// The usable lines in file order. Lines split at line feeds and their fields at ","; empty lines
    /// are skipped, fields after the sixth ignored, and an empty first field continues the motion of
    /// the line before. A line with fewer than six fields, a frame number that is no whole number of
    /// at least 1, a rectangle value that is no finite decimal number, or the motion and frame number
    /// of an earlier line is logged with the file's name and its line number and skipped. A motion
    /// without anchor is logged; its frames are placed from the origin.
    static std::vector<MotionSpriteLine> Parse(std::string_view text, std::string_view fileName);
};
