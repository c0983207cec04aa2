// Character classes and constant tables of the Thai input engine.
//
// Every value is a TIS-620 byte. The tables are compile-time constants; their
// sizes and member counts are checked where they are declared, their contents
// against each other in Utconst.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace korvo {

using Byte = std::uint8_t;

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

// Marks an empty slot in the tables and on the on-screen keyboards; never inserted.
inline constexpr Byte EmptySlot = 0xA0;

inline constexpr Byte Hyphen = 0x2D;
inline constexpr Byte Escape = 0x1B;

// Characters that the pipeline inserts itself.
inline constexpr ByteSet ThaiChars{
    0x20,           // space
    {0xA1, 0xCE},   // ko kai .. ho nokhuk
    0xCF,           // paiyannoi
    {0xD0, 0xDA},   // sara a .. phinthu
    {0xDB, 0xDE},   // undefined in TIS-620, members all the same
    0xDF,           // baht sign
    {0xE0, 0xEE},   // sara e .. yamakkan
    0xEF,           // fongman
    {0xF0, 0xF9},   // Thai digits zero .. nine
    0xFA,           // angkhankhu
    0xFB,           // khomut
};
static_assert(ThaiChars.size() == 92);

inline constexpr ByteSet ToneMarks{
    {0xE8, 0xEC},   // mai ek, mai tho, mai tri, mai chattawa, thanthakhat
};
static_assert(ToneMarks.size() == 5);

// Vowel marks and the other marks that are not tones. Sara aa (0xD2) is an
// ordinary character; sara a and sara am are placed like marks.
inline constexpr ByteSet VowelMarks{
    {0xD0, 0xD1},   // sara a, mai han-akat
    {0xD3, 0xDA},   // sara am, sara i, sara ii, sara ue, sara uee, sara u, sara uu, phinthu
    0xE7,           // maitaikhu
    {0xED, 0xEE},   // nikhahit, yamakkan
};
static_assert(VowelMarks.size() == 13);
static_assert(!VowelMarks.overlaps(ToneMarks));

// Merged into the cluster before the caret.
inline constexpr ByteSet CombiningMarks = VowelMarks | ToneMarks;
static_assert(CombiningMarks.size() == 18);

// Characters that may carry combining marks.
inline constexpr ByteSet ClusterBases{
    0x20,           // space
    0x2D,           // hyphen-minus
    {0xA1, 0xCE},   // ko kai .. ho nokhuk, ru and lu included
    0xD2,           // sara aa
};
static_assert(ClusterBases.size() == 49);
static_assert(!ClusterBases.overlaps(CombiningMarks));

// Keys that the Thai key map translates: printable ASCII but space.
inline constexpr ByteSet MappableKeys{
    {0x21, 0x7E},
};
static_assert(MappableKeys.size() == 94);

