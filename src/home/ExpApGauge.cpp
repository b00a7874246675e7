#include "home/ExpApGauge.h"

ExpApGauge* ExpApGauge::Create() { return CreateView<ExpApGauge>(BundlePath, TemplatePath); }
