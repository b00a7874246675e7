/*
 * Reads a server material row's texts into numbers and finds the material's master row by
 * MaterialId.
 */
#include "state/SaveMaterial.h"

#include "content/MasterData.h"
#include "content/MasterMaterial.h"
#include "net/RosterRecords.h"
#include "state/LenientNumber.h"

SaveMaterial::SaveMaterial(const net::wire::UserMaterial& row)
    : Id(ParseInt32Leniently(row.id)), MaterialId(ParseInt32Leniently(row.material_id)),
      Number(ParseInt32Leniently(row.number)) {}

// A MaterialId without a table row throws std::out_of_range.
const MasterMaterial& SaveMaterial::MasterMaterial() const { return *MasterData::materialList().at(MaterialId); }
