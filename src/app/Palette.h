// The items of the character palette, row by row from the left: 88 items in
// four rows of 22. A press hands the item's cell number + 0xA0 to the
// pipeline, so the cell number, not the place, decides the character.
#pragma once

#include <array>

struct PaletteItem {
    const char *name;
    const char *hint;   // nullptr for a gap
    int cell;
    bool pressable;     // gaps tr2, tr3 and tr4 have no press handler
};

inline constexpr int PaletteColumns = 22;
inline constexpr int PaletteItemWidth = 24;
inline constexpr int PaletteItemHeight = 22;
inline constexpr std::array<int, 4> PaletteRowTops{2, 24, 46, 68};

inline constexpr std::array<PaletteItem, 88> PaletteItems{{
    // Row 1: the consonants ko kai to tho thung.
    {"ko_kai", "ko kai", 1, true},
    {"kho_khai", "kho khai", 2, true},
    {"kho_khuat", "kho khuat", 3, true},
    {"kho_khwai", "kho khwai", 4, true},
    {"kho_khon", "kho khon", 5, true},
    {"kho_rakhang", "kho rakhang", 6, true},
    {"ngo_ngu", "ngo ngu", 7, true},
    {"cho_chan", "cho chan", 8, true},
    {"cho_ching", "cho ching", 9, true},
    {"cho_chang", "cho chang", 10, true},
    {"so_so", "so so", 11, true},
    {"cho_choe", "cho choe", 12, true},
    {"yo_ying", "yo ying", 13, true},
    {"do_chada", "do chada", 14, true},
    {"to_patak", "to patak", 15, true},
    {"tho_than", "tho than", 16, true},
    {"tho_montho", "tho montho", 17, true},
    {"tho_phuthao", "tho phuthao", 18, true},
    {"no_nen", "no nen", 19, true},
    {"do_dek", "do dek", 20, true},
    {"to_tau", "to tau", 21, true},
    {"tho_thung", "tho thung", 22, true},
    // Row 2: the consonants tho thahan to ho nok huk, without ru and lu.
    {"tho_thahan", "tho thahan", 23, true},
    {"tho_thong", "tho thong", 24, true},
    {"no_nu", "no nu", 25, true},
    {"bo_baimai", "bo baimai", 26, true},
    {"po_pla", "po pla", 27, true},
    {"pho_phung", "pho phung", 28, true},
    {"fo_fa", "fo fa", 29, true},
    {"pho_phan", "pho phan", 30, true},
    {"fo_fan", "fo fan", 31, true},
    {"pho_samphao", "pho samphao", 32, true},
    {"mo_ma", "mo ma", 33, true},
    {"yo_yak", "yo yak", 34, true},
    {"ro_rua", "ro rua", 35, true},
    {"lo_ling", "lo ling", 37, true},
    {"wo_waen", "wo waen", 39, true},
    {"so_sala", "so sala", 40, true},
    {"so_rusi", "so rusi", 41, true},
    {"so_sua", "so sua", 42, true},
    {"ho_hip", "ho hip", 43, true},
    {"lo_chula", "lo chula", 44, true},
    {"o_ang", "o ang", 45, true},
    {"ho_nok_huk", "ho nok huk", 46, true},
    // Row 3: vowels, ru, lu, lakkhangyao, the gap for nikhahit, three tones.
    {"sara_a", "sara a", 48, true},
    {"han_akat", "han akat", 49, true},
    {"sara_aa", "sara aa", 50, true},
    {"sara_am", "sara am", 51, true},
    {"sara_i", "sara i", 52, true},
    {"sara_ii", "sara ii", 53, true},
    {"sara_ue", "sara ue", 54, true},
    {"sara_uee", "sara uee", 55, true},
    {"sara_u", "sara u", 56, true},
    {"sara_uu", "sara uu", 57, true},
    {"sara_e", "sara e", 64, true},
    {"sara_ae", "sara ae", 65, true},
    {"sara_o", "sara o", 66, true},
    {"sara_ai_maimuan", "sara ai maimuan", 67, true},
    {"sara_ai_maimalai", "sara ai maimalai", 68, true},
    {"ru", "ru", 36, true},
    {"lu", "lu", 38, true},
    {"lakkhangyao", "lakkhangyao", 69, true},
    {"tr1", nullptr, 77, true},
    {"mai_ek", "mai ek", 72, true},
    {"mai_tho", "mai tho", 73, true},
    {"mai_tri", "mai tri", 74, true},
    // Row 4: digits, gaps, signs, and the last three marks.
    {"sun", "0 sun", 80, true},
    {"nung", "1 nung", 81, true},
    {"song", "2 song", 82, true},
    {"sam", "3 sam", 83, true},
    {"si", "4 si", 84, true},
    {"ha", "5 ha", 85, true},
    {"hok", "6 hok", 86, true},
    {"chet", "7 chet", 87, true},
    {"paet", "8 paet", 88, true},
    {"kao", "9 kao", 89, true},
    {"baht", nullptr, 0, true},
    {"tr2", nullptr, 0, false},
    {"fongman", "fongman", 79, true},
    {"tr3", nullptr, 0, false},
    {"paiyannoi", "paiyannoi", 47, true},
    {"mai_yamok", "mai yamok", 70, true},
    {"pinthu", "pinthu", 58, true},
    {"khomut", "khomut", 91, true},
    {"tr4", nullptr, 0, false},
    {"mai_chattawa", "mai chattawa", 75, true},
    {"karan", "karan (thanthakhat)", 76, true},
    {"maitaikhu", "maitaikhu", 71, true},
}};
