#include "battle/flow/BattleField.h"

#include "battle/flow/Battle.h"

void BattleField::UIOutBoss() {
    if (Battle* battle = Battle::Instance()) battle->UIOutBoss();
}

void BattleField::SlideInUI(bool stay) {
    if (Battle* battle = Battle::Instance()) battle->SlideInUI(stay);
}
