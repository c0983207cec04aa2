/*
 * Gives windows a shared background colour, taken from the application's menu palette, and centres
 * them on the primary screen.
 */
#include "WindowStyle.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace korvo {

QColor menuColour() { return QApplication::palette("QMenu").color(QPalette::Window); }

void paintInMenuColour(QWidget *widget)
{
    // Starts from the widget's own palette so that its other colours are kept.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, menuColour());
    widget->setPalette(palette);
}

void centreOnScreen(QWidget *window, QSize frame)
{
    // Without a screen the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame, screen->availableGeometry()).topLeft());
}

}   // namespace korvo
