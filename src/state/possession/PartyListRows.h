#pragma once
// The layout of the user's team list: six teams of four rows in team order, each from leader to sub.
// The row-index rules, checked access to a row's five member fields and the compaction of one team.
// Teams and roles are taken as their int32_t values, since their enumerations sit in the libraries above.

#include <cstdint>

class SaveParty;

namespace party_rows {

inline constexpr int32_t RolesPerTeam = 4;
inline constexpr int32_t TeamCount = 6;

/// role + 4 × team − 5 for the roles 1 to 4; any other role gives the team's first row. The team is
/// not checked: a value outside 1 to 6 gives an index outside the 24 rows.
int32_t GetPartyListIndex(int32_t partyAttribute, int32_t partyRole);
/// 4 × team − 4, the team's first row.
int32_t PartyAttributeToIndex(int32_t partyAttribute);
/// role − 1 for the roles 1 to 4, else 0: the role's place among the four rows of a team.
int32_t PartyRoleToIndex(int32_t partyRole);

/// A copy of the row at the index; an index outside the list (negative too) reads as an empty row.
SaveParty ReadRow(int32_t index);
/// Copies the five member fields of members into the row at the index; id and party_number stay. A
/// write outside the list is dropped and logged, and false comes back.
bool WriteMembers(int32_t index, const SaveParty& members);
/// Whether the five member fields are the same.
bool SameMembers(const SaveParty& a, const SaveParty& b);

/// The team's four rows made tidy: the rows with a character move to the front in their order, each
/// keeping its stone and taking its equipment into the lowest slots in their order; the rows after
/// them are emptied. A row without a character loses its stone and equipment. Rows outside the list
/// read as empty and are not written. Main thread only.
void CompactParty(int32_t partyAttribute);

}  // namespace party_rows
