// The about box: the program's logo, what it does and where to find more.
#pragma once

#include <QDialog>

namespace korvo {

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent);

    // Shows the box, not modal, above its parent; centred on the screen the
    // first time, where the user left it afterwards.
    void showAbove();
    // Shows the box modally, until OK or the close button; a box already
    // open, as the one shown at start-up may be, is hidden first.
    void showModal();

private:
    void placeOnce();

    bool placed_ = false;
};

}   // namespace korvo