// Entry i replaces the character code 32 + i. Entries 0 and 95 hold their
// own codes and are never read.
inline constexpr std::array<Byte, 96> ThaiKeyMap{
    0x20,   //  32 space       -> space (not translated)
    0x2E,   //  33 !           -> full stop
    0x2E,   //  34 "           -> full stop
    0xF2,   //  35 #           -> Thai digit two
    0xF3,   //  36 $           -> Thai digit three
    0xF4,   //  37 %           -> Thai digit four
    0x26,   //  38 &           -> ampersand
    0xA7,   //  39 '           -> ngo ngu
    0xF6,   //  40 (           -> Thai digit six
    0xF7,   //  41 )           -> Thai digit seven
    0xF5,   //  42 *           -> Thai digit five
    0xF9,   //  43 +           -> Thai digit nine
    0xC1,   //  44 ,           -> mo ma
    0xA2,   //  45 -           -> kho khai
    0xE3,   //  46 .           -> sara ai maimuan
    0xBD,   //  47 /           -> fo fa
    0xA8,   //  48 0           -> cho chan
    0xC5,   //  49 1           -> lo ling
    0x2F,   //  50 2           -> solidus
    0x2D,   //  51 3           -> hyphen-minus
    0xC0,   //  52 4           -> pho samphao
    0xB6,   //  53 5           -> tho thung
    0xD8,   //  54 6           -> sara u
    0xD6,   //  55 7           -> sara ue
    0xA4,   //  56 8           -> kho khwai
    0xB5,   //  57 9           -> to tao
    0xAB,   //  58 :           -> so so
    0xC7,   //  59 ;           -> wo waen
    0xB2,   //  60 <           -> tho phuthao
    0xAA,   //  61 =           -> cho chang
    0xCC,   //  62 >           -> lo chula
    0x3F,   //  63 ?           -> question mark
    0xF1,   //  64 @           -> Thai digit one
    0xC4,   //  65 A           -> ru
    0x25,   //  66 B           -> percent sign
    0xA9,   //  67 C           -> cho ching
    0xAF,   //  68 D           -> to patak
    0xAE,   //  69 E           -> do chada
    0xE2,   //  70 F           -> sara o
    0xAC,   //  71 G           -> cho choe
    0xE7,   //  72 H           -> maitaikhu
    0xB3,   //  73 I           -> no nen
    0xEB,   //  74 J           -> mai chattawa
    0xC9,   //  75 K           -> so rusi
    0xC8,   //  76 L           -> so sala
    0x3F,   //  77 M           -> question mark
    0xEC,   //  78 N           -> thanthakhat
    0xCF,   //  79 O           -> paiyannoi
    0xAD,   //  80 P           -> yo ying
    0xF0,   //  81 Q           -> Thai digit zero
    0xB1,   //  82 R           -> tho nangmontho
    0xA6,   //  83 S           -> kho rakhang
    0xB8,   //  84 T           -> tho thong
    0xEA,   //  85 U           -> mai tri
    0xCE,   //  86 V           -> ho nokhuk
    0x22,   //  87 W           -> quotation mark
    0x29,   //  88 X           -> right parenthesis
    0x2B,   //  89 Y           -> plus sign
    0x28,   //  90 Z           -> left parenthesis
    0xBA,   //  91 [           -> bo baimai
    0x5C,   //  92 backslash   -> reverse solidus
    0xC5,   //  93 ]           -> lo ling
    0xD9,   //  94 ^           -> sara uu
    0xF8,   //  95 _           -> Thai digit eight
    0x60,   //  96 `           -> grave accent
    0xBF,   //  97 a           -> fo fan
    0xD4,   //  98 b           -> sara i
    0xE1,   //  99 c           -> sara ae
    0xA1,   // 100 d           -> ko kai
    0xD3,   // 101 e           -> sara am
    0xB4,   // 102 f           -> do dek
    0xE0,   // 103 g           -> sara e
    0xE9,   // 104 h           -> mai tho
    0xC3,   // 105 i           -> ro rua
    0xE8,   // 106 j           -> mai ek
    0xD2,   // 107 k           -> sara aa
    0xCA,   // 108 l           -> so sua
    0xB7,   // 109 m           -> tho thahan
    0xD7,   // 110 n           -> sara uee
    0xB9,   // 111 o           -> no nu
    0xC2,   // 112 p           -> yo yak
    0xE6,   // 113 q           -> maiyamok
    0xBE,   // 114 r           -> pho phan
    0xCB,   // 115 s           -> ho hip
    0xD0,   // 116 t           -> sara a
    0xD5,   // 117 u           -> sara ii
    0xCD,   // 118 v           -> o ang
    0xE4,   // 119 w           -> sara ai maimalai
    0xBB,   // 120 x           -> po pla
    0xD1,   // 121 y           -> mai han-akat
    0xBC,   // 122 z           -> pho phung
    0xB0,   // 123 {           -> tho than
    0x7C,   // 124 |           -> vertical line
    0x2C,   // 125 }           -> comma
    0x7E,   // 126 ~           -> tilde
    0x7F,   // 127 DEL         -> DEL (not translated)
};
static_assert(ThaiKeyMap.size() == 96);

inline constexpr int PhoneticSlots = 8;
using PhoneticRow = std::array<Byte, PhoneticSlots>;

