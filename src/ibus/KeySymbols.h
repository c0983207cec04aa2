// The X key symbols and modifier bits that an input method framework hands
// an engine with each key (IBus passes X's own values), the few the engine
// tells apart. Kept here so that the engine's rules need no framework header.
#pragma once

#include <cstdint>

namespace korvo::ibus {

namespace keysym {
// Printable ASCII keys are their own code, 0x20 to 0x7e.
inline constexpr std::uint32_t BackSpace = 0xff08;
inline constexpr std::uint32_t Tab = 0xff09;
inline constexpr std::uint32_t Return = 0xff0d;
inline constexpr std::uint32_t Escape = 0xff1b;
inline constexpr std::uint32_t Up = 0xff52;
inline constexpr std::uint32_t Down = 0xff54;
inline constexpr std::uint32_t PageUp = 0xff55;
inline constexpr std::uint32_t PageDown = 0xff56;
inline constexpr std::uint32_t Left = 0xff51;
inline constexpr std::uint32_t KeypadEnter = 0xff8d;
inline constexpr std::uint32_t Keypad0 = 0xffb0;
inline constexpr std::uint32_t Keypad9 = 0xffb9;
inline constexpr std::uint32_t LeftTab = 0xfe20;   // Shift+Tab
inline constexpr std::uint32_t ShiftL = 0xffe1;
inline constexpr std::uint32_t HyperR = 0xffee;   // the last of the modifier keys (Shift_L to Hyper_R)
inline constexpr std::uint32_t ModeSwitch = 0xff7e;
inline constexpr std::uint32_t NumLock = 0xff7f;
inline constexpr std::uint32_t IsoLevel3Shift = 0xfe03;
}   // namespace keysym

namespace modifier {
inline constexpr std::uint32_t Shift = 1U << 0;
inline constexpr std::uint32_t Control = 1U << 2;
inline constexpr std::uint32_t Alt = 1U << 3;   // Mod1
inline constexpr std::uint32_t Super = 1U << 26;
inline constexpr std::uint32_t Hyper = 1U << 27;
inline constexpr std::uint32_t Meta = 1U << 28;
inline constexpr std::uint32_t Release = 1U << 30;
// Held with a key, these make it a command of the client, never a character.
inline constexpr std::uint32_t Commands = Control | Alt | Super | Hyper | Meta;
}   // namespace modifier

}   // namespace korvo::ibus
