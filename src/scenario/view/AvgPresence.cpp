#include "scenario/view/AvgPresence.h"

#include "engine/Runtime.h"
#include "scenario/view/Avg.h"

bool AvgPresence::StoryViewPresent() const {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime && runtime->FindObjectOfType<Avg>() != nullptr;
}
