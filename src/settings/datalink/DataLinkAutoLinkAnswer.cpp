/*
 * Passes the completion on to the manager and keeps no state.
 */
#include "settings/datalink/DataLinkAutoLinkAnswer.h"

#include "settings/datalink/DataLinkManager.h"

#include <utility>

void DataLinkAutoLinkAnswer::AutoLink(std::function<void()> completion) { DataLinkManager::AutoLink(std::move(completion)); }
