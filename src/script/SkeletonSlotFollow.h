#pragma once
// The slot-follow table of a skeletal body: slot names grouped under keys and tags, the answer which
// of them currently shows, and the developers' report of slots that tables and scripts named but the
// skeleton lacks.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// On the skeletal body's object; entries are only ever added. Developer lines go to the log at
/// debug level.
class SkeletonSlotFollow final : public engine::Component {
public:
    struct SlotFollow {
        std::string Tag;
        std::string SlotName;
        engine::Vector3 Offset;
        /// An effect the boss keeps on the entry's slot; none by default and in copies.
        engine::Ref<engine::Object> Effect;
    };

    /// Shared by every table for the whole run: report lines, free of duplicates.
    static std::vector<std::string>& NotFoundList() { return notFoundList_; }
    /// Shared: the slot names containing "effect_null" of the skeleton of the last table that started.
    static std::vector<std::string>& EffectNullList() { return effectNullList_; }
    /// Tests only: empties both lists.
    static void Reset();

    /// Appends (slot name, no tag, zero offset) to the key's entries.
    void SetFollow(const std::string& key, const std::string& slotName);
    /// For every entry the key holds now, appends a copy of its slot name with the tag and offset;
    /// nothing for a key the table lacks.
    void SetFollowOffset(const std::string& key, const std::string& tag, engine::Vector3 offset);
    /// The key's entries with the tag, in order; none (each entry of the key logged) when it has none.
    std::vector<SlotFollow> GetSlotFollowList(const std::string& key, const std::string& tag) const;
    /// The first entry of the key with the tag whose slot shows now (entry order decides); with check,
    /// a miss is logged and, while CheckSlot, reported.
    std::optional<SlotFollow> GetAliveSlotFirst(const std::string& key, const std::string& tag, bool check) const;
    /// Reports each shown entry of the key with the tag when two or more show at once.
    void NullCheck(const std::string& key, const std::string& tag, const std::string& head) const;
    /// Reports a name that no slot of the skeleton data has, with the names that contain it.
    void CheckSlotName(const std::string& name) const;
    static void DevCheckClear() { notFoundList_.clear(); }
    bool CheckSlot() const { return CheckSlot_; }
    void SetCheckSlot(bool check) { CheckSlot_ = check; }

protected:
    void Start() override;

private:
    /// The key's entries with the tag; every entry of the key logged when there is none.
    std::vector<SlotFollow> Tagged(const std::vector<SlotFollow>& entries, const std::string& tag) const;
    /// The body's motion name and its motion time in frames of 1/30 s, truncated.
    std::string MotionName() const;
    int32_t MotionFrame() const;
    /// Adds the lines and drops repeats, keeping the first.
    static void Report(std::vector<std::string> lines);

    inline static std::vector<std::string> notFoundList_;
    inline static std::vector<std::string> effectNullList_;
    tsl::ordered_map<std::string, std::vector<SlotFollow>> m_followDictionary_;
    bool CheckSlot_ = false;
};
