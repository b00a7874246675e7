/*
 * Builds the gauge by handing its two template paths to CreateView.
 */
#include "home/ExpApGauge.h"

ExpApGauge* ExpApGauge::Create(engine::Object* parent) { return CreateView<ExpApGauge>(BundlePath, TemplatePath, parent); }
