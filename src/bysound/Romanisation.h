// The romanisation of typing by sound: what Latin letters stand for which
// Thai letters, each spelling with a cost in the search's unit (Costs.h).
// Thai spellings that the Royal Thai General System writes alike cost the
// same or nearly: 0 for its own value and for the rarer letters of the same
// sound (ศ ษ for s, ธ ฐ ฑ ฒ for th, ญ for y), a unit or two for a silent ห or
// อ before a sonorant, nothing for any tone mark, so that of spellings that
// romanise alike the word written more often comes first. The informal
// spellings people type cost 6 a step, about an e-fold of how often a word
// is written (k for ค 12, a cluster's r not typed 18), and a reading that
// takes a letter typed for another more (l typed for ร 32, th for ต 28), so
// that what was typed, read as written, comes first even where that takes
// two words. A final's rarer letters cost 4 a step. The search reads these
// tables; no rule of spelling is anywhere else but in the templates of the
// vowels.
//
// Rows with the same Latin stand together: the search takes a run of them as
// the choices for one Latin spelling.
#pragma once

#include "ByteNames.h"
#include "Costs.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace korvo::bysound::romanisation {

// Up to three Thai bytes, the rest zero.
using Letters = std::array<Byte, 3>;

struct Sound {
    std::string_view latin;
    Letters thai;
    int cost;
};

