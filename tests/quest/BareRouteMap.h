#pragma once
// An empty route map of world symbol sym001 over a bare quest map tree, for tests that only need a
// route map to be open.

#include "MotionFixture.h"
#include "engine/Object.h"
#include "quest/map/Map.h"
#include "quest/routes/EpisodeQuest.h"

#include <string>

namespace quest_testing {

/// Adds the symbol path under "QuestMap" (made when missing) and opens the pack's route map; framed
/// when its template has the child "Bg". nullptr when it cannot open.
inline EpisodeQuest* OpenBareRouteMap(script_test::MotionFixture& fixture, bool framed) {
    engine::Object* at = fixture.test.runtime.Find(Map::ObjectName);
    if (!at) at = &fixture.test.Create(Map::ObjectName);
    for (const char* name : {"ViewNode", "Scroll View", "Viewport", "Content", "ContentsRoot", "Symbol"}) at = &fixture.test.Create(name, at);
    fixture.test.Create("sym001", at);
    const std::string bare = framed ? R"({"name": "routes", "children": [{"name": "Bg"}]})" : R"({"name": "routes"})";
    fixture.WriteBundle("Download/EpisodeMain/Pack_sc01_ch01_ep01_sym001", {{"routes.prefab", "template", "", bare}});
    return EpisodeQuest::Create("sc01_ch01_ep01_sym001");
}

}  // namespace quest_testing
