#include "Ukorvo.h"

#include "Clipboard.h"
#include "CandidateStrip.h"
#include "FontDialog.h"
#include "Palette.h"
#include "Uabout.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include <functional>

using korvo::Byte;

namespace {

constexpr int ClientWidth = 527;
constexpr int LetterPanelHeight = 52;
constexpr int PaletteHeight = 92;
constexpr int BlankItemsBetween = 1;
constexpr int BlankItemsBeforeAbout = 14;

QFont editLineFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DB ThaiText"), QStringLiteral("Norasi"), QStringLiteral("Garuda"),
                      QStringLiteral("Loma")});
    font.setPixelSize(35);
    return font;
}

QFont fontDialogPreset()
{
    QFont font;
    font.setFamilies({QStringLiteral("FixedDB ThaiText New"), QStringLiteral("Tlwg Typo"),
                      QStringLiteral("Tlwg Mono")});
    font.setPointSize(12);   // 16 pixels at 96 pixels per inch
    return font;
}

const QColor Silver(192, 192, 192);

QFont letterStripFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Fixedsys"), QStringLiteral("Tlwg Mono"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(11);
    return font;
}

// A menu bar item with an empty caption is a narrow empty space, as a
// classic desktop draws one, so that About... stays on the bar: items sit
// side by side without gaps, each captioned one padded instead.
class BlankItemStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    static constexpr int BlankWidth = 6;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == PM_MenuBarItemSpacing ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem) {
            const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            if (item && item->text.isEmpty())
                result.setWidth(BlankWidth);
            else
                result.rwidth() += QProxyStyle::pixelMetric(PM_MenuBarItemSpacing, option, widget);
        }
        return result;
    }
};

// The glyph cell number of an on-screen keyboard item; a press types it + 0xA0.
constexpr const char *CellProperty = "ImageIndex";

// Presses on the on-screen keyboards act on the press, for every mouse
// button, the second press of a double-click included; moves over the letter
// labels show their candidates.
class MouseEvents final : public QObject {
public:
    MouseEvents(QObject *parent, std::function<void(QObject *)> press, std::function<void(QObject *)> move)
        : QObject(parent), press_(std::move(press)), move_(std::move(move))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched->property(CellProperty).isValid())
                press_(watched);
            return false;
        case QEvent::MouseMove:
            if (qobject_cast<QLabel *>(watched))
                move_(watched);
            return false;
        default:
            return false;
        }
    }

private:
    std::function<void(QObject *)> press_;
    std::function<void(QObject *)> move_;
};

QColor menuColour() { return QApplication::palette("QMenu").color(QPalette::Window); }

} // namespace

Tfthaitext::Tfthaitext(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this))
{
    setObjectName(QStringLiteral("fthaitext"));
    setWindowTitle(QStringLiteral("Korvo"));
    QFont windowFont(QStringLiteral("Courier New"));
    windowFont.setPixelSize(16);
    setFont(windowFont);
    QPalette background = palette();
    background.setColor(QPalette::Window, menuColour());
    setPalette(background);
    setCentralWidget(client_);
    client_->setCursor(Qt::IBeamCursor);
    layout()->setSizeConstraint(QLayout::SetFixedSize);   // the user cannot resize the window

    auto *mouse = new MouseEvents(
        this, [this](QObject *item) { toolbar2btnmousedown(item); },
        [this](QObject *label) { statictextmousemove(label); });
    createLetterStrip(mouse);
    createPalette(mouse);

    buffer = new QLineEdit(client_);
    buffer->setObjectName(QStringLiteral("buffer"));
    buffer->setFont(editLineFont());
    buffer->move(0, 0);

    Image1 = QImage(QStringLiteral(":/pictures/glyphs1.pbm"));
    Image2 = QImage(QStringLiteral(":/pictures/glyphs2.pbm"));
    abcicon = QPixmap(QStringLiteral(":/pictures/abcicon.xpm"));
    abcthaiicon = QPixmap(QStringLiteral(":/pictures/abcthaiicon.xpm"));
    thaiicon = QPixmap(QStringLiteral(":/pictures/thaiicon.xpm"));

    FontDialog1 = new TFontDialog(fontDialogPreset(), Silver, this);

    createMenu();

    new korvo::BufferEvents(buffer, {
        .keyPress = [this](Byte &key) { bufferKeyPress(buffer, key); },
        .menuShortcut = [this](const QKeyEvent &key) { return menuShortcut(key); },
        .beforeShortcut =
            [this](QAction *item) {
                if (editopt->actions().contains(item))
                    editoptClick();
            },
        .cut = [this] { CutselClick(); },
        .copy = [this] { CopyselClick(); },
        .paste = [this] { PasteselClick(); },
    });

    FormCreate();
}

