// Thai in the tests is written as UTF-8 and searched as TIS-620.
#pragma once

#include <string>
#include <string_view>

namespace korvo::bysound::test {

// TIS-620 of UTF-8 that holds only ASCII and the Thai block.
inline std::string tis(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += char(lead);
            ++i;
            continue;
        }
        const char32_t cp = char32_t((lead & 0x0F) << 12)
                            | char32_t((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6)
                            | char32_t(static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
        out += char(cp - 0x0E00 + 0xA0);
        i += 3;
    }
    return out;
}

// UTF-8 of TIS-620, for messages.
inline std::string utf8(std::string_view tis620)
{
    std::string out;
    for (const char c : tis620) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        const char32_t cp = byte - 0xA0 + 0x0E00;
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

}   // namespace korvo::bysound::test
