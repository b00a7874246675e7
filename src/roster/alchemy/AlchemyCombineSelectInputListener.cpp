#include "roster/alchemy/AlchemyCombineSelectInputListener.h"

void AlchemyCombineSelectInputListener::SelectClear() {}
void AlchemyCombineSelectInputListener::SetUp() {}
