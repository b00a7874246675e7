#pragma once
// Whether this is a development build: the SDK logs everything and shows its logs only then.

namespace Tessera {

#ifdef NDEBUG
inline constexpr bool DevelopmentBuild = false;
#else
inline constexpr bool DevelopmentBuild = true;
#endif

}  // namespace Tessera
