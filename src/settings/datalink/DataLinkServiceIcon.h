#pragma once
// The service icons of the data link row and summary: GC and GPGS have one, the other services none.

#include "engine/Ref.h"
#include "net/WireEnums.h"

namespace engine {
class Object;
}

/// Shows the icon of the type, hiding the other; either may be missing.
void ShowServiceIcon(net::wire::DataLinkServiceType type, const engine::Ref<engine::Object>& iconGC,
                     const engine::Ref<engine::Object>& iconGPGS);
