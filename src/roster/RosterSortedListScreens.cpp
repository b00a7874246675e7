/*
 * Forwards the sort popup's refresh requests to whichever roster view is on the canvas passed in.
 * Each method looks its view up by component type at the moment of the call and keeps no pointer
 * to it, so views may come and go between calls. When the canvas holds no such view, the request
 * does nothing.
 */
#include "roster/RosterSortedListScreens.h"

#include "engine/Object.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/party/PartyEdit.h"
#include "roster/possession/Possession.h"

// The picker is searched under the system canvas, unlike the other views here, which are searched
// under the main canvas; passing the wrong canvas finds nothing and fails silently.
void RosterSortedListScreens::RefreshPartyEditThumbnails(engine::Object& systemCanvas) {
    if (PartyEdit* picker = systemCanvas.GetComponentInChildren<PartyEdit>()) picker->ThumRefresh();
}

void RosterSortedListScreens::StartEnhancementBasePageTransition(engine::Object& mainCanvas) {
    if (EnhancementBaseSelect* scene = mainCanvas.GetComponentInChildren<EnhancementBaseSelect>()) scene->StartPageTransition();
}

// The category is handed on as it is, and the view itself does the rebuilding.
void RosterSortedListScreens::SwitchPossessionCategory(engine::Object& mainCanvas, PossessionCategory category) {
    if (Possession* scene = mainCanvas.GetComponentInChildren<Possession>()) scene->SwitchCategory(category);
}

void RosterSortedListScreens::StartEnhancementMaterialPageTransition(engine::Object& mainCanvas) {
    if (EnhancementMaterialSelect* scene = mainCanvas.GetComponentInChildren<EnhancementMaterialSelect>())
        scene->StartPageTransition();
}

void RosterSortedListScreens::StartAlchemyCombinePageTransition(engine::Object& mainCanvas) {
    if (AlchemyCombineSelect* scene = mainCanvas.GetComponentInChildren<AlchemyCombineSelect>()) scene->StartPageTransition();
}
