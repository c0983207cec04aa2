// Everything typing by sound reads before it offers words: the word list,
// the language model made from it and the user's history. One call, made off
// the thread that takes keys (the window and the input method engine each
// run it in the background the first time the method is chosen).
#pragma once

#include "ChoiceHistory.h"
#include "Dictionary.h"
#include "LanguageModel.h"

#include <atomic>
#include <memory>
#include <string>

namespace korvo::bysound {

struct WordListLoad {
    WordListRead read;                            // the words, or why there are none
    std::shared_ptr<const LanguageModel> model;   // null without words
    std::shared_ptr<ChoiceHistory> history;       // null without a history path
    std::string historyNotice;                    // what to tell the user of the history, once
};

// Reads the word list at `path` and the history at `historyPath` (none when
// empty); a read that `cancel` stops gives no words. Never throws: memory
// running out gives no words and no history.
WordListLoad loadWordList(const std::string &path, const std::string &historyPath,
                          const std::atomic<bool> *cancel = nullptr);

// Why there are no words, for the user: "the word list PATH (hunspell-th) is
// missing".
std::string describeMissingWords(const std::string &path, FileStatus status);

}   // namespace korvo::bysound
