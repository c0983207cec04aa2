// The main window: it builds the edit line, the menu bar and the on-screen
// keyboards, wires the menu to the line's controller and shows the input
// mode in its icon and caption.
#pragma once

#include <QMainWindow>
#include <QPixmap>

class QLineEdit;
class QTimer;

namespace korvo {

class AboutBox;
class CandidateBar;
class FontDialog;
class KeyMapKeyboard;
class LineController;
class LineEditEvents;
class MenuBar;
class OnScreenKeyboards;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the window centred on the screen with the focus in the edit line.
    void showCentred();
    // Shows the about box above the window once the window has first been
    // painted, as Korvo greets its user at start.
    void greetAfterFirstPaint() { greeting_ = true; }
    // Hides the about box and the window at once, as the program ends.
    void hideWindows();

private:
    // Queued from the first paint.
    Q_INVOKABLE void showAboutBox();

protected:
    bool event(QEvent *event) override;

private:
    void connectMenu();
    void enableEditItems();
    void enableSelectionItems();
    void showMode();
    void showCopied();
    void arrangeLayout();
    void stepKeyboards();
    void toggleKeyMapKeyboard();
    void showKeyMapMethod();
    // The letter panel, or in its place the candidate bar while typing by
    // sound, as F4 last left the strip shown or hidden.
    void showStrip();
    void showComposition();
    void chooseFont();
    AboutBox *aboutBox();

    QWidget *client_;
    QLineEdit *edit_;
    LineController *controller_;
    LineEditEvents *events_ = nullptr;
    OnScreenKeyboards *keyboards_;
    MenuBar *menu_;
    FontDialog *fontDialog_;
    AboutBox *aboutBox_ = nullptr;           // made when first shown
    KeyMapKeyboard *keyMap_ = nullptr;       // made when first shown
    CandidateBar *candidateBar_ = nullptr;   // made when typing by sound is first on
    bool stripShown_ = true;                 // the letter panel, or the candidate bar in its place
    bool greeting_ = false;
    QTimer *captionBack_;   // shows the mode again after "copied"

    // The window icons of the four modes, each read when first shown.
    QPixmap thaiOffIcon_, phoneticIcon_, keyMapIcon_, bySoundIcon_;
};

}   // namespace korvo
