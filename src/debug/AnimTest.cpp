#include "debug/AnimTest.h"

#include "engine/Animator.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

void AnimTest::ReadFields(const engine::FieldReader& fields) {
    engine::Object* target = nullptr;
    if (fields.Read("m_Anim", target)) animObject_ = target;
}

void AnimTest::Start() {
    if (!m_Anim && animObject_) m_Anim = animObject_->GetComponent<engine::Animator>();
}

void AnimTest::Update() {
    if (!m_Anim) return;
    // The first mouse button stands for a touch too: the engine's input reports a touch through it.
    if (GetRuntime().Service<engine::InputServices>().GetInput().MouseButtonDown(0)) m_Anim->SetBool(ClickedParameter, true);
}
