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
    QAction *exitsel;
    QMenu *editopt;
    QAction *Cutsel, *Copysel, *Pastesel, *SelectAll1;
    QAction *virtualkeyboard;
    QAction *keyboard;
    QMenu *Options;
    QActionGroup *methods;   // Thaikeyboard or StandardKbd
    QAction *Thaikeyboard, *StandardKbd, *N4, *Fontsel;
    QAction *about;
};

}   // namespace korvo
