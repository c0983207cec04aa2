// The romanisation of typing by sound: what Latin letters stand for which
// Thai letters, each spelling with a cost (0 for the Royal Thai General
// System's own value, more for the informal spellings people type and for
// rarer Thai letters of the same sound). The search reads these tables; no
// rule of spelling is anywhere else but in the templates of the vowels.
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
    {"k", {KhoKhwai}, 2},             // ค
    {"k", {KhoKhai}, 2},              // ข
    {"k", {KoKai, RoRua}, 3},         // กร, the r not typed
    {"g", {KoKai}, 1},                // ก
    {"kh", {KhoKhai}, 0},             // ข
    {"kh", {KhoKhwai}, 0},            // ค
    {"kh", {KhoRakhang}, 2},          // ฆ
    {"kh", {KhoKhwai, RoRua}, 3},     // คร, the r not typed
    {"kr", {KoKai, RoRua}, 0},        // กร
    {"kr", {KhoKhwai, RoRua}, 2},     // คร
    {"kl", {KoKai, LoLing}, 0},       // กล
    {"kl", {KoKai, RoRua}, 2},        // กร
    {"kw", {KoKai, WoWaen}, 0},       // กว
    {"gr", {KoKai, RoRua}, 1},        // กร
    {"gl", {KoKai, LoLing}, 1},       // กล
    {"khr", {KhoKhwai, RoRua}, 0},    // คร
    {"khr", {KhoKhai, RoRua}, 0},     // ขร
    {"khl", {KhoKhwai, LoLing}, 0},   // คล
    {"khl", {KhoKhai, LoLing}, 0},    // ขล
    {"khl", {KhoKhwai, RoRua}, 2},    // คร
    {"khw", {KhoKhwai, WoWaen}, 0},   // คว
    {"khw", {KhoKhai, WoWaen}, 0},    // ขว
    {"ng", {NgoNgu}, 0},              // ง
    {"ng", {HoHip, NgoNgu}, 1},       // หง
    {"ch", {ChoChang}, 0},            // ช
    {"ch", {ChoChan}, 0},             // จ
    {"ch", {ChoChing}, 0},            // ฉ
    {"ch", {ChoChoe}, 3},             // ฌ
    {"j", {ChoChan}, 0},              // จ
    {"j", {ChoChang}, 2},             // ช
    {"s", {SoSua}, 0},                // ส
    {"s", {SoSo}, 0},                 // ซ
    {"s", {SoSala}, 1},               // ศ
    {"s", {SoRusi}, 2},               // ษ
    {"s", {ThoThahan, RoRua}, 2},     // ทร
    {"s", {SoSala, RoRua}, 2},        // ศร
    {"s", {SoSua, RoRua}, 2},         // สร
    {"y", {YoYak}, 0},                // ย
    {"y", {YoYing}, 1},               // ญ
    {"y", {HoHip, YoYak}, 1},         // หย
    {"y", {OAng, YoYak}, 1},          // อย
    {"y", {HoHip, YoYing}, 2},        // หญ
    {"d", {DoDek}, 0},                // ด
    {"d", {DoChada}, 2},              // ฎ
    {"dr", {DoDek, RoRua}, 0},        // ดร
    {"t", {ToTao}, 0},                // ต
    {"t", {ThoThahan}, 2},            // ท
    {"t", {ThoThung}, 2},             // ถ
    {"t", {ToPatak}, 2},              // ฏ
    {"t", {ToTao, RoRua}, 3},         // ตร, the r not typed
    {"dt", {ToTao}, 1},               // ต
    {"tr", {ToTao, RoRua}, 0},        // ตร
    {"th", {ThoThahan}, 0},           // ท
    {"th", {ThoThung}, 0},            // ถ
    {"th", {ThoThong}, 1},            // ธ
    {"th", {ThoThan}, 2},             // ฐ
    {"th", {ThoNangmontho}, 2},       // ฑ
    {"th", {ThoPhuthao}, 2},          // ฒ
    {"th", {ToTao}, 3},               // ต
    {"n", {NoNu}, 0},                 // น
    {"n", {NoNen}, 1},                // ณ
    {"n", {HoHip, NoNu}, 1},          // หน
    {"b", {BoBaimai}, 0},             // บ
    {"b", {PoPla}, 2},                // ป
    {"br", {BoBaimai, RoRua}, 0},     // บร
    {"bl", {BoBaimai, LoLing}, 0},    // บล
    {"bp", {PoPla}, 1},               // ป
    {"p", {PoPla}, 0},                // ป
    {"p", {PhoPhan}, 2},              // พ
    {"p", {PhoPhung}, 2},             // ผ
    {"p", {PhoSamphao}, 3},           // ภ
    {"p", {PoPla, RoRua}, 3},         // ปร, the r not typed
    {"pr", {PoPla, RoRua}, 0},        // ปร
    {"pr", {PhoPhan, RoRua}, 2},      // พร
    {"pl", {PoPla, LoLing}, 0},       // ปล
    {"pl", {PhoPhung, LoLing}, 2},    // ผล
    {"pl", {PoPla, RoRua}, 2},        // ปร, r written as l
    {"ph", {PhoPhan}, 0},             // พ
    {"ph", {PhoPhung}, 0},            // ผ
    {"ph", {PhoSamphao}, 1},          // ภ
    {"ph", {PhoPhan, RoRua}, 3},      // พร, the r not typed
    {"phr", {PhoPhan, RoRua}, 0},     // พร
    {"phr", {PhoPhung, RoRua}, 1},    // ผร
    {"phl", {PhoPhan, LoLing}, 0},    // พล
    {"phl", {PhoPhung, LoLing}, 0},   // ผล
    {"phl", {PhoPhan, RoRua}, 2},     // พร, r written as l
    {"f", {FoFan}, 0},                // ฟ
    {"f", {FoFa}, 0},                 // ฝ
    {"fr", {FoFan, RoRua}, 0},        // ฟร
    {"fl", {FoFan, LoLing}, 0},       // ฟล
    {"m", {MoMa}, 0},                 // ม
    {"m", {HoHip, MoMa}, 1},          // หม
    {"r", {RoRua}, 0},                // ร
    {"r", {LoLing}, 2},               // ล
    {"r", {HoHip, RoRua}, 2},         // หร
    {"l", {LoLing}, 0},               // ล
    {"l", {HoHip, LoLing}, 1},        // หล
    {"l", {RoRua}, 2},                // ร
    {"l", {LoChula}, 3},              // ฬ
    {"w", {WoWaen}, 0},               // ว
    {"w", {HoHip, WoWaen}, 1},        // หว
    {"v", {WoWaen}, 1},               // ว
    {"h", {HoHip}, 0},                // ห
    {"h", {HoNokhuk}, 1},             // ฮ
    // Letters that loanwords bring: z as in ซูม, q as in ควิซ, x as in ซีร็อกซ์.
    {"z", {SoSo}, 1},       // ซ
    {"z", {SoSua}, 2},      // ส
    {"q", {KhoKhwai}, 2},   // ค
    {"q", {KoKai}, 2},      // ก
    {"x", {SoSo}, 2},       // ซ
};

