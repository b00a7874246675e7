#include "roster/alchemy/AlchemyCombineResult.h"

AlchemyCombineResult* AlchemyCombineResult::Create(SaveEquipment, engine::Object*) { return nullptr; }
void AlchemyCombineResult::Close() {}
void AlchemyCombineResult::SetValue(engine::Object*, int, int) {}
const char* AlchemyCombineResult::CategoryLabelName(int) { return ""; }
const char* AlchemyCombineResult::TypeLabelName(int) { return ""; }
float AlchemyCombineResult::GaugeFill(const SaveEquipment&) { return 0; }
std::optional<InputListenerClass> AlchemyCombineResult::InputListenerType() const {
    return InputListenerClass::Of<AlchemyCombineResultInputListener>();
}
void AlchemyCombineResult::Start() {}
void AlchemyCombineResult::Fill() {}
void AlchemyCombineResultInputListener::SetUp() {}
