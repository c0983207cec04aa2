#include "Clipboard.h"

#include "InputSession.h"
#include "QtEditLine.h"
#include "QtTis620.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <string_view>

namespace korvo {
namespace {

// Both forms of the bytes, ready for the clipboard.
QMimeData *mimeData(std::string_view bytes)
{
    auto *data = new QMimeData;
    data->setText(toQString(bytes));
    data->setData(Tis620Format, QByteArray(bytes.data(), qsizetype(bytes.size())));
    return data;
}

// The clipboard's text as bytes, at most the given number: the TIS-620 form
// when it is there, else the Unicode text through the table, "?" for what has
// no byte. What is left over is cut before it is converted.
std::string bytes(QClipboard::Mode mode, int most)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || most <= 0)
        return {};
    if (data->hasFormat(Tis620Format)) {
        const QByteArray raw = data->data(Tis620Format).left(most);
        return std::string(raw.constData(), std::size_t(raw.size()));
    }
    // A character takes one or two units of the text and gives one byte.
    std::string bytes = fromQString(data->text().left(qsizetype(most) * 2));
    bytes.resize(std::min(bytes.size(), std::size_t(most)));
    return bytes;
}

}   // namespace

Clipboard::Clipboard(QLineEdit *line, const InputSession &session) : line_(line), session_(session)
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, line_, [this](QClipboard::Mode mode) {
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

void Clipboard::copy()
{
    const QtEditLine line(line_);
    const std::string bytes = session_.committedText(line, line.selStart(), line.selLength());
    QGuiApplication::clipboard()->setMimeData(mimeData(bytes));
}

// The line edit's own delete and insert would keep what they replace in its
// undo history, which Korvo never uses: the line is written as the engine
// writes it, and the line edit keeps no history.
void Clipboard::copyLine()
{
    const QtEditLine line(line_);
    const std::string bytes = session_.committedText(line, 0, int(line.text().size()));
    QGuiApplication::clipboard()->setMimeData(mimeData(bytes));
}

void Clipboard::cut()
{
    copy();
    QtEditLine(line_).deleteSelection();
}

void Clipboard::paste() { pasteFrom(QClipboard::Clipboard); }

bool Clipboard::middleClick(const QMouseEvent &event)
{
    if (event.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return false;
    if (line_->rect().contains(event.position().toPoint())) {
        line_->deselect();
        pasteFrom(QClipboard::Selection);
    }
    return true;
}

void Clipboard::pasteFrom(QClipboard::Mode mode)
{
    if (line_->isReadOnly() || !(mode == QClipboard::Clipboard ? offersText() : offersText(mode)))
        return;
    QtEditLine line(line_);
    const int room = line_->maxLength() - int(line_->text().size()) + line.selLength();
    const std::string pasted = bytes(mode, room);
    if (pasted.empty())
        line.deleteSelection();   // an empty paste still replaces the selection, as the line edit's own does
    else
        line.replaceSelection(pasted);
}

}   // namespace korvo
