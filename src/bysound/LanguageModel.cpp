/*
 * Turns word frequencies into costs and answers which word in a range of dictionary indices is
 * cheapest. The constructor prices each word from the frequency lists, at the floor, or as a
 * compound of two counted words, then builds a tree of minima over the finished costs. Range
 * queries read that tree, so costs must not change after it is built.
 */
#include "LanguageModel.h"

#include "Costs.h"
#include "Dictionary.h"
#include "WordFrequencies.h"

#include <algorithm>
#include <cmath>

namespace korvo::bysound {

int frequencyCost(double perBillion)
{
    // Below one in a billion counts as one, so zero never divides and no cost exceeds 124.
    const double eFolds = std::log(1e9 / std::max(perBillion, 1.0));
    return int(std::lround(eFolds * FrequencyScale));
}

int FrequencyModel::floorCost() { return frequencyCost(FloorPerBillion); }

FrequencyModel::FrequencyModel(const Dictionary &dictionary)
    : costs_(dictionary.size(), std::uint8_t(std::min(floorCost(), 255)))
{
    std::vector<bool> counted(costs_.size(), false);
    forEachWordFrequency([&](std::string_view word, std::uint32_t perBillion) {
        if (const std::uint32_t index = dictionary.indexOf(word); index < dictionary.size()) {
            costs_[index] = std::uint8_t(std::clamp(frequencyCost(perBillion), 0, 255));
            counted[index] = true;
        }
    });
    // A compound the lists lack (they often count its parts apart) costs as
    // its two parts together, less a little, as the dictionary holds it as
    // one: its words' prefixes that are words are on a stack, as the words
    // come in sorted order.
    std::vector<std::uint32_t> heads;
    for (std::uint32_t index = 0; index < costs_.size(); ++index) {
        const std::string_view current = dictionary.word(index);
        while (!heads.empty() && !current.starts_with(dictionary.word(heads.back())))
            heads.pop_back();
        if (!counted[index])
            for (const std::uint32_t head : heads) {
                // Both parts must be counted, so their costs are already final and the order of
                // the words doesn't matter. Parts costing 50 and 60 give 94, which replaces a
                // floor of 108.
                const std::uint32_t tail = dictionary.indexOf(current.substr(dictionary.word(head).size()));
                if (tail < costs_.size() && counted[head] && counted[tail])
                    costs_[index] = std::uint8_t(std::clamp(
                        std::min<int>(costs_[index], costs_[head] + costs_[tail] - CompoundDiscount), 0, 255));
            }
        heads.push_back(index);
    }
    leaves_ = 1;
    while (leaves_ < costs_.size())
        leaves_ *= 2;
    // Node n has children 2n and 2n + 1; leaves past the last word stay NoWord.
    tree_.assign(std::size_t(2) * leaves_, NoWord);
    for (std::uint32_t i = 0; i < costs_.size(); ++i)
        tree_[leaves_ + i] = i;
    const auto better = [this](std::uint32_t a, std::uint32_t b) {
        if (a == NoWord)
            return b;
        if (b == NoWord)
            return a;
        return costs_[b] < costs_[a] ? b : a;
    };
    for (std::size_t node = leaves_ - 1; node > 0; --node)
        tree_[node] = better(tree_[2 * node], tree_[2 * node + 1]);
}

std::pair<int, std::uint32_t> FrequencyModel::cheapest(std::uint32_t first, std::uint32_t last) const
{
    std::uint32_t best = NoWord;
    const auto take = [&](std::uint32_t index) {
        // Nodes arrive from both ends of the range, not in index order, so a tie needs the index
        // compared.
        if (index != NoWord
            && (best == NoWord || costs_[index] < costs_[best] || (costs_[index] == costs_[best] && index < best)))
            best = index;
    };
    for (std::uint32_t low = first + leaves_, high = last + leaves_; low < high; low /= 2, high /= 2) {
        if (low & 1)
            take(tree_[low++]);
        if (high & 1)
            take(tree_[--high]);
    }
    // An empty range; the quarter leaves room to add further costs without overflow.
    if (best == NoWord)
        return {std::numeric_limits<int>::max() / 4, NoWord};
    return {costs_[best], best};
}

}   // namespace korvo::bysound
