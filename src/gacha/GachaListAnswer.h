#pragma once
// The "gacha/list" answer: the groups on offer and the user's draw histories.

namespace net::wire {
struct ResponseData;
}  // namespace net::wire

namespace GachaListAnswer {

/// Replaces the three session lists with the answer's, read as the login reads them. An answer with
/// an id that is not a decimal integer replaces nothing and is logged; returns whether it applied.
bool Apply(const net::wire::ResponseData& answer);

}  // namespace GachaListAnswer
