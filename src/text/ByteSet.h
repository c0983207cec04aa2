// A constant set of TIS-620 byte values, written as single values and
// inclusive runs, for the engine's character classes.
#pragma once

#include "ByteNames.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace korvo {

// One byte value or an inclusive run of them, for writing a ByteSet.
struct ByteRange {
    constexpr ByteRange(int only) : first(Byte(only)), last(Byte(only)) {}
    constexpr ByteRange(int from, int to) : first(Byte(from)), last(Byte(to)) {}
    Byte first;
    Byte last;
};

// A constant set of byte values, held as one flag per value: a test of
// membership, which the pipeline makes several times per key, is one load.
class ByteSet {
public:
    constexpr ByteSet(std::initializer_list<ByteRange> ranges)
    {
        for (const ByteRange &r : ranges)
            for (int b = r.first; b <= r.last; ++b)
                members_[std::size_t(b)] = true;
    }

    constexpr bool contains(Byte b) const { return members_[b]; }

    constexpr int size() const
    {
        int n = 0;
        for (int b = 0; b < 256; ++b)
            n += contains(Byte(b));
        return n;
    }

    constexpr bool overlaps(const ByteSet &other) const
    {
        for (std::size_t b = 0; b < members_.size(); ++b)
            if (members_[b] && other.members_[b])
                return true;
        return false;
    }

    friend constexpr ByteSet operator|(ByteSet a, const ByteSet &b)
    {
        for (std::size_t i = 0; i < a.members_.size(); ++i)
            a.members_[i] = a.members_[i] || b.members_[i];
        return a;
    }

private:
    std::array<bool, 256> members_{};
};

}   // namespace korvo
