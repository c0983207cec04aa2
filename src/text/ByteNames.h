// The one place where a byte of the line gets a name: every TIS-620
// character by its Thai name, and the few ASCII controls that the input rules
// treat specially. Code, tables and tests use these names, never bare values.
#pragma once

#include <cstdint>

namespace korvo {

using Byte = std::uint8_t;

// ASCII characters with a part in the input rules.
inline constexpr Byte Backspace = 0x08;
inline constexpr Byte Tab = 0x09;
inline constexpr Byte Enter = 0x0D;
inline constexpr Byte Escape = 0x1B;
inline constexpr Byte Space = 0x20;
inline constexpr Byte Hyphen = 0x2D;
inline constexpr Byte Delete = 0x7F;

// No character: marks an empty slot in the tables and on the on-screen
// keyboards, and is never inserted.
inline constexpr Byte EmptySlot = 0xA0;

// Thai characters, 0xA1 to 0xFB. 0xDB to 0xDE are left undefined by TIS-620.

inline constexpr Byte KoKai = 0xA1;
inline constexpr Byte KhoKhai = 0xA2;
inline constexpr Byte KhoKhuat = 0xA3;
inline constexpr Byte KhoKhwai = 0xA4;
inline constexpr Byte KhoKhon = 0xA5;
inline constexpr Byte KhoRakhang = 0xA6;
inline constexpr Byte NgoNgu = 0xA7;
inline constexpr Byte ChoChan = 0xA8;
inline constexpr Byte ChoChing = 0xA9;
inline constexpr Byte ChoChang = 0xAA;
inline constexpr Byte SoSo = 0xAB;
inline constexpr Byte ChoChoe = 0xAC;
inline constexpr Byte YoYing = 0xAD;
inline constexpr Byte DoChada = 0xAE;
inline constexpr Byte ToPatak = 0xAF;
inline constexpr Byte ThoThan = 0xB0;
inline constexpr Byte ThoNangmontho = 0xB1;
inline constexpr Byte ThoPhuthao = 0xB2;
inline constexpr Byte NoNen = 0xB3;
inline constexpr Byte DoDek = 0xB4;
inline constexpr Byte ToTao = 0xB5;
inline constexpr Byte ThoThung = 0xB6;
inline constexpr Byte ThoThahan = 0xB7;
inline constexpr Byte ThoThong = 0xB8;
inline constexpr Byte NoNu = 0xB9;
inline constexpr Byte BoBaimai = 0xBA;
inline constexpr Byte PoPla = 0xBB;
inline constexpr Byte PhoPhung = 0xBC;
inline constexpr Byte FoFa = 0xBD;
inline constexpr Byte PhoPhan = 0xBE;
inline constexpr Byte FoFan = 0xBF;
inline constexpr Byte PhoSamphao = 0xC0;
inline constexpr Byte MoMa = 0xC1;
inline constexpr Byte YoYak = 0xC2;
inline constexpr Byte RoRua = 0xC3;
inline constexpr Byte Ru = 0xC4;
inline constexpr Byte LoLing = 0xC5;
inline constexpr Byte Lu = 0xC6;
inline constexpr Byte WoWaen = 0xC7;
inline constexpr Byte SoSala = 0xC8;
inline constexpr Byte SoRusi = 0xC9;
inline constexpr Byte SoSua = 0xCA;
inline constexpr Byte HoHip = 0xCB;
inline constexpr Byte LoChula = 0xCC;
inline constexpr Byte OAng = 0xCD;
inline constexpr Byte HoNokhuk = 0xCE;

inline constexpr Byte Paiyannoi = 0xCF;

inline constexpr Byte SaraA = 0xD0;
inline constexpr Byte MaiHanAkat = 0xD1;
inline constexpr Byte SaraAa = 0xD2;
inline constexpr Byte SaraAm = 0xD3;
inline constexpr Byte SaraI = 0xD4;
inline constexpr Byte SaraIi = 0xD5;
inline constexpr Byte SaraUe = 0xD6;
inline constexpr Byte SaraUee = 0xD7;
inline constexpr Byte SaraU = 0xD8;
inline constexpr Byte SaraUu = 0xD9;
inline constexpr Byte Phinthu = 0xDA;

inline constexpr Byte BahtSign = 0xDF;
inline constexpr Byte SaraE = 0xE0;
inline constexpr Byte SaraAe = 0xE1;
inline constexpr Byte SaraO = 0xE2;
inline constexpr Byte SaraAiMaimuan = 0xE3;
inline constexpr Byte SaraAiMaimalai = 0xE4;
inline constexpr Byte Lakkhangyao = 0xE5;
inline constexpr Byte Maiyamok = 0xE6;
inline constexpr Byte Maitaikhu = 0xE7;
inline constexpr Byte MaiEk = 0xE8;
inline constexpr Byte MaiTho = 0xE9;
inline constexpr Byte MaiTri = 0xEA;
inline constexpr Byte MaiChattawa = 0xEB;
inline constexpr Byte Thanthakhat = 0xEC;
inline constexpr Byte Nikhahit = 0xED;
inline constexpr Byte Yamakkan = 0xEE;
inline constexpr Byte Fongman = 0xEF;

inline constexpr Byte ThaiDigitZero = 0xF0;
inline constexpr Byte ThaiDigitOne = 0xF1;
inline constexpr Byte ThaiDigitTwo = 0xF2;
inline constexpr Byte ThaiDigitThree = 0xF3;
inline constexpr Byte ThaiDigitFour = 0xF4;
inline constexpr Byte ThaiDigitFive = 0xF5;
inline constexpr Byte ThaiDigitSix = 0xF6;
inline constexpr Byte ThaiDigitSeven = 0xF7;
inline constexpr Byte ThaiDigitEight = 0xF8;
inline constexpr Byte ThaiDigitNine = 0xF9;

inline constexpr Byte Angkhankhu = 0xFA;
inline constexpr Byte Khomut = 0xFB;

}   // namespace korvo
