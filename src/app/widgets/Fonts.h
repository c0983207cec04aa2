// The fonts the program asks for, each a list of faces in the order of
// preference with a fallback at its end.
#pragma once

#include <QFont>

namespace korvo::fonts {

QFont editLine();
QFont fontDialogPreset();
QFont keyMapLegends();
QFont candidateBar();
QFont candidateBarLetters();
QFont candidateBarKeyCaps();
QFont aboutBox();

}   // namespace korvo::fonts