// The silent อ that carries a vowel when no consonant is heard.
inline constexpr Sound NoOnset[] = {
    {"", {OAng}, 1},   // อ
};

// Final consonants by the sound they end a syllable with.
inline constexpr Sound Codas[] = {
    {"k", {KoKai}, 0},           // ก
    {"k", {KhoKhwai}, 1},        // ค
    {"k", {KhoKhai}, 2},         // ข
    {"k", {KhoRakhang}, 3},      // ฆ
    {"g", {KoKai}, 1},           // ก
    {"g", {KhoKhwai}, 2},        // ค
    {"t", {DoDek}, 0},           // ด
    {"t", {ToTao}, 1},           // ต
    {"t", {ThoThahan}, 1},       // ท
    {"t", {SoSua}, 1},           // ส
    {"t", {ChoChang}, 1},        // ช
    {"t", {ChoChan}, 2},         // จ
    {"t", {SoSo}, 2},            // ซ
    {"t", {SoSala}, 2},          // ศ
    {"t", {SoRusi}, 2},          // ษ
    {"t", {ThoThung}, 2},        // ถ
    {"t", {ThoThong}, 2},        // ธ
    {"t", {DoChada}, 3},         // ฎ
    {"t", {ToPatak}, 3},         // ฏ
    {"t", {ThoThan}, 3},         // ฐ
    {"t", {ThoNangmontho}, 3},   // ฑ
    {"t", {ThoPhuthao}, 3},      // ฒ
    {"d", {DoDek}, 1},           // ด
    {"d", {ToTao}, 2},           // ต
    {"d", {ThoThahan}, 2},       // ท
    {"d", {ThoThong}, 2},        // ธ
    {"s", {SoSua}, 1},           // ส
    {"s", {SoSala}, 2},          // ศ
    {"s", {SoRusi}, 2},          // ษ
    {"s", {DoDek}, 2},           // ด
    {"s", {ThoThahan}, 2},       // ท
    {"j", {ChoChan}, 2},         // จ
    {"j", {ChoChang}, 2},        // ช
    {"ch", {ChoChang}, 2},       // ช
    {"ch", {ChoChan}, 2},        // จ
    {"p", {BoBaimai}, 0},        // บ
    {"p", {PoPla}, 1},           // ป
    {"p", {PhoPhan}, 1},         // พ
    {"p", {PhoSamphao}, 2},      // ภ
    {"p", {FoFan}, 2},           // ฟ
    {"b", {BoBaimai}, 1},        // บ
    {"b", {PoPla}, 2},           // ป
    {"b", {PhoPhan}, 2},         // พ
    {"f", {FoFan}, 1},           // ฟ
    {"f", {PhoPhan}, 2},         // พ
    {"n", {NoNu}, 0},            // น
    {"n", {NoNen}, 0},           // ณ
    {"n", {RoRua}, 1},           // ร
    {"n", {LoLing}, 1},          // ล
    {"n", {YoYing}, 2},          // ญ
    {"n", {LoChula}, 3},         // ฬ
    {"l", {LoLing}, 1},          // ล
    {"l", {NoNu}, 2},            // น
    {"l", {RoRua}, 2},           // ร
    {"r", {RoRua}, 1},           // ร
    {"r", {NoNu}, 2},            // น
    {"rn", {RoRua}, 1},          // ร
    {"rn", {NoNu}, 2},           // น
    {"m", {MoMa}, 0},            // ม
    {"ng", {NgoNgu}, 0},         // ง
    {"z", {SoSo}, 2},            // ซ, as in แจ๊ซ
    {"z", {SoSua}, 2},           // ส, as in แจ๊ส
    {"x", {KoKai}, 2},           // ก, as in เท็กซ์
};

