/*
 * Turns a server present row into a typed record, judges whether taking it would pass a holding
 * cap, and converts its times to and from ticks for storage. Both the constructor and Create go
 * through Parse and differ only in how they report a failure. IsPossessionOver compares the
 * present with what SaveData holds at the moment of the call. StoreTicks and RestoreTimes are a
 * pair around serialization, because the stored form carries the tick fields and not the times.
 */
#include "state/possession/SavePresent.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterItem.h"
#include "engine/Log.h"
#include "net/RewardRecords.h"
#include "sdk/core/TryParseInt32.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"

#include <algorithm>
#include <stdexcept>

namespace {

using net::wire::PresentType;

// IsPossessionOver applies no cap to this item id.
constexpr int32_t GlintItemId = 3;
// These ids share one cap, checked against the combined gem value and not against each item's own
// count.
constexpr int32_t GemItemIds[] = {1, 2};

std::string Quoted(const net::wire::Text& text) { return text ? "\"" + *text + "\"" : "none"; }

engine::Failure Invalid(int32_t id, const char* member, const net::wire::Text& text, const char* expected) {
    return engine::Fail("present " + std::to_string(id) + ": " + member + " " + Quoted(text) + " is not " + expected);
}

std::optional<int32_t> WholeNumber(const net::wire::Text& text) {
    return text ? Tessera::TryParseInt32(*text) : std::nullopt;
}

/// A number (any value) or one of the names.
std::optional<PresentType> PresentTypeOf(const net::wire::Text& text) {
    if (!text) return std::nullopt;
    // Any number is accepted, even one without an enumerator; IsPossessionOver then matches no
    // case and answers false.
    if (const auto number = Tessera::TryParseInt32(*text)) return static_cast<PresentType>(*number);
    // Names must match exactly, including upper and lower case.
    for (const auto& name : net::wire::EnumNames(PresentType{}))
        if (name.name == *text) return static_cast<PresentType>(name.value);
    return std::nullopt;
}

// An empty text counts as absent, so an empty time is skipped in Parse instead of failing as a bad
// date-time.
bool IsGiven(const net::wire::Text& text) { return text && !text->empty(); }

bool IsOverItemCap(int32_t itemId, int32_t number) {
    // Added in 64 bits so that a large number cannot overflow. Reaching the cap is allowed: with a
    // cap of 99999, 99990 held plus 9 fits, plus 10 is over.
    return static_cast<int64_t>(SaveData::GetItemCount(itemId)) + number > SaveItem::ITEM_MAX;
}

/// Whether one more of a unit held already passes a cap: the count of the item it turns into, or at
/// once when its row turns into no item, since then nothing could be given for it. A row missing from
/// its table, or whose item the item table lacks, is logged and passes none.
template <typename Held, typename Row, typename MasterIdOf>
bool IsOverReplacementCap(const SaveData::List<Held>& held, MasterIdOf masterIdOf,
                          const MasterData::Map<int32_t, Row>& table, int32_t id, int32_t number) {
    const bool holds =
        std::any_of(held.begin(), held.end(), [&](const std::shared_ptr<Held>& record) { return masterIdOf(*record) == id; });
    // The first copy is kept as itself and turns into no item, so no cap applies.
    if (!holds) return false;
    const auto row = table.find(id);
    if (row == table.end()) return false;
    try {
        const auto item = row->second->GetReplacementItem();
        // A null item means the row has no replacement; the missing table entry is the exception
        // caught below.
        return !item || IsOverItemCap(item->item_id(), number);
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "present: no replacement item in the item table for id " +
                                                   std::to_string(id));
        return false;
    }
}

}  // namespace

// The count is in microseconds, each worth 10 ticks: one millisecond is 1000 microseconds, or
// 10000 ticks.
int64_t SavePresent::ToTicks(DateTime time) { return (time - ZeroDateTime()).count() * 10; }

// The division drops what is finer than a microsecond: 10000007 ticks give 1000000 microseconds,
// exactly one second.
DateTime SavePresent::FromTicks(int64_t ticks) { return ZeroDateTime() + std::chrono::microseconds(ticks / 10); }

