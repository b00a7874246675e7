#include "roster/RosterSortedListScreens.h"

#include "engine/Object.h"
#include "roster/party/PartyEdit.h"

void RosterSortedListScreens::RefreshPartyEditThumbnails(engine::Object& systemCanvas) {
    if (PartyEdit* picker = systemCanvas.GetComponentInChildren<PartyEdit>()) picker->ThumRefresh();
}
