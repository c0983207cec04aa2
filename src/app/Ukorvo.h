// The main window: the edit line, the menus, the on-screen keyboards, and
// the handlers that connect them to the Thai input engine.
#pragma once

#include "BufferAdapter.h"
#include "Pipeline.h"
#include "ThaiImage.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class Tfabout;
class TFontDialog;

class Tfthaitext final : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfthaitext(QWidget *parent = nullptr);

    // Shows the window centred on the screen with the focus in the edit line.
    void showCentred();
    void setAboutBox(Tfabout *box) { fabout = box; }

    // Controls, top to bottom: the letter strip with its candidate buttons,
    // the character palette, the edit line.
    QFrame *Panel1;
    std::array<QLabel *, 24> StaticText;   // StaticTexta .. StaticTextz
    QWidget *ToolBar1;
    QWidget *tb2sep;
    std::array<QToolButton *, 8> ToolButton;   // ToolButton1 .. ToolButton8
    QWidget *ToolBar2;
    QLineEdit *buffer;

    // The glyph strips, read once into the image list.
    QImage Image1, Image2;
    GlyphImageList ThaiImage;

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
    void toolbar2btnmousedown(QObject *Sender);
    void statictextmousemove(QObject *Sender);

private:
    void createLetterStrip(QObject *mouse);
    void createPalette(QObject *mouse);
    void createMenu();
    void showGlyph(QWidget *item, int cell);
    void FormCreate();
    void UpdateModeIcon();
    void ArrangeLayout();
    QAction *menuShortcut(const QKeyEvent &key) const;

    QWidget *client_;
    Tfabout *fabout = nullptr;
};
