#pragma once
// What the achievement manager needs of the configuration and of the game server, which live above the
// shell: the state layer registers an implementation at start-up. The default does nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AchievementSource {
public:
    using Received = std::function<void(const std::vector<int32_t>& achievementIds)>;

    virtual ~AchievementSource() = default;
    virtual bool AchivementEnable() const { return true; }
    /// Entry 0 is empty; entries 1 to 22 are the platform's achievement identifiers.
    virtual std::vector<std::string> AchievementIds() const { return {}; }
    /// Sends "challenge/achievement" with the body {limit, offset, target} and calls received with the
    /// response's AchievementIds on success; errors get the request indicator's own handling.
    virtual void RequestAchievedIds(int32_t /*limit*/, int32_t /*offset*/, int32_t /*target*/, Received /*received*/) {}
};

void SetAchievementSource(AchievementSource* source);
AchievementSource& GetAchievementSource();
