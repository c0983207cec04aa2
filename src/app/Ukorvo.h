// The main window: the edit line, the menus, the on-screen keyboards, and
// the handlers that connect them to the Thai input engine.
#pragma once

#include "BufferAdapter.h"
#include "Pipeline.h"

#include <QMainWindow>
#include <QPixmap>

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class Tfabout;
class TFontDialog;

class Tfthaitext final : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfthaitext(QWidget *parent = nullptr);

    // Shows the window centred on the screen with the focus in the edit line.
    void showCentred();
    void setAboutBox(Tfabout *box) { fabout = box; }

    // Controls, top to bottom.
    QFrame *Panel1;
    QWidget *ToolBar2;
    QLineEdit *buffer;

    // Sources of the window icon.
    QPixmap abcicon, abcthaiicon, thaiicon;

    TFontDialog *FontDialog1;

    // The menu bar and its items.
    QMenuBar *MainMenu;
    QAction *exitsel, *virtualkeyboard, *keyboard, *about;
    QMenu *editopt, *Options;
    QAction *Cutsel, *Copysel, *Pastesel, *SelectAll1;
    QAction *Thaikeyboard, *StandardKbd, *N4, *Fontsel;

    int EditTop = 0;
    korvo::Byte PendingLetter = 0;
    korvo::Byte CandidateIndex = 0;
    bool KeyboardOn = false;

    // Handlers.
    void exitselClick();
    void editoptClick();
    void CutselClick();
    void CopyselClick();
    void PasteselClick();
    void SelectAllClick();
    void keyboardClick();
    void ThaikeyboardClick();
    void StandardKbdClick();
    void fontoptClick();
    void aboutClick();
    void virtualkeyboardClick();
    void bufferKeyPress(QObject *Sender, korvo::Byte &Key);

private:
    void createMenu();
    void FormCreate();
    void UpdateModeIcon();
    void ArrangeLayout();
    QAction *menuShortcut(const QKeyEvent &key) const;

    QWidget *client_;
    Tfabout *fabout = nullptr;
};
