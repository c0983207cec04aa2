/*
 * Lets the user pick a font and one of sixteen colours, and keeps the last confirmed pair.
 * choose() makes the widgets on its first call, loads the kept pair into them, runs modally and
 * copies their state back only on acceptance. A cancelled selection therefore disappears when the
 * next call reloads the widgets. The kept font is replaced by its installed match once, at the
 * first request for it, whether from choose() or from chosenFont().
 */
#include "FontDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvo {
namespace {

struct NamedColour {
    const char *name;
    QRgb rgb;
};

// Black must stay first, since showChoice() falls back to index 0. The names are only marked here;
// build() translates them.
constexpr NamedColour StandardColours[] = {
    {QT_TRANSLATE_NOOP("FontDialog", "Black"), 0x000000},  {QT_TRANSLATE_NOOP("FontDialog", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("FontDialog", "Green"), 0x008000},  {QT_TRANSLATE_NOOP("FontDialog", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("FontDialog", "Navy"), 0x000080},   {QT_TRANSLATE_NOOP("FontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("FontDialog", "Teal"), 0x008080},   {QT_TRANSLATE_NOOP("FontDialog", "Grey"), 0x808080},
    {QT_TRANSLATE_NOOP("FontDialog", "Silver"), 0xC0C0C0}, {QT_TRANSLATE_NOOP("FontDialog", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("FontDialog", "Lime"), 0x00FF00},   {QT_TRANSLATE_NOOP("FontDialog", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("FontDialog", "Blue"), 0x0000FF},   {QT_TRANSLATE_NOOP("FontDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("FontDialog", "Aqua"), 0x00FFFF},   {QT_TRANSLATE_NOOP("FontDialog", "White"), 0xFFFFFF},
};

// The embedded chooser is a dialog of its own: it would close itself on Esc
// and swallow Enter. Both belong to the whole dialog.
class KeysToParent final : public QObject {
public:
    explicit KeysToParent(QDialog *parent) : QObject(parent), dialog_(parent) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter sits on the chooser alone, so a key pressed in one of its child widgets
        // arrives here only if that child left it unaccepted.
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Escape:
            dialog_->reject();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            dialog_->accept();
            return true;
        default:
            return false;
        }
    }

private:
    QDialog *dialog_;
};

QPixmap swatch(QColor colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return pixmap;
}

// Qt's chooser lists installed faces only: show the face that a font with
// fallbacks really resolves to, in points as the chooser counts.
QFont asInstalled(const QFont &font)
{
    const QFontInfo info(font);
    QFont installed(info.family());
    installed.setPointSizeF(info.pointSizeF() > 0 ? info.pointSizeF() : font.pointSizeF());   // no font at all
    // The style name carries weight and slant; underline and strike-out are not part of a face, so
    // they are copied from the request.
    installed.setStyleName(info.styleName());
    installed.setUnderline(font.underline());
    installed.setStrikeOut(font.strikeOut());
    return installed;
}

}   // namespace

FontDialog::FontDialog(const QFont &font, const QColor &colour, QWidget *parent)
    : QDialog(parent), font_(font), colour_(colour)
{
    setWindowTitle(QCoreApplication::translate("QFontDialog", "Select Font"));
}

// Qt's chooser reads every installed face when it is made, so it is made on
// first use rather than with the main window.
void FontDialog::build()
{
    chooser_ = new QFontDialog(this);
    chooser_->setObjectName(QStringLiteral("fontChooser"));
    colourBox_ = new QComboBox(this);
    colourBox_->setObjectName(QStringLiteral("colourBox"));
    // A QDialog is a window even with a parent; clearing that flag lets the layout place it inside
    // this one.
    chooser_->setWindowFlags(Qt::Widget);
    chooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    chooser_->installEventFilter(new KeysToParent(this));

    // The colour is also stored as the item's data, by which showChoice() finds the entry and
    // choose() reads it back.
    for (const NamedColour &c : StandardColours)
        colourBox_->addItem(swatch(QColor(c.rgb)), tr(c.name), QColor(c.rgb));

    auto *colourRow = new QHBoxLayout;
    auto *colourLabel = new QLabel(tr("&Colour:"), this);
    colourLabel->setBuddy(colourBox_);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourBox_);
    colourRow->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chooser_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

QFont FontDialog::chosenFont() const
{
    // Once set, the flag stays set, so a font later taken from the chooser is returned as it is.
    if (!matched_) {
        font_ = asInstalled(font_);
        matched_ = true;
    }
    return font_;
}

void FontDialog::showChoice()
{
    chooser_->setCurrentFont(chosenFont());
    // findData() gives -1 for a colour outside the table, and Black is then selected.
    const int index = colourBox_->findData(colour_);
    colourBox_->setCurrentIndex(index >= 0 ? index : 0);
}

bool FontDialog::choose()
{
    // This must come before showChoice(), which uses both widgets unchecked.
    if (!chooser_)
        build();
    showChoice();
    if (exec() != QDialog::Accepted)
        return false;
    font_ = chooser_->currentFont();
    colour_ = colourBox_->currentData().value<QColor>();
    return true;
}

}   // namespace korvo
