#include "Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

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

}   // namespace

QFont editLine()
{
    QFont font = withFaces(
        {QStringLiteral("DB ThaiText"), QStringLiteral("Norasi"), QStringLiteral("Garuda"), QStringLiteral("Loma")});
    font.setPixelSize(35);
    return font;
}

QFont fontDialogPreset()
{
    QFont font
        = withFaces({QStringLiteral("FixedDB ThaiText New"), QStringLiteral("Tlwg Typo"), QStringLiteral("Tlwg Mono")});
    font.setPointSize(12);   // 16 pixels at 96 pixels per inch
    return font;
}

QFont letterStrip()
{
    QFont font = withFaces({QStringLiteral("Fixedsys"), QStringLiteral("Tlwg Mono"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(11);
    return font;
}

// Loma before the desktop's sans: the wider faces cut the mirror line off.
QFont aboutBox()
{
    const QFont desktop = QGuiApplication::font();
    QFont font = withFaces({QStringLiteral("MS Sans Serif"), QStringLiteral("Loma"), desktop.family()});
    font.setPointSize(8);
    return font;
}

}   // namespace korvo::fonts
