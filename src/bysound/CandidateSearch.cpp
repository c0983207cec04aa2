// The search: the input is read as syllables (an onset, a vowel and a coda
// from the romanisation's tables, each reading with a cost), and each
// syllable's Thai spellings (the vowel's templates filled with the onset's,
// the tone slot's and the coda's letters, then perhaps silent letters) are
// walked through the dictionary one byte at a time, so that a spelling no
// word begins with dies at its first wrong byte. A beam of the cheapest
// states is kept for every position of the input; a state at a position
// holds the Thai so far and where it is in the dictionary (inside a word, or
// between words). Each word finished costs what the language model says
// (how often it is written), in the same unit as the spelling, and a state
// inside a word is ranked with the least its word can still cost, so that
// the beams prune by the whole cost; a syllable that no dictionary word
// spells costs ComposedCost beside a word the frequency lists lack, and is
// written with its cheapest template. The beam at a position depends only on
// the input before it, so a composition growing or shrinking keeps the beams
// of its common beginning, and a key costs the syllables that end at the new
// letter. An input that ends inside a word offers the likeliest word that
// goes on from there. What the user took before costs less; of equal costs,
// fewer words rank first.
#include "CandidateSearch.h"

#include "Costs.h"
#include "Romanisation.h"
#include "SyllableSpellings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <span>
#include <tuple>
#include <utility>

namespace korvo::bysound {

namespace {

using namespace romanisation;

constexpr std::size_t BeamWidth = 24;
constexpr std::size_t MostSyllableLetters = 14;   // "kha" + "khr" + "ueai" + "ng" is 12
constexpr Byte Separator = '\'';
constexpr Byte LeadingVowels[] = {SaraE, SaraAe, SaraO, SaraAiMaimuan, SaraAiMaimalai};

bool isConsonant(Byte b) { return b >= KoKai && b <= HoNokhuk; }

// Whether the rows of each Latin spelling stand together, the cheapest
// first: a run of them is found by its first row, and a syllable spelt
// without the dictionary takes that row.
constexpr bool runsStandTogether(std::span<const Sound> table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool startsRun = i == 0 || table[i].latin != table[i - 1].latin;
        for (std::size_t j = 0; startsRun && j < i; ++j)
            if (table[j].latin == table[i].latin)
                return false;
        if (!startsRun && table[i].cost < table[i - 1].cost)
            return false;
    }
    return true;
}
static_assert(runsStandTogether(Onsets) && runsStandTogether(Codas));

// The runs of rows of a table (rows with the same Latin), by the Latin's
// first letter, so that matching a position looks at a few runs only.
struct Runs {
    std::array<std::vector<std::span<const Sound>>, 26> byLetter;

    explicit Runs(std::span<const Sound> table)
    {
        for (std::size_t i = 0; i < table.size();) {
            std::size_t j = i + 1;
            while (j < table.size() && table[j].latin == table[i].latin)
                ++j;
            byLetter[std::size_t(table[i].latin[0] - 'a')].push_back(table.subspan(i, j - i));
            i = j;
        }
    }
};

const Runs &onsetRuns()
{
    static const Runs runs(Onsets);
    return runs;
}

const Runs &codaRuns()
{
    static const Runs runs(Codas);
    return runs;
}

// The vowel spellings by first letter.
const std::array<std::vector<const VowelSpelling *>, 26> &vowelsByLetter()
{
    static const auto vowels = [] {
        std::array<std::vector<const VowelSpelling *>, 26> byLetter;
        for (const VowelSpelling &vowel : VowelSpellings)
            byLetter[std::size_t(vowel.latin[0] - 'a')].push_back(&vowel);
        return byLetter;
    }();
    return vowels;
}

// Calls f(letters, rows) for each run of rows whose Latin stands at the
// start of `text` (lower-case letters).
template <typename F> void forEachRun(const Runs &runs, std::string_view text, F &&f)
{
    if (text.empty() || text[0] < 'a' || text[0] > 'z')
        return;
    for (const std::span<const Sound> run : runs.byLetter[std::size_t(text[0] - 'a')])
        if (text.starts_with(run.front().latin))
            f(run.front().latin.size(), run);
}

std::size_t lettersOf(const Letters &letters)
{
    std::size_t n = 0;
    while (n < letters.size() && letters[n] != 0)
        ++n;
    return n;
}

}   // namespace

