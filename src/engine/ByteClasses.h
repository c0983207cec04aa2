// The character classes of the Thai input engine: what the pipeline
// inserts, which marks combine and in which slot, and what may carry them.
// Every value is a TIS-620 byte; each class checks its size where it is
// declared.
#pragma once

#include "ByteSet.h"

namespace korvo {

// Characters that the pipeline inserts itself.
inline constexpr ByteSet ThaiChars{
    Space,             // space
    {KoKai, Khomut},   // every Thai code, the four that TIS-620 leaves undefined (0xDB..0xDE) included
};
static_assert(ThaiChars.size() == 92);

inline constexpr ByteSet ToneMarks{
    {MaiEk, Thanthakhat},   // mai ek, mai tho, mai tri, mai chattawa, thanthakhat
};
static_assert(ToneMarks.size() == 5);

// Vowel marks and the other marks that are not tones. Sara aa is an ordinary
// character; sara a and sara am are placed like marks.
inline constexpr ByteSet VowelMarks{
    {SaraA, MaiHanAkat},
    {SaraAm, Phinthu},   // sara am, sara i, sara ii, sara ue, sara uee, sara u, sara uu, phinthu
    Maitaikhu,
    {Nikhahit, Yamakkan},
};
static_assert(VowelMarks.size() == 13);
static_assert(!VowelMarks.overlaps(ToneMarks));

// Merged into the cluster before the caret.
inline constexpr ByteSet CombiningMarks = VowelMarks | ToneMarks;
static_assert(CombiningMarks.size() == 18);

// Characters that may carry combining marks.
inline constexpr ByteSet ClusterBases{
    Space,
    Hyphen,
    {KoKai, HoNokhuk},   // ru and lu included
    SaraAa,
};
static_assert(ClusterBases.size() == 49);
static_assert(!ClusterBases.overlaps(CombiningMarks));

}   // namespace korvo
