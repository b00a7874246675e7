#include "sdk/core/CompositeFormat.h"

#include "sdk/core/FormatException.h"

#include <cstddef>

namespace Tessera {

namespace {

const char* const BadFormat = "Input string was not in a correct format.";
const char* const BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Larger indexes and widths are refused rather than allocated.
constexpr int Limit = 1000000;

class ItemReader {
public:
    ItemReader(std::string_view format, std::size_t at) : format_(format), at_(at) {}

    bool AtEnd() const { return at_ >= format_.size(); }
    char Peek() const {
        if (AtEnd()) throw FormatException(BadFormat);
        return format_[at_];
    }
    void Skip() { ++at_; }
    void SkipBlanks() {
        while (!AtEnd() && format_[at_] == ' ') ++at_;
    }
    int Number() {
        if (Peek() < '0' || Peek() > '9') throw FormatException(BadFormat);
        int value = 0;
        while (!AtEnd() && format_[at_] >= '0' && format_[at_] <= '9') {
            value = value * 10 + (format_[at_] - '0');
            if (value >= Limit) throw FormatException(BadFormat);
            ++at_;
        }
        return value;
    }
    std::size_t Position() const { return at_; }

private:
    std::string_view format_;
    std::size_t at_;
};

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatException(BadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ItemReader reader(format, i + 1);
        const int index = reader.Number();
        reader.SkipBlanks();
        int alignment = 0;
        if (reader.Peek() == ',') {
            reader.Skip();
            reader.SkipBlanks();
            bool left = false;
            if (reader.Peek() == '-') {
                left = true;
                reader.Skip();
            }
            alignment = reader.Number();
            if (left) alignment = -alignment;
            reader.SkipBlanks();
        }
        std::string_view specifier;
        if (reader.Peek() == ':') {
            reader.Skip();
            const std::size_t start = reader.Position();
            while (reader.Peek() != '}') {
                if (reader.Peek() == '{') throw FormatException(BadFormat);
                reader.Skip();
            }
            specifier = format.substr(start, reader.Position() - start);
        }
        if (reader.Peek() != '}') throw FormatException(BadFormat);
        if (static_cast<std::size_t>(index) >= args.size()) throw FormatException(BadIndex);
        std::string text = args[static_cast<std::size_t>(index)].ToString(specifier);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = CodePoints(text);
        if (length < width) {
            if (alignment > 0) text.insert(0, width - length, ' ');
            else text.append(width - length, ' ');
        }
        out += text;
        i = reader.Position() + 1;
    }
    return out;
}

}  // namespace Tessera
