#pragma once
// Keeps an object on a slot of a skeletal body, moved by an offset, after every per-frame step.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

/// Destroys its own object once the followed object is gone (or was never set).
class CharacterFollowSkeletonSlotPos final : public engine::Component {
public:
    /// True: the slot's name contains SlotName rather than equals it.
    bool StartWith = false;

    bool NoCheckPosZ() const { return NoCheckPosZ_; }
    /// True: the follower keeps its own local depth.
    void SetNoCheckPosZ(bool keep) { NoCheckPosZ_ = keep; }
    const std::vector<std::string>& SlotNames() const { return m_SlotNames_; }
    /// Followed in list order, the first visible one; a list of one name also sets SlotName.
    void SetSlotNames(std::vector<std::string> names);
    const std::string& SlotName() const { return m_SlotName_; }
    void SetSlotName(std::string name) { m_SlotName_ = std::move(name); }
    engine::Object* Following() const { return m_Following_.Get(); }
    void SetFollowing(engine::Object* following) { m_Following_ = following; }
    engine::Vector3 Offset() const { return m_Offset_; }
    void SetOffset(engine::Vector3 offset) { m_Offset_ = offset; }

protected:
    void LateUpdate() override;

private:
    bool NoCheckPosZ_ = false;
    std::vector<std::string> m_SlotNames_;
    std::string m_SlotName_;
    engine::Ref<engine::Object> m_Following_;
    engine::Vector3 m_Offset_;
};
