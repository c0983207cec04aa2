#include "Clipboard.h"

#include "Tis620.h"

#include <QGuiApplication>
#include <QMimeData>

namespace korvo::clipboard {

QString toQString(std::string_view bytes)
{
    const std::u16string text = tis620::decode(bytes);
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

std::string fromQString(const QString &text)
{
    return tis620::encodeText(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                                  std::size_t(text.size())));
}

QMimeData *mimeData(const std::string &bytes)
{
    auto *data = new QMimeData;
    data->setText(toQString(bytes));
    data->setData(Tis620Format, QByteArray(bytes.data(), qsizetype(bytes.size())));
    return data;
}

bool offersText(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    return data && (data->hasFormat(QStringLiteral("text/plain")) || data->hasFormat(Tis620Format));
}

std::string bytes(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data)
        return {};
    if (data->hasFormat(Tis620Format)) {
        const QByteArray raw = data->data(Tis620Format);
        return std::string(raw.constData(), std::size_t(raw.size()));
    }
    return fromQString(data->text());
}

} // namespace korvo::clipboard
