/*
 * Plays the requested sound on the next update, then clears the name even when no sound manager
 * exists, so a request is not repeated.
 */
#include "content/AnimationSePlay.h"

#include "content/SoundManager.h"
#include "engine/Fields.h"

void AnimationSePlay::ReadFields(const engine::FieldReader& fields) { fields.Read("SeName", SeName); }

void AnimationSePlay::WriteFields(engine::FieldWriter& fields) const { fields.Write("SeName", std::string_view(SeName)); }

void AnimationSePlay::Update() {
    if (SeName.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(SeName);
    SeName.clear();
}
