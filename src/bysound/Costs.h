// Every cost of typing by sound that is not a row of the romanisation's
// tables, in one place. Costs are in one unit, lower is better: a spelling's
// costs (its table rows and the rules below) and a word's cost from how
// often it is written (LanguageModel) add up to one candidate's cost, which
// the search ranks and prunes by. The unit is fine, FrequencyScale of them
// to an e-fold of how often a word is written, so that frequency keeps its
// resolution between spellings that cost the same.
#pragma once

#include <cstddef>

namespace korvo::bysound {

inline constexpr int SpellingStep = 4;   // a small step of spelling: a rule's extra letter, a final's rarer letter

// Spelling rules.
inline constexpr int SilentRoCost = 4;   // ร after a final consonant: สมุทร, เพชร
inline constexpr int SilentVowelCost = 8;   // ◌ิ or ◌ุ after a final consonant: ภูมิ, เหตุ, ชาติ
inline constexpr int SilentTailCost = 8;   // a consonant (or two) under ◌์ after a syllable: จันทร์, เบียร์
inline constexpr int ImplicitACost = 4;   // a consonant with no written vowel, "a" heard: สบาย, เจริญ
inline constexpr int LinkingSyllableCost = 4;   // "a" heard after a final consonant, which also begins it: ราช(ะ)
inline constexpr int LeadingVowelGuessCost = 8;   // a leading vowel guessed before an onset still being typed
inline constexpr int SkippedLetterCost = 160;     // a letter that no syllable reads
inline constexpr int DoubledLinkingCost = 12;   // a linking syllable's consonant typed twice: ปากกา, not ปาก(กะ)
inline constexpr int RepeatMarkCost = 0;   // ๆ for a word typed twice, in place of the word's second cost

// Words. A dictionary word costs what the language model says: the scale
// times the natural logarithm of one over its share of written words, a
// word the frequency lists lack as if it were written FloorPerBillion times
// in a billion words.
inline constexpr int FrequencyScale = 6;      // units per e-fold of frequency
inline constexpr int FloorPerBillion = 15;    // about the rarest the lists count: once in either corpus
inline constexpr int CompoundDiscount = 16;   // a compound the lists lack, below its two parts' costs
inline constexpr int ComposedCost = 40;       // a syllable spelt without the dictionary, beside its word cost
inline constexpr int SyllableScale = 4;   // per e-fold that words write a syllable's spelling less than the likeliest
inline constexpr int UnseenSyllableCost = 48;         // a syllable spelt in a way no word writes it
inline constexpr std::size_t ComposedSpellings = 2;   // the likeliest spellings of a composed syllable offered
inline constexpr int CompletionCost = 24;   // the input ends inside a word: the likeliest word goes on from there
inline constexpr int TakenBonus = 40;       // a candidate the user took before: at most this much less
inline constexpr int TakenOnceBonus = 24;   // and after one take: one take moves a word ahead of its likes
inline constexpr int TakenAgainBonus = 4;   // and this much more for each take after the first

}   // namespace korvo::bysound
