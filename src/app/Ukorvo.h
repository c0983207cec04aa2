// The main window: the edit line, the menu bar and the on-screen keyboards,
// and the handlers that connect them to the line's input session.
#pragma once

#include "Clipboard.h"
#include "InputSession.h"

#include <QMainWindow>
#include <QPixmap>

class QLineEdit;

namespace korvo {

class BufferEvents;
class MenuBar;
class OnScreenKeyboards;
class Tfabout;
class TFontDialog;

class Tfthaitext final : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfthaitext(QWidget *parent = nullptr);
    ~Tfthaitext() override;

    // Shows the window centred on the screen with the focus in the edit line.
    void showCentred();
    void setAboutBox(Tfabout *box) { fabout = box; }

    // The input mode and the phonetic state, for tests and benchmarks.
    const InputSession &session() const { return session_; }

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

private:
    void connectMenu();
    void enableSelectionItems();
    void FormCreate();
    void UpdateModeIcon();
    void ArrangeLayout();

    QWidget *client_;
    OnScreenKeyboards *keyboards_;
    QLineEdit *buffer;
    MenuBar *MainMenu;
    TFontDialog *FontDialog1;
    Tfabout *fabout = nullptr;

    // Sources of the window icon.
    QPixmap abcicon, abcthaiicon, thaiicon;

    int EditTop = 0;
    InputSession session_;
    Clipboard clipboard_;
    BufferEvents *events_;
};

}   // namespace korvo
