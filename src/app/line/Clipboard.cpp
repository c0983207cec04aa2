#include "Clipboard.h"

#include "QtTis620.h"

#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace korvo {

Clipboard::Clipboard(QObject *context)
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, context, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            offers_.reset();
    });
}

bool Clipboard::offersText()
{
    if (!offers_)
        offers_ = offersText(QClipboard::Clipboard);
    return *offers_;
}

// The formats are asked for once: each question to an owner that never
// answers costs the toolkit's whole wait, and it asks anew after a failure.
bool Clipboard::offersText(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data)
        return false;
    // Every text form that QMimeData::text() reads, and the raw bytes.
    const QStringList formats = data->formats();
    return formats.contains(QStringLiteral("text/plain"))
           || formats.contains(QStringLiteral("text/plain;charset=utf-8")) || formats.contains(Tis620Format);
}

void Clipboard::put(std::string_view bytes)
{
    auto *data = new QMimeData;
    data->setText(toQString(bytes));
    data->setData(Tis620Format, QByteArray(bytes.data(), qsizetype(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool Clipboard::hasSelectionMode() { return QGuiApplication::clipboard()->supportsSelection(); }

// "?" for what has no byte.
std::optional<std::string> Clipboard::text(QClipboard::Mode mode, std::size_t most)
{
    if (!(mode == QClipboard::Clipboard ? offersText() : offersText(mode)))
        return std::nullopt;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data)
        return std::nullopt;
    // No line holds more than a QString can: the bound keeps the sums below in range.
    const auto bound = qsizetype(std::min<std::size_t>(most, std::size_t{1} << 30));
    if (bound == 0)
        return std::string();
    if (data->hasFormat(Tis620Format)) {
        const QByteArray raw = data->data(Tis620Format).left(bound);
        return std::string(raw.constData(), std::size_t(raw.size()));
    }
    // A character takes one or two units of the text and gives one byte.
    std::string bytes = fromQString(data->text().left(bound * 2));
    bytes.resize(std::min(bytes.size(), std::size_t(bound)));
    return bytes;
}

}   // namespace korvo