struct CandidateSearch::Parse {
    enum class Kind : std::uint8_t {
        Syllable,   // onset, vowel and perhaps a coda
        Linking,    // an onset and "a" whose consonant is the last syllable's final: nothing written
        Partial,    // the onset of a syllable still being typed, at the end of the input
        Implicit,   // a consonant and "a", the consonant alone written, inside a word: ก(ะ)ลา
    };
    Kind kind = Kind::Syllable;
    std::span<const Sound> before;   // a consonant with an implicit "a" before the onset, or none
    std::span<const Sound> onset;
    std::span<const Sound> coda;   // none for an open syllable
    Vowel vowel = Vowel::A;
    int cost = 0;
};

namespace {

bool closesSyllable(const VowelTemplate &pattern)
{
    return std::any_of(pattern.pattern.begin(), pattern.pattern.end(),
                       [](Byte slot) { return slot == CodaSlot || slot == HeardNSlot; });
}

// Whether a vowel's template spells a syllable of that vowel, closed when it
// has a coda. A template that hears a final n without writing it is only
// for a coda n.
bool fits(const VowelTemplate &pattern, Vowel vowel, const std::span<const Sound> coda)
{
    if (pattern.vowel != vowel || closesSyllable(pattern) == coda.empty())
        return false;
    const bool heardN = std::find(pattern.pattern.begin(), pattern.pattern.end(), HeardNSlot) != pattern.pattern.end();
    return !heardN || (!coda.empty() && coda.front().latin == "n");
}

}   // namespace

// Where new states go. Once it holds `enough` states, a state costing more
// than the `enough`-th cheapest is not taken, and walks that cannot end
// below that stop (a walk has a word to pay still, at least `leastWord`).
struct CandidateSearch::Sink {
    std::vector<State> states;
    std::size_t enough = 0;
    int limit = std::numeric_limits<int>::max();
    int leastWord = 0;
    std::priority_queue<int> cheapest;   // the `enough` cheapest costs taken, the dearest on top

    static int due(const State &state) { return state.cost + state.toCome; }
    bool wanted(int cost) const { return cost + leastWord <= limit; }
    void add(State &&state)
    {
        const int cost = due(state);
        if (cost > limit)
            return;
        states.push_back(std::move(state));
        if (enough == 0)
            return;
        cheapest.push(cost);
        if (cheapest.size() > enough)
            cheapest.pop();
        if (cheapest.size() == enough)
            limit = std::min(limit, cheapest.top());
    }
};

struct CandidateSearch::Expansion {
    const State &from;
    const Parse &parse;
    const VowelTemplate *pattern = nullptr;
    std::string thai;
    std::uint8_t lastFinal = 0;
    Sink &out;
};

CandidateSearch::CandidateSearch(std::shared_ptr<const Dictionary> dictionary,
                                 std::shared_ptr<const LanguageModel> model)
{
    setDictionary(std::move(dictionary), std::move(model));
}

void CandidateSearch::setDictionary(std::shared_ptr<const Dictionary> dictionary,
                                    std::shared_ptr<const LanguageModel> model)
{
    if (dictionary && !model)
        model = std::make_shared<FrequencyModel>(*dictionary);
    dictionary_ = std::move(dictionary);
    model_ = dictionary_ ? std::move(model) : nullptr;
    input_.clear();
    beams_.clear();
}

void CandidateSearch::took(std::string_view thai, std::uint32_t times)
{
    std::uint32_t &count = taken_[std::string(thai)];
    count = times > UINT32_MAX - count ? UINT32_MAX : count + times;
}

int CandidateSearch::leastWordCost() const
{
    return model_ ? model_->cheapest(0, std::uint32_t(dictionary_->size())).first : 0;
}

std::pair<int, std::uint32_t> CandidateSearch::completion(Dictionary::Prefix word) const
{
    const std::uint32_t first = word.first + (dictionary_->isWord(word) ? 1 : 0);
    return model_->cheapest(first, word.last);
}

