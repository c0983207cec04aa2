#include "WordListReader.h"

#include <QMetaObject>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace korvo {

// What the reader and the thread that reads share. The thread is detached:
// nothing ever waits for it, and it touches nothing but this. Once the reader
// is gone, `receiver` is null and the result is dropped.
struct WordListReader::Reading {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    WordListReader *receiver = nullptr;
};

WordListReader::WordListReader(QObject *parent, std::string path) : QObject(parent), path_(std::move(path)) {}

WordListReader::~WordListReader()
{
    if (!reading_)
        return;
    reading_->cancelled = true;
    const std::lock_guard lock(reading_->mutex);
    reading_->receiver = nullptr;
}

void WordListReader::start()
{
    if (state_ != State::NotRead)
        return;
    state_ = State::Reading;
    reading_ = std::make_shared<Reading>();
    reading_->receiver = this;
    try {
        std::thread([reading = reading_, path = path_, historyPath = historyPath_] {
            bysound::WordListLoad result = bysound::loadWordList(path, historyPath, &reading->cancelled);
            const std::lock_guard lock(reading->mutex);
            // A posted call is dropped with its receiver, should the reader
            // go before it runs; the lock keeps the reader from going first.
            if (reading->receiver)
                QMetaObject::invokeMethod(
                    reading->receiver, [receiver = reading->receiver, result] { receiver->done(result); },
                    Qt::QueuedConnection);
        }).detach();
    } catch (const std::exception &) {   // no thread could be started
        done({{nullptr, bysound::FileStatus::Unreadable}, nullptr, nullptr, {}});
    }
}

void WordListReader::done(const bysound::WordListLoad &result)
{
    reading_.reset();
    const bysound::WordListRead &read = result.read;
    words_ = read.words;
    model_ = result.model;
    history_ = result.history;
    historyNotice_ = result.historyNotice;
    state_ = words_ ? State::Read : State::Missing;
    problem_.clear();
    if (!words_)
        problem_ = bysound::describeMissingWords(path_, read.status);
    emit finished();
}

}   // namespace korvo