void Tfthaitext::createLetterStrip(QObject *mouse)
{
    Panel1 = new QFrame(client_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, ClientWidth, LetterPanelHeight);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setFont(letterStripFont());
    Panel1->setCursor(Qt::ArrowCursor);

    for (std::size_t i = 0; i < StaticText.size(); ++i) {
        const char letter = char(korvo::StripLetters[i]);
        auto *label = new QLabel(QString(QLatin1Char(letter)), Panel1);
        label->setObjectName(QStringLiteral("StaticText") + QLatin1Char(char(letter - 'A' + 'a')));
        label->setGeometry(korvo::letterLabelX(int(i)), 1, korvo::LetterLabelWidth, 22);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignCenter);
        label->setMouseTracking(true);
        label->installEventFilter(mouse);
        StaticText[i] = label;
    }

    ToolBar1 = new QWidget(Panel1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(korvo::CandidateStripLeft, 23, 629, 28);
    tb2sep = new QWidget(ToolBar1);
    tb2sep->setObjectName(QStringLiteral("tb2sep"));
    tb2sep->setGeometry(0, 2, 12, 24);
    tb2sep->setEnabled(false);
    for (std::size_t i = 0; i < ToolButton.size(); ++i) {
        auto *button = new QToolButton(ToolBar1);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        button->setFixedSize(korvo::CandidateButtonWidth, 24);
        button->setIconSize(QSize(GlyphImageList::CellWidth, GlyphImageList::CellHeight));
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty(CellProperty, 0);
        button->installEventFilter(mouse);
        ToolButton[i] = button;
    }
}

void Tfthaitext::createPalette(QObject *mouse)
{
    ToolBar2 = new QWidget(client_);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setGeometry(0, LetterPanelHeight, ClientWidth, PaletteHeight);
    ToolBar2->setCursor(Qt::ArrowCursor);

    for (std::size_t i = 0; i < PaletteItems.size(); ++i) {
        const PaletteItem &entry = PaletteItems[i];
        QWidget *item;
        if (entry.hint) {
            auto *button = new QToolButton(ToolBar2);
            button->setIconSize(QSize(GlyphImageList::CellWidth, GlyphImageList::CellHeight));
            button->setToolTip(QLatin1String(entry.hint));
            item = button;
        } else {
            item = new QWidget(ToolBar2);   // a gap draws nothing and shows no hint
        }
        item->setObjectName(QLatin1String(entry.name));
        item->setFocusPolicy(Qt::NoFocus);
        item->setGeometry(PaletteItemWidth * int(i % PaletteColumns), PaletteRowTops[i / PaletteColumns],
                          PaletteItemWidth, PaletteItemHeight);
        if (entry.pressable) {
            item->setProperty(CellProperty, entry.cell);
            item->installEventFilter(mouse);
        }
    }
}

void Tfthaitext::showGlyph(QWidget *item, int cell)
{
    item->setProperty(CellProperty, cell);
    if (auto *button = qobject_cast<QToolButton *>(item))
        button->setIcon(QIcon(ThaiImage.cell(cell)));
}

