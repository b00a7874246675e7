/*
 * Reads the texts of a balance row into numbers; the Apple, Google and free amounts stay apart,
 * with no total kept.
 */
#include "state/SaveGem.h"

#include "net/GachaStoreRecords.h"
#include "state/LenientNumber.h"

SaveGem::SaveGem(const net::wire::UserVirtualMoneySummary& row)
    : Id(ParseInt32Leniently(row.id)), VirtualMoneyMasterId(ParseInt32Leniently(row.virtual_money_master_id)),
      AppleAmount(ParseInt32Leniently(row.apple_amount)), GoogleAmount(ParseInt32Leniently(row.google_amount)),
      FreeAmount(ParseInt32Leniently(row.free_amount)) {}
