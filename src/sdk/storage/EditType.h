#pragma once
// The edit section that a bindable list or dictionary is in, and the guard that refuses other changes.

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/InvalidOperationException.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Tessera {

enum class EditType : int32_t { None = 0, Update = 1, Remove = 2, Edit = 3 };

class EditState {
public:
    bool Editting() const { return editType_ != EditType::None; }

    /// Throws InvalidOperationException "Still Editting. type: {0}" inside a section.
    void ValidateNotEditting() const {
        if (Editting()) throw InvalidOperationException("Still Editting. type: " + Name(editType_));
    }

    /// Runs section with type set, and back to None afterwards, also when section throws.
    template <class F>
    bool Section(EditType type, F&& section) {
        if (type == EditType::None) throw ArgumentException("unexpected parameter", "type");
        editType_ = type;
        const Reset reset{editType_};
        return section();
    }

    /// Runs edit on input in an Edit section and makes its answer the contents; an empty answer throws
    /// InvalidOperationException "return value of editor" and leaves the contents.
    template <class C>
    void Rebuild(C& contents, const std::function<std::optional<C>(C)>& edit, C input) {
        Section(EditType::Edit, [&] {
            auto result = edit(std::move(input));
            if (!result) throw InvalidOperationException("return value of editor");
            contents = std::move(*result);
            return true;
        });
    }

private:
    struct Reset {
        EditType& type;
        ~Reset() { type = EditType::None; }
    };

    static std::string Name(EditType type) {
        switch (type) {
        case EditType::Update: return "Update";
        case EditType::Remove: return "Remove";
        case EditType::Edit: return "Edit";
        case EditType::None: break;
        }
        return "None";
    }

    EditType editType_ = EditType::None;
};

}  // namespace Tessera