// Initial consonants and clusters, and the silent ห or อ before a sonorant.
inline constexpr Sound Onsets[] = {
    {"k", {KoKai}, 0},                // ก
    {"k", {KhoKhwai}, 12},            // ค
    {"k", {KhoKhai}, 12},             // ข
    {"k", {KoKai, RoRua}, 18},        // กร, the r not typed
    {"g", {KoKai}, 6},                // ก
    {"kh", {KhoKhai}, 0},             // ข
    {"kh", {KhoKhwai}, 0},            // ค
    {"kh", {KhoRakhang}, 0},          // ฆ
    {"kh", {KhoKhwai, RoRua}, 18},    // คร, the r not typed
    {"kr", {KoKai, RoRua}, 0},        // กร
    {"kr", {KhoKhwai, RoRua}, 12},    // คร
    {"kl", {KoKai, LoLing}, 0},       // กล
    {"kl", {KoKai, RoRua}, 12},       // กร
    {"kw", {KoKai, WoWaen}, 0},       // กว
    {"gr", {KoKai, RoRua}, 6},        // กร
    {"gl", {KoKai, LoLing}, 6},       // กล
    {"khr", {KhoKhwai, RoRua}, 0},    // คร
    {"khr", {KhoKhai, RoRua}, 0},     // ขร
    {"khl", {KhoKhwai, LoLing}, 0},   // คล
    {"khl", {KhoKhai, LoLing}, 0},    // ขล
    {"khl", {KhoKhwai, RoRua}, 12},   // คร
    {"khw", {KhoKhwai, WoWaen}, 0},   // คว
    {"khw", {KhoKhai, WoWaen}, 0},    // ขว
    {"ng", {NgoNgu}, 0},              // ง
    {"ng", {HoHip, NgoNgu}, 1},       // หง
    {"ch", {ChoChang}, 0},            // ช
    {"ch", {ChoChan}, 0},             // จ
    {"ch", {ChoChing}, 0},            // ฉ
    {"ch", {ChoChoe}, 0},             // ฌ
    {"j", {ChoChan}, 0},              // จ
    {"j", {ChoChang}, 12},            // ช
    {"s", {SoSua}, 0},                // ส
    {"s", {SoSo}, 0},                 // ซ
    {"s", {SoSala}, 0},               // ศ
    {"s", {SoRusi}, 0},               // ษ
    {"s", {ThoThahan, RoRua}, 0},     // ทร
    {"s", {SoSala, RoRua}, 0},        // ศร
    {"s", {SoSua, RoRua}, 0},         // สร
    {"y", {YoYak}, 0},                // ย
    {"y", {YoYing}, 0},               // ญ
    {"y", {HoHip, YoYak}, 1},         // หย
    {"y", {OAng, YoYak}, 1},          // อย
    {"y", {HoHip, YoYing}, 2},        // หญ
    {"d", {DoDek}, 0},                // ด
    {"d", {DoChada}, 0},              // ฎ
    {"dr", {DoDek, RoRua}, 0},        // ดร
    {"t", {ToTao}, 0},                // ต
    {"t", {ToPatak}, 0},              // ฏ
    {"t", {ThoThahan}, 12},           // ท
    {"t", {ThoThung}, 12},            // ถ
    {"t", {ToTao, RoRua}, 18},        // ตร, the r not typed
    {"dt", {ToTao}, 6},               // ต
    {"tr", {ToTao, RoRua}, 0},        // ตร
    {"th", {ThoThahan}, 0},           // ท
    {"th", {ThoThung}, 0},            // ถ
    {"th", {ThoThong}, 0},            // ธ
    {"th", {ThoThan}, 0},             // ฐ
    {"th", {ThoNangmontho}, 0},       // ฑ
    {"th", {ThoPhuthao}, 0},          // ฒ
    {"th", {ToTao}, 28},              // ต
    {"n", {NoNu}, 0},                 // น
    {"n", {NoNen}, 0},                // ณ
    {"n", {HoHip, NoNu}, 1},          // หน
    {"b", {BoBaimai}, 0},             // บ
    {"b", {PoPla}, 12},               // ป
    {"br", {BoBaimai, RoRua}, 0},     // บร
    {"bl", {BoBaimai, LoLing}, 0},    // บล
    {"bp", {PoPla}, 6},               // ป
    {"p", {PoPla}, 0},                // ป
    {"p", {PhoPhan}, 12},             // พ
    {"p", {PhoPhung}, 12},            // ผ
    {"p", {PhoSamphao}, 18},          // ภ
    {"p", {PoPla, RoRua}, 18},        // ปร, the r not typed
    {"pr", {PoPla, RoRua}, 0},        // ปร
    {"pr", {PhoPhan, RoRua}, 12},     // พร
    {"pl", {PoPla, LoLing}, 0},       // ปล
    {"pl", {PhoPhung, LoLing}, 12},   // ผล
    {"pl", {PoPla, RoRua}, 32},       // ปร, r written as l
    {"ph", {PhoPhan}, 0},             // พ
    {"ph", {PhoPhung}, 0},            // ผ
    {"ph", {PhoSamphao}, 0},          // ภ
    {"ph", {PhoPhan, RoRua}, 18},     // พร, the r not typed
    {"phr", {PhoPhan, RoRua}, 0},     // พร
    {"phr", {PhoPhung, RoRua}, 0},    // ผร
    {"phl", {PhoPhan, LoLing}, 0},    // พล
    {"phl", {PhoPhung, LoLing}, 0},   // ผล
    {"phl", {PhoPhan, RoRua}, 32},    // พร, r written as l
    {"f", {FoFan}, 0},                // ฟ
    {"f", {FoFa}, 0},                 // ฝ
    {"fr", {FoFan, RoRua}, 0},        // ฟร
    {"fl", {FoFan, LoLing}, 0},       // ฟล
    {"m", {MoMa}, 0},                 // ม
    {"m", {HoHip, MoMa}, 1},          // หม
    {"r", {RoRua}, 0},                // ร
    {"r", {HoHip, RoRua}, 2},         // หร
    {"r", {LoLing}, 12},              // ล
    {"l", {LoLing}, 0},               // ล
    {"l", {LoChula}, 0},              // ฬ
    {"l", {HoHip, LoLing}, 1},        // หล
    {"l", {RoRua}, 12},               // ร
    {"w", {WoWaen}, 0},               // ว
    {"w", {HoHip, WoWaen}, 1},        // หว
    {"v", {WoWaen}, 6},               // ว
    {"h", {HoHip}, 0},                // ห
    {"h", {HoNokhuk}, 0},             // ฮ
    // Letters that loanwords bring: z as in ซูม, q as in ควิซ, x as in ซีร็อกซ์.
    {"z", {SoSo}, 6},        // ซ
    {"z", {SoSua}, 12},      // ส
    {"q", {KhoKhwai}, 12},   // ค
    {"q", {KoKai}, 12},      // ก
    {"x", {SoSo}, 12},       // ซ
};

