/*
 * Tests the forced-removal area first, as that removal is silent and ends the update, then sets
 * the alpha by the distance to the target, and last removes a pickup past the edges with a sound.
 */
#include "battle/flow/FadeAtPoint.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "ui/AlphaUtility.h"

#include <algorithm>
#include <cmath>

void FadeAtPoint::TvUpdate() {
    engine::Object& self = GetObject();
    const engine::Vector3 position = self.LocalPosition();
    if (ForcingDeleteArea.Contains({position.x, position.y})) {
        GetRuntime().Destroy(self);
        return;
    }
    // Without its vacuum the pickup keeps its alpha.
    if (const engine::Object* target = m_Target.Get()) {
        const engine::Vector3 to = target->LocalPosition();
        const float distance = std::hypot(to.x - position.x, to.y - position.y);
        // With FadeLength 200 a distance of 50 gives alpha 0.25; from 200 on the clamp holds it at
        // 1.
        AlphaUtility::SetAlpha(self, std::clamp(distance / FadeLength, 0.0f, 1.0f));
    }
    if (position.x >= EdgeX || position.x < -EdgeX || position.y < -EdgeY || position.y > EdgeY) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(EraseSe);
        GetRuntime().Destroy(self);
    }
}
