// Typing by sound: Latin letters, spelt as a Thai word sounds (the Royal
// Thai General System or the informal spellings people type), become ranked
// Thai candidates.
#pragma once

#include "Dictionary.h"
#include "LanguageModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
// The most letters of one input that the search reads (letters and
// separators after them count); what follows is ignored.
inline constexpr std::size_t MostLetters = 64;

class CandidateSearch {
public:
    // Without a dictionary, only spellings composed syllable by syllable.
    // With one and no model, the words' frequencies make the model.
    CandidateSearch() = default;
    explicit CandidateSearch(std::shared_ptr<const Dictionary> dictionary,
                             std::shared_ptr<const LanguageModel> model = nullptr);

    void setDictionary(std::shared_ptr<const Dictionary> dictionary,
                       std::shared_ptr<const LanguageModel> model = nullptr);
    bool hasDictionary() const { return dictionary_ != nullptr; }

    // The candidates for a romanised input (ASCII letters, any case; a space,
    // "-" or "'" between syllables or words), best first and distinct, at
    // most `most`. What the last call computed for a common beginning is
    // reused, so that a composition growing or shrinking by a letter costs
    // only that letter.
    std::vector<Candidate> candidates(std::string_view romanised, std::size_t most = MostCandidates);

    // The user took this candidate: from now on it costs less (TakenBonus
    // at most), the more the more often it was taken.
    void took(std::string_view thai, std::uint32_t times = 1);
    void forgetTaken() { taken_.clear(); }

    // One way of having spelt the input up to a position.
    struct State {
        std::string thai;          // TIS-620 so far
        Dictionary::Prefix word;   // the dictionary word being spelt; depth 0 between words
        int cost = 0;
        int toCome = 0;                                   // inside a word: the least its word can still cost
        std::uint8_t words = 0;                           // words (or composed syllables) finished
        std::uint8_t lastFinal = 0;                       // the final consonant of the last syllable, or 0
        bool composed = false;                            // a syllable of it is not from the dictionary
        std::uint32_t lastWord = LanguageModel::NoWord;   // the last dictionary word finished
    };

private:
    struct Parse;
    struct Expansion;
    struct Sink;

    void normalise(std::string_view romanised);
    void fillBeam(std::size_t end);
    void parsesEndingAt(std::size_t begin, std::size_t end, bool partial, std::vector<Parse> &out) const;
    void expand(const State &from, const Parse &parse, Sink &out) const;
    void compose(const State &from, const Parse &parse, Sink &out) const;
    // A spelling of one syllable without the dictionary, and its cost.
    struct ComposedSyllable {
        std::string thai;
        int cost = 0;
        std::uint8_t lastFinal = 0;
        int rarity = 0;   // how rarely words write this spelling of a syllable
    };
    std::vector<ComposedSyllable> spellSyllable(const Parse &parse) const;
    void expandAll(std::size_t end, bool partial, Sink &out) const;
    void finish(Expansion &expansion, Dictionary::Prefix word, int cost, std::uint8_t lastFinal) const;
    // The least cost and the likeliest of the longer words that begin with
    // the prefix.
    std::pair<int, std::uint32_t> completion(Dictionary::Prefix word) const;
    // The least any word costs.
    int leastWordCost() const;
    void walk(Expansion &expansion, std::size_t at, Dictionary::Prefix word, int cost) const;
    void walkCoda(Expansion &expansion, std::size_t at, Dictionary::Prefix word, int cost) const;
    void walkSilent(Expansion &expansion, Dictionary::Prefix word, int cost, std::uint8_t lastFinal) const;
    static void prune(std::vector<State> &states, std::size_t keep);

    std::shared_ptr<const Dictionary> dictionary_;
    std::shared_ptr<const LanguageModel> model_;
    std::string input_;                       // the letters read: lower case, one separator between syllables
    std::vector<std::vector<State>> beams_;   // beams_[i]: the best states having spelt input_[0, i)
    std::unordered_map<std::string, std::uint32_t> taken_;   // candidates taken, and how often
    // The spellings of the syllables composed so far, by their rows and vowel.
    mutable std::unordered_map<std::uint64_t, std::vector<ComposedSyllable>> composedCache_;
};

}   // namespace korvo::bysound
