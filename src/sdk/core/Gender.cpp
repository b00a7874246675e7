/*
 * Defines the three genders, valued 1 to 3, with Male marked default.
 */
#include "sdk/core/Gender.h"

namespace Tessera::Localization {

const Gender Gender::Male(1, "Male", true);
const Gender Gender::Female(2, "Female");
const Gender Gender::Neuter(3, "Neuter");

}  // namespace Tessera::Localization
