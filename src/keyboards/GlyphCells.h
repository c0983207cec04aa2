// The layout of the glyph cells that the on-screen keyboards show: one cell
// of 12 x 16 pixels per TIS-620 code from 0xA0, in which every character
// stands where a Thai line would put it, so that the buttons line up.
#pragma once

#include "ByteSet.h"

namespace korvo::glyphs {

inline constexpr int CellWidth = 12;
inline constexpr int CellHeight = 16;
inline constexpr int Cells = 96;   // codes 0xA0..0xFF
inline constexpr int CellsPerStrip = 48;

// Column 0 stays blank. Bodies stand on row 11 and reach up to row 2; tall
// strokes start at row 0 and tails end on row 15.
inline constexpr int BodyTopRow = 2;
inline constexpr int BodyBottomRow = 11;
inline constexpr int TailBottomRow = 15;
// Marks written above a consonant are drawn alone in rows 0..4, those
// written below in rows 10..13.
inline constexpr int UpperMarkBottomRow = 4;
inline constexpr int LowerMarkTopRow = 10;
inline constexpr int LowerMarkBottomRow = 13;

// The glyph cell number of a character, and back.
constexpr int cellOf(Byte character) { return character - EmptySlot; }
constexpr Byte characterOf(int cell) { return Byte(EmptySlot + cell); }

// Cells without a picture: the empty slot, the codes that TIS-620 leaves
// undefined, and the marks that the palette shows as gaps.
inline constexpr ByteSet BlankCells{
    EmptySlot, {0xDB, 0xDE},                             // undefined
    Nikhahit,  Yamakkan,     Angkhankhu, {0xFC, 0xFF},   // undefined
};
static_assert(BlankCells.size() == 12);

inline constexpr ByteSet UpperMarks{
    MaiHanAkat,
    {SaraI, SaraUee},           // sara i, sara ii, sara ue, sara uee
    {Maitaikhu, Thanthakhat},   // maitaikhu and the tones
};
static_assert(UpperMarks.size() == 11);

inline constexpr ByteSet LowerMarks{
    {SaraU, Phinthu},   // sara u, sara uu, phinthu
};
static_assert(LowerMarks.size() == 3);

// Consonants whose stroke rises above the body to row 0.
inline constexpr ByteSet TallConsonants{PoPla, FoFa, FoFan, SoSala, SoSua, LoChula, HoNokhuk};
// Consonants whose tail reaches below the line to row 15.
inline constexpr ByteSet TailedConsonants{YoYing, DoChada, ToPatak, ThoThan, Ru, Lu};

}   // namespace korvo::glyphs
