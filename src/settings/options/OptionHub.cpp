/*
 * Shows whatever hub view the quest options create, or nothing.
 */
#include "settings/options/OptionHub.h"

#include "quest/menus/QuestOptions.h"
#include "shell/ViewBase.h"

void ReturnToOptionHub() {
    if (ViewBase* option = GetQuestOptions().CreateOption()) option->Appear();
}
