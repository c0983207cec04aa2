// What the program's windows share in their look and placement.
#pragma once

#include <QColor>
#include <QSize>

class QWidget;

namespace korvo {

// The colour that the style gives menus: the windows' background.
QColor menuColour();

// Gives the widget the menu colour as its background.
void paintInMenuColour(QWidget *widget);

// Moves a window of the given frame size to the centre of the screen's
// available area.
void centreOnScreen(QWidget *window, QSize frame);

}   // namespace korvo