// The silent อ that carries a vowel when no consonant is heard.
inline constexpr Sound NoOnset[] = {
    {"", {OAng}, 4},   // อ
};

// Final consonants by the sound they end a syllable with.
inline constexpr Sound Codas[] = {
    {"k", {KoKai}, 0},            // ก
    {"k", {KhoKhwai}, 4},         // ค
    {"k", {KhoKhai}, 8},          // ข
    {"k", {KhoRakhang}, 12},      // ฆ
    {"g", {KoKai}, 6},            // ก
    {"g", {KhoKhwai}, 12},        // ค
    {"t", {DoDek}, 0},            // ด
    {"t", {ToTao}, 4},            // ต
    {"t", {ThoThahan}, 4},        // ท
    {"t", {SoSua}, 4},            // ส
    {"t", {ChoChang}, 4},         // ช
    {"t", {ChoChan}, 8},          // จ
    {"t", {SoSo}, 8},             // ซ
    {"t", {SoSala}, 8},           // ศ
    {"t", {SoRusi}, 8},           // ษ
    {"t", {ThoThung}, 8},         // ถ
    {"t", {ThoThong}, 8},         // ธ
    {"t", {DoChada}, 12},         // ฎ
    {"t", {ToPatak}, 12},         // ฏ
    {"t", {ThoThan}, 12},         // ฐ
    {"t", {ThoNangmontho}, 12},   // ฑ
    {"t", {ThoPhuthao}, 12},      // ฒ
    {"d", {DoDek}, 6},            // ด
    {"d", {ToTao}, 12},           // ต
    {"d", {ThoThahan}, 12},       // ท
    {"d", {ThoThong}, 12},        // ธ
    {"s", {SoSua}, 6},            // ส
    {"s", {SoSala}, 12},          // ศ
    {"s", {SoRusi}, 12},          // ษ
    {"s", {DoDek}, 12},           // ด
    {"s", {ThoThahan}, 12},       // ท
    {"j", {ChoChan}, 12},         // จ
    {"j", {ChoChang}, 12},        // ช
    {"ch", {ChoChang}, 12},       // ช
    {"ch", {ChoChan}, 12},        // จ
    {"p", {BoBaimai}, 0},         // บ
    {"p", {PoPla}, 4},            // ป
    {"p", {PhoPhan}, 4},          // พ
    {"p", {PhoSamphao}, 8},       // ภ
    {"p", {FoFan}, 8},            // ฟ
    {"b", {BoBaimai}, 6},         // บ
    {"b", {PoPla}, 12},           // ป
    {"b", {PhoPhan}, 12},         // พ
    {"f", {FoFan}, 6},            // ฟ
    {"f", {PhoPhan}, 12},         // พ
    {"n", {NoNu}, 0},             // น
    {"n", {NoNen}, 0},            // ณ
    {"n", {RoRua}, 4},            // ร
    {"n", {LoLing}, 4},           // ล
    {"n", {YoYing}, 8},           // ญ
    {"n", {LoChula}, 12},         // ฬ
    {"l", {LoLing}, 6},           // ล
    {"l", {NoNu}, 12},            // น
    {"l", {RoRua}, 12},           // ร
    {"r", {RoRua}, 6},            // ร
    {"r", {NoNu}, 12},            // น
    {"rn", {RoRua}, 6},           // ร
    {"rn", {NoNu}, 12},           // น
    {"m", {MoMa}, 0},             // ม
    {"ng", {NgoNgu}, 0},          // ง
    {"z", {SoSo}, 12},            // ซ, as in แจ๊ซ
    {"z", {SoSua}, 12},           // ส, as in แจ๊ส
    {"x", {KoKai}, 12},           // ก, as in เท็กซ์
};

