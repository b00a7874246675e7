#pragma once
// A standing character of a story scene, its draw-order entry, and the draw priority asked for a
// sub-name before or after its character is shown.

#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Object;
}  // namespace engine

namespace ScenarioScript {

/// One shown character; shared by the shown list and its draw-order entry.
struct CharaListClass {
    engine::Ref<engine::Object> img;
    std::string fileName;
    std::string subName;
    std::string pos;
    std::string attrib;
    std::string standName = "standing";
    float offx = 0;
    float offy = 0;
    float mscale = 1;
    float mpos = 0;
    float scale = 1;
    /// The alpha the picture has when fully shown, 0 to 1.
    float alpha = 1;
    float red = 1, green = 1, blue = 1;
    std::int32_t priority = 1;
    bool priorityLock = false;
};

/// A draw-order entry: entries sorted by Priority, ascending, are drawn back to front.
struct PriorityWork {
    /// The rank after the last re-sort, or SpeakerKey for a speaker or a character just shown.
    std::int32_t siblist = 0;
    std::shared_ptr<CharaListClass> charaList;

    static constexpr std::int32_t SpeakerKey = 100;
    std::int32_t Priority() const {
        return charaList->priority * 10 + (charaList->priorityLock ? 0 : siblist);
    }
};

/// The draw priority asked for a sub-name; characters shown later under that name take it.
struct RequestPrioirty {
    std::int32_t Priority = 0;
    bool Lock = false;
};

}  // namespace ScenarioScript
