// Writes generated C++ source: text as one line of a string literal that
// adjacent literals join, every byte outside printable ASCII (and the
// quote and backslash) as an octal escape, so that TIS-620 bytes and tabs
// survive any source encoding.
#pragma once

#include <cstdio>
#include <ostream>
#include <string_view>

namespace korvo::tools {

inline void writeStringLiteralLine(std::ostream &out, std::string_view text)
{
    out << "    \"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || byte < 0x20 || byte == '"' || byte == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", unsigned(byte));
            out << escaped;
        } else {
            out << c;
        }
    }
    out << "\"\n";
}

}   // namespace korvo::tools
