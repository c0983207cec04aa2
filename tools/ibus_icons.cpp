// Draws the IBus engines' icons from the window's 16 x 16 mode icons, scaled
// by whole pixels (the icons are pixel art) to 48 x 48 PNG:
//   ibus_icons soundicon.xpm thaiicon.xpm FOLDER
// writes FOLDER/korvo-bysound.png and FOLDER/korvo-keymap.png. The output is
// committed under src/ibus/icons.
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int Scale = 3;

bool draw(const char *from, const QString &to)
{
    const QImage icon(QString::fromLocal8Bit(from));
    if (icon.isNull()) {
        std::fprintf(stderr, "ibus_icons: cannot read %s\n", from);
        return false;
    }
    const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32)
                              .scaled(icon.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(to, "PNG")) {
        std::fprintf(stderr, "ibus_icons: cannot write %s\n", qPrintable(to));
        return false;
    }
    return true;
}

}   // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: ibus_icons SOUNDICON.xpm THAIICON.xpm FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[3]);
    const bool drawn = draw(argv[1], folder + QStringLiteral("/korvo-bysound.png"))
                       && draw(argv[2], folder + QStringLiteral("/korvo-keymap.png"));
    return drawn ? 0 : 1;
}
