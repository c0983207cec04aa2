// The key tables of the Thai input engine: which keys the key map
// translates and into what, and the candidates of each letter in phonetic
// input. The tables are compile-time constants; their sizes are checked where
// they are declared, their contents against each other and against the
// character classes in KeyTables.cpp.
#pragma once

#include "ByteClasses.h"

#include <array>
#include <cassert>

namespace korvo {

// Keys that the Thai key map translates: printable ASCII but space.
inline constexpr ByteSet MappableKeys{
    {'!', '~'},
};
static_assert(MappableKeys.size() == 94);

// Entry i replaces the character code 32 + i. Entries 0 and 95 hold their
// own codes and are never read.
inline constexpr std::array<Byte, 96> ThaiKeyMap{
    Space,            //   32 space
    '.',              //   33 !
    '.',              //   34 "
    ThaiDigitTwo,     //   35 #
    ThaiDigitThree,   //   36 $
    ThaiDigitFour,    //   37 %
    '&',              //   38 &
    NgoNgu,           //   39 '
    ThaiDigitSix,     //   40 (
    ThaiDigitSeven,   //   41 )
    ThaiDigitFive,    //   42 *
    ThaiDigitNine,    //   43 +
    MoMa,             //   44 ,
    KhoKhai,          //   45 -
    SaraAiMaimuan,    //   46 .
    FoFa,             //   47 /
    ChoChan,          //   48 0
    LoLing,           //   49 1
    '/',              //   50 2
    Hyphen,           //   51 3
    PhoSamphao,       //   52 4
    ThoThung,         //   53 5
    SaraU,            //   54 6
    SaraUe,           //   55 7
    KhoKhwai,         //   56 8
    ToTao,            //   57 9
    SoSo,             //   58 :
    WoWaen,           //   59 ;
    ThoPhuthao,       //   60 <
    ChoChang,         //   61 =
    LoChula,          //   62 >
    '?',              //   63 ?
    ThaiDigitOne,     //   64 @
    Ru,               //   65 A
    '%',              //   66 B
    ChoChing,         //   67 C
    ToPatak,          //   68 D
    DoChada,          //   69 E
    SaraO,            //   70 F
    ChoChoe,          //   71 G
    Maitaikhu,        //   72 H
    NoNen,            //   73 I
    MaiChattawa,      //   74 J
    SoRusi,           //   75 K
    SoSala,           //   76 L
    '?',              //   77 M
    Thanthakhat,      //   78 N
    Paiyannoi,        //   79 O
    YoYing,           //   80 P
    ThaiDigitZero,    //   81 Q
    ThoNangmontho,    //   82 R
    KhoRakhang,       //   83 S
    ThoThong,         //   84 T
    MaiTri,           //   85 U
    HoNokhuk,         //   86 V
    '"',              //   87 W
    ')',              //   88 X
    '+',              //   89 Y
    '(',              //   90 Z
    BoBaimai,         //   91 [
    '\\',             //   92 backslash
    LoLing,           //   93 ]
    SaraUu,           //   94 ^
    ThaiDigitEight,   //   95 _
    '`',              //   96 `
    FoFan,            //   97 a
    SaraI,            //   98 b
    SaraAe,           //   99 c
    KoKai,            //  100 d
    SaraAm,           //  101 e
    DoDek,            //  102 f
    SaraE,            //  103 g
    MaiTho,           //  104 h
    RoRua,            //  105 i
    MaiEk,            //  106 j
    SaraAa,           //  107 k
    SoSua,            //  108 l
    ThoThahan,        //  109 m
    SaraUee,          //  110 n
    NoNu,             //  111 o
    YoYak,            //  112 p
    Maiyamok,         //  113 q
    PhoPhan,          //  114 r
    HoHip,            //  115 s
    SaraA,            //  116 t
    SaraIi,           //  117 u
    OAng,             //  118 v
    SaraAiMaimalai,   //  119 w
    PoPla,            //  120 x
    MaiHanAkat,       //  121 y
    PhoPhung,         //  122 z
    ThoThan,          //  123 {
    '|',              //  124 |
    ',',              //  125 }
    '~',              //  126 ~
    Delete,           //  127 DEL
};
static_assert(ThaiKeyMap.size() == 96);

inline constexpr int PhoneticSlots = 8;
using PhoneticRow = std::array<Byte, PhoneticSlots>;

// The candidates of each letter A..Z, slot 1 first; EmptySlot fills the rest.
inline constexpr std::array<PhoneticRow, 26> PhoneticTable{{
    {SaraAa, MaiHanAkat, SaraA, SaraAm, SaraAiMaimuan, SaraAiMaimalai, EmptySlot, EmptySlot},   // A
    {BoBaimai, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},    // B
    {ChoChan, ChoChang, ChoChing, ChoChoe, EmptySlot, EmptySlot, EmptySlot, EmptySlot},         // C
    {DoDek, DoChada, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},         // D
    {SaraE, SaraAe, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},          // E
    {FoFan, FoFa, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},            // F
    {KoKai, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},       // G
    {HoHip, HoNokhuk, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},        // H
    {SaraI, SaraIi, SaraUe, SaraUee, EmptySlot, EmptySlot, EmptySlot, EmptySlot},               // I
    {ChoChan, ChoChang, ChoChing, ChoChoe, EmptySlot, EmptySlot, EmptySlot, EmptySlot},         // J
    {KhoKhwai, KhoKhai, KhoRakhang, KhoKhuat, KhoKhon, EmptySlot, EmptySlot, EmptySlot},        // K
    {LoLing, LoChula, Lu, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},               // L
    {MoMa, SaraAm, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},           // M
    {NoNu, NgoNgu, NoNen, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},               // N
    {OAng, SaraO, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},            // O
    {PoPla, PhoPhan, PhoPhung, PhoSamphao, EmptySlot, EmptySlot, EmptySlot, EmptySlot},         // P
    {EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},   // Q
    {RoRua, Ru, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},              // R
    {SoSua, SoSala, SoSo, SoRusi, EmptySlot, EmptySlot, EmptySlot, EmptySlot},                  // S
    {ThoThahan, ToTao, ThoThung, ThoThong, ThoPhuthao, ToPatak, ThoThan, ThoNangmontho},        // T
    {SaraU, SaraUu, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},          // U
    {WoWaen, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},      // V
    {WoWaen, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},      // W
    {Paiyannoi, Maiyamok, Lakkhangyao, Phinthu, Fongman, Khomut, EmptySlot, EmptySlot},         // X
    {YoYak, YoYing, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot},          // Y
    {MaiEk, MaiTho, MaiTri, MaiChattawa, Maitaikhu, Thanthakhat, EmptySlot, EmptySlot},         // Z
}};
static_assert(PhoneticTable.size() == 26);

// Letters whose single candidate is typed at once, without a preview.
inline constexpr ByteSet ImmediateLetters{'B', 'G', 'V', 'W'};

// Letters that start a candidate cycle: A to Z but Q.
inline constexpr ByteSet PhoneticLetters{{'A', 'P'}, {'R', 'Z'}};
static_assert(PhoneticLetters.size() == 25);

// The row of an upper-case letter.
constexpr const PhoneticRow &phoneticRow(Byte letter)
{
    assert(letter >= 'A' && letter <= 'Z');
    return PhoneticTable[letter - 'A'];
}

// The number of filled slots of a row (they come first).
constexpr int candidateCount(const PhoneticRow &row)
{
    int n = 0;
    while (n < PhoneticSlots && row[n] != EmptySlot)
        ++n;
    return n;
}

}   // namespace korvo
