#include "roster/growth/AwakeningMaterialSelectInputListener.h"

void AwakeningMaterialSelectInputListener::SetUp() {}