void CandidateSearch::normalise(std::string_view romanised)
{
    std::string input;
    for (const char c : romanised) {
        if (input.size() >= MostLetters)
            break;
        if (c >= 'A' && c <= 'Z')
            input += char(c - 'A' + 'a');
        else if (c >= 'a' && c <= 'z')
            input += c;
        else if (Separators.find(c) != std::string_view::npos && !input.empty() && input.back() != char(Separator))
            input += char(Separator);
    }
    std::size_t same = 0;
    while (same < input.size() && same < input_.size() && input[same] == input_[same])
        ++same;
    input_ = std::move(input);
    if (beams_.empty()) {
        beams_.resize(1);
        beams_[0] = {State{}};
    }
    beams_.resize(std::min(beams_.size(), same + 1));
}

void CandidateSearch::parsesEndingAt(std::size_t begin, std::size_t end, bool partial, std::vector<Parse> &out) const
{
    const std::string_view text = std::string_view(input_).substr(begin, end - begin);
    const auto withOnset
        = [&](std::size_t letters, std::span<const Sound> before, std::span<const Sound> onset, int cost) {
              const std::string_view rest = text.substr(letters);
              if (partial) {
                  if (rest.empty() && letters > 0)
                      out.push_back({Parse::Kind::Partial, before, onset, {}, Vowel::A, cost});
                  return;
              }
              // A linking syllable writes nothing, so it never follows a
              // break the user typed: each syllable typed after one is read.
              const bool afterBreak = begin > 0 && input_[begin - 1] == char(Separator);
              // A consonant typed twice (pakka) is written twice: a
              // linking syllable shares a final typed once (ratcha).
              const bool doubled = begin > 0 && input_[begin - 1] == text[0];
              if (before.empty() && letters > 0 && !afterBreak && (rest == "a" || rest == "aa"))
                  out.push_back({Parse::Kind::Linking,
                                 {},
                                 onset,
                                 {},
                                 Vowel::A,
                                 cost + LinkingSyllableCost + (doubled ? DoubledLinkingCost : 0)});
              if (before.empty() && letters > 0 && rest == "a")
                  out.push_back({Parse::Kind::Implicit, {}, onset, {}, Vowel::A, cost + ImplicitACost + SpellingStep});
              if (rest.empty() || rest[0] < 'a' || rest[0] > 'z')
                  return;
              for (const VowelSpelling *spelling : vowelsByLetter()[std::size_t(rest[0] - 'a')]) {
                  const VowelSpelling &vowel = *spelling;
                  if (!rest.starts_with(vowel.latin))
                      continue;
                  const std::string_view coda = rest.substr(vowel.latin.size());
                  if (coda.empty()) {
                      out.push_back({Parse::Kind::Syllable, before, onset, {}, vowel.vowel, cost + vowel.cost});
                      continue;
                  }
                  forEachRun(codaRuns(), coda, [&](std::size_t codaLetters, std::span<const Sound> rows) {
                      if (codaLetters == coda.size())
                          out.push_back({Parse::Kind::Syllable, before, onset, rows, vowel.vowel, cost + vowel.cost});
                  });
              }
          };
    withOnset(0, {}, NoOnset, 0);
    forEachRun(onsetRuns(), text, [&](std::size_t letters, std::span<const Sound> rows) {
        withOnset(letters, {}, rows, 0);
        // A consonant with an implicit "a" joins the next onset: สบาย, เจริญ.
        if (text.size() > letters && text[letters] == 'a')
            forEachRun(onsetRuns(), text.substr(letters + 1), [&](std::size_t more, std::span<const Sound> next) {
                withOnset(letters + 1 + more, rows, next, ImplicitACost);
            });
    });
    if (text.starts_with('a'))
        forEachRun(onsetRuns(), text.substr(1), [&](std::size_t more, std::span<const Sound> next) {
            withOnset(1 + more, NoOnset, next, ImplicitACost);
        });
}

