/*
 * Gathers the words, the model built from them and the history into one result, and words the
 * status of a failed read for the user.
 */
#include "WordListLoad.h"

#include <exception>

namespace korvo::bysound {

WordListLoad loadWordList(const std::string &path, const std::string &historyPath, const std::atomic<bool> *cancel)
{
    WordListLoad load;
    try {
        load.read = Dictionary::read(path, cancel);
        // A read without words leaves the model null, yet the history below is still loaded.
        if (load.read.words)
            load.model = std::make_shared<FrequencyModel>(*load.read.words);
        if (!historyPath.empty()) {
            load.history = std::make_shared<ChoiceHistory>(historyPath);
            load.historyNotice = load.history->load().message;
        }
    } catch (const std::exception &) {   // memory ran out
        // Replaces the whole result, so words already read are dropped too when the model or
        // history fails.
        load = {{nullptr, FileStatus::Unreadable}, nullptr, nullptr, {}};
    }
    return load;
}

std::string describeMissingWords(const std::string &path, FileStatus status)
{
    // The system's word list comes from a package, which a missing one names.
    const bool fromPackage = status == FileStatus::Missing && path == SystemDictionaryPath;
    return "the word list " + path + (fromPackage ? " (hunspell-th) " : " ")
           + describe(status, WordListLimits.mostBytes);
}

}   // namespace korvo::bysound
