#include "WordListReader.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

namespace korvo {

WordListReader::WordListReader(QObject *parent, std::string path) : QObject(parent), path_(std::move(path)) {}

// The words are read on a thread of the pool; the watcher, a child of the
// reader, brings them back to this thread, and nothing comes back once the
// reader is gone.
void WordListReader::start()
{
    if (state_ != State::NotRead)
        return;
    state_ = State::Reading;
    reading_ = new QFutureWatcher<std::shared_ptr<const bysound::Dictionary>>(this);
    connect(reading_, &QFutureWatcherBase::finished, this, &WordListReader::done);
    auto promise = std::make_shared<QPromise<std::shared_ptr<const bysound::Dictionary>>>();
    reading_->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, path = path_] {
        promise->start();
        promise->addResult(bysound::Dictionary::read(path));
        promise->finish();
    });
}

void WordListReader::done()
{
    words_ = reading_->result();
    reading_->deleteLater();
    reading_ = nullptr;
    state_ = words_ ? State::Read : State::Missing;
    emit finished();
}

}   // namespace korvo
