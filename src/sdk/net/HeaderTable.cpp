#include "sdk/net/HeaderTable.h"

#include <functional>

namespace Tessera::Network {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t HeaderNameHash::operator()(const std::string& name) const {
    std::string lowered(name);
    for (char& c : lowered) c = Lower(c);
    return std::hash<std::string>{}(lowered);
}

bool HeaderNameEqual::operator()(const std::string& a, const std::string& b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace Tessera::Network
