#include "roster/growth/AwakeningConfirm.h"

AwakeningConfirm* AwakeningConfirm::Create() { return nullptr; }