void CandidateSearch::finish(Expansion &e, Dictionary::Prefix word, int cost, std::uint8_t lastFinal) const
{
    const Dictionary &dictionary = *dictionary_;
    // A word written again right after itself is written with ๆ.
    // The word just finished is the last bytes; the one before it, the same
    // word, ended where it began.
    if (dictionary.isWord(word) && word.first == e.from.lastWord) {
        const std::string_view repeated = dictionary.word(word.first);
        const std::string_view thai = e.thai;
        if (thai.size() >= 2 * repeated.size() && thai.substr(0, thai.size() - repeated.size()).ends_with(repeated)) {
            std::string marked(thai.substr(0, thai.size() - repeated.size()));
            marked += char(Maiyamok);
            e.out.add({std::move(marked),
                       {},
                       cost + RepeatMarkCost,
                       0,
                       std::uint8_t(e.from.words + 1),
                       lastFinal,
                       e.from.composed,
                       word.first});
        }
    }
    if (dictionary.isWord(word))
        e.out.add({e.thai,
                   {},
                   cost + model_->cost(word.first, e.from.lastWord),
                   0,
                   std::uint8_t(e.from.words + 1),
                   lastFinal,
                   e.from.composed,
                   word.first});
    if (dictionary.goesOn(word))
        e.out.add(
            {e.thai, word, cost, completion(word).first, e.from.words, lastFinal, e.from.composed, e.from.lastWord});
}

// The end of a syllable, and the silent letters that may follow it: a tail
// of one to three consonants (perhaps with ◌ิ or ◌ุ) under ◌์.
void CandidateSearch::walkSilent(Expansion &e, Dictionary::Prefix word, int cost, std::uint8_t lastFinal) const
{
    const Dictionary &dictionary = *dictionary_;
    finish(e, word, cost, lastFinal);
    if (!e.out.wanted(cost + SilentTailCost))
        return;
    dictionary.forEachTail(word, 8, [&](std::string_view tail, Dictionary::Prefix after) {
        for (const char letter : tail)
            if (!isConsonant(Byte(letter)) && Byte(letter) != SaraI && Byte(letter) != SaraU)
                return;
        if (!isConsonant(Byte(tail[0])))
            return;
        e.thai.append(tail);
        e.thai += char(Thanthakhat);
        finish(e, after, cost + SilentTailCost + (int(tail.size()) - 1) * SpellingStep, lastFinal);
        e.thai.resize(e.thai.size() - tail.size() - 1);
    });
}

// After a final consonant: nothing, a silent ร (สมุทร) or a silent ◌ิ or ◌ุ
// (ภูมิ, เหตุ).
void CandidateSearch::walkCoda(Expansion &e, std::size_t at, Dictionary::Prefix word, int cost) const
{
    const Dictionary &dictionary = *dictionary_;
    walk(e, at, word, cost);
    const std::pair<Byte, int> silent[] = {{RoRua, SilentRoCost}, {SaraI, SilentVowelCost}, {SaraU, SilentVowelCost}};
    for (const auto &[letter, extra] : silent) {
        if (const auto next = dictionary.step(word, letter); !next.empty()) {
            e.thai += char(letter);
            walk(e, at, next, cost + extra);
            e.thai.pop_back();
        }
    }
}

// Spells the template from its byte `at` on, through the dictionary.
void CandidateSearch::walk(Expansion &e, std::size_t at, Dictionary::Prefix word, int cost) const
{
    const Dictionary &dictionary = *dictionary_;
    const auto &pattern = e.pattern->pattern;
    if (!e.out.wanted(cost))
        return;
    if (at == pattern.size() || pattern[at] == 0) {
        // A template ending in ย or ว (ชัย, เดียว) ends its syllable with that
        // consonant, which a linking syllable may share: ชัยภูมิ.
        const Byte written = pattern[at - 1];
        const bool endsInConsonant = e.lastFinal == 0 && (written == YoYak || written == WoWaen);
        walkSilent(e, word, cost, endsInConsonant ? written : e.lastFinal);
        return;
    }
    const Byte slot = pattern[at];
    const auto spell = [&](const Letters &letters, Dictionary::Prefix from) {
        for (std::size_t i = 0; i < letters.size() && letters[i] != 0 && !from.empty(); ++i) {
            from = dictionary.step(from, letters[i]);
            e.thai += char(letters[i]);
        }
        return from;
    };
    const std::size_t length = e.thai.size();
    if (slot == OnsetSlot) {
        static constexpr Sound NoConsonant[] = {{"", {}, 0}};
        const std::span<const Sound> before
            = e.parse.before.empty() ? std::span<const Sound>(NoConsonant) : e.parse.before;
        for (const Sound &first : before) {
            if (lettersOf(first.thai) > 1)
                continue;
            const auto afterFirst = spell(first.thai, word);
            for (const Sound &onset : e.parse.onset) {
                if (afterFirst.empty())
                    break;
                const std::size_t mid = e.thai.size();
                const auto next = spell(onset.thai, afterFirst);
                if (!next.empty())
                    walk(e, at + 1, next, cost + first.cost + onset.cost);
                e.thai.resize(mid);
            }
            e.thai.resize(length);
        }
    } else if (slot == ToneSlot) {
        for (const Sound &tone : Tones) {
            const auto next = spell(tone.thai, word);
            if (!next.empty())
                walk(e, at + 1, next, cost + tone.cost);
            e.thai.resize(length);
        }
    } else if (slot == HeardNSlot) {
        walk(e, at + 1, word, cost);
    } else if (slot == CodaSlot) {
        for (const Sound &coda : e.parse.coda) {
            const auto next = spell(coda.thai, word);
            if (!next.empty()) {
                e.lastFinal = coda.thai[0];
                walkCoda(e, at + 1, next, cost + coda.cost);
            }
            e.thai.resize(length);
        }
        e.lastFinal = 0;
    } else {
        const auto next = dictionary.step(word, slot);
        if (!next.empty()) {
            e.thai += char(slot);
            walk(e, at + 1, next, cost);
            e.thai.resize(length);
        }
    }
}

