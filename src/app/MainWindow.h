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
    void chooseFont();
    AboutBox *aboutBox();

    QWidget *client_;
    QLineEdit *edit_;
    LineController *controller_;
    LineEditEvents *events_ = nullptr;
    OnScreenKeyboards *keyboards_;
    MenuBar *menu_;
    FontDialog *fontDialog_;
    AboutBox *aboutBox_ = nullptr;       // made when first shown
    KeyMapKeyboard *keyMap_ = nullptr;   // made when first shown
    bool greeting_ = false;
    QTimer *captionBack_;   // shows the mode again after "copied"

    // The window icons of the three modes, each read when first shown.
    QPixmap thaiOffIcon_, phoneticIcon_, keyMapIcon_;
};

}   // namespace korvo
