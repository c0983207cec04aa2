// Small questions about lines of bytes that several floors ask.
#pragma once

#include "ByteNames.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korvo {

// Whether the bytes are a Thai word: not empty, and every byte a Thai
// letter, mark or digit (ko kai to khomut), as the search spells them.
inline bool isThaiWord(std::string_view bytes)
{
    return !bytes.empty()
           && std::all_of(bytes.begin(), bytes.end(), [](char c) { return Byte(c) >= KoKai && Byte(c) <= Khomut; });
}

// Whether `bytes` stand in `text` from position `at` on.
inline bool standsAt(std::string_view text, int at, std::string_view bytes)
{
    return at >= 0 && std::size_t(at) + bytes.size() <= text.size()
           && text.substr(std::size_t(at), bytes.size()) == bytes;
}

}   // namespace korvo
