#pragma once
// Classifies the GPU from the renderer's name and version texts.

#include "sdk/core/GpuKind.h"

#include <cstdint>
#include <string_view>

namespace Tessera {

class GpuUtility {
public:
    /// A deciding number that does not begin with a digit throws FormatException.
    static GpuKind GetGpuKind(std::string_view graphicsDeviceName, std::string_view graphicsDeviceVersion);
    /// The major OpenGL ES version in a text such as "OpenGL ES 3.2"; 0 when none is found. Throws
    /// FormatException when the deciding piece does not begin with a digit.
    static int32_t GetOpenGlESVersion(std::string_view openGlVersion);
};

}  // namespace Tessera
