// Draws the program icon for the freedesktop hicolor theme, as PNG at every
// size a launcher asks for, from the 32 x 32 pixel design of programicon.xpm:
//   hicolor_icons programicon.xpm FOLDER NAME           writes FOLDER/<n>x<n>/apps/NAME.png
//   hicolor_icons --check programicon.xpm FOLDER NAME   fails unless those files are what it draws
//
// The icon is pixel art, so it is only ever scaled by whole pixels: 32, 64,
// 128 and 256 are programicon.xpm itself, 1, 2, 4 and 8 times. Below 32 a
// smaller scale would merge the flag's bands, so 16, 22 and 24 have their own
// drawings below: the same flag, yellow field and key cap bearing ko kai, with
// every band at least one whole pixel high. 48 is the 24 drawing, twice.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The flag in 6 rows (bands 1, 1, 2, 1, 1), a yellow row, then the key cap:
// its top edge, one empty row, ko kai in 5 rows standing on the key's lower
// edge, and the key's shadow.
const char *const Icon16 = R"(
rrrrrrrrrrrrrrrr
wwwwwwwwwwwwwwww
bbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbb
wwwwwwwwwwwwwwww
rrrrrrrrrrrrrrrr
yyyyyyyyyyyyyyyy
yyykkkkkkkkkkyyy
yykyyyyyyyyyykyy
yykyyykkkkyyykyy
yykyykkyykkyykyy
yykyyykyyykyykyy
yykyykkyyykyykyy
yykyyykyyykyykyy
yyykkkkkkkkkkyyy
yyyykkkkkkkkyyyy
)";

// The flag in 9 rows (bands 2, 1, 3, 1, 2), a yellow row, then the key cap
// with ko kai in 7 rows, its shadow on the lowest row.
const char *const Icon22 = R"(
rrrrrrrrrrrrrrrrrrrrrr
rrrrrrrrrrrrrrrrrrrrrr
wwwwwwwwwwwwwwwwwwwwww
bbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbb
wwwwwwwwwwwwwwwwwwwwww
rrrrrrrrrrrrrrrrrrrrrr
rrrrrrrrrrrrrrrrrrrrrr
yyyyyyyyyyyyyyyyyyyyyy
yyyyykkkkkkkkkkkkyyyyy
yyyykyyyyyyyyyyyykyyyy
yyyykyyyykkkkyyyykyyyy
yyyykyyykkyykkyyykyyyy
yyyykyykkyyyykkyykyyyy
yyyykyyykyyyyykyykyyyy
yyyykyykkyyyyykyykyyyy
yyyykyyykyyyyykyykyyyy
yyyykyyykyyyyykyykyyyy
yyyykyyyyyyyyyyyykyyyy
yyyyykkkkkkkkkkkkyyyyy
yyyyyykkkkkkkkkkyyyyyy
)";

// The flag in 9 rows (bands 2, 1, 3, 1, 2), a yellow row, the key cap with
// ko kai in 8 rows, its shadow, and a yellow row.
const char *const Icon24 = R"(
rrrrrrrrrrrrrrrrrrrrrrrr
rrrrrrrrrrrrrrrrrrrrrrrr
wwwwwwwwwwwwwwwwwwwwwwww
bbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbb
wwwwwwwwwwwwwwwwwwwwwwww
rrrrrrrrrrrrrrrrrrrrrrrr
rrrrrrrrrrrrrrrrrrrrrrrr
yyyyyyyyyyyyyyyyyyyyyyyy
yyyyykkkkkkkkkkkkkkyyyyy
yyyykyyyyyyyyyyyyyykyyyy
yyyykyyyyykkkkyyyyykyyyy
yyyykyyyykkyykkyyyykyyyy
yyyykyyykkyyyykkyyykyyyy
yyyykyyyykyyyyykyyykyyyy
yyyykyyykkyyyyykyyykyyyy
yyyykyyykkyyyyykyyykyyyy
yyyykyyyykyyyyykyyykyyyy
yyyykyyyykyyyyykyyykyyyy
yyyykyyyyyyyyyyyyyykyyyy
yyyyykkkkkkkkkkkkkkyyyyy
yyyyyykkkkkkkkkkkkyyyyyy
yyyyyyyyyyyyyyyyyyyyyyyy
)";

