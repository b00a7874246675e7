#pragma once
// The growth screens the soak's enhancement and awakening share: from home through the enhancement
// top's flow button to the base list, and from the base list back home.

#include <string>

class EnhancementBaseSelect;

namespace app_test {

class SoakPlay;

/// The base list once it has appeared, its thumbnails in view filled, and takes input; nullptr before.
EnhancementBaseSelect* SoakBaseListAtRest(SoakPlay& play);
/// The base list at rest scrolled to a random row of its grid and at rest again; nullptr (noted) when
/// it never came to rest.
EnhancementBaseSelect* SoakBaseRowInView(SoakPlay& play);
/// From home to the flow's base list at rest; false (noted) when a screen never came.
bool SoakOpenGrowthFlow(SoakPlay& play, const std::string& flowButton);
/// From the base list at rest back through the top home; false (noted) when a screen never came.
bool SoakGrowthHome(SoakPlay& play);

}  // namespace app_test
