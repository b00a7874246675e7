/*
 * Moves the map character along the route between two quest groups. Create attaches the component,
 * Start launches Walk, and Walk hands the movement to a SplineMove on the same object and waits
 * until that is gone. Both outcomes, walked or skipped, end in the waiting motion and the removal
 * of this component.
 */
#include "quest/routes/EpisodeCharaAnabasis.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "platform/SplineMove.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/MiniChara.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <fmt/format.h>

EpisodeCharaAnabasis* EpisodeCharaAnabasis::Create() {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* object = runtime ? runtime->Find(MiniChara::ObjectName) : nullptr;
    if (!object) {
        engine::Log(engine::LogLevel::Warning, "route walk: no map character to walk");
        return nullptr;
    }
    return &object->AddComponent<EpisodeCharaAnabasis>();
}

void EpisodeCharaAnabasis::Start() { StartRoutine(Walk()); }

engine::Routine EpisodeCharaAnabasis::Walk() {
    co_await engine::NextFrame{};
    const TemporaryQuestData& quest = TemporaryData::QuestData();
    const int32_t now = quest.quest_group_id;
    const int32_t prev = quest.prev_quest_group_id;
    // Optional: without it the object still moves, only the motions and the shadow fades are left
    // out. It is a ref because it is used again after the waits.
    const engine::Ref<MiniChara> chara = GetObject().GetComponent<MiniChara>();
    const EpisodeQuest* routeMap = EpisodeQuest::Instance();
    // An empty result covers both a missing map and a missing route, so one branch handles the
    // two.
    const auto path = routeMap ? routeMap->Vector3InSymbolToSymbol(now, prev) : std::nullopt;
    if (path) {
        if (chara) {
            chara->setMotion("walk");
            if (engine::Object* shadow = chara->Shadow.Get()) MiniChara::Fade(*shadow, 1, ShadowFadeTime);
        }
        co_await engine::WaitSeconds(StartDelay);
        // The path is set on a fresh mover, whose disappearance from the object is the only sign
        // of arrival the loop below looks for.
        GetObject().AddComponent<platform::SplineMove>().Setup(*path);
        while (GetObject().GetComponent<platform::SplineMove>()) co_await engine::NextFrame{};
        if (chara)
            if (engine::Object* shadow = chara->Shadow.Get()) MiniChara::Fade(*shadow, 0, ShadowFadeTime);
    } else {
        // Without a path the character stays where it is and the sequence goes on at once.
        engine::Log(engine::LogLevel::Warning,
                    fmt::format("route walk: no path from group {} to group {}, the walk is skipped", prev, now));
    }
    if (chara) chara->setMotion("wait");
    // Destroys the component, not the object, so the character stays on the map.
    GetRuntime().Destroy(*this);
}
