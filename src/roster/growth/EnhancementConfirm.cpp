#include "roster/growth/EnhancementConfirm.h"

EnhancementConfirm* EnhancementConfirm::Create() { return nullptr; }
