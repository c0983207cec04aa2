// The words that typing by sound offers, read from the system's word list in
// the background the first time the method is chosen, so that neither the
// start nor a key waits for them. It owns where the reading stands, which
// the window asks to tell the user.
#pragma once

#include "Dictionary.h"

#include <QObject>

#include <memory>
#include <string>

template <typename T> class QFutureWatcher;

namespace korvo {

class WordListReader final : public QObject {
    Q_OBJECT
public:
    enum class State { NotRead, Reading, Read, Missing };

    explicit WordListReader(QObject *parent, std::string path = bysound::SystemDictionaryPath);

    State state() const { return state_; }
    // The words read; null until they are, or when the file could not be read.
    const std::shared_ptr<const bysound::Dictionary> &words() const { return words_; }
    // Another file to read, before the first reading starts.
    void setPath(std::string path) { path_ = std::move(path); }
    // Starts the reading unless it has started before.
    void start();

signals:
    // The reading ended, with the words or without them.
    void finished();

private:
    void done();

    State state_ = State::NotRead;
    std::string path_;
    std::shared_ptr<const bysound::Dictionary> words_;
    QFutureWatcher<std::shared_ptr<const bysound::Dictionary>> *reading_ = nullptr;
};

}   // namespace korvo
