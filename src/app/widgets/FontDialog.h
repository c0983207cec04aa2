// The Font command's dialog: Qt's font chooser with a box of the sixteen
// standard colours beside it. It keeps its own font and colour between uses.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;

namespace korvo {

class FontDialog final : public QDialog {
    Q_OBJECT
public:
    FontDialog(const QFont &font, const QColor &colour, QWidget *parent = nullptr);

    // Opens modally with the font and colour last confirmed; true when the
    // user confirms, and then chosenFont() and colour() are the new choice.
    bool choose();

    QFont chosenFont() const;
    QColor colour() const { return colour_; }

private:
    void build();
    void showChoice();

    QFontDialog *chooser_ = nullptr;
    QComboBox *colourBox_ = nullptr;
    mutable QFont font_;
    // The preset is matched to an installed face on first use, not at start-up.
    mutable bool matched_ = false;
    QColor colour_;
};

}   // namespace korvo