// The candidates of each letter A..Z, slot 1 first; EmptySlot fills the rest.
inline constexpr std::array<PhoneticRow, 26> PhoneticTable{{
    {0xD2, 0xD1, 0xD0, 0xD3, 0xE3, 0xE4, 0xA0, 0xA0},   // A: sara aa, mai han-akat, sara a, sara am, sara ai maimuan, sara ai maimalai
    {0xBA, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // B: bo baimai
    {0xA8, 0xAA, 0xA9, 0xAC, 0xA0, 0xA0, 0xA0, 0xA0},   // C: cho chan, cho chang, cho ching, cho choe
    {0xB4, 0xAE, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // D: do dek, do chada
    {0xE0, 0xE1, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // E: sara e, sara ae
    {0xBF, 0xBD, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // F: fo fan, fo fa
    {0xA1, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // G: ko kai
    {0xCB, 0xCE, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // H: ho hip, ho nokhuk
    {0xD4, 0xD5, 0xD6, 0xD7, 0xA0, 0xA0, 0xA0, 0xA0},   // I: sara i, sara ii, sara ue, sara uee
    {0xA8, 0xAA, 0xA9, 0xAC, 0xA0, 0xA0, 0xA0, 0xA0},   // J: cho chan, cho chang, cho ching, cho choe
    {0xA4, 0xA2, 0xA6, 0xA3, 0xA5, 0xA0, 0xA0, 0xA0},   // K: kho khwai, kho khai, kho rakhang, kho khuat, kho khon
    {0xC5, 0xCC, 0xC6, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // L: lo ling, lo chula, lu
    {0xC1, 0xD3, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // M: mo ma, sara am
    {0xB9, 0xA7, 0xB3, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // N: no nu, ngo ngu, no nen
    {0xCD, 0xE2, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // O: o ang, sara o
    {0xBB, 0xBE, 0xBC, 0xC0, 0xA0, 0xA0, 0xA0, 0xA0},   // P: po pla, pho phan, pho phung, pho samphao
    {0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // Q: none
    {0xC3, 0xC4, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // R: ro rua, ru
    {0xCA, 0xC8, 0xAB, 0xC9, 0xA0, 0xA0, 0xA0, 0xA0},   // S: so sua, so sala, so so, so rusi
    {0xB7, 0xB5, 0xB6, 0xB8, 0xB2, 0xAF, 0xB0, 0xB1},   // T: tho thahan, to tao, tho thung, tho thong, tho phuthao, to patak, tho than, tho nangmontho
    {0xD8, 0xD9, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // U: sara u, sara uu
    {0xC7, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // V: wo waen
    {0xC7, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // W: wo waen
    {0xCF, 0xE6, 0xE5, 0xDA, 0xEF, 0xFB, 0xA0, 0xA0},   // X: paiyannoi, maiyamok, lakkhangyao, phinthu, fongman, khomut
    {0xC2, 0xAD, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0},   // Y: yo yak, yo ying
    {0xE8, 0xE9, 0xEA, 0xEB, 0xE7, 0xEC, 0xA0, 0xA0},   // Z: mai ek, mai tho, mai tri, mai chattawa, maitaikhu, thanthakhat
}};
static_assert(PhoneticTable.size() == 26);

// Letters whose single candidate is typed at once, without a preview.
inline constexpr ByteSet ImmediateLetters{'B', 'G', 'V', 'W'};

// Letters that start a candidate cycle: A to Z but Q.
inline constexpr ByteSet PhoneticLetters{{'A', 'P'}, {'R', 'Z'}};
static_assert(PhoneticLetters.size() == 25);

// The row of an upper-case letter.
constexpr const PhoneticRow &phoneticRow(Byte letter) { return PhoneticTable[letter - 'A']; }

// The number of filled slots of a row (they come first).
constexpr int candidateCount(const PhoneticRow &row)
{
    int n = 0;
    while (n < PhoneticSlots && row[n] != EmptySlot)
        ++n;
    return n;
}

} // namespace korvo
