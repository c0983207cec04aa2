#include "AboutBox.h"

#include "Fonts.h"
#include "WindowStyle.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace korvo {
namespace {

// Esc does not close the box: only OK and the close button do.
class IgnoreEscape final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    }
};

// The program's icon, which is the application's and the about box's. It is
// read when the box is first made, after the main window's first paint,
// rather than at start-up: the main window shows the icon of its mode.
QIcon programIcon()
{
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/pictures/programicon.xpm"), "XPM")));
    return QGuiApplication::windowIcon();
}

}   // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About Korvo v1.0"));
    setWindowIcon(programIcon());
    setFont(fonts::aboutBox());
    setFixedSize(272, 361);
    setAttribute(Qt::WA_QuitOnClose, false);   // closing the main window ends the program
    installEventFilter(new IgnoreEscape(this));
    // Without a window manager nobody gives the focus back when the box
    // goes, and the main window's shortcuts (Alt+O and the rest) would wait
    // for a click; with one, this asks for what it would do anyway.
    connect(this, &QDialog::finished, this, [this] {
        if (QWidget *owner = parentWidget())
            owner->window()->activateWindow();
    });

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("aboutPanel"));
    panel->setGeometry(6, 8, 260, 315);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);   // lowered outside, raised inside
    panel->setAutoFillBackground(true);
    paintInMenuColour(panel);

    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("company"));
    logo->setGeometry(34, 16, 192, 64);
    logo->setPixmap(QPixmap(QStringLiteral(":/pictures/company.png"), "PNG"));

    // The lines of text, each as large as its text, 25 pixels apart. A line
    // is given the size that adjustSize() would give it, measured as QLabel
    // measures plain text, but once: QLabel lays a text out three times for
    // its size hints, which cost as much as loading the box's face.
    const std::pair<const char *, const char *> lines[] = {
        {"purposeLabel", "Korvo types Thai on a Latin keyboard."},
        {"fontNeededLabel", "You have to install and select a Thai font"},
        {"readmeLabel", "before you can type Thai. Open readme.txt!"},
        {"moreSoftwareLabel", "For more Thai Software check:"},
        {"websiteLabel", "https://korvo.example.org/"},
        {"mirrorLabel", "https://mirror.korvo.example.net/  - (a mirrorsite)"},
        {"copyrightLabel", "Copyright (C) 2026 the Korvo developers"},
        {"infoMailLabel", "E-mail: info@korvo.example.org"},
        {"supportMailLabel", "E-mail: support@korvo.example.org"},
    };
    int top = 95;
    for (const auto &[name, text] : lines) {
        auto *label = new QLabel(QString::fromUtf8(text), panel);
        label->setObjectName(QLatin1String(name));
        label->ensurePolished();
        const QRect measured = label->fontMetrics().boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, label->text());
        label->setGeometry(QRect(QPoint(10, top), measured.size()));
        top += 25;
    }

    // OK ends a modal showing, or hides the box shown at start-up.
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(101, 330, 70, 24);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

// Centred when first shown; later showings keep the place it was left at.
void AboutBox::placeOnce()
{
    if (placed_)
        return;
    centreOnScreen(this, frameSize());
    placed_ = true;
}

void AboutBox::showAbove()
{
    placeOnce();
    show();
}

void AboutBox::showModal()
{
    placeOnce();
    hide();
    exec();
}

}   // namespace korvo
