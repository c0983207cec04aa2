// The candidate bar of typing by sound: a top row with the letters typed and
// a line on the keys, then the numbered candidates, each a key cap with its
// digit before the Thai word, flowing left to right over as many rows as
// they need. Every candidate has a place: the bar grows rather than leave
// one out or draw its face smaller.
#pragma once

#include "KeyboardGeometry.h"

#include <optional>
#include <span>
#include <vector>

namespace korvo {

inline constexpr int CandidateBarMargin = 2;     // around the rows
inline constexpr int CandidateBarGap = 4;        // between two candidates of a row
inline constexpr int CandidateBarPadding = 4;    // inside a candidate, at either end
inline constexpr int CandidateBarCapGap = 5;     // between the key cap and the word
inline constexpr int CandidateBarHintGap = 12;   // between the letters and the line on the keys
// The rows of candidates that the bar has room for whenever it shows, so that
// the window does not change its height as a word is begun or taken.
inline constexpr int CandidateBarLeastRows = 2;

// What the bar's places are computed from, in pixels: the faces' measures,
// which the window takes from the fonts once.
struct CandidateBarMeasures {
    int barWidth = 0;
    int topRowHeight = 0;   // the letters typed and the line on the keys
    int rowHeight = 0;      // a row of candidates
    int capWidth = 0;       // the key cap before a candidate
    int capHeight = 0;
};

struct CandidateBarPlaces {
    CellRect letters{};
    CellRect hint{};                    // empty when there is no line on the keys
    std::vector<CellRect> candidates;   // one for each candidate, in order
    std::vector<CellRect> caps;         // each candidate's key cap, within its place
    int rows = 0;                       // rows of candidates
    int height = 0;                     // of the whole bar
};

// The places of the letters (of the given width), of the line on the keys
// (of the given width, 0 for none) and of the candidates (of their words'
// widths). The line on the keys stands at the right of the top row when it
// fits beside the letters; else, with no candidates, in their first row, and
// with candidates in a row of its own at the bottom. The bar
// has at least leastRows rows of candidates and is at least leastHeight
// high, so that a caller can keep it from shrinking while a word is
// composed. A candidate wider than a row is narrowed to it.
CandidateBarPlaces candidateBarPlaces(const CandidateBarMeasures &measures, int lettersWidth, int hintWidth,
                                      std::span<const int> wordWidths, int leastRows = CandidateBarLeastRows,
                                      int leastHeight = 0);

// The candidate at a point of the bar, if any.
std::optional<std::size_t> candidateAt(const CandidateBarPlaces &places, int x, int y);

}   // namespace korvo
