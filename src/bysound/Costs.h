// Every cost of typing by sound that is not a row of the romanisation's
// tables, in one place. Costs are in one unit, lower is better: a spelling's
// costs (its table rows and the rules below) and a word's cost from how
// often it is written (LanguageModel) add up to one candidate's cost, which
// the search ranks and prunes by.
#pragma once

#include <cstddef>

namespace korvo::bysound {

// Spelling rules.
inline constexpr int SilentRoCost = 1;   // ร after a final consonant: สมุทร, เพชร
inline constexpr int SilentVowelCost = 2;   // ◌ิ or ◌ุ after a final consonant: ภูมิ, เหตุ, ชาติ
inline constexpr int SilentTailCost = 2;   // a consonant (or two) under ◌์ after a syllable: จันทร์, เบียร์
inline constexpr int ImplicitACost = 1;   // a consonant with no written vowel, "a" heard: สบาย, เจริญ
inline constexpr int LinkingSyllableCost = 1;   // "a" heard after a final consonant, which also begins it: ราช(ะ)
inline constexpr int LeadingVowelGuessCost = 2;   // a leading vowel guessed before an onset still being typed
inline constexpr int SkippedLetterCost = 40;      // a letter that no syllable reads
inline constexpr int DoubledLinkingCost = 3;   // a linking syllable whose consonant was typed twice: ปากกา, not ปาก(กะ)
inline constexpr int RepeatMarkCost = 0;   // ๆ for a word typed twice, in place of the word's second cost

// Words. A dictionary word costs what the language model says: the scale
// times the natural logarithm of one over its share of written words
// (FrequencyScale / 4 per e-fold), a word the frequency lists lack as if it
// were written FloorPerBillion times in a billion words.
inline constexpr int FrequencyScale = 4;     // quarters of a cost unit per e-fold of frequency
inline constexpr int FloorPerBillion = 15;   // about the rarest the lists count: once in either corpus
inline constexpr int CompoundDiscount = 3;   // a compound the lists lack, below its two parts' costs
inline constexpr int ComposedCost = 10;      // a syllable spelt without the dictionary, beside its word cost
inline constexpr int SyllableScale = 1;   // per e-fold that words write a syllable's spelling less than the likeliest
inline constexpr int UnseenSyllableCost = 12;         // a syllable spelt in a way no word writes it
inline constexpr std::size_t ComposedSpellings = 2;   // the likeliest spellings of a composed syllable offered
inline constexpr int CompletionCost = 4;   // the input ends inside a word: the likeliest word goes on from there
inline constexpr int TakenBonus = 10;      // a candidate the user took before: at most this much less
inline constexpr int TakenOnceBonus = 6;   // and after one take: one take moves a word ahead of its likes

}   // namespace korvo::bysound
