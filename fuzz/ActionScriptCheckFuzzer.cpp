// The action-script validator on any text: it never fails, and what it reports is one error line per
// finding, each ending in a line feed.

#include "debug/CheckActionScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string findings = CheckActionScript::ScritptCheck(text, CLIENT_SAMPLE_ROOT);
    if (!findings.empty() && findings.back() != '\n') std::abort();
    for (std::size_t start = 0; start < findings.size();) {
        const std::size_t end = findings.find('\n', start);
        const std::string_view line(findings.data() + start, end - start);
        if (!line.starts_with("error ") && !line.starts_with("error: ")) std::abort();
        start = end + 1;
    }
    return 0;
}