// The tone marks: never typed, any of them or none may stand in the slot a
// template leaves for one, and the dictionary decides.
inline constexpr Sound Tones[] = {
    {"", {}, 0},              // no mark
    {"", {MaiEk}, 0},         // ◌่
    {"", {MaiTho}, 0},        // ◌้
    {"", {MaiTri}, 1},        // ◌๊
    {"", {MaiChattawa}, 1},   // ◌๋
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
    {"ah", Vowel::A, 1},
    {"am", Vowel::Am, 0},
    {"um", Vowel::Am, 2},
    {"i", Vowel::I, 0},
    {"ii", Vowel::I, 0},
    {"ee", Vowel::I, 1},
    {"ue", Vowel::Ue, 0},
    {"uee", Vowel::Ue, 0},
    {"eu", Vowel::Ue, 1},
    {"u", Vowel::U, 0},
    {"uu", Vowel::U, 0},
    {"oo", Vowel::U, 1},
    {"e", Vowel::E, 0},
    {"ee", Vowel::E, 1},
    {"eh", Vowel::E, 1},
    {"ae", Vowel::Ae, 0},
    {"aae", Vowel::Ae, 1},
    {"o", Vowel::O, 0},
    {"oo", Vowel::O, 1},
    {"oh", Vowel::O, 1},
    {"or", Vowel::Aw, 1},
    {"aw", Vowel::Aw, 1},
    {"oe", Vowel::Oe, 0},
    {"er", Vowel::Oe, 1},
    {"oer", Vowel::Oe, 1},
    {"ia", Vowel::Ia, 0},
    {"ie", Vowel::Ia, 1},
    {"ear", Vowel::Ia, 1},
    {"uea", Vowel::Uea, 0},
    {"eua", Vowel::Uea, 1},
    {"ue", Vowel::Uea, 2},
    {"eu", Vowel::Uea, 2},
    {"ua", Vowel::Uea, 2},
    {"ua", Vowel::Ua, 0},
    {"uar", Vowel::Ua, 1},
    {"ai", Vowel::Ai, 0},
    {"aai", Vowel::Ai, 0},
    {"ay", Vowel::Ai, 1},
    {"ao", Vowel::Ao, 0},
    {"aao", Vowel::Ao, 0},
    {"aow", Vowel::Ao, 1},
    {"ow", Vowel::Ao, 1},
    {"au", Vowel::Ao, 1},
    {"ui", Vowel::Ui, 0},
    {"uy", Vowel::Ui, 1},
    {"oi", Vowel::Oi, 0},
    {"oy", Vowel::Oi, 1},
    {"oei", Vowel::Oei, 0},
    {"oey", Vowel::Oei, 1},
    {"uai", Vowel::Uai, 0},
    {"uay", Vowel::Uai, 1},
    {"ueai", Vowel::Ueai, 0},
    {"io", Vowel::Io, 0},
    {"iw", Vowel::Io, 1},
    {"iu", Vowel::Io, 1},
    {"iew", Vowel::Io, 1},
    {"eo", Vowel::Eo, 0},
    {"ew", Vowel::Eo, 1},
    {"eow", Vowel::Eo, 1},
    {"aeo", Vowel::Aeo, 0},
    {"aew", Vowel::Aeo, 1},
    {"iao", Vowel::Iao, 0},
    {"iaw", Vowel::Iao, 1},
    {"iew", Vowel::Iao, 1},
    // An h people add after a vowel for its shortness or tone (nah, kih,
    // duh, laeh).
    {"ih", Vowel::I, 1},
    {"uh", Vowel::U, 1},
    {"aeh", Vowel::Ae, 1},
    {"ueh", Vowel::Ue, 1},
    {"oeh", Vowel::Oe, 1},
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
        {Vowel::A, {C, RoRua, RoRua, F}, 2},                     // -รร-
        {Vowel::A, {C, RoRua, RoRua, N}, 1},                     // -รร (n heard)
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
        {Vowel::O, {SaraO, C, T, SaraA}, 1},                     // โ-ะ
        {Vowel::O, {C, T, OAng}, 0},                             // -อ
        {Vowel::O, {SaraE, C, T, SaraAa, SaraA}, 2},             // เ-าะ
        {Vowel::O, {C, T, F}, 0},                                // -- (no written vowel)
        {Vowel::O, {SaraO, C, T, F}, 0},                         // โ--
        {Vowel::O, {C, T, OAng, F}, 0},                          // -อ-
        {Vowel::O, {C, Maitaikhu, OAng, F}, 2},                  // -็อ-
        {Vowel::Aw, {C, T, OAng}, 0},                            // -อ
        {Vowel::Aw, {SaraE, C, T, SaraAa, SaraA}, 1},            // เ-าะ
        {Vowel::Aw, {C, T, OAng, F}, 0},                         // -อ-
        {Vowel::Aw, {C, Maitaikhu, OAng, F}, 1},                 // -็อ-
        {Vowel::Oe, {SaraE, C, T, OAng}, 0},                     // เ-อ
        {Vowel::Oe, {SaraE, C, T, OAng, SaraA}, 1},              // เ-อะ
        {Vowel::Oe, {SaraE, C, SaraI, T, F}, 0},                 // เ-ิ-
        {Vowel::Oe, {SaraE, C, T, OAng, F}, 1},                  // เ-อ-
        {Vowel::Ia, {SaraE, C, SaraIi, T, YoYak}, 0},            // เ-ีย
        {Vowel::Ia, {SaraE, C, SaraIi, T, YoYak, SaraA}, 1},     // เ-ียะ
        {Vowel::Ia, {SaraE, C, SaraIi, T, YoYak, F}, 0},         // เ-ีย-
        {Vowel::Uea, {SaraE, C, SaraUee, T, OAng}, 0},           // เ-ือ
        {Vowel::Uea, {SaraE, C, SaraUee, T, OAng, F}, 0},        // เ-ือ-
        {Vowel::Ua, {C, MaiHanAkat, T, WoWaen}, 0},              // -ัว
        {Vowel::Ua, {C, T, WoWaen, F}, 0},                       // -ว-
        {Vowel::Ai, {SaraAiMaimalai, C, T}, 0},                  // ไ-
        {Vowel::Ai, {SaraAiMaimuan, C, T}, 0},                   // ใ-
        {Vowel::Ai, {C, T, SaraAa, YoYak}, 0},                   // -าย
        {Vowel::Ai, {C, MaiHanAkat, T, YoYak}, 1},               // -ัย
        {Vowel::Ai, {SaraAiMaimalai, C, T, YoYak}, 2},           // ไ-ย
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
        {Vowel::Eo, {SaraE, C, Maitaikhu, WoWaen}, 1},           // เ-็ว
        {Vowel::Aeo, {SaraAe, C, T, WoWaen}, 0},                 // แ-ว
        {Vowel::Aeo, {SaraAe, C, Maitaikhu, WoWaen}, 1},         // แ-็ว
        {Vowel::Iao, {SaraE, C, SaraIi, T, YoYak, WoWaen}, 0},   // เ-ียว
    });
}();

// Letters written but not heard, with their costs.

// Text that separates syllables without standing for any Thai.
inline constexpr std::string_view Separators = " -'";

}   // namespace korvo::bysound::romanisation
