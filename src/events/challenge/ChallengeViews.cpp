/*
 * Ties the template name ChallengeRank to the view that ChallengeRank::Create makes.
 */
#include "events/challenge/ChallengeViews.h"

#include "engine/ComponentRegistry.h"
#include "events/challenge/ChallengeRank.h"

void RegisterChallengeViews(engine::ComponentRegistry& registry) { registry.Add<ChallengeRank>("ChallengeRank"); }