SavePresent::SavePresent(const net::wire::UserPresent& row) {
    auto parsed = Parse(row);
    if (!parsed) throw std::invalid_argument(parsed.Error());
    *this = std::move(parsed).Value();
}

engine::Result<std::shared_ptr<SavePresent>> SavePresent::Create(const net::wire::UserPresent& row) {
    auto parsed = Parse(row);
    if (!parsed) return engine::Fail(parsed.Error());
    return std::make_shared<SavePresent>(std::move(parsed).Value());
}

engine::Result<SavePresent> SavePresent::Parse(const net::wire::UserPresent& row) {
    SavePresent present;
    const auto id = WholeNumber(row.id);
    if (!id) {
        engine::Log(engine::LogLevel::Debug, "present: id " + Quoted(row.id) + " is not a whole number; left empty");
        return present;
    }
    // Set before the other members are parsed, since the failure messages below name the present
    // by this id.
    present.id = *id;
    const auto presentId = WholeNumber(row.present_id);
    if (!presentId) return Invalid(present.id, "present_id", row.present_id, "a whole number");
    present.present_id = *presentId;
    const auto type = PresentTypeOf(row.present_type);
    if (!type) return Invalid(present.id, "present_type", row.present_type, "a PresentType");
    present.present_type = *type;
    const auto number = WholeNumber(row.present_num);
    if (!number) return Invalid(present.id, "present_num", row.present_num, "a whole number");
    present.present_num = *number;
    present.text = row.text.value_or("");
    if (IsGiven(row.expire_time)) {
        present.expire_time = TryParseDateTime(*row.expire_time);
        if (!present.expire_time) return Invalid(present.id, "expire_time", row.expire_time, "a date-time");
    }
    if (IsGiven(row.create_time)) {
        const auto created = TryParseDateTime(*row.create_time);
        if (!created) return Invalid(present.id, "create_time", row.create_time, "a date-time");
        present.created_time = *created;
    }
    return present;
}

bool SavePresent::IsPossessionOver() const {
    switch (present_type) {
    case PresentType::Item:
        if (std::find(std::begin(GemItemIds), std::end(GemItemIds), present_id) != std::end(GemItemIds))
            return static_cast<int64_t>(SaveData::GetAllGemValue()) + present_num > SaveItem::GEM_GLINT_MAX;
        return present_id != GlintItemId && IsOverItemCap(present_id, present_num);
    case PresentType::Material:
        return static_cast<int64_t>(SaveData::GetMaterialCount(present_id)) + present_num > SaveMaterial::MAX_NUMBER;
    case PresentType::Equipment:
        // The number counts as pieces, one storage place each: with Inventory 100 and 98 pieces
        // held, 2 more fit and 3 are over.
        return SaveData::User()->Inventory <
               static_cast<int64_t>(SaveData::EquipmentList().size()) + present_num;
    case PresentType::Character:
        return IsOverReplacementCap(
            SaveData::CharacterList(), [](const SaveCharacter& held) { return held.chara_id; },
            MasterData::charaList(), present_id, present_num);
    case PresentType::ElementStone:
        return IsOverReplacementCap(
            SaveData::ElementStoneList(), [](const SaveElementStone& held) { return held.element_stone_id; },
            MasterData::elementStoneList(), present_id, present_num);
    }
    return false;
}

void SavePresent::StoreTicks() {
    created_time_ticks = ToTicks(created_time);
    // An unset time leaves its tick field untouched, which is 0 unless something set it earlier.
    if (expire_time) expire_time_ticks = ToTicks(*expire_time);
    if (received_time) received_time_ticks = ToTicks(*received_time);
}

void SavePresent::RestoreTimes() {
    created_time = FromTicks(created_time_ticks);
    // 0 ticks marks an unset time, so the optional stays as it was instead of becoming the first
    // day of year 1.
    if (expire_time_ticks != 0) expire_time = FromTicks(expire_time_ticks);
    if (received_time_ticks != 0) received_time = FromTicks(received_time_ticks);
}
