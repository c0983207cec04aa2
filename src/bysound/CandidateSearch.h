// Typing by sound: Latin letters, spelt as a Thai word sounds (the Royal
// Thai General System or the informal spellings people type), become ranked
// Thai candidates.
#pragma once

#include "Dictionary.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::bysound {

struct Candidate {
    std::string thai;              // TIS-620 bytes, in the standard stored order
    int cost = 0;                  // lower is better
    bool fromDictionary = false;   // every word of it is a dictionary word

    friend bool operator==(const Candidate &, const Candidate &) = default;
};

// The most candidates offered for one input.
inline constexpr std::size_t MostCandidates = 9;
// The most letters of one input that are read; the rest are left out.
inline constexpr std::size_t MostLetters = 64;

class CandidateSearch {
public:
    // Without a dictionary, only spellings composed syllable by syllable.
    CandidateSearch() = default;
    explicit CandidateSearch(std::shared_ptr<const Dictionary> dictionary);

    void setDictionary(std::shared_ptr<const Dictionary> dictionary);
    bool hasDictionary() const { return dictionary_ != nullptr; }

    // The candidates for a romanised input (ASCII letters, any case; a space,
    // "-" or "'" between syllables or words), best first and distinct, at
    // most `most`. What the last call computed for a common beginning is
    // reused, so that a composition growing or shrinking by a letter costs
    // only that letter.
    std::vector<Candidate> candidates(std::string_view romanised, std::size_t most = MostCandidates);

    // The user took this candidate: from now on it ranks before candidates
    // of the same spelling cost (kept in memory only).
    void took(std::string_view thai);

private:
    std::shared_ptr<const Dictionary> dictionary_;
};

}   // namespace korvo::bysound
