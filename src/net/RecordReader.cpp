// Reads records straight from the JSON text with nlohmann's event parser: no document tree is built,
// so decoding a large answer costs about what parsing it does.

#include "net/RecordCodec.h"

#include "net/RecordSchema.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace net::schema {

namespace {

using json = nlohmann::json;

// Handler for the parser's events: each callback returns true to go on and false to stop the
// parse. The stack mirrors the open records and lists being filled, and Slot decides where a value
// lands. Containers with no place in the target are counted in skip_ instead of being stacked.
class RecordEvents {
public:
    RecordEvents(const Type& root, void* target) : root_(root), rootTarget_(target) {}

    const std::string& Error() const { return error_; }
    bool Started() const { return started_; }

    // A null leaves the member as it was and adds nothing to a list, so [1, null, 2] read into a
    // list of integers gives two elements.
    bool null() { Drop(); return true; }
    bool boolean(bool value) {
        if (void* slot = Slot([](const Type& t) { return t.kind == Kind::Bool; })) *static_cast<bool*>(slot) = value;
        return true;
    }
    bool number_integer(json::number_integer_t value) { Integer(value); return true; }
    // The parser reports integers without a minus sign here, so a plain 5 takes this path. Values
    // above 9223372036854775807 are dropped, since the cast would turn them negative.
    bool number_unsigned(json::number_unsigned_t value) {
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            Integer(static_cast<int64_t>(value));
        else
            Drop();
        return true;
    }
    // No kind takes a float, so even 1.0 sent for an integer field is dropped.
    bool number_float(json::number_float_t, const json::string_t&) { Drop(); return true; }
    bool string(json::string_t& value) {
        const Type* type = nullptr;
        if (void* slot = Slot([](const Type& t) { return t.kind == Kind::Text || t.kind == Kind::String; }, &type)) {
            if (type->kind == Kind::Text)
                *static_cast<wire::Text*>(slot) = std::move(value);
            else
                *static_cast<std::string*>(slot) = std::move(value);
        }
        return true;
    }
    bool binary(json::binary_t&) { Drop(); return true; }

    bool start_object(std::size_t) {
        if (skip_ > 0) return ++skip_, true;
        // The outermost object has no key or list to place it, so it bypasses Slot and fills the
        // caller's target.
        if (!started_) {
            started_ = true;
            stack_.push_back(Frame{&root_, rootTarget_});
            return true;
        }
        const Type* type = nullptr;
        void* slot = Slot([](const Type& t) { return t.kind == Kind::Record || t.kind == Kind::OptionalRecord; }, &type);
        // The count starts at 1 for this object itself. With an unknown key x in {"x":{"y":[1]}}
        // it goes 1, 2, 1, 0, and reading resumes after the matching close.
        if (!slot) return skip_ = 1, true;
        // The frame takes the inner record's type, because Slot and Find work on a Record's own
        // fields. Engaging replaces an earlier value, so a repeated key starts this record afresh,
        // whereas a plain record is filled further.
        if (type->kind == Kind::OptionalRecord) {
            slot = type->emplace(slot);
            type = type->element;
        }
        stack_.push_back(Frame{type, slot});
        return true;
    }
    bool end_object() { return Close(); }

    bool start_array(std::size_t) {
        if (skip_ > 0) return ++skip_, true;
        if (!started_) return Refuse("the text is an array, not an object");
        const Type* type = nullptr;
        void* slot = Slot([](const Type& t) { return t.kind == Kind::List; }, &type);
        if (!slot) return skip_ = 1, true;
        stack_.push_back(Frame{type, slot});
        return true;
    }
    bool end_array() { return Close(); }

