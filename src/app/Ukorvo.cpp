/*
 * Builds the main window and routes commands between the menu, the on-screen keyboards and the
 * edit line. The constructor makes the widgets, connects the menu and creates events_, then
 * FormCreate resets the session, the line and the layout. Cut and paste go on to events_, copy to
 * clipboard_, and mode changes to session_, each followed by UpdateModeIcon. A handler that shows
 * or hides a keyboard has to end in ArrangeLayout, which works out the edit line's place and the
 * client area's size from what is visible.
 */
#include "Ukorvo.h"

#include "BufferEvents.h"
#include "CandidateStrip.h"
#include "Fonts.h"
#include "MenuBar.h"
#include "OnScreenKeyboards.h"
#include "TFontDialog.h"
#include "Uabout.h"
#include "WindowStyle.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>

namespace korvo {
namespace {

const QColor Silver(192, 192, 192);

}   // namespace

// The keyboard callback reads events_ when a character is pressed, not when it is created, so
// keyboards_ can be built first. No press may arrive before the constructor body has set events_.
// session_ is declared ahead of clipboard_ in the class, so it exists when clipboard_ takes it.
Tfthaitext::Tfthaitext(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)),
      keyboards_(new OnScreenKeyboards(client_, [this](Byte character) { events_->type(character); })),
      buffer(new QLineEdit(client_)), MainMenu(new MenuBar(this)), clipboard_(buffer, session_)
{
    setObjectName(QStringLiteral("fthaitext"));
    // The edit line has its own font before the window's is set, so that the
    // window's font, which no text shows, is never resolved for it.
    buffer->setObjectName(QStringLiteral("buffer"));
    buffer->setAccessibleName(tr("Thai text"));
    buffer->setFont(fonts::editLine());
    buffer->move(0, 0);
    QFont windowFont(QStringLiteral("Courier New"));
    windowFont.setPixelSize(16);
    setFont(windowFont);
    paintInMenuColour(this);
    setCentralWidget(client_);
    client_->setCursor(Qt::IBeamCursor);
    // With this constraint the window also follows its size hint, so the fixed size ArrangeLayout
    // gives client_ resizes the whole window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);   // the user cannot resize the window

    abcicon = QPixmap(QStringLiteral(":/pictures/abcicon.xpm"), "XPM");
    abcthaiicon = QPixmap(QStringLiteral(":/pictures/abcthaiicon.xpm"), "XPM");
    thaiicon = QPixmap(QStringLiteral(":/pictures/thaiicon.xpm"), "XPM");

    FontDialog1 = new TFontDialog(fonts::fontDialogPreset(), Silver, this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));

    setMenuBar(MainMenu);
    connectMenu();
    events_ = new BufferEvents(buffer, session_, clipboard_,
                               {
                                   .find = [this](const QKeyEvent &key) { return MainMenu->shortcutItem(key); },
                                   .before =
                                       [this](QAction *item) {
                                           // A shortcut opens no menu, so aboutToShow does not
                                           // refresh the items for it. Paste needs the full
                                           // refresh, clipboard included; the other edit items
                                           // need only the selection.
                                           if (item == MainMenu->Pastesel)
                                               editoptClick();
                                           else if (MainMenu->isEditItem(item))
                                               enableSelectionItems();
                                       },
                               });

    FormCreate();
}

Tfthaitext::~Tfthaitext() = default;

void Tfthaitext::connectMenu()
{
    // The signal carries a checked flag; the handlers take no argument, so Qt drops it.
    auto on
        = [this](QAction *item, void (Tfthaitext::*handler)()) { connect(item, &QAction::triggered, this, handler); };
    on(MainMenu->exitsel, &Tfthaitext::exitselClick);
    connect(MainMenu->editopt, &QMenu::aboutToShow, this, &Tfthaitext::editoptClick);
    on(MainMenu->Cutsel, &Tfthaitext::CutselClick);
    on(MainMenu->Copysel, &Tfthaitext::CopyselClick);
    on(MainMenu->Pastesel, &Tfthaitext::PasteselClick);
    on(MainMenu->SelectAll1, &Tfthaitext::SelectAllClick);
    on(MainMenu->virtualkeyboard, &Tfthaitext::virtualkeyboardClick);
    on(MainMenu->keyboard, &Tfthaitext::keyboardClick);
    on(MainMenu->Thaikeyboard, &Tfthaitext::ThaikeyboardClick);
    on(MainMenu->StandardKbd, &Tfthaitext::StandardKbdClick);
    on(MainMenu->Fontsel, &Tfthaitext::fontoptClick);
    on(MainMenu->about, &Tfthaitext::aboutClick);
}

// ArrangeLayout comes last, so that it measures the keyboards and the edit line as the calls
// before it leave them.
void Tfthaitext::FormCreate()
{
    keyboards_->FormCreate();
    session_.restart();
    UpdateModeIcon();
    buffer->clear();
    ArrangeLayout();
}

