/*
 * Works out each frame whether the reference point lies in the area and leaves the answer in
 * InRect, which AreaBGMManager polls.
 */
#include "quest/map/AreaBGM.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "quest/map/AreaRects.h"
#include "quest/routes/MiniChara.h"

void AreaBGM::Start() {
    childlen = area_rects::Collect(GetObject());
    miniChara = MiniChara::Instance();
}

void AreaBGM::Update() {
    // Cleared first, so a frame without a map character counts as outside.
    InRect = false;
    const MiniChara* chara = miniChara.Get();
    if (!chara) return;
    // With the flag set but InSymbol empty, the character's own position is used.
    const engine::Object* symbol = chara->CheckBGMInSymbol ? chara->InSymbol.Get() : nullptr;
    const engine::Vector3 point = symbol ? symbol->LocalPosition() : chara->GetObject().LocalPosition();
    InRect = area_rects::Contains(childlen, point);
}

void AreaBGM::ReadFields(const engine::FieldReader& fields) { fields.Read("BgmNo", BgmNo); }

void AreaBGM::WriteFields(engine::FieldWriter& fields) const { fields.Write("BgmNo", BgmNo); }