void Tfthaitext::createMenu()
{
    MainMenu = menuBar();
    MainMenu->setFont(QApplication::font("QMenuBar"));
    auto *style = new BlankItemStyle;
    style->setParent(MainMenu);
    MainMenu->setStyle(style);
    MainMenu->setCursor(Qt::ArrowCursor);
    auto blanks = [this](int count) {
        for (int i = 0; i < count; ++i)
            MainMenu->addAction(QString());
    };
    // An item of the bar or of a drop-down.
    auto entry = [this](QWidget *menu, const char *name, const QString &caption, QKeySequence shortcut,
                        auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto item = [this, &entry](const char *name, const QString &caption, QKeySequence shortcut, auto handler) {
        return entry(MainMenu, name, caption, shortcut, handler);
    };

    exitsel = item("exitsel", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_F), &Tfthaitext::exitselClick);
    blanks(BlankItemsBetween);

    editopt = MainMenu->addMenu(tr("&Edit"));
    editopt->setObjectName(QStringLiteral("editopt"));
    connect(editopt, &QMenu::aboutToShow, this, &Tfthaitext::editoptClick);
    Cutsel = entry(editopt, "Cutsel", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), &Tfthaitext::CutselClick);
    Copysel = entry(editopt, "Copysel", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                    &Tfthaitext::CopyselClick);
    Pastesel = entry(editopt, "Pastesel", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                     &Tfthaitext::PasteselClick);
    SelectAll1 = entry(editopt, "SelectAll1", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
                       &Tfthaitext::SelectAllClick);
    blanks(BlankItemsBetween);

    virtualkeyboard = item("virtualkeyboard", tr("&Virtual kbd"), QKeySequence(Qt::Key_F4),
                           &Tfthaitext::virtualkeyboardClick);
    blanks(BlankItemsBetween);

    keyboard = item("keyboard", tr("&Keyboard F2"), QKeySequence(Qt::Key_F2), &Tfthaitext::keyboardClick);
    blanks(BlankItemsBetween);

    Options = MainMenu->addMenu(tr("&Options"));
    Options->setObjectName(QStringLiteral("Options"));
    Thaikeyboard = entry(Options, "Thaikeyboard", tr("&Thai keyboard "), {}, &Tfthaitext::ThaikeyboardClick);
    StandardKbd = entry(Options, "StandardKbd", tr("Thai on &Standard Kbd."), {}, &Tfthaitext::StandardKbdClick);
    Thaikeyboard->setCheckable(true);
    StandardKbd->setCheckable(true);
    Thaikeyboard->setChecked(true);
    N4 = Options->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    Fontsel = entry(Options, "Fontsel", tr("&Font"), {}, &Tfthaitext::fontoptClick);
    blanks(BlankItemsBeforeAbout);

    about = item("about", tr("&About..."), {}, &Tfthaitext::aboutClick);
}

QAction *Tfthaitext::menuShortcut(const QKeyEvent &key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (QAction *action : {exitsel, Cutsel, Copysel, Pastesel, SelectAll1, virtualkeyboard, keyboard})
        if (action->shortcut() == pressed)
            return action;
    return nullptr;
}

void Tfthaitext::FormCreate()
{
    ThaiImage.addMasked(Image1);
    Image1 = QImage();
    ThaiImage.addMasked(Image2);
    Image2 = QImage();
    for (QToolButton *button : ToolBar2->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        showGlyph(button, button->property(CellProperty).toInt());

    // No candidate is seen until the mouse first moves over a letter.
    for (QToolButton *button : ToolButton)
        button->hide();

    KeyboardOn = false;
    UpdateModeIcon();
    buffer->clear();
    PendingLetter = 0;
    CandidateIndex = 0;
    ArrangeLayout();
}

void Tfthaitext::showCentred()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, sizeHint(), screen->availableGeometry())
                 .topLeft());
    show();
    activateWindow();
    buffer->setFocus();
}

void Tfthaitext::ArrangeLayout()
{
    EditTop = 0;
    if (Panel1->isVisibleTo(this))
        EditTop = Panel1->height();
    if (ToolBar2->isVisibleTo(this))
        EditTop = EditTop + ToolBar2->height();
    ToolBar2->move(0, Panel1->isVisibleTo(this) ? Panel1->height() : 0);
    buffer->move(buffer->x(), EditTop);
    client_->setFixedSize(ClientWidth, buffer->height() + EditTop);
    buffer->resize(client_->width(), buffer->height());
}

