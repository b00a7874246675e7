#include "roster/party/PartyEdit.h"

PartyEdit* PartyEdit::Create(CharacterColumnType /*selectType*/, PartyAttribute /*attribute*/, PartyRole /*role*/) {
    return nullptr;
}
