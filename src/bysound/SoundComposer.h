// Typing by sound as keys of a line: the Latin letters of the word being
// composed, the Thai candidates they give and the one shown in the line, in
// place and selected, and what each key does to them.
#pragma once

#include "CandidateSearch.h"
#include "ChoiceHistory.h"
#include "Composer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvo::bysound {

// A word being typed by sound: the Latin letters so far, the Thai candidates
// they give (only those the line can take) and the one shown in the line.
struct Composition {
    std::string romanised;   // lower-case letters, breaks ("-", "'") and spaces between words
    std::vector<Candidate> candidates;
    std::size_t chosen = 0;   // the candidate shown, when there is one
    int at = 0;               // where the shown candidate starts in the line
    std::string shown;        // the bytes shown there (the chosen candidate, or nothing)
    std::string replaced;     // the selection that the composition took the place of

    bool active() const { return !romanised.empty(); }
};

class SoundComposer final : public Composer {
public:
    // Without a word list, only spellings composed syllable by syllable.
    SoundComposer() = default;

    const Composition &composition() const { return composition_; }

    // The words offered once they are read; a word being composed is
    // searched again with them by the session's searchAgain.
    void setDictionary(std::shared_ptr<const Dictionary> dictionary,
                       std::shared_ptr<const LanguageModel> model = nullptr)
    {
        search_.setDictionary(std::move(dictionary), std::move(model));
    }
    bool hasDictionary() const { return search_.hasDictionary(); }
    // The words the user took before, which rank ahead from now on; each
    // word taken from now on is added to it (the caller saves it).
    void setHistory(std::shared_ptr<ChoiceHistory> history);
    const std::shared_ptr<ChoiceHistory> &history() const { return history_; }
    // Forgets what the user took, here and in the history.
    void forgetChoices();
    // Called with each word taken (TIS-620), after the history has it.
    void onTake(std::function<void(std::string_view)> listener) { taken_ = std::move(listener); }
    // A word that another composer of the same history took: it ranks ahead
    // here from now on too.
    void tookElsewhere(std::string_view thai) { search_.took(thai); }

    bool composing() const override { return composition_.active(); }
    bool type(EditLine &line, Byte key) override;
    bool stepChoice(EditLine &line, int step) override;
    bool take(EditLine &line, std::size_t index) override;
    void takeShown(EditLine &line) override { take(line, composition_.chosen); }
    void searchAgain(EditLine &line) override;
    void forget() override { composition_ = {}; }
    void offerAtMost(std::size_t count) override;

private:
    // Searches the word's candidates again and shows the first that the line
    // can take.
    void search(EditLine &line);
    // Shows a candidate (nothing for an empty one) in place of the one shown,
    // selected; false when the line cannot take it.
    bool show(EditLine &line, const std::string &thai);
    // The candidate shown stands whole where it was written.
    bool shownWholeIn(const std::string &text) const;
    // Drops the word composed: the line as it was before it, the selection back.
    void drop(EditLine &line);

    Composition composition_;
    CandidateSearch search_;
    std::shared_ptr<ChoiceHistory> history_;
    std::function<void(std::string_view)> taken_;
};

}   // namespace korvo::bysound
