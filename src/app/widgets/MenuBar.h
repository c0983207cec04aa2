// The main window's menu bar: its items in their order, with the empty items
// that space them out drawn narrow so that everything fits on the bar.
#pragma once

#include <QMenuBar>

class QActionGroup;
class QKeyEvent;

namespace korvo {

class MenuBar final : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget *parent);

    // The item whose shortcut this key is, or nullptr.
    QAction *shortcutItem(const QKeyEvent &key) const;
    bool isEditItem(const QAction *item) const;

    // The items, in the order they stand.
    QAction *exit;
    QMenu *editMenu;
    QAction *cut, *copy, *copyLine, *paste, *selectAll;
    QAction *keyboards;        // steps through showing the on-screen keyboards
    QAction *keyMapKeyboard;   // shows or hides the keyboard of the key map
    QAction *thaiInput;        // Thai input on or off
    QMenu *optionsMenu;
    QActionGroup *methods;   // keyMap, phonetic or bySound
    QAction *keyMap, *phonetic, *bySound, *font;
    QAction *rememberChoices;   // the words taken by sound kept in the user's file
    QAction *forgetChoices;     // asks, then empties that file
    QAction *about;
};

}   // namespace korvo
