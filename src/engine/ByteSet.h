// A constant set of TIS-620 byte values, written as single values and
// inclusive runs, for the engine's character classes.
#pragma once

#include "ByteNames.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace korvo {

// One byte value or an inclusive run of them, for writing a ByteSet.
struct ByteRange {
    constexpr ByteRange(int only) : first(Byte(only)), last(Byte(only)) {}
    constexpr ByteRange(int from, int to) : first(Byte(from)), last(Byte(to)) {}
    Byte first;
    Byte last;
};

// A constant set of byte values.
class ByteSet {
public:
    constexpr ByteSet(std::initializer_list<ByteRange> ranges)
    {
        for (const ByteRange &r : ranges)
            for (int b = r.first; b <= r.last; ++b)
                words_[b >> 6] |= std::uint64_t{1} << (b & 63);
    }

    constexpr bool contains(Byte b) const { return (words_[b >> 6] >> (b & 63)) & 1; }

    constexpr int size() const
    {
        int n = 0;
        for (int b = 0; b < 256; ++b)
            n += contains(Byte(b));
        return n;
    }

    constexpr bool overlaps(const ByteSet &other) const
    {
        for (int i = 0; i < 4; ++i)
            if (words_[i] & other.words_[i])
                return true;
        return false;
    }

    friend constexpr ByteSet operator|(ByteSet a, const ByteSet &b)
    {
        for (int i = 0; i < 4; ++i)
            a.words_[i] |= b.words_[i];
        return a;
    }

private:
    std::array<std::uint64_t, 4> words_{};
};

}   // namespace korvo