    bool key(json::string_t& name) {
        if (skip_ > 0) return true;
        // Outside skipped content a key can only belong to the record on top of the stack. An
        // unknown name stores nullptr, which makes Slot drop the value that follows.
        Frame& frame = stack_.back();
        frame.pending = Find(frame, name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception&) {
        return Refuse("not JSON at byte " + std::to_string(position) + " near '" + token.substr(0, 24) + "'");
    }

private:
    // An open container and the memory it fills. Only the top frame takes values, so a list cannot
    // grow, and move its elements, while a frame still points into one of them.
    struct Frame {
        const Type* type;
        void* target;
        const Field* pending = nullptr;
        std::size_t hint = 0;
    };

    bool Refuse(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Where the next value goes when its kind fits, else nullptr (the value is dropped). A value at
    // the top level that is not an object also lands here: nothing takes it.
    template <typename Fits>
    void* Slot(Fits fits, const Type** type = nullptr) {
        if (skip_ > 0 || stack_.empty()) return nullptr;
        Frame& frame = stack_.back();
        const Type* slotType = nullptr;
        void* slot = nullptr;
        if (frame.type->kind == Kind::Record) {
            // Taking the key out of the frame ties it to exactly one value, whether that value
            // fits or not.
            const Field* field = std::exchange(frame.pending, nullptr);
            if (!field || !fits(*field->type)) return nullptr;
            slotType = field->type;
            slot = static_cast<char*>(frame.target) + field->offset;
        } else {
            // The kind is tested before emplace, which appends an element, so a misfit leaves no
            // default entry behind.
            if (!fits(*frame.type->element)) return nullptr;
            slotType = frame.type->element;
            slot = frame.type->emplace(frame.target);
        }
        if (type) *type = slotType;
        return slot;
    }

    void Drop() { Slot([](const Type&) { return false; }); }

    void Integer(int64_t value) {
        // A number too wide for a 32-bit field is dropped, not truncated: 3000000000 leaves an
        // Int32 at its previous value but is stored in an Int64.
        const bool in32 = value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
        const Type* type = nullptr;
        void* slot = Slot(
            [in32](const Type& t) {
                return t.kind == Kind::Int64 || t.kind == Kind::OptionalInt64 ||
                       ((t.kind == Kind::Int32 || t.kind == Kind::Enum) && in32);
            },
            &type);
        if (!slot) return;
        switch (type->kind) {
        case Kind::Int64: *static_cast<int64_t*>(slot) = value; break;
        case Kind::OptionalInt64: *static_cast<std::optional<int64_t>*>(slot) = value; break;
        // Only Int32 and Enum get here, both already range-checked. MakeType insists on int32_t as
        // the underlying type of enumerations; whether the number names an enumerator is not
        // checked.
        default: *static_cast<int32_t*>(slot) = static_cast<int32_t>(value); break;
        }
    }

    bool Close() {
        // A skipped container never got a frame, so popping here would close the record around it.
        if (skip_ > 0) return --skip_, true;
        stack_.pop_back();
        return true;
    }

    // Answers list their keys in declared order, so the field after the last one found is tried first.
    static const Field* Find(Frame& frame, std::string_view name) {
        const auto& fields = frame.type->fields;
        // With fields id, name, hash and keys id, hash: id matches at 0, hash misses at 1, and the
        // scan finds it at 2 and sets the hint to 3. An unknown name leaves the hint alone.
        if (frame.hint < fields.size() && fields[frame.hint].name == name) return &fields[frame.hint++];
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name == name) {
                frame.hint = i + 1;
                return &fields[i];
            }
        }
        return nullptr;
    }

    const Type& root_;
    void* rootTarget_;
    std::vector<Frame> stack_;
    int skip_ = 0;
    bool started_ = false;
    std::string error_;
};

}  // namespace

// Fills target while parsing, so a failure can leave it partly written, and members the text does
// not mention keep their values. The type has to be a Record, as the first object's keys are
// looked up in its fields.
engine::Result<void> ReadRecordJson(const Type& type, void* target, std::string_view text) {
    RecordEvents events(type, target);
    bool parsed = false;
    try {
        parsed = json::sax_parse(text.begin(), text.end(), &events);
    } catch (const json::exception& error) {
        return engine::Fail(std::string("not JSON: ") + error.what());
    }
    if (!parsed) return engine::Fail(events.Error().empty() ? "not JSON" : events.Error());
    // A lone value such as 42 is valid JSON and parses without error, but opens no object.
    if (!events.Started()) return engine::Fail("the text is not a JSON object");
    return {};
}

}  // namespace net::schema
