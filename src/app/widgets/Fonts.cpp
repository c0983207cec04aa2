#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <string>

namespace korvo::fonts {
namespace {

// The wanted faces that are installed, in their order. A face that is not
// installed would cost a search for a substitute each time the font is
// matched; where none is installed the list stays, for the toolkit's own
// fallback.
QFont withFaces(const QStringList &wanted)
{
    const QStringList installed = QFontDatabase::families();
    QStringList faces;
    for (const QString &face : wanted)
        if (installed.contains(face, Qt::CaseInsensitive))
            faces << face;
    QFont font;
    font.setFamilies(faces.isEmpty() ? wanted : faces);
    return font;
}

// Where the face that the font resolves to has every character it is to
// show, it is told not to look further: the toolkit would otherwise search
// the system's fonts for fallbacks the first time the font is used, which
// costs more than the rest of the font's setting up.
void keepToItsFace(QFont &font, const std::u32string &shown)
{
    QFont alone = font;
    alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    const QFontMetrics metrics(alone);
    for (const char32_t c : shown)
        if (!metrics.inFontUcs4(c))
            return;
    font = alone;
}

// What the line shows of the byte table: the Thai block and the
// punctuation that Windows-874 adds.
std::u32string lineCharacters()
{
    std::u32string shown = U"\u20AC\u2026\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u00A0";
    for (char32_t c = 0x0E01; c <= 0x0E5B; ++c)
        if (c <= 0x0E3A || c >= 0x0E3F)
            shown += c;
    return shown;
}

// Printable ASCII, all that the about box shows.
std::u32string asciiCharacters()
{
    std::u32string shown;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        shown += c;
    return shown;
}

}   // namespace

QFont editLine()
{
    QFont font = withFaces(
        {QStringLiteral("DB ThaiText"), QStringLiteral("Norasi"), QStringLiteral("Garuda"), QStringLiteral("Loma")});
    font.setPixelSize(35);
    keepToItsFace(font, lineCharacters());
    return font;
}

QFont fontDialogPreset()
{
    QFont font
        = withFaces({QStringLiteral("FixedDB ThaiText New"), QStringLiteral("Tlwg Typo"), QStringLiteral("Tlwg Mono")});
    font.setPointSize(12);   // 16 pixels at 96 pixels per inch
    return font;
}

// The Latin legends of the key map keyboard's key caps: letters, digits and
// the punctuation of the Latin keyboard. (The letter strip's labels are
// pictures, which need no face.)
QFont keyMapLegends()
{
    QFont font = withFaces({QStringLiteral("Fixedsys"), QStringLiteral("Tlwg Mono"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(11);
    keepToItsFace(font, asciiCharacters());
    return font;
}

// The candidate bar's Thai words, in a face made for the screen at the size
// the palette draws its glyphs or larger, so that tone marks stand clear of
// the vowels under them.
QFont candidateBar()
{
    QFont font = withFaces({QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Norasi")});
    font.setPixelSize(17);
    keepToItsFace(font, lineCharacters());
    return font;
}

// The candidate bar's Latin: the letters typed and the line on the keys.
QFont candidateBarLetters()
{
    const QFont desktop = QGuiApplication::font();
    QFont font = withFaces({QStringLiteral("DejaVu Sans"), desktop.family()});
    font.setPixelSize(12);
    return font;
}

// The digits on the candidate bar's key caps.
QFont candidateBarKeyCaps()
{
    QFont font = candidateBarLetters();
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// Loma before the desktop's sans: the wider faces cut the mirror line off.
QFont aboutBox()
{
    const QFont desktop = QGuiApplication::font();
    QFont font = withFaces({QStringLiteral("MS Sans Serif"), QStringLiteral("Loma"), desktop.family()});
    font.setPointSize(8);
    keepToItsFace(font, asciiCharacters());
    return font;
}

}   // namespace korvo::fonts
