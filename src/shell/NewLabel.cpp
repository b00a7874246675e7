/*
 * Builds the label and hangs the idle animation's player under it; without a player the label is
 * still returned.
 */
#include "shell/NewLabel.h"

#include "shell/ViewActionScripts.h"

NewLabel* NewLabel::Create() {
    NewLabel* label = CreateView<NewLabel>(BundlePath, TemplatePath);
    if (!label) return nullptr;
    if (engine::Component* player = GetViewActionScripts().CreatePlayObject(IdleScript, IdleTag, label->GetObject()))
        player->GetObject().SetParent(&label->GetObject(), false);
    return label;
}
