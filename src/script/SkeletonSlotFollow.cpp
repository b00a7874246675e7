/*
 * Keeps a table from key to slot entries and asks the CharacterBodySkeleton on the same object
 * which of them show. SetFollow and SetFollowOffset fill the table, and the lookups filter a key's
 * entries by tag before handing them to the body. Misses and double hits are turned into text
 * lines with the motion name and frame, which Report gathers in a static list shared by all
 * tables. The body is looked up on each call, and its absence is treated as nothing showing.
 */
#include "script/SkeletonSlotFollow.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "script/CharacterBodySkeleton.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

constexpr std::string_view EffectNullMark = "effect_null";
constexpr float FramesPerSecond = 30;

void LogNotFound(const std::string& what) { engine::Log(engine::LogLevel::Debug, "not find:" + what); }

}  // namespace

void SkeletonSlotFollow::Reset() {
    notFoundList_.clear();
    effectNullList_.clear();
}

void SkeletonSlotFollow::Start() {
    // Misses in GetAliveSlotFirst enter the report only from here on, unless SetCheckSlot switched
    // it on earlier.
    CheckSlot_ = true;
    // The list is shared, so starting a table replaces the names of the one before, even when this
    // object has no body.
    effectNullList_.clear();
    if (const auto* body = GetComponent<CharacterBodySkeleton>())
        for (std::string& name : body->GetAllSlotNames())
            if (name.find(EffectNullMark) != std::string::npos) effectNullList_.push_back(std::move(name));
}

void SkeletonSlotFollow::SetFollow(const std::string& key, const std::string& slotName) {
    // The index operator creates the key on first use, and repeated calls append, so the same slot
    // may occur twice.
    m_followDictionary_[key].push_back({{}, slotName, {}, {}});
}

void SkeletonSlotFollow::SetFollowOffset(const std::string& key, const std::string& tag, engine::Vector3 offset) {
    auto found = m_followDictionary_.find(key);
    if (found == m_followDictionary_.end()) return;
    // Iterators of tsl::ordered_map give const access to the mapped value; value() is the way to
    // change it in place.
    std::vector<SlotFollow>& entries = found.value();
    // Fixed before the loop, which appends to the same vector and would otherwise never end. All
    // tags are copied: two entries become four after one call and eight after a second, so call
    // once per tag to avoid duplicates.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) entries.push_back({tag, entries[i].SlotName, offset, {}});
}

std::vector<SkeletonSlotFollow::SlotFollow> SkeletonSlotFollow::Tagged(const std::vector<SlotFollow>& entries,
                                                                        const std::string& tag) const {
    std::vector<SlotFollow> tagged;
    for (const SlotFollow& entry : entries)
        if (entry.Tag == tag) tagged.push_back(entry);
    // An empty result logs what the key does hold, as slot name and tag, to show which tags would
    // have matched.
    if (tagged.empty())
        for (const SlotFollow& entry : entries) LogNotFound(entry.SlotName + " " + entry.Tag);
    return tagged;
}

std::vector<SkeletonSlotFollow::SlotFollow> SkeletonSlotFollow::GetSlotFollowList(const std::string& key,
                                                                                   const std::string& tag) const {
    const auto found = m_followDictionary_.find(key);
    return found == m_followDictionary_.end() ? std::vector<SlotFollow>{} : Tagged(found->second, tag);
}

std::optional<SkeletonSlotFollow::SlotFollow> SkeletonSlotFollow::GetAliveSlotFirst(const std::string& key, const std::string& tag,
                                                                                    bool check) const {
    const auto found = m_followDictionary_.find(key);
    // An unknown key gives an empty list without passing through Tagged, so no entries are logged
    // for it.
    const std::vector<SlotFollow> candidates = found == m_followDictionary_.end() ? std::vector<SlotFollow>{} : Tagged(found->second, tag);
    const auto* body = GetComponent<CharacterBodySkeleton>();
    std::optional<SlotFollow> alive = body ? body->GetActiveSkeletonSlotInList(candidates) : std::nullopt;
    // Callers that expect misses pass check as false and get the empty result without these lines.
    if (check && !alive) {
        for (const SlotFollow& candidate : candidates) LogNotFound(candidate.SlotName);
        if (CheckSlot_) Report({MotionName() + " " + key + "  frame: " + std::to_string(MotionFrame())});
    }
    return alive;
}

void SkeletonSlotFollow::NullCheck(const std::string& key, const std::string& tag, const std::string& head) const {
    const auto found = m_followDictionary_.find(key);
    const auto* body = GetComponent<CharacterBodySkeleton>();
    if (found == m_followDictionary_.end() || !body) return;
    // Filtered here instead of through Tagged, so that a tag the key lacks is not logged.
    std::vector<SlotFollow> tagged;
    for (const SlotFollow& entry : found->second)
        if (entry.Tag == tag) tagged.push_back(entry);
    const std::vector<SlotFollow> alive = body->GetActiveSkeletonSlotListInList(tagged);
    // One shown entry, or none, is the normal case; from two on, every shown entry gets its own
    // line.
    if (alive.size() < 2) return;
    std::vector<std::string> lines;
    for (const SlotFollow& entry : alive)
        lines.push_back(head + " " + MotionName() + "  " + key + "  " + entry.SlotName + "  frame: " + std::to_string(MotionFrame()));
    Report(std::move(lines));
}

void SkeletonSlotFollow::CheckSlotName(const std::string& name) const {
    const auto* body = GetComponent<CharacterBodySkeleton>();
    // Without a body the list is empty, so any name is reported, with no candidates.
    const std::vector<std::string> names = body ? body->GetAllSlotNames() : std::vector<std::string>{};
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    std::string candidates;
    for (const std::string& slot : names)
        if (slot.find(name) != std::string::npos) candidates += (candidates.empty() ? "" : ", ") + slot;
    Report({"存在しないスロットの参照: " + name + "\n(候補 " + candidates + ")\n"});
}

std::string SkeletonSlotFollow::MotionName() const {
    const auto* body = GetComponent<CharacterBodySkeleton>();
    return body ? body->getMotionName() : std::string();
}

int32_t SkeletonSlotFollow::MotionFrame() const {
    const auto* body = GetComponent<CharacterBodySkeleton>();
    // A motion time of 1.53 s gives 45.9, which is cut to frame 45 below.
    const double frames = body ? static_cast<double>(body->MotionSecTime()) * FramesPerSecond : 0.0;
    using Limits = std::numeric_limits<int32_t>;
    // Times beyond any frame count (and not-a-number) report the largest.
    if (!(frames < static_cast<double>(Limits::max()))) return Limits::max();
    // Converting a double outside the range of int32_t is undefined, so both ends are clamped
    // before the cast.
    return frames > static_cast<double>(Limits::min()) ? static_cast<int32_t>(frames) : Limits::min();
}

void SkeletonSlotFollow::Report(std::vector<std::string> lines) {
    for (std::string& line : lines) notFoundList_.push_back(std::move(line));
    std::unordered_set<std::string> seen;
    // insert fails for a line already seen, which marks it for removal: a, b plus a, c leaves a,
    // b, c. Lines carry the frame number, so the same miss at another frame stays as a separate
    // line.
    std::erase_if(notFoundList_, [&](const std::string& line) { return !seen.insert(line).second; });
}