void CandidateSearch::expand(const State &from, const Parse &parse, Sink &out) const
{
    if (parse.kind == Parse::Kind::Linking) {
        for (const Sound &onset : parse.onset)
            if (from.lastFinal != 0 && onset.thai[0] == from.lastFinal && onset.thai[1] == 0) {
                State linked = from;
                linked.cost += parse.cost + onset.cost;
                linked.lastFinal = 0;
                out.add(std::move(linked));
                return;
            }
        return;
    }
    // A walk adds a word boundary or has one to come.
    if (!dictionary_ || !out.wanted(from.cost + parse.cost))
        return;
    const Dictionary::Prefix word = from.word.depth == 0 ? dictionary_->all() : from.word;
    if (parse.kind == Parse::Kind::Implicit) {
        // Only inside a word: a word does not end with the bare consonant.
        for (const Sound &onset : parse.onset) {
            if (onset.thai[1] != 0)
                continue;
            const auto next = dictionary_->step(word, onset.thai[0]);
            if (dictionary_->goesOn(next)) {
                State state = from;
                state.thai += char(onset.thai[0]);
                state.word = next;
                state.toCome = completion(next).first;
                state.cost += parse.cost + onset.cost;
                state.lastFinal = 0;
                out.add(std::move(state));
            }
        }
        return;
    }
    Expansion e{from, parse, nullptr, from.thai, 0, out};
    if (parse.kind == Parse::Kind::Partial) {
        // Only the onset is typed: any vowel may follow, a leading one before it.
        static constexpr VowelTemplate Onset{Vowel::A, {OnsetSlot}, 0};
        e.pattern = &Onset;
        walk(e, 0, word, from.cost + parse.cost);
        for (const Byte leading : LeadingVowels) {
            if (const auto next = dictionary_->step(word, leading); !next.empty()) {
                e.thai += char(leading);
                walk(e, 0, next, from.cost + parse.cost + LeadingVowelGuessCost);
                e.thai.pop_back();
            }
        }
        return;
    }
    for (const VowelTemplate &pattern : VowelTemplates) {
        if (!fits(pattern, parse.vowel, parse.coda))
            continue;
        e.pattern = &pattern;
        walk(e, 0, word, from.cost + parse.cost + pattern.cost);
    }
}

namespace {

// The syllables' spellings (SyllableSpellings.h) as a dictionary, each with
// its cost: SyllableScale per e-fold below the most written spelling.
struct SyllableTable {
    std::shared_ptr<const Dictionary> spellings;
    std::vector<int> costs;   // by the spellings' index

    SyllableTable()
    {
        std::vector<std::string> words;
        std::uint32_t most = 1;
        forEachSyllableSpelling([&](std::string_view spelling, std::uint32_t weight) {
            words.emplace_back(spelling);
            most = std::max(most, weight);
        });
        spellings = Dictionary::ofWords(words);
        costs.assign(spellings->size(), 0);
        forEachSyllableSpelling([&](std::string_view spelling, std::uint32_t weight) {
            const std::uint32_t index = spellings->indexOf(spelling);
            if (index < costs.size())
                costs[index] = int(std::lround(std::log(double(most) / weight) * SyllableScale));
        });
    }
};

const SyllableTable &syllableTable()
{
    static const SyllableTable table;
    return table;
}

}   // namespace

