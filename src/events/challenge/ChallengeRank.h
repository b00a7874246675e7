#pragma once
// The rank of a challenge title as a row of up to five icons of its kind, over a row of empty slots.

#include "engine/Ref.h"
#include "net/WireEnums.h"
#include "shell/ViewBase.h"

#include <array>
#include <cstdint>

/// The root of one icon group and its five icons "Ref_1" to "Ref_5".
struct ChallengeRankIconGroup {
    ChallengeRankIconGroup() = default;
    ChallengeRankIconGroup(const engine::Object& root, const char* path);

    engine::Ref<engine::Object> Root;
    std::array<engine::Ref<engine::Object>, 5> Icons;
};

/// No animations and no listener; callers place it under a position of their own.
class ChallengeRank final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_ChallengeRank";
    static constexpr const char* TemplatePath = "ChallengeRank.prefab";
    static constexpr int IconCount = 5;

    /// At the scene root, the empty slots hidden; a type outside Bronze to Rainbow shows no kind.
    /// nullptr (logged) when the template cannot be loaded.
    static ChallengeRank* Create(net::wire::ChallengeRankIconType iconType, int32_t iconCount, int32_t maxIconCount);
    void SetEmptyIconVisibles(bool visible);

    const ChallengeRankIconGroup& EmptyIconGroup() const { return emptyIconGroup_; }
    /// The group of a kind, Bronze to Rainbow.
    const ChallengeRankIconGroup& IconGroup(net::wire::ChallengeRankIconType type) const;

private:
    ChallengeRankIconGroup emptyIconGroup_;
    std::array<ChallengeRankIconGroup, 4> kindGroups_;
};
