/*
 * Converts between the line's bytes and QString through tis620, with UTF-16 in between.
 */
#include "QtTis620.h"

#include "Tis620.h"

namespace korvo {

QString toQString(std::string_view bytes)
{
    const std::u16string text = tis620::decode(bytes);
    // The explicit size spares a search for a terminating zero.
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

std::string fromQString(const QString &text)
{
    return tis620::encodeText(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
}

}   // namespace korvo
