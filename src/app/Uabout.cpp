#include "Uabout.h"

#include "Fonts.h"
#include "WindowStyle.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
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

}   // namespace

Tfabout::Tfabout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fabout"));
    setWindowTitle(QStringLiteral("About Korvo v1.0"));
    setWindowIcon(QGuiApplication::windowIcon());   // the program's icon, read once
    setFont(fonts::aboutBox());
    setFixedSize(272, 361);
    setAttribute(Qt::WA_QuitOnClose, false);   // closing the main window ends the program
    installEventFilter(new IgnoreEscape(this));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(6, 8, 260, 315);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);   // lowered outside, raised inside
    Panel1->setAutoFillBackground(true);
    paintInMenuColour(Panel1);

    company = new QLabel(Panel1);
    company->setObjectName(QStringLiteral("company"));
    company->setGeometry(34, 16, 192, 64);
    company->setPixmap(QPixmap(QStringLiteral(":/pictures/company.xpm"), "XPM"));

    QLabel **labels[] = {&l0, &l1, &L2, &L3, &L4, &L5, &L6, &L7, &l8};
    const char *names[] = {"l0", "l1", "L2", "L3", "L4", "L5", "L6", "L7", "l8"};
    for (int i = 0; i < 9; ++i) {
        *labels[i] = new QLabel(Panel1);
        (*labels[i])->setObjectName(QLatin1String(names[i]));
        (*labels[i])->move(10, 95 + 25 * i);
    }

    Okbtn = new QPushButton(QStringLiteral("OK"), this);
    Okbtn->setObjectName(QStringLiteral("Okbtn"));
    Okbtn->setGeometry(101, 330, 70, 24);
    Okbtn->setDefault(false);
    connect(Okbtn, &QPushButton::clicked, this, &Tfabout::OkbtnClick);

    FormCreate();
}

void Tfabout::FormCreate()
{
    const std::pair<QLabel *, const char *> texts[] = {
        {l0, "Korvo types Thai on a Latin keyboard."},
        {l1, "You have to install and select a Thai font"},
        {L2, "before you can type Thai. Open readme.txt!"},
        {L3, "For more Thai Software check:"},
        {L4, "https://korvo.example.org/"},
        {L5, "https://mirror.korvo.example.net/  - (a mirrorsite)"},
        {L6, "Copyright (C) 2026 the Korvo developers"},
        {L7, "E-mail: info@korvo.example.org"},
        {l8, "E-mail: support@korvo.example.org"},
    };
    for (const auto &[label, text] : texts) {
        label->setText(QString::fromUtf8(text));
        label->adjustSize();   // the label fits its width to its text
    }

    // Centred when first shown; later showings keep the place it was left at.
    centreOnScreen(this, frameSize());
    show();
}

// Ends a modal showing, or hides the box shown at start-up.
void Tfabout::OkbtnClick() { done(QDialog::Accepted); }

}   // namespace korvo
