#pragma once
// A generated master set of 2,000 quests in 1,000 groups of 250 episodes (main, character and event
// lines) on 50 map symbols, for the benchmarks that run over a large quest-progress tree.

#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterQuestEvent.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestSubEpisode.h"

#include <cstdint>
#include <memory>

namespace generated_quest_tree {

constexpr int32_t Episodes = 250;
constexpr int32_t GroupsPerEpisode = 4;
constexpr int32_t Symbols = 50;

/// Main episodes take ids from 1, character episodes from 100001 (ten characters), event episodes
/// from 200001 (five periods); every episode has its main route and two side routes. The first
/// firstSymbolMains main episodes all stand on symbol 1.
inline void GenerateMasterSet(int32_t firstSymbolMains = 0) {
    MasterData::Reset();
    for (int32_t symbol = 1; symbol <= Symbols; ++symbol)
        MasterData::mapSymbol().push_back(std::make_shared<MasterMapSymbol>(symbol, "", 0, 0));
    int32_t nextGroup = 1;
    int32_t nextQuest = 1;
    for (int32_t n = 0; n < Episodes; ++n) {
        const int32_t symbol = n % 5 < 3 && n / 5 * 3 + n % 5 < firstSymbolMains ? 1 : n % Symbols + 1;
        int32_t episode = 0;
        if (n % 5 < 3) {
            episode = n + 1;
            MasterData::questEpisode().push_back(
                std::make_shared<MasterQuestEpisode>(episode, n / 30 + 1, n % 30 + 1, symbol, 0, "", 0));
        } else if (n % 5 == 3) {
            episode = 100001 + n;
            MasterData::questEpisode().push_back(std::make_shared<MasterQuestSubEpisode>(
                episode, 10001 + n % 10, n / 10 + 1, symbol, 0, "", 0, 0, 0, 0));
        } else {
            episode = 200001 + n;
            MasterData::questEpisode().push_back(std::make_shared<MasterQuestEventEpisode>(
                episode, n % 5 + 1, n / 5 + 1, symbol, 0, "", 0, 0, 0, 0, 0));
        }
        for (int32_t g = 0; g < GroupsPerEpisode; ++g) {
            const int32_t group = nextGroup++;
            const int32_t route = g == 0 ? 0 : (g + 1) / 2;
            const auto unlock = g == 3 ? RouteUnlockType::EpisodeClear : RouteUnlockType::None;
            MasterData::questGroup().push_back(std::make_shared<MasterQuestGroup>(group, episode, route, "", 1, 1, unlock));
            for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard}) {
                if (episode > 200000)
                    MasterData::quest().push_back(std::make_shared<MasterQuestEvent>(
                        nextQuest++, group, difficulty, 0, 0, 0, 0, 0, 0, g == 1 ? 4 : 0, 1, 0));
                else
                    MasterData::quest().push_back(
                        std::make_shared<MasterQuest>(nextQuest++, group, difficulty, 0, 0, 0, 0, 0, 0));
            }
        }
    }
}

}  // namespace generated_quest_tree