// The colours of the drawings, by the letters that programicon.xpm uses.
QRgb colour(char letter)
{
    switch (letter) {
    case 'r':
        return 0xFFFF0000;
    case 'w':
        return 0xFFFFFFFF;
    case 'b':
        return 0xFF0000FF;
    case 'y':
        return 0xFFFFFF00;
    case 'k':
        return 0xFF000000;
    default:
        return 0;
    }
}

// A drawing above as a picture; a null one if a row is too long or short, or
// a letter names no colour.
QImage picture(const char *drawing)
{
    const QStringList rows = QString::fromLatin1(drawing).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto height = static_cast<int>(rows.size());
    QImage image(height, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        if (rows[y].size() != height)
            return {};
        for (int x = 0; x < height; ++x) {
            const QRgb pixel = colour(rows[y][x].toLatin1());
            if (pixel == 0)
                return {};
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

struct Size {
    const char *drawing;   // nullptr: programicon.xpm
    int pixels;
    int scale;
};

const Size Sizes[] = {
    {Icon16, 16, 1}, {Icon22, 22, 1},  {Icon24, 24, 1},   {nullptr, 32, 1},
    {Icon24, 48, 2}, {nullptr, 64, 2}, {nullptr, 128, 4}, {nullptr, 256, 8},
};

// Nearest neighbour, in the icon's own five colours: every pixel of the
// drawing becomes a square of scale x scale pixels.
QImage drawn(const QImage &drawing, int scale)
{
    QImage image = drawing.convertToFormat(QImage::Format_RGB32);
    if (scale > 1)
        image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

// From the top of every column: the flag's five bands, red, white, blue,
// white, red, each at least one pixel high, then the yellow field.
bool bandsDistinct(const QImage &image)
{
    const std::array<QRgb, 6> expected{0xFFFF0000, 0xFFFFFFFF, 0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000, 0xFFFFFF00};
    for (int x = 0; x < image.width(); ++x) {
        std::vector<QRgb> runs;
        for (int y = 0; y < image.height() && runs.size() <= expected.size(); ++y) {
            if (runs.empty() || runs.back() != image.pixel(x, y))
                runs.push_back(image.pixel(x, y));
        }
        if (runs.size() < expected.size() || !std::equal(expected.begin(), expected.end(), runs.begin()))
            return false;
    }
    return true;
}

int fail(const char *what, const QString &where)
{
    std::fprintf(stderr, "hicolor_icons: %s: %s\n", what, qPrintable(where));
    return 1;
}

}   // namespace

int main(int argc, char *argv[])
{
    const bool check = argc == 5 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 4 && !check) {
        std::fprintf(stderr, "usage: hicolor_icons [--check] programicon.xpm FOLDER NAME\n");
        return 2;
    }
    const int first = check ? 2 : 1;
    const QString source = QString::fromLocal8Bit(argv[first]);
    const QDir folder(QString::fromLocal8Bit(argv[first + 1]));
    const QString name = QString::fromLocal8Bit(argv[first + 2]);

    const QImage programIcon(source);
    if (programIcon.size() != QSize(32, 32))
        return fail("not a 32 x 32 picture", source);

    int status = 0;
    for (const Size &size : Sizes) {
        const QImage drawing = size.drawing != nullptr ? picture(size.drawing) : programIcon;
        const QImage image = drawn(drawing, size.scale);
        const QString path = QStringLiteral("%1x%1/apps/%2.png").arg(size.pixels).arg(name);
        if (image.size() != QSize(size.pixels, size.pixels))
            return fail("drawn at the wrong size", path);
        if (!bandsDistinct(image))
            return fail("the flag's bands run together", path);
        if (check) {
            const QImage committed(folder.filePath(path));
            if (committed.isNull())
                status = fail("missing", folder.filePath(path));
            else if (committed.convertToFormat(QImage::Format_RGB32) != image)
                status = fail("differs from the drawing; run hicolor_icons again", folder.filePath(path));
            continue;
        }
        if (!folder.mkpath(QFileInfo(path).path()))
            return fail("cannot make the folder for", folder.filePath(path));
        // Five colours: an indexed PNG is a few hundred bytes at any size.
        if (!image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                 .save(folder.filePath(path), "PNG", 9))
            return fail("cannot write", folder.filePath(path));
    }
    return status;
}