// The tone marks: never typed, any of them or none may stand in the slot a
// template leaves for one, and the dictionary decides.
inline constexpr Sound Tones[] = {
    {"", {}, 0},              // no mark
    {"", {MaiEk}, 0},         // ◌่
    {"", {MaiTho}, 0},        // ◌้
    {"", {MaiTri}, 0},        // ◌๊
    {"", {MaiChattawa}, 0},   // ◌๋
};

enum class Vowel : std::uint8_t {
    A,
    Am,
    I,
    Ue,
    U,
    E,
    Ae,
    O,
    Aw,
    Oe,
    Ia,
    Uea,
    Ua,
    Ai,
    Ao,
    Ui,
    Oi,
    Oei,
    Uai,
    Ueai,
    Io,
    Eo,
    Aeo,
    Iao
};

struct VowelSpelling {
    std::string_view latin;
    Vowel vowel;
    int cost;
};

// How vowels are typed. Length is never typed: "a" and "aa" both stand for
// the short and the long vowel, whose Thai spellings both are templates.
inline constexpr VowelSpelling VowelSpellings[] = {
    {"a", Vowel::A, 0},
    {"aa", Vowel::A, 0},
    {"ah", Vowel::A, 4},
    {"am", Vowel::Am, 0},
    {"um", Vowel::Am, 8},
    {"i", Vowel::I, 0},
    {"ii", Vowel::I, 0},
    {"ee", Vowel::I, 4},
    {"ue", Vowel::Ue, 0},
    {"uee", Vowel::Ue, 0},
    {"eu", Vowel::Ue, 4},
    {"u", Vowel::U, 0},
    {"uu", Vowel::U, 0},
    {"oo", Vowel::U, 4},
    {"e", Vowel::E, 0},
    {"ee", Vowel::E, 4},
    {"eh", Vowel::E, 4},
    {"ae", Vowel::Ae, 0},
    {"aae", Vowel::Ae, 4},
    {"o", Vowel::O, 0},
    {"oo", Vowel::O, 4},
    {"oh", Vowel::O, 4},
    {"or", Vowel::Aw, 4},
    {"aw", Vowel::Aw, 4},
    {"oe", Vowel::Oe, 0},
    {"er", Vowel::Oe, 4},
    {"oer", Vowel::Oe, 4},
    {"ia", Vowel::Ia, 0},
    {"ie", Vowel::Ia, 4},
    {"ear", Vowel::Ia, 4},
    {"uea", Vowel::Uea, 0},
    {"eua", Vowel::Uea, 4},
    {"ue", Vowel::Uea, 8},
    {"eu", Vowel::Uea, 8},
    {"ua", Vowel::Uea, 8},
    {"ua", Vowel::Ua, 0},
    {"uar", Vowel::Ua, 4},
    {"ai", Vowel::Ai, 0},
    {"aai", Vowel::Ai, 0},
    {"ay", Vowel::Ai, 4},
    {"ao", Vowel::Ao, 0},
    {"aao", Vowel::Ao, 0},
    {"aow", Vowel::Ao, 4},
    {"ow", Vowel::Ao, 4},
    {"au", Vowel::Ao, 4},
    {"ui", Vowel::Ui, 0},
    {"uy", Vowel::Ui, 4},
    {"oi", Vowel::Oi, 0},
    {"oy", Vowel::Oi, 4},
    {"oei", Vowel::Oei, 0},
    {"oey", Vowel::Oei, 4},
    {"uai", Vowel::Uai, 0},
    {"uay", Vowel::Uai, 4},
    {"ueai", Vowel::Ueai, 0},
    {"io", Vowel::Io, 0},
    {"iw", Vowel::Io, 4},
    {"iu", Vowel::Io, 4},
    {"iew", Vowel::Io, 4},
    {"eo", Vowel::Eo, 0},
    {"ew", Vowel::Eo, 4},
    {"eow", Vowel::Eo, 4},
    {"aeo", Vowel::Aeo, 0},
    {"aew", Vowel::Aeo, 4},
    {"iao", Vowel::Iao, 0},
    {"iaw", Vowel::Iao, 4},
    {"iew", Vowel::Iao, 4},
    // An h people add after a vowel for its shortness or tone (nah, kih,
    // duh, laeh).
    {"ih", Vowel::I, 4},
    {"uh", Vowel::U, 4},
    {"aeh", Vowel::Ae, 4},
    {"ueh", Vowel::Ue, 4},
    {"oeh", Vowel::Oe, 4},
};

