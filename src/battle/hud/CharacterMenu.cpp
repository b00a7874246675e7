#include "battle/hud/CharacterMenu.h"

#include "battle/flow/Battle.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleCharacter.h"

namespace {

bool MenuMayOpen(const TemporaryBattleCharacter& member) {
    const Battle* battle = Battle::Instance();
    return battle && battle->State() == Battle::Status::Battle && !battle->IsSlidingUI() && member.Hp() > 0 &&
           !member.IsStun();
}

}  // namespace

CharacterMenu* CharacterMenu::Find(const engine::Runtime& runtime) { return runtime.FindObjectOfType<CharacterMenu>(); }

void CharacterMenu::Open(engine::Runtime& runtime, const std::shared_ptr<TemporaryBattleCharacter>& member) {
    if (!member || !MenuMayOpen(*member)) return;
    if (const CharacterMenu* open = Find(runtime)) {
        const bool same = open->Member() == member;
        Close(runtime);
        if (same) return;
    }
    engine::Object& object = runtime.CreateObject(ObjectName, runtime.Find(ParentName));
    object.AddComponent<CharacterMenu>().member_ = member;
}

void CharacterMenu::Close(engine::Runtime& runtime) {
    CharacterMenu* open = Find(runtime);
    if (!open) return;
    // Hidden at once, so that the rest of the frame already finds no menu.
    open->GetObject().SetActive(false);
    runtime.Destroy(open->GetObject());
}

void CharacterMenu::CloseThenAct(engine::Runtime& runtime, const std::function<void()>& action) {
    Close(runtime);
    if (action) action();
}
