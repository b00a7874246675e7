#include "roster/growth/EnhancementEffect.h"
