#include "quest/map/QuestEvents.h"

#include "engine/Object.h"
#include "shell/PopupBase.h"

const QuestEvents::PeriodList& QuestEvents::QuestEventPeriodList() const {
    static const PeriodList none;
    return none;
}

void QuestEvents::CloseEventTop(ViewBase& inside) {
    const engine::Object* parent = inside.GetObject().Parent();
    if (PopupBase* top = parent ? parent->GetComponentInParent<PopupBase>() : nullptr) top->Disappear();
}
