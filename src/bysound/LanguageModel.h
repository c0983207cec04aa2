// The cost of a word, in the search's unit (Costs.h): how unlikely the word
// is where it stands. The decoder asks only this interface, so that a model
// of word pairs, or one of the user's own choices, joins without touching it.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace korvo::bysound {

class Dictionary;

class LanguageModel {
public:
    // No word: before the first word of a composition.
    static constexpr std::uint32_t NoWord = std::numeric_limits<std::uint32_t>::max();

    virtual ~LanguageModel() = default;

    // The cost of the dictionary's word `word` (its index in the
    // dictionary's order) written after `previous`.
    virtual int cost(std::uint32_t word, std::uint32_t previous) const = 0;
    // Of the words first to last (exclusive) in the dictionary's order, the
    // one of least cost in any context, with a bound below the cost of each:
    // what a word still being typed can at best cost, and what it completes to.
    virtual std::pair<int, std::uint32_t> cheapest(std::uint32_t first, std::uint32_t last) const = 0;
};

// Words by how often they are written, alone (WordFrequencies.h), for the
// words of one dictionary.
class FrequencyModel final : public LanguageModel {
public:
    explicit FrequencyModel(const Dictionary &dictionary);

    int cost(std::uint32_t word, std::uint32_t /*previous*/) const override { return costs_[word]; }
    std::pair<int, std::uint32_t> cheapest(std::uint32_t first, std::uint32_t last) const override;

    // The cost of a word the frequency lists lack.
    static int floorCost();
    // The words' costs, in the dictionary's order.
    const std::vector<std::uint8_t> &costs() const { return costs_; }
    std::size_t bytesHeld() const { return costs_.capacity() + tree_.capacity() * sizeof(std::uint32_t); }

private:
    std::vector<std::uint8_t> costs_;
    // A segment tree over costs_: each node the index of the cheapest word
    // below it (the first of equals), so that a range is answered in
    // logarithmic time.
    std::vector<std::uint32_t> tree_;
    std::uint32_t leaves_ = 0;
};

// The cost of a share of written words, per billion.
int frequencyCost(double perBillion);

}   // namespace korvo::bysound