// The likeliest spellings of a syllable, without the dictionary: a syllable
// of a name, say. Each way of filling the vowel's templates with the rows
// of the onset, the tone slot and the coda costs its rows and how rarely
// words write that spelling of a syllable; a spelling no word writes only
// when the syllable has no other, with the cheapest rows.
std::vector<CandidateSearch::ComposedSyllable> CandidateSearch::spellSyllable(const Parse &parse) const
{
    std::vector<ComposedSyllable> out;
    const SyllableTable &table = syllableTable();
    const Dictionary &spellings = *table.spellings;
    const VowelTemplate *pattern = nullptr;
    std::string thai;
    std::uint8_t lastFinal = 0;
    const auto step = [&](Dictionary::Prefix from, const Letters &letters) {
        for (std::size_t i = 0; i < letters.size() && letters[i] != 0 && !from.empty(); ++i) {
            from = spellings.step(from, letters[i]);
            thai += char(letters[i]);
        }
        return from;
    };
    const auto walk = [&](const auto &self, std::size_t at, Dictionary::Prefix from, int cost) -> void {
        if (at == pattern->pattern.size() || pattern->pattern[at] == 0) {
            if (spellings.isWord(from))
                out.push_back({thai, cost, lastFinal, table.costs[from.first]});
            return;
        }
        const Byte slot = pattern->pattern[at];
        const std::size_t length = thai.size();
        const auto each = [&](std::span<const Sound> rows, bool final) {
            for (const Sound &row : rows) {
                const auto next = step(from, row.thai);
                if (!next.empty()) {
                    if (final)
                        lastFinal = row.thai[0];
                    self(self, at + 1, next, cost + row.cost);
                }
                thai.resize(length);
            }
        };
        if (slot == OnsetSlot)
            each(parse.onset, false);
        else if (slot == ToneSlot)
            each(Tones, false);
        else if (slot == CodaSlot)
            each(parse.coda, true);
        else if (slot == HeardNSlot)
            self(self, at + 1, from, cost);
        else if (const auto next = spellings.step(from, slot); !next.empty()) {
            thai += char(slot);
            self(self, at + 1, next, cost);
            thai.resize(length);
        }
    };
    for (const VowelTemplate &candidate : VowelTemplates) {
        if (!fits(candidate, parse.vowel, parse.coda))
            continue;
        pattern = &candidate;
        lastFinal = 0;
        walk(walk, 0, spellings.all(), candidate.cost);
    }
    if (out.empty()) {
        // No word writes the syllable so: the first, cheapest, row of each
        // part in the first template that fits, as a spelling no word holds.
        const auto add = [&](const Letters &letters) {
            thai.append(letters.begin(), letters.begin() + std::ptrdiff_t(lettersOf(letters)));
        };
        for (const VowelTemplate &candidate : VowelTemplates) {
            if (!fits(candidate, parse.vowel, parse.coda))
                continue;
            thai.clear();
            lastFinal = 0;
            for (const Byte slot : candidate.pattern) {
                if (slot == OnsetSlot)
                    add(parse.onset.front().thai);
                else if (slot == CodaSlot) {
                    add(parse.coda.front().thai);
                    lastFinal = parse.coda.front().thai[0];
                } else if (slot != ToneSlot && slot != HeardNSlot && slot != 0)
                    thai += char(slot);
            }
            out.push_back({thai,
                           candidate.cost + parse.onset.front().cost
                               + (parse.coda.empty() ? 0 : parse.coda.front().cost) + UnseenSyllableCost,
                           lastFinal});
            break;
        }
    }
    // The likeliest spelling costs its rows, as a syllable spelt by its rows
    // alone would: what words write decides between the spellings of one
    // syllable, not between syllables.
    int likeliest = std::numeric_limits<int>::max();
    for (const ComposedSyllable &syllable : out)
        likeliest = std::min(likeliest, syllable.rarity);
    for (ComposedSyllable &syllable : out)
        syllable.cost += syllable.rarity - likeliest;
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.cost < b.cost; });
    if (out.size() > ComposedSpellings)
        out.resize(ComposedSpellings);
    return out;
}