void Tfthaitext::UpdateModeIcon()
{
    if (!KeyboardOn)
        setWindowIcon(QIcon(abcicon));
    else if (StandardKbd->isChecked())
        setWindowIcon(QIcon(abcthaiicon));
    else
        setWindowIcon(QIcon(thaiicon));
}

void Tfthaitext::exitselClick() { QApplication::quit(); }

void Tfthaitext::editoptClick()
{
    Copysel->setEnabled(buffer->selectionLength() > 0);
    Cutsel->setEnabled(buffer->selectionLength() > 0);
    Pastesel->setEnabled(korvo::clipboard::offersText());
}

void Tfthaitext::CopyselClick()
{
    if (buffer->hasSelectedText())
        QGuiApplication::clipboard()->setMimeData(
            korvo::clipboard::mimeData(korvo::clipboard::fromQString(buffer->selectedText())));
}

void Tfthaitext::CutselClick()
{
    if (!buffer->hasSelectedText())
        return;
    CopyselClick();
    buffer->del();
}

void Tfthaitext::PasteselClick()
{
    if (korvo::clipboard::offersText())
        buffer->insert(korvo::clipboard::toQString(korvo::clipboard::bytes()));
}

void Tfthaitext::SelectAllClick() { buffer->selectAll(); }

void Tfthaitext::keyboardClick()
{
    KeyboardOn = !KeyboardOn;
    PendingLetter = 0;
    CandidateIndex = 0;
    UpdateModeIcon();
}

void Tfthaitext::ThaikeyboardClick()
{
    Thaikeyboard->setChecked(true);
    StandardKbd->setChecked(false);
    UpdateModeIcon();
}

void Tfthaitext::StandardKbdClick()
{
    Thaikeyboard->setChecked(false);
    StandardKbd->setChecked(true);
    PendingLetter = 0;
    CandidateIndex = 0;
    UpdateModeIcon();
}

void Tfthaitext::fontoptClick()
{
    if (FontDialog1->Execute()) {
        buffer->setFont(FontDialog1->font());
        QPalette colour = buffer->palette();
        colour.setColor(QPalette::Text, FontDialog1->colour());
        buffer->setPalette(colour);
    }
    ArrangeLayout();
}

void Tfthaitext::aboutClick()
{
    if (!fabout)
        return;
    fabout->hide();   // the box shown at start-up may still be open
    fabout->exec();
}

void Tfthaitext::virtualkeyboardClick()
{
    const bool panelShown = Panel1->isVisibleTo(this);
    const bool paletteShown = ToolBar2->isVisibleTo(this);
    if (panelShown == paletteShown)
        ToolBar2->setVisible(!paletteShown);
    else
        Panel1->setVisible(!panelShown);
    ArrangeLayout();
}

void Tfthaitext::toolbar2btnmousedown(QObject *Sender)
{
    Byte Key = Byte(Sender->property(CellProperty).toInt() + korvo::EmptySlot);
    bufferKeyPress(Sender, Key);   // what the pipeline hands back is dropped
}

void Tfthaitext::statictextmousemove(QObject *Sender)
{
    const auto *label = static_cast<QLabel *>(Sender);
    const korvo::CandidateStrip strip = korvo::candidateStrip(Byte(label->text().at(0).toLatin1()), label->x());
    tb2sep->resize(strip.spacerWidth, tb2sep->height());
    for (std::size_t i = 0; i < ToolButton.size(); ++i) {
        showGlyph(ToolButton[i], strip.cells[i]);
        ToolButton[i]->move(strip.spacerWidth + korvo::CandidateButtonWidth * int(i), 2);
        ToolButton[i]->setVisible(int(i) < strip.shown);
    }
}

void Tfthaitext::bufferKeyPress(QObject *, Byte &Key)
{
    korvo::QtEditLine line(buffer);
    korvo::PhoneticState phonetic{PendingLetter, CandidateIndex};
    Key = korvo::keystrokePipeline(line, {KeyboardOn, StandardKbd->isChecked()}, phonetic, Key);
    PendingLetter = phonetic.pendingLetter;
    CandidateIndex = phonetic.candidateIndex;
}
