#include "gacha/GachaRoot.h"

#include "engine/Object.h"
#include "engine/Runtime.h"

#include <utility>

void GachaRoot::Start() { GetRuntime().Destroy(GetObject()); }

void GachaRoot::OnDestroy() {
    SingletonComponent::OnDestroy();
    // Taken out first: whatever End does, it runs once.
    if (auto end = std::exchange(End, nullptr)) end();
}
