/*
 * Shows the support menu on request, and does nothing when Support::Create gives none.
 */
#include "ClientAccountScreens.h"

#include "settings/options/Support.h"

void ClientAccountScreens::OpenSupport() {
    if (Support* support = Support::Create()) support->Appear();
}
