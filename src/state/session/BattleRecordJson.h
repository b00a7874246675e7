#pragma once
// The battle record as the JSON text of the battle backup, and back.

#include "engine/Result.h"

#include <string>
#include <string_view>

struct TemporaryBattleData;

class BattleRecordJson {
public:
    /// One compact object of the stored fields in declaration order, nested records as objects, lists as
    /// arrays. Party wire texts holding none are written as "<null>".
    static std::string Write(const TemporaryBattleData& data);
    /// A new record from that text. Fails, naming the field, for text that is not such an object, a
    /// null entry in a list and a number outside its field's range; fields the text lacks keep their
    /// defaults.
    static engine::Result<TemporaryBattleData> Read(std::string_view json);
};