// A syllable that no dictionary word spells, in its likeliest spellings.
void CandidateSearch::compose(const State &from, const Parse &parse, Sink &out) const
{
    if (from.word.depth != 0 || parse.kind == Parse::Kind::Linking || parse.kind == Parse::Kind::Implicit)
        return;
    // A consonant with an implicit "a" before the onset is one letter: a
    // cluster is its own syllable (กระ).
    if (!parse.before.empty() && lettersOf(parse.before.front().thai) > 1)
        return;
    const int base = from.cost + parse.cost + ComposedCost + FrequencyModel::floorCost();
    std::string before;
    int beforeCost = 0;
    if (!parse.before.empty()) {
        const Letters &letters = parse.before.front().thai;
        before.assign(letters.begin(), letters.begin() + std::ptrdiff_t(lettersOf(letters)));
        beforeCost = parse.before.front().cost;
    }
    if (parse.kind == Parse::Kind::Partial) {
        State composed{from.thai + before,
                       {},
                       base + beforeCost + parse.onset.front().cost,
                       0,
                       std::uint8_t(from.words + 1),
                       0,
                       true,
                       LanguageModel::NoWord};
        const Letters &letters = parse.onset.front().thai;
        composed.thai.append(letters.begin(), letters.begin() + std::ptrdiff_t(lettersOf(letters)));
        out.add(std::move(composed));
        return;
    }
    // The syllable's spellings depend only on its rows and vowel.
    const auto rowsAt = [](std::span<const Sound> rows, std::span<const Sound> table) -> std::uint64_t {
        return rows.empty() ? 0xFFFF : std::uint64_t(rows.data() - table.data());
    };
    const std::uint64_t key
        = rowsAt(parse.onset, Onsets) << 32 | rowsAt(parse.coda, Codas) << 8 | std::uint64_t(parse.vowel);
    auto found = composedCache_.find(key);
    if (found == composedCache_.end())
        found = composedCache_.emplace(key, spellSyllable(parse)).first;
    for (const ComposedSyllable &syllable : found->second) {
        State composed{from.thai + before + syllable.thai,
                       {},
                       base + beforeCost + syllable.cost,
                       0,
                       std::uint8_t(from.words + 1),
                       syllable.lastFinal,
                       true,
                       LanguageModel::NoWord};
        out.add(std::move(composed));
    }
}

void CandidateSearch::prune(std::vector<State> &states, std::size_t keep)
{
    // A state inside a word has its word boundary still to pay. The states
    // are ordered by index, not moved, until the kept ones are known.
    std::vector<std::pair<int, std::uint32_t>> order;
    order.reserve(states.size());
    for (std::uint32_t i = 0; i < states.size(); ++i)
        order.emplace_back(Sink::due(states[i]), i);
    std::sort(order.begin(), order.end());
    std::vector<State> kept;
    kept.reserve(std::min(keep, states.size()));
    for (const auto &[due, i] : order) {
        if (kept.size() == keep)
            break;
        State &state = states[i];
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const State &k) {
            return k.word.depth == state.word.depth && k.thai == state.thai;
        });
        if (!seen)
            kept.push_back(std::move(state));
    }
    states = std::move(kept);
}

// Every syllable ending at `end` (or, partial, the onsets still being typed
// there) from every state before it, the cheapest first so that the sink's
// limit soon cuts the rest.
void CandidateSearch::expandAll(std::size_t end, bool partial, Sink &out) const
{
    std::vector<Parse> parses;
    std::vector<std::pair<int, std::pair<const State *, std::size_t>>> order;
    for (std::size_t begin = end - std::min(end, MostSyllableLetters); begin < end; ++begin) {
        if (input_.find(char(Separator), begin) < end)
            continue;
        const std::size_t first = parses.size();
        parsesEndingAt(begin, end, partial, parses);
        for (const State &from : beams_[begin])
            for (std::size_t k = first; k < parses.size(); ++k)
                order.push_back({from.cost + parses[k].cost, {&from, k}});
    }
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[cost, source] : order) {
        expand(*source.first, parses[source.second], out);
        compose(*source.first, parses[source.second], out);
    }
}

