/*
 * Answers lookups by name with linear searches over the definition's lists. IndexByName backs the
 * bone, slot, attachment and animation lookups and gives the first match, so of several slots
 * sharing a name the earliest in setup order wins.
 */
#include "platform/SkeletonData.h"

#include <algorithm>

namespace platform {
namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

int SlotData::FindAttachment(std::string_view attachment) const { return IndexByName(attachments, attachment); }

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(definition_.bones, name); }

int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(definition_.slots, name); }

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexByName(definition_.animations, name);
    return index < 0 ? nullptr : &definition_.animations[index];
}

float SkeletonData::MixTime(std::string_view from, std::string_view to) const {
    // The pair is directed: a time for "walk" to "run" is not used for "run" to "walk".
    for (const MixData& mix : definition_.mixes)
        if (mix.from == from && mix.to == to) return mix.duration;
    return definition_.defaultMix;
}

}  // namespace platform
