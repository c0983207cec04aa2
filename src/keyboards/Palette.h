// The items of the character palette, row by row from the left: 88 items in
// four rows of 22. A press hands the item's character to the pipeline; the
// character, not the place, decides what is typed.
#pragma once

#include "ByteNames.h"
#include "KeyboardGeometry.h"

#include <array>
#include <cstddef>

namespace korvo {

struct PaletteItem {
    const char *name;
    const char *hint;   // nullptr for a gap, which shows no picture and no hint
    Byte character;     // its glyph cell shows on the button
    bool pressable;     // the three gaps (gap_after_...) type nothing
};

inline constexpr int PaletteHeight = 92;
inline constexpr int PaletteColumns = 22;
inline constexpr int PaletteItemWidth = 24;
inline constexpr int PaletteItemHeight = 22;
inline constexpr std::array<int, 4> PaletteRowTops{2, 24, 46, 68};

// Where the item at this index stands in the palette.
constexpr CellRect paletteItemRect(std::size_t index)
{
    return {PaletteItemWidth * int(index % PaletteColumns), PaletteRowTops[index / PaletteColumns], PaletteItemWidth,
            PaletteItemHeight};
}

inline constexpr std::array<PaletteItem, 88> PaletteItems{{
    // Row 1: the consonants ko kai to tho thung.
    {"ko_kai", "ko kai", KoKai, true},
    {"kho_khai", "kho khai", KhoKhai, true},
    {"kho_khuat", "kho khuat", KhoKhuat, true},
    {"kho_khwai", "kho khwai", KhoKhwai, true},
    {"kho_khon", "kho khon", KhoKhon, true},
    {"kho_rakhang", "kho rakhang", KhoRakhang, true},
    {"ngo_ngu", "ngo ngu", NgoNgu, true},
    {"cho_chan", "cho chan", ChoChan, true},
    {"cho_ching", "cho ching", ChoChing, true},
    {"cho_chang", "cho chang", ChoChang, true},
    {"so_so", "so so", SoSo, true},
    {"cho_choe", "cho choe", ChoChoe, true},
    {"yo_ying", "yo ying", YoYing, true},
    {"do_chada", "do chada", DoChada, true},
    {"to_patak", "to patak", ToPatak, true},
    {"tho_than", "tho than", ThoThan, true},
    {"tho_montho", "tho montho", ThoNangmontho, true},
    {"tho_phuthao", "tho phuthao", ThoPhuthao, true},
    {"no_nen", "no nen", NoNen, true},
    {"do_dek", "do dek", DoDek, true},
    {"to_tau", "to tau", ToTao, true},
    {"tho_thung", "tho thung", ThoThung, true},
    // Row 2: the consonants tho thahan to ho nok huk, without ru and lu.
    {"tho_thahan", "tho thahan", ThoThahan, true},
    {"tho_thong", "tho thong", ThoThong, true},
    {"no_nu", "no nu", NoNu, true},
    {"bo_baimai", "bo baimai", BoBaimai, true},
    {"po_pla", "po pla", PoPla, true},
    {"pho_phung", "pho phung", PhoPhung, true},
    {"fo_fa", "fo fa", FoFa, true},
    {"pho_phan", "pho phan", PhoPhan, true},
    {"fo_fan", "fo fan", FoFan, true},
    {"pho_samphao", "pho samphao", PhoSamphao, true},
    {"mo_ma", "mo ma", MoMa, true},
    {"yo_yak", "yo yak", YoYak, true},
    {"ro_rua", "ro rua", RoRua, true},
    {"lo_ling", "lo ling", LoLing, true},
    {"wo_waen", "wo waen", WoWaen, true},
    {"so_sala", "so sala", SoSala, true},
    {"so_rusi", "so rusi", SoRusi, true},
    {"so_sua", "so sua", SoSua, true},
    {"ho_hip", "ho hip", HoHip, true},
    {"lo_chula", "lo chula", LoChula, true},
    {"o_ang", "o ang", OAng, true},
    {"ho_nok_huk", "ho nok huk", HoNokhuk, true},
    // Row 3: vowels, ru, lu, lakkhangyao, the gap for nikhahit, three tones.
    {"sara_a", "sara a", SaraA, true},
    {"han_akat", "han akat", MaiHanAkat, true},
    {"sara_aa", "sara aa", SaraAa, true},
    {"sara_am", "sara am", SaraAm, true},
    {"sara_i", "sara i", SaraI, true},
    {"sara_ii", "sara ii", SaraIi, true},
    {"sara_ue", "sara ue", SaraUe, true},
    {"sara_uee", "sara uee", SaraUee, true},
    {"sara_u", "sara u", SaraU, true},
    {"sara_uu", "sara uu", SaraUu, true},
    {"sara_e", "sara e", SaraE, true},
    {"sara_ae", "sara ae", SaraAe, true},
    {"sara_o", "sara o", SaraO, true},
    {"sara_ai_maimuan", "sara ai maimuan", SaraAiMaimuan, true},
    {"sara_ai_maimalai", "sara ai maimalai", SaraAiMaimalai, true},
    {"ru", "ru", Ru, true},
    {"lu", "lu", Lu, true},
    {"lakkhangyao", "lakkhangyao", Lakkhangyao, true},
    {"nikhahit", nullptr, Nikhahit, true},
    {"mai_ek", "mai ek", MaiEk, true},
    {"mai_tho", "mai tho", MaiTho, true},
    {"mai_tri", "mai tri", MaiTri, true},
    // Row 4: digits, gaps, signs, and the last three marks.
    {"sun", "0 sun", ThaiDigitZero, true},
    {"nung", "1 nung", ThaiDigitOne, true},
    {"song", "2 song", ThaiDigitTwo, true},
    {"sam", "3 sam", ThaiDigitThree, true},
    {"si", "4 si", ThaiDigitFour, true},
    {"ha", "5 ha", ThaiDigitFive, true},
    {"hok", "6 hok", ThaiDigitSix, true},
    {"chet", "7 chet", ThaiDigitSeven, true},
    {"paet", "8 paet", ThaiDigitEight, true},
    {"kao", "9 kao", ThaiDigitNine, true},
    {"baht", nullptr, EmptySlot, true},
    {"gap_after_baht", nullptr, EmptySlot, false},
    {"fongman", "fongman", Fongman, true},
    {"gap_after_fongman", nullptr, EmptySlot, false},
    {"paiyannoi", "paiyannoi", Paiyannoi, true},
    {"mai_yamok", "mai yamok", Maiyamok, true},
    {"pinthu", "pinthu", Phinthu, true},
    {"khomut", "khomut", Khomut, true},
    {"gap_after_khomut", nullptr, EmptySlot, false},
    {"mai_chattawa", "mai chattawa", MaiChattawa, true},
    {"karan", "karan (thanthakhat)", Thanthakhat, true},
    {"maitaikhu", "maitaikhu", Maitaikhu, true},
}};
static_assert(PaletteItems.size() == PaletteColumns * PaletteRowTops.size());

// The romanised name of a character as the palette's hints give it, or
// nullptr for a character that the palette shows no picture of.
constexpr const char *characterName(Byte character)
{
    for (const PaletteItem &item : PaletteItems)
        if (item.hint && item.character == character)
            return item.hint;
    return nullptr;
}

}   // namespace korvo
