/*
 * Takes over the profile and gem balances from the server's answer, judging each of the three
 * parts separately. Apply reads the numbers through Decimal, and a part that does not read is
 * logged and keeps its old value while the others are still taken.
 */
#include "roster/possession/EquipmentExtensionAnswer.h"

#include "engine/Log.h"
#include "net/ResponseData.h"
#include "sdk/core/TryParseInt32.h"
#include "shop/BillingManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// Absent text and text that is not a number both give nullopt, so callers have one failure to
// handle.
std::optional<int32_t> Decimal(const net::wire::Text& text) { return text ? Tessera::TryParseInt32(*text) : std::nullopt; }

void Warn(const std::string& what) { engine::Log(engine::LogLevel::Warning, "user/expandInventory: " + what); }

}  // namespace

void EquipmentExtensionAnswer::Apply(const net::wire::ResponseData& answer) {
    const net::wire::UserMaster& profile = answer.UserMaster;
    // A profile built from nothing would zero the storage and everything else the user record holds.
    if (!profile.id || profile.id->empty()) Warn("the answer has no profile; the profile kept");
    else if (!Decimal(profile.inventory)) Warn("the storage size '" + profile.inventory.value_or("") + "' does not read; the profile kept");
    else SaveData::User() = std::make_shared<SaveUser>(profile);

    const net::wire::UserVirtualMoneySummary& gems = answer.UserVirtualMoneySummary;
    if (const auto free = Decimal(gems.free_amount)) BillingManager::SetFreeGems(*free);
    else Warn("the free gems '" + gems.free_amount.value_or("") + "' do not read; that balance kept");
    const auto apple = Decimal(gems.apple_amount);
    const auto google = Decimal(gems.google_amount);
    int32_t paid = 0;
    // Both amounts must read and their sum must fit an int: 2,000,000,000 and 500,000,000 each
    // read, but 2,500,000,000 passes 2,147,483,647, so the old balance stays.
    if (apple && google && !__builtin_add_overflow(*apple, *google, &paid)) BillingManager::SetPaidGems(paid);
    else
        Warn("the paid gems '" + gems.apple_amount.value_or("") + "' and '" + gems.google_amount.value_or("") +
             "' do not read as one balance; that balance kept");
}