void CandidateSearch::fillBeam(std::size_t end)
{
    Sink sink;
    sink.enough = BeamWidth + BeamWidth / 2;
    sink.leastWord = leastWordCost();
    if (input_[end - 1] == char(Separator)) {
        sink.states = beams_[end - 1];
    } else {
        expandAll(end, false, sink);
        // A letter that no syllable reads stays as typed, between words: a
        // word it breaks counts as one the lists lack.
        if (sink.states.empty())
            for (State skipped : beams_[end - 1]) {
                skipped.cost += SkippedLetterCost + (skipped.word.depth != 0 ? FrequencyModel::floorCost() : 0);
                skipped.thai += input_[end - 1];
                skipped.word = {};
                skipped.toCome = 0;
                skipped.composed = true;
                skipped.lastFinal = 0;
                skipped.lastWord = LanguageModel::NoWord;
                sink.states.push_back(std::move(skipped));
            }
    }
    prune(sink.states, BeamWidth);
    beams_.push_back(std::move(sink.states));
}

std::vector<Candidate> CandidateSearch::candidates(std::string_view romanised, std::size_t most)
{
    normalise(romanised);
    const std::size_t n = input_.size();
    while (beams_.size() <= n)
        fillBeam(beams_.size());
    if (n == 0 || most == 0)
        return {};

    Sink sink;
    sink.enough = 2 * std::max<std::size_t>(most, 1);
    sink.leastWord = leastWordCost();
    if (input_[n - 1] != char(Separator))
        expandAll(n, true, sink);
    std::vector<State> &ends = sink.states;
    ends.insert(ends.end(), beams_[n].begin(), beams_[n].end());

    // Inside a word, the likeliest word that goes on from here is offered.
    // A candidate the user took before costs less, the more so the more
    // often it was taken.
    struct Ranked {
        int cost;
        int words;
        std::uint32_t state;
        std::uint32_t completion;
        auto operator<=>(const Ranked &) const = default;
    };
    std::vector<Ranked> order;
    for (std::uint32_t i = 0; i < ends.size(); ++i) {
        const State &state = ends[i];
        if (state.word.depth == 0 && state.words == 0)
            continue;
        const bool inWord = state.word.depth != 0;
        Ranked ranked{state.cost, state.words, i, LanguageModel::NoWord};
        if (inWord) {
            const auto [cost, word] = completion(state.word);
            ranked.cost += CompletionCost + cost;
            ranked.words += 1;
            ranked.completion = word;
        } else if (const auto it = taken_.find(state.thai); it != taken_.end()) {
            ranked.cost -= std::min<int>(
                TakenBonus, TakenOnceBonus + TakenAgainBonus * (int(std::min<std::uint32_t>(it->second, 64)) - 1));
        }
        order.push_back(ranked);
    }
    std::sort(order.begin(), order.end());
    // Every letter typed is read by some syllable of every candidate where a
    // reading exists: of the candidates, only those that keep the fewest
    // letters as typed are offered.
    const auto keptAsTyped = [&](const Ranked &ranked) {
        const std::string &thai = ends[ranked.state].thai;
        return std::count_if(thai.begin(), thai.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    std::ptrdiff_t fewestKept = std::numeric_limits<std::ptrdiff_t>::max();
    for (const Ranked &ranked : order)
        fewestKept = std::min(fewestKept, keptAsTyped(ranked));
    std::vector<Candidate> out;
    for (const Ranked &ranked : order) {
        if (out.size() == most)
            break;
        if (keptAsTyped(ranked) > fewestKept)
            continue;
        const State &state = ends[ranked.state];
        std::string thai = state.thai;
        if (ranked.completion != LanguageModel::NoWord)
            thai.append(dictionary_->word(ranked.completion).substr(state.word.depth));
        if (std::none_of(out.begin(), out.end(), [&](const Candidate &c) { return c.thai == thai; }))
            out.push_back({std::move(thai), ranked.cost, !state.composed});
    }
    // Letters that no Thai spelling reads at all are offered as typed, so
    // that taking them writes what was typed rather than nothing.
    if (out.empty()) {
        std::string typed = input_;
        std::erase(typed, char(Separator));
        out.push_back({std::move(typed), 0, false});
    }
    return out;
}

}   // namespace korvo::bysound
