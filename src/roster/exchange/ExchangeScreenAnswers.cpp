/*
 * Closes the open confirmation, then refreshes the open list; whichever of the two is not open is
 * skipped.
 */
#include "roster/exchange/ExchangeScreenAnswers.h"

#include "roster/exchange/ExchangeConfirm.h"
#include "roster/exchange/ExchangeList.h"

void ExchangeScreenAnswers::CloseExchangeConfirmAndRefreshList() {
    if (ExchangeConfirm* confirm = ExchangeConfirm::Find()) confirm->Disappear();
    if (ExchangeList* list = ExchangeList::Find()) list->Refresh();
}