void Tfthaitext::showCentred()
{
    // sizeHint gives the size the window is about to take, since it is centred before it is shown.
    centreOnScreen(this, sizeHint());
    show();
    activateWindow();
    buffer->setFocus();
}

// Stacks the letter panel, the palette and the edit line from the top, leaving no gap for a hidden
// one. With a panel 60 high and a palette 100 high, the palette goes to 60 and the edit line to
// 160; with the panel hidden they go to 0 and 100.
void Tfthaitext::ArrangeLayout()
{
    const QWidget *panel = keyboards_->letterPanel();
    QWidget *palette = keyboards_->palette();
    EditTop = 0;
    // isVisibleTo tells whether the panel would show once the window does. isVisible would be
    // false here during construction, when the window is still hidden.
    if (panel->isVisibleTo(this))
        EditTop = panel->height();
    if (palette->isVisibleTo(this))
        EditTop = EditTop + palette->height();
    palette->move(0, panel->isVisibleTo(this) ? panel->height() : 0);
    buffer->move(buffer->x(), EditTop);
    client_->setFixedSize(LetterPanelWidth, buffer->height() + EditTop);
    buffer->resize(client_->width(), buffer->height());
}

// The icon shows the mode, and the caption names it beside the program's
// name, for the desktops that draw no icon in the title bar.
void Tfthaitext::UpdateModeIcon()
{
    // Tested first, so a chosen method is named only while Thai input is on.
    if (!session_.thaiInputOn()) {
        setWindowIcon(QIcon(abcicon));
        setWindowTitle(tr("Korvo \u2013 Thai off"));
    } else if (session_.phoneticChosen()) {
        setWindowIcon(QIcon(abcthaiicon));
        setWindowTitle(tr("Korvo \u2013 Thai phonetic"));
    } else {
        setWindowIcon(QIcon(thaiicon));
        setWindowTitle(tr("Korvo \u2013 Thai key map"));
    }
}

void Tfthaitext::exitselClick() { QApplication::quit(); }

// Runs each time the menu is about to open, so the items match the selection and the clipboard at
// that moment.
void Tfthaitext::editoptClick()
{
    enableSelectionItems();
    MainMenu->Pastesel->setEnabled(clipboard_.offersText());
}

// Cut and Copy follow the selection alone: their shortcuts, and Select All's,
// never wait on another program.
void Tfthaitext::enableSelectionItems()
{
    MainMenu->Copysel->setEnabled(buffer->selectionLength() > 0);
    MainMenu->Cutsel->setEnabled(buffer->selectionLength() > 0);
}

void Tfthaitext::CopyselClick() { clipboard_.copy(); }

void Tfthaitext::CutselClick() { events_->cut(); }

void Tfthaitext::PasteselClick() { events_->paste(); }

void Tfthaitext::SelectAllClick() { buffer->selectAll(); }

void Tfthaitext::keyboardClick()
{
    session_.toggleThaiInput();
    UpdateModeIcon();
}

void Tfthaitext::ThaikeyboardClick()
{
    // Clicking a checkable item can clear its mark, so the mark is set again here. setChecked does
    // not emit triggered, so the handler is not entered twice.
    MainMenu->Thaikeyboard->setChecked(true);
    session_.chooseKeyMap();
    UpdateModeIcon();
}

void Tfthaitext::StandardKbdClick()
{
    MainMenu->StandardKbd->setChecked(true);
    session_.choosePhonetic();
    UpdateModeIcon();
}

void Tfthaitext::fontoptClick()
{
    if (FontDialog1->Execute()) {
        buffer->setFont(FontDialog1->chosenFont());
        // Changing a copy of the current palette keeps the line's other colours, such as the
        // background.
        QPalette colour = buffer->palette();
        colour.setColor(QPalette::Text, FontDialog1->colour());
        buffer->setPalette(colour);
    }
    ArrangeLayout();
}

void Tfthaitext::aboutClick()
{
    // The pointer stays null until setAboutBox is called, and the command then does nothing.
    if (!fabout)
        return;
    fabout->hide();   // the box shown at start-up may still be open
    fabout->exec();
}

// Steps through four states: both shown, letter panel only, neither, palette only, then both
// again. When the two agree the palette is toggled, otherwise the panel. From neither, for
// example, the palette appears first and the panel joins it on the next call.
void Tfthaitext::virtualkeyboardClick()
{
    QWidget *panel = keyboards_->letterPanel();
    QWidget *palette = keyboards_->palette();
    const bool panelShown = panel->isVisibleTo(this);
    const bool paletteShown = palette->isVisibleTo(this);
    if (panelShown == paletteShown)
        palette->setVisible(!paletteShown);
    else
        panel->setVisible(!panelShown);
    ArrangeLayout();
}

}   // namespace korvo
