#include "MainWindow.h"

#include "AboutBox.h"
#include "CandidateBar.h"
#include "FontDialog.h"
#include "Fonts.h"
#include "KeyMapKeyboard.h"
#include "KeyboardGeometry.h"
#include "LineController.h"
#include "LineEditEvents.h"
#include "MenuBar.h"
#include "OnScreenKeyboards.h"
#include "WindowStyle.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace korvo {
namespace {

const QColor Silver(192, 192, 192);

// A mode's window icon, read from its picture the first time the mode is
// shown: at start only the first mode's is.
QIcon modeIcon(QPixmap &icon, const QString &picture)
{
    if (icon.isNull())
        icon = QPixmap(picture, "XPM");
    return QIcon(icon);
}

}   // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)), edit_(new QLineEdit(client_)), controller_(new LineController(edit_)),
      keyboards_(new OnScreenKeyboards(client_, [this](Byte character) { controller_->pressCharacter(character); })),
      menu_(new MenuBar(this)), fontDialog_(new FontDialog(fonts::fontDialogPreset(), Silver, this)),
      captionBack_(new QTimer(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    // The edit line has its own font before the window's is set, so that the
    // window's font, which no text shows, is never resolved for it.
    edit_->setObjectName(QStringLiteral("editLine"));
    edit_->setAccessibleName(tr("Thai text"));
    edit_->setFont(fonts::editLine());
    QFont windowFont(QStringLiteral("Courier New"));
    windowFont.setPixelSize(16);
    setFont(windowFont);
    paintInMenuColour(this);
    setCentralWidget(client_);
    client_->setCursor(Qt::IBeamCursor);
    layout()->setSizeConstraint(QLayout::SetFixedSize);   // the user cannot resize the window

    fontDialog_->setObjectName(QStringLiteral("fontDialog"));

    setMenuBar(menu_);
    connectMenu();
    events_ = new LineEditEvents(edit_, *controller_,
                                 {
                                     .find = [this](const QKeyEvent &key) { return menu_->shortcutItem(key); },
                                     .before =
                                         [this](QAction *item) {
                                             if (item == menu_->paste)
                                                 enableEditItems();
                                             else if (menu_->isEditItem(item))
                                                 enableSelectionItems();
                                         },
                                 });
    events_->watchKeys([this](const QEvent &key) {
        if (keyMap_)
            keyMap_->keyEvent(key);
    });

    showMode();
    arrangeLayout();
}

// The line edit's events stop reaching the window before its members go:
// the line loses the focus as it is destroyed.
MainWindow::~MainWindow() { edit_->removeEventFilter(events_); }

void MainWindow::connectMenu()
{
    LineController *line = controller_;
    connect(menu_->exit, &QAction::triggered, qApp, [line] {
        line->close();
        QApplication::quit();
    });
    connect(menu_->editMenu, &QMenu::aboutToShow, this, &MainWindow::enableEditItems);
    connect(menu_->cut, &QAction::triggered, line, &LineController::cut);
    connect(menu_->copy, &QAction::triggered, line, &LineController::copy);
    connect(menu_->copyLine, &QAction::triggered, line, &LineController::copyLine);
    connect(line, &LineController::lineCopied, this, &MainWindow::showCopied);
    captionBack_->setSingleShot(true);
    captionBack_->setInterval(2000);
    connect(captionBack_, &QTimer::timeout, this, &MainWindow::showMode);
    connect(menu_->paste, &QAction::triggered, line, &LineController::paste);
    connect(menu_->selectAll, &QAction::triggered, line, &LineController::selectAll);
    connect(menu_->keyboards, &QAction::triggered, this, &MainWindow::stepKeyboards);
    connect(menu_->keyMapKeyboard, &QAction::triggered, this, &MainWindow::toggleKeyMapKeyboard);
    connect(menu_->thaiInput, &QAction::triggered, line, &LineController::toggleThaiInput);
    connect(menu_->keyMap, &QAction::triggered, line, &LineController::chooseKeyMap);
    connect(menu_->phonetic, &QAction::triggered, line, &LineController::choosePhonetic);
    connect(menu_->bySound, &QAction::triggered, line, &LineController::chooseBySound);
    connect(menu_->font, &QAction::triggered, this, &MainWindow::chooseFont);
    connect(menu_->rememberChoices, &QAction::toggled, line, &LineController::setRemembersChoices);
    connect(menu_->forgetChoices, &QAction::triggered, this, [this] {
        const auto answer = QMessageBox::question(
            this, tr("Forget chosen words"),
            tr("Forget the words you took by sound? They will no longer come first, and the file that keeps them "
               "is emptied."));
        if (answer == QMessageBox::Yes)
            controller_->forgetChoices();
    });
    connect(menu_->about, &QAction::triggered, this, [this] { aboutBox()->showModal(); });
    connect(line, &LineController::modeChanged, this, &MainWindow::showMode);
    connect(line, &LineController::modeChanged, this, &MainWindow::showKeyMapMethod);
    connect(line, &LineController::modeChanged, this, &MainWindow::showStrip);
    connect(line, &LineController::compositionChanged, this, &MainWindow::showComposition);
}

void MainWindow::showCentred()
{
    centreOnScreen(this, sizeHint());
    show();
    activateWindow();
    edit_->setFocus();
}

bool MainWindow::event(QEvent *event)
{
    // The about box comes once the main window is on the screen, so that
    // building it never delays the window the user types into. (Events come
    // while the members are still being made: only a paint reads them.)
    if (event->type() == QEvent::Paint && greeting_) {
        greeting_ = false;
        QMetaObject::invokeMethod(this, "showAboutBox", Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::hideWindows()
{
    greeting_ = false;
    if (aboutBox_)
        aboutBox_->hide();
    hide();
}

void MainWindow::showAboutBox() { aboutBox()->showAbove(); }

AboutBox *MainWindow::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = new AboutBox(this);
    return aboutBox_;
}

void MainWindow::arrangeLayout()
{
    const QWidget *panel = keyboards_->letterPanel();
    QWidget *palette = keyboards_->palette();
    // The candidate bar stands in the letter panel's place, as high as its
    // candidates need.
    const bool barShown = candidateBar_ && candidateBar_->isVisibleTo(this);
    const int panelHeight = barShown ? candidateBar_->height() : stripShown_ ? panel->height() : 0;
    const int paletteHeight = palette->isVisibleTo(this) ? palette->height() : 0;
    QWidget *keyMap = keyMap_ ? keyMap_->widget() : nullptr;
    const int keyMapHeight = keyMap && keyMap->isVisibleTo(this) ? keyMap->height() : 0;
    palette->move(0, panelHeight);
    if (keyMap)
        keyMap->move(0, panelHeight + paletteHeight);
    edit_->move(0, panelHeight + paletteHeight + keyMapHeight);
    client_->setFixedSize(KeyboardWidth, edit_->height() + panelHeight + paletteHeight + keyMapHeight);
    edit_->resize(client_->width(), edit_->height());
}

// The icon shows the mode, and the caption names it beside the program's
// name, for the desktops that draw no icon in the title bar. The menu's check
// marks follow the method chosen.
void MainWindow::showMode()
{
    captionBack_->stop();
    const InputSession &session = controller_->session();
    (session.phoneticChosen()  ? menu_->phonetic
     : session.bySoundChosen() ? menu_->bySound
                               : menu_->keyMap)
        ->setChecked(true);
    if (!session.thaiInputOn()) {
        setWindowIcon(modeIcon(thaiOffIcon_, QStringLiteral(":/pictures/abcicon.xpm")));
        setWindowTitle(tr("Korvo \u2013 Thai off"));
    } else if (session.bySoundChosen()) {
        setWindowIcon(modeIcon(bySoundIcon_, QStringLiteral(":/pictures/soundicon.xpm")));
        setWindowTitle(tr("Korvo \u2013 Thai by sound"));
    } else if (session.phoneticChosen()) {
        setWindowIcon(modeIcon(phoneticIcon_, QStringLiteral(":/pictures/abcthaiicon.xpm")));
        setWindowTitle(tr("Korvo \u2013 Thai on Standard Kbd. (phonetic)"));
    } else {
        setWindowIcon(modeIcon(keyMapIcon_, QStringLiteral(":/pictures/thaiicon.xpm")));
        setWindowTitle(tr("Korvo \u2013 Thai keyboard (key map)"));
    }
}

// The caption says for two seconds that the line went, then shows the mode.
void MainWindow::showCopied()
{
    setWindowTitle(tr("Korvo \u2013 copied"));
    captionBack_->start();
}

void MainWindow::enableEditItems()
{
    enableSelectionItems();
    menu_->paste->setEnabled(controller_->canPaste());
}

// Cut and Copy follow the selection alone: their shortcuts, and Select All's,
// never wait on another program.
void MainWindow::enableSelectionItems()
{
    const bool selected = controller_->canCopy();
    menu_->copy->setEnabled(selected);
    menu_->cut->setEnabled(selected);
    menu_->copyLine->setEnabled(controller_->canCopyLine());
}

void MainWindow::chooseFont()
{
    if (fontDialog_->choose()) {
        edit_->setFont(fontDialog_->chosenFont());
        if (keyMap_)
            keyMap_->setThaiFont(edit_->font());
        QPalette colour = edit_->palette();
        colour.setColor(QPalette::Text, fontDialog_->colour());
        edit_->setPalette(colour);
    }
    arrangeLayout();
}

// F4 steps through four states: both keyboards, the letter strip alone,
// neither, the palette alone.
void MainWindow::stepKeyboards()
{
    QWidget *palette = keyboards_->palette();
    const bool paletteShown = palette->isVisibleTo(this);
    if (stripShown_ == paletteShown)
        palette->setVisible(!paletteShown);
    else
        stripShown_ = !stripShown_;
    showStrip();
}

void MainWindow::showStrip()
{
    const InputSession &session = controller_->session();
    const bool bySound = session.bySoundChosen() && session.thaiInputOn();
    if (bySound && !candidateBar_) {
        candidateBar_ = new CandidateBar(client_, [this](std::size_t index) { controller_->takeCandidate(index); });
        showComposition();
    }
    keyboards_->letterPanel()->setVisible(stripShown_ && !bySound);
    // While a word is composed the bar shows, whatever F4 chose: its
    // candidates are what the keys take.
    if (candidateBar_)
        candidateBar_->setVisible(bySound && (stripShown_ || session.composing()));
    arrangeLayout();
}

void MainWindow::showComposition()
{
    if (!candidateBar_)
        return;
    const InputSession &session = controller_->session();
    const bool shown = session.bySoundChosen() && session.thaiInputOn() && (stripShown_ || session.composing());
    if (candidateBar_->isVisibleTo(this) != shown)
        showStrip();
    const int height = candidateBar_->height();
    candidateBar_->showComposition(controller_->composition(), controller_->wordList());
    // The bar shows every candidate, growing rows where they need them; a
    // candidate it did not show could not be taken.
    const std::size_t offered = controller_->composition().candidates.size();
    controller_->offerAtMost(candidateBar_->shownCount());
    if (controller_->composition().candidates.size() != offered)
        candidateBar_->showComposition(controller_->composition(), controller_->wordList());
    if (candidateBar_->height() != height && candidateBar_->isVisibleTo(this))
        arrangeLayout();
}

// F3 shows or hides the keyboard of the key map, under the palette; it is
// made when first shown, so that it costs nothing at start.
void MainWindow::toggleKeyMapKeyboard()
{
    if (!keyMap_) {
        keyMap_ = new KeyMapKeyboard(client_, [this](Byte key) { controller_->pressKeyMapKey(key); });
        keyMap_->setThaiFont(edit_->font());
        showKeyMapMethod();
    }
    QWidget *keyMap = keyMap_->widget();
    keyMap->setVisible(!keyMap->isVisibleTo(this));
    arrangeLayout();
}

void MainWindow::showKeyMapMethod()
{
    if (!keyMap_)
        return;
    const InputSession &session = controller_->session();
    keyMap_->showMethod(session.phoneticChosen() && session.thaiInputOn() ? LegendMethod::Phonetic
                                                                          : LegendMethod::KeyMap,
                        session.bySoundChosen() && session.thaiInputOn());
}

}   // namespace korvo
