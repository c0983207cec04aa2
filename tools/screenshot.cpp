// Saves a picture of the X screen, or of a part of it, optionally enlarged:
//   screenshot FILE.png [X Y WIDTH HEIGHT [SCALE]]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 6 && argc != 7)
        return 2;
    auto number = [&](int i) { return std::atoi(argv[i]); };
    QPixmap shot = argc == 2
                       ? QGuiApplication::primaryScreen()->grabWindow(0)
                       : QGuiApplication::primaryScreen()->grabWindow(0, number(2), number(3), number(4), number(5));
    if (argc == 7)
        shot = shot.scaled(shot.size() * number(6));
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
