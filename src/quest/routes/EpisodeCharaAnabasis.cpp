#include "quest/routes/EpisodeCharaAnabasis.h"

EpisodeCharaAnabasis* EpisodeCharaAnabasis::Create() { return nullptr; }

void EpisodeCharaAnabasis::Start() {}

engine::Routine EpisodeCharaAnabasis::Walk() { co_return; }
