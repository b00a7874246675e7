// The ledger's rule of an event quest's clear: the quest's clear points times the bonus, rounded down,
// plus the maximum-damage points join the period's total. The bonus and the maximum damage are the
// server's to say: they are taken from the answer (without one, from the quest's end fixture) and
// checked to be a rate above 0 and a count of at least 0. Each point reward the total passes with this
// clear goes to the box, so never twice; the period's character joins when its points are passed and
// it is not held.
#include "SoakLedger.h"

#include "SoakWireValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app_test {
namespace {

using nlohmann::json;

/// A member as the answer writes it: a text, or a number's text.
std::string EventText(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return "";
    const json& value = object[key];
    return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
}

/// A bonus rate that is a number above 0; none for another text.
std::optional<double> EventRate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double rate = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(rate) || rate <= 0) return std::nullopt;
    return rate;
}

}  // namespace

std::int64_t SoakLedger::EventPoints(std::int64_t period) const {
    const auto found = eventPoints_.find(period);
    return found == eventPoints_.end() ? 0 : found->second;
}

void SoakLedger::TakeEventTop(const SoakCall& call, const json& payload) {
    const std::int64_t period = WireNumber(call.body, "QuestEventPeriodId");
    const std::int64_t answered = WireNumber(WireObject(payload, "EventTop"), "EventPoint");
    if (answered != EventPoints(period))
        Object(call, "the event top answered " + std::to_string(answered) + " points, the ledger counts " + std::to_string(EventPoints(period)));
    staleEventPoints_.erase(period);
}

void SoakLedger::EndEventQuest(const SoakCall& call, const json* payload, std::int64_t questId, const json& fixture) {
    const SoakEventQuestRow* event = tables_.EventQuest(questId);
    if (!event) return;
    const json answered = payload ? WireObject(*payload, "EventPoint") : json::object();
    const json chosen = payload ? answered : WireObject(fixture, "EventPoint");
    const std::optional<double> rate = EventRate(EventText(chosen, "Bonus"));
    const std::int64_t maxDamage = WireNumber(chosen, "MaxDamage");
    if (payload && (!rate || maxDamage < 0 || EventText(answered, "MaxDamage") != std::to_string(maxDamage)))
        Object(call, "event points answered with a bonus or maximum damage the rules do not allow: " + answered.dump());
    const std::int64_t earned = static_cast<std::int64_t>(std::floor(static_cast<double>(event->clearPoints) * rate.value_or(1))) +
                                std::max<std::int64_t>(0, maxDamage);
    const std::int64_t before = EventPoints(event->period);
    const std::int64_t after = before + earned;
    eventPoints_[event->period] = after;
    // Without the answer the client keeps the total it was last told.
    if (payload) staleEventPoints_.erase(event->period);
    else staleEventPoints_.insert(event->period);
    if (payload && (WireNumber(answered, "QuestClear") != event->clearPoints || WireNumber(answered, "Point") != earned ||
                    WireNumber(answered, "TotalPoint") != after))
        Object(call, "event points answered as " + answered.dump() + ", the ledger counts " + std::to_string(event->clearPoints) +
                         " for the clear, " + std::to_string(earned) + " earned and " + std::to_string(after) + " in total");

    const json rows = payload ? WireList(*payload, "PointRewardList") : json::array();
    std::size_t sent = 0;
    for (const SoakPointThreshold& threshold : tables_.PointThresholds(event->period)) {
        if (threshold.points <= before || threshold.points > after) continue;
        for (const SoakThing& reward : threshold.rewards) {
            const json* row = payload && sent < rows.size() ? &rows[sent] : nullptr;
            ++sent;
            if (row && SoakThing{WireNumber(*row, "present_type"), WireNumber(*row, "present_id"), WireNumber(*row, "present_num")} != reward)
                Object(call, "point reward answered as " + row->dump());
            AddPresent(reward, row);
            presents_.back().pointReward = true;
            ++pointRewardsSent_;
        }
    }
    if (payload && sent != rows.size())
        Object(call, std::to_string(rows.size()) + " point rewards sent, the ledger's thresholds give " + std::to_string(sent));

    const std::optional<SoakRewardCharacter> character = tables_.RewardCharacter(event->period);
    const bool admitted = character && before < character->points && character->points <= after &&
                          !HeldAlready({4, character->charaId, 1});
    if (admitted) {
        Character joined;
        joined.charaId = character->charaId;
        for (const json& row : payload ? WireList(*payload, "UserCharacterList") : json::array())
            if (WireNumber(row, "chara_id") == character->charaId) joined.id = WireNumber(row, "id");
        characters_.push_back(joined);
    }
    if (!payload) return;
    const auto flag = payload->find("AdmissionFlag");
    const bool flagged = flag != payload->end() && flag->is_boolean() && flag->get<bool>();
    if (flagged != admitted)
        Object(call, std::string("the admission answered as ") + (flagged ? "given" : "not given") + ", the ledger " +
                         (admitted ? "admits" : "does not admit") + " the event's character");
}

}  // namespace app_test
