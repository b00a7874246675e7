/*
 * Builds a rank row by finding its icon groups, showing the group of the asked kind and switching
 * on as many icons as the rank has. Empty slots are prepared the same way but stay hidden until
 * SetEmptyIconVisibles shows their root.
 */
#include "events/challenge/ChallengeRank.h"

#include <string>

namespace {

// A count of 3 shows Ref_1 to Ref_3; zero or less hides all five, and more than five shows all
// five.
void ShowFirst(const ChallengeRankIconGroup& group, int32_t count) {
    for (int i = 0; i < ChallengeRank::IconCount; ++i)
        if (engine::Object* icon = group.Icons[i].Get()) icon->SetActive(i < count);
}

// In the order of the icon type's values, which start at 1: Create shows group kind for the value
// kind + 1, and IconGroup subtracts 1 again.
constexpr const char* KindRoots[] = {"Ref_BronzeIcons", "Ref_SilverIcons", "Ref_GoldIcons", "Ref_RainbowIcons"};

}  // namespace

ChallengeRankIconGroup::ChallengeRankIconGroup(const engine::Object& root, const char* path) : Root(root.Find(path)) {
    // Without its root the group keeps empty icon references, which ShowFirst passes over.
    if (!Root) return;
    for (int i = 0; i < ChallengeRank::IconCount; ++i) Icons[i] = Root->Find("Ref_" + std::to_string(i + 1));
}

ChallengeRank* ChallengeRank::Create(net::wire::ChallengeRankIconType iconType, int32_t iconCount, int32_t maxIconCount) {
    ChallengeRank* rank = CreateView<ChallengeRank>(BundlePath, TemplatePath);
    if (!rank) return nullptr;
    const engine::Object& root = rank->GetObject();
    rank->emptyIconGroup_ = ChallengeRankIconGroup(root, "Ref_EmptyIcons");
    for (std::size_t kind = 0; kind < rank->kindGroups_.size(); ++kind)
        rank->kindGroups_[kind] = ChallengeRankIconGroup(root, KindRoots[kind]);

    ShowFirst(rank->emptyIconGroup_, maxIconCount);
    rank->SetEmptyIconVisibles(false);
    for (std::size_t kind = 0; kind < rank->kindGroups_.size(); ++kind) {
        const ChallengeRankIconGroup& group = rank->kindGroups_[kind];
        // Type value 2 shows group 1, the silver icons; a value outside 1 to 4 matches no group
        // and hides them all.
        if (engine::Object* groupRoot = group.Root.Get())
            groupRoot->SetActive(static_cast<int32_t>(iconType) == static_cast<int32_t>(kind) + 1);
        ShowFirst(group, iconCount);
    }
    return rank;
}

void ChallengeRank::SetEmptyIconVisibles(bool visible) {
    if (engine::Object* root = emptyIconGroup_.Root.Get()) root->SetActive(visible);
}

const ChallengeRankIconGroup& ChallengeRank::IconGroup(net::wire::ChallengeRankIconType type) const {
    // A type below 1 or above 4 makes at() throw std::out_of_range; 0 wraps to a huge index and is
    // caught as well.
    return kindGroups_.at(static_cast<std::size_t>(type) - 1);
}
