// The words that typing by sound offers, read from the system's word list in
// the background the first time the method is chosen, so that neither the
// start nor a key waits for them, nor the end: a read still going when the
// program ends is cancelled and left behind. It owns where the reading
// stands, which the window asks to tell the user.
#pragma once

#include "ChoiceHistory.h"
#include "Dictionary.h"
#include "LanguageModel.h"
#include "WordListLoad.h"

#include <QObject>

#include <memory>
#include <string>

namespace korvo {

class WordListReader final : public QObject {
    Q_OBJECT
public:
    enum class State { NotRead, Reading, Read, Missing };

    explicit WordListReader(QObject *parent, std::string path = bysound::SystemDictionaryPath);
    // A read still going is cancelled, and what it gives is dropped.
    ~WordListReader() override;
    WordListReader(const WordListReader &) = delete;
    WordListReader &operator=(const WordListReader &) = delete;

    State state() const { return state_; }
    // The words read; null until they are, or when the file could not be read.
    const std::shared_ptr<const bysound::Dictionary> &words() const { return words_; }
    // How often the words are written, made with them in the background.
    const std::shared_ptr<const bysound::LanguageModel> &model() const { return model_; }
    // The words the user took before, read with them from `historyPath`
    // (none: no history); and what to tell the user of it, once.
    const std::shared_ptr<bysound::ChoiceHistory> &history() const { return history_; }
    const std::string &historyNotice() const { return historyNotice_; }
    void clearHistoryNotice() { historyNotice_.clear(); }
    void setHistoryPath(std::string path) { historyPath_ = std::move(path); }
    // Why there are no words, when the state is Missing: the path and the
    // reason, as "the word list /usr/share/hunspell/th_TH.dic is not a
    // regular file".
    const std::string &problem() const { return problem_; }
    const std::string &path() const { return path_; }
    // Another file to read, before the first reading starts.
    void setPath(std::string path) { path_ = std::move(path); }
    // Starts the reading unless it has started before.
    void start();

signals:
    // The reading ended, with the words or without them.
    void finished();

private:
    struct Reading;

    void done(const bysound::WordListLoad &result);

    State state_ = State::NotRead;
    std::string path_;
    std::shared_ptr<const bysound::Dictionary> words_;
    std::shared_ptr<const bysound::LanguageModel> model_;
    std::shared_ptr<bysound::ChoiceHistory> history_;
    std::string historyNotice_;
    std::string historyPath_ = bysound::ChoiceHistory::defaultPath();
    std::string problem_;
    std::shared_ptr<Reading> reading_;   // shared with the thread that reads
};

}   // namespace korvo
