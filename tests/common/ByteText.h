// Lines of TIS-620 bytes written with the byte names, for test tables:
// str(KoKai, SaraI, MaiEk, "a") is the line ko kai, sara i, mai ek, "a".
#pragma once

#include "ByteNames.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace korvo::test {

inline void appendTo(std::string &s, Byte b) { s += char(b); }
inline void appendTo(std::string &s, std::string_view piece) { s += piece; }

template <typename... Parts> std::string str(const Parts &...parts)
{
    std::string s;
    (appendTo(s, parts), ...);
    return s;
}

// The phonetic preview of a candidate.
inline std::string preview(Byte candidate) { return str("--", candidate, "--"); }

// Shows bytes in hex so that a failing comparison is readable.
inline std::string hex(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X ", unsigned(Byte(c)));
        out += buf;
    }
    return out;
}

}   // namespace korvo::test
