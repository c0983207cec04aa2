// Small questions about lines of bytes that several floors ask.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvo {

// Whether `bytes` stand in `text` from position `at` on.
inline bool standsAt(std::string_view text, int at, std::string_view bytes)
{
    return at >= 0 && std::size_t(at) + bytes.size() <= text.size()
           && text.substr(std::size_t(at), bytes.size()) == bytes;
}

}   // namespace korvo