// Where the parts of a syllable go in a vowel's template.
inline constexpr Byte OnsetSlot = 'C';    // the initial consonant or cluster
inline constexpr Byte ToneSlot = 'T';     // a tone mark or none
inline constexpr Byte CodaSlot = 'F';     // the final consonant: a template with it is for a closed syllable
inline constexpr Byte HeardNSlot = 'N';   // a final n heard but not written (รร is "an"): for a closed syllable

struct VowelTemplate {
    Vowel vowel;
    std::array<Byte, 7> pattern;   // bytes and slots, the rest zero
    int cost;
};

// The slots by one letter each, so that the table below reads as the
// spellings it holds; only the table uses them.
namespace slot {
inline constexpr Byte C = OnsetSlot;
inline constexpr Byte T = ToneSlot;
inline constexpr Byte F = CodaSlot;
inline constexpr Byte N = HeardNSlot;
}   // namespace slot

// The Thai spellings of each vowel, in stored order (a consonant before its
// vowel above or below, that vowel before the tone mark).
inline constexpr auto VowelTemplates = [] {
    using namespace slot;
    return std::to_array<VowelTemplate>({
        {Vowel::A, {C, T, SaraA}, 0},                            // -ะ
        {Vowel::A, {C, T, SaraAa}, 0},                           // -า
        {Vowel::A, {C, MaiHanAkat, T, F}, 0},                    // -ั-
        {Vowel::A, {C, T, SaraAa, F}, 0},                        // -า-
        {Vowel::A, {C, RoRua, RoRua, F}, 8},                     // -รร-
        {Vowel::A, {C, RoRua, RoRua, N}, 4},                     // -รร (n heard)
        {Vowel::Am, {C, T, SaraAm}, 0},                          // -ำ
        {Vowel::I, {C, SaraI, T}, 0},                            // -ิ
        {Vowel::I, {C, SaraIi, T}, 0},                           // -ี
        {Vowel::I, {C, SaraI, T, F}, 0},                         // -ิ-
        {Vowel::I, {C, SaraIi, T, F}, 0},                        // -ี-
        {Vowel::Ue, {C, SaraUe, T}, 0},                          // -ึ
        {Vowel::Ue, {C, SaraUee, T, OAng}, 0},                   // -ือ
        {Vowel::Ue, {C, SaraUe, T, F}, 0},                       // -ึ-
        {Vowel::Ue, {C, SaraUee, T, F}, 0},                      // -ื-
        {Vowel::U, {C, SaraU, T}, 0},                            // -ุ
        {Vowel::U, {C, SaraUu, T}, 0},                           // -ู
        {Vowel::U, {C, SaraU, T, F}, 0},                         // -ุ-
        {Vowel::U, {C, SaraUu, T, F}, 0},                        // -ู-
        {Vowel::E, {SaraE, C, T, SaraA}, 0},                     // เ-ะ
        {Vowel::E, {SaraE, C, T}, 0},                            // เ-
        {Vowel::E, {SaraE, C, Maitaikhu, F}, 0},                 // เ-็-
        {Vowel::E, {SaraE, C, T, F}, 0},                         // เ--
        {Vowel::Ae, {SaraAe, C, T, SaraA}, 0},                   // แ-ะ
        {Vowel::Ae, {SaraAe, C, T}, 0},                          // แ-
        {Vowel::Ae, {SaraAe, C, Maitaikhu, F}, 0},               // แ-็-
        {Vowel::Ae, {SaraAe, C, T, F}, 0},                       // แ--
        {Vowel::O, {SaraO, C, T}, 0},                            // โ-
        {Vowel::O, {SaraO, C, T, SaraA}, 4},                     // โ-ะ
        {Vowel::O, {C, T, OAng}, 0},                             // -อ
        {Vowel::O, {SaraE, C, T, SaraAa, SaraA}, 8},             // เ-าะ
        {Vowel::O, {C, T, F}, 0},                                // -- (no written vowel)
        {Vowel::O, {SaraO, C, T, F}, 0},                         // โ--
        {Vowel::O, {C, T, OAng, F}, 0},                          // -อ-
        {Vowel::O, {C, Maitaikhu, OAng, F}, 8},                  // -็อ-
        {Vowel::Aw, {C, T, OAng}, 0},                            // -อ
        {Vowel::Aw, {SaraE, C, T, SaraAa, SaraA}, 4},            // เ-าะ
        {Vowel::Aw, {C, T, OAng, F}, 0},                         // -อ-
        {Vowel::Aw, {C, Maitaikhu, OAng, F}, 4},                 // -็อ-
        {Vowel::Oe, {SaraE, C, T, OAng}, 0},                     // เ-อ
        {Vowel::Oe, {SaraE, C, T, OAng, SaraA}, 4},              // เ-อะ
        {Vowel::Oe, {SaraE, C, SaraI, T, F}, 0},                 // เ-ิ-
        {Vowel::Oe, {SaraE, C, T, OAng, F}, 4},                  // เ-อ-
        {Vowel::Ia, {SaraE, C, SaraIi, T, YoYak}, 0},            // เ-ีย
        {Vowel::Ia, {SaraE, C, SaraIi, T, YoYak, SaraA}, 4},     // เ-ียะ
        {Vowel::Ia, {SaraE, C, SaraIi, T, YoYak, F}, 0},         // เ-ีย-
        {Vowel::Uea, {SaraE, C, SaraUee, T, OAng}, 0},           // เ-ือ
        {Vowel::Uea, {SaraE, C, SaraUee, T, OAng, F}, 0},        // เ-ือ-
        {Vowel::Ua, {C, MaiHanAkat, T, WoWaen}, 0},              // -ัว
        {Vowel::Ua, {C, T, WoWaen, F}, 0},                       // -ว-
        {Vowel::Ai, {SaraAiMaimalai, C, T}, 0},                  // ไ-
        {Vowel::Ai, {SaraAiMaimuan, C, T}, 0},                   // ใ-
        {Vowel::Ai, {C, T, SaraAa, YoYak}, 0},                   // -าย
        {Vowel::Ai, {C, MaiHanAkat, T, YoYak}, 4},               // -ัย
        {Vowel::Ai, {SaraAiMaimalai, C, T, YoYak}, 8},           // ไ-ย
        {Vowel::Ao, {SaraE, C, T, SaraAa}, 0},                   // เ-า
        {Vowel::Ao, {C, T, SaraAa, WoWaen}, 0},                  // -าว
        {Vowel::Ui, {C, SaraU, T, YoYak}, 0},                    // -ุย
        {Vowel::Oi, {C, T, OAng, YoYak}, 0},                     // -อย
        {Vowel::Oi, {SaraO, C, T, YoYak}, 0},                    // โ-ย
        {Vowel::Oei, {SaraE, C, T, YoYak}, 0},                   // เ-ย
        {Vowel::Uai, {C, T, WoWaen, YoYak}, 0},                  // -วย
        {Vowel::Ueai, {SaraE, C, SaraUee, T, OAng, YoYak}, 0},   // เ-ือย
        {Vowel::Io, {C, SaraI, T, WoWaen}, 0},                   // -ิว
        {Vowel::Eo, {SaraE, C, T, WoWaen}, 0},                   // เ-ว
        {Vowel::Eo, {SaraE, C, Maitaikhu, WoWaen}, 4},           // เ-็ว
        {Vowel::Aeo, {SaraAe, C, T, WoWaen}, 0},                 // แ-ว
        {Vowel::Aeo, {SaraAe, C, Maitaikhu, WoWaen}, 4},         // แ-็ว
        {Vowel::Iao, {SaraE, C, SaraIi, T, YoYak, WoWaen}, 0},   // เ-ียว
    });
}();

// Letters written but not heard, with their costs.

// Text that separates syllables without standing for any Thai.
inline constexpr std::string_view Separators = " -'";

}   // namespace korvo::bysound::romanisation
