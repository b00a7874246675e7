#pragma once
// The text a cue sheet is packed from. One cue a line: "<cue name> <wave file> [loop]", separated by
// blanks; empty lines and lines beginning with '#' are skipped. Cues naming the same wave file share
// its sound.

#include "engine/Result.h"
#include "platform/CueSheet.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CueSheetSource {
public:
    struct Entry {
        std::string name;
        std::string wave;
        bool loop = false;
        int line = 0;
    };
    /// The bytes of a wave file named in the source (relative to the source's folder, say).
    using WaveLoader = std::function<engine::Result<std::vector<std::uint8_t>>(const std::string& file)>;

    static engine::Result<CueSheetSource> Parse(std::string_view text);
    engine::Result<CueSheet> Build(const WaveLoader& load) const;

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
