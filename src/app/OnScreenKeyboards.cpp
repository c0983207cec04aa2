/*
 * Builds the two keyboards as plain Qt widgets and turns presses and mouse moves on them into
 * typed characters and candidate rows. The cell number stored as a property on an item links its
 * parts: the event filter, the glyph, the accessible name and the typed character all read it. The
 * constructor creates the widgets and installs one shared filter; FormCreate must follow, since
 * until then the buttons carry no glyphs. Moving over a letter then rewrites the cells of the
 * candidate buttons, so the same button types a different character from one letter to the next.
 */
#include "OnScreenKeyboards.h"

#include "CandidateStrip.h"
#include "Fonts.h"
#include "GlyphCells.h"
#include "GlyphIcon.h"
#include "Palette.h"
#include "QtTis620.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace korvo {
namespace {

const QSize CellSize(glyphs::CellWidth, glyphs::CellHeight);

// Presses on the on-screen keyboards act on the press, for every mouse
// button, the second press of a double-click included; moves over the letter
// labels show their candidates.
class MouseEvents final : public QObject {
public:
    MouseEvents(QObject *parent, std::function<void(QObject *)> press, std::function<void(QObject *)> move)
        : QObject(parent), press_(std::move(press)), move_(std::move(move))
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Letter labels share this filter but carry no cell, so a press on one types nothing.
            // Cell 0 still counts as valid, because only the presence of the property is tested.
            if (watched->property(OnScreenKeyboards::CellProperty).isValid())
                press_(watched);
            // False lets the event go on to the widget, so a button still draws itself pressed.
            return false;
        case QEvent::MouseMove:
            // Moves also arrive from a button while it is held down; only labels may reach the
            // handler, which casts without checking.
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

// The character that a press on this button types.
Byte characterOf(const QObject *button)
{
    return glyphs::characterOf(button->property(OnScreenKeyboards::CellProperty).toInt());
}

// What assistive technology is told of a button that types: the character
// itself and its name, as "ko kai" for the first consonant.
QString accessibleNameOf(Byte character)
{
    // A character without a name gets an empty accessible name.
    const char *name = characterName(character);
    if (!name)
        return {};
    return toQString(std::string_view(reinterpret_cast<const char *>(&character), 1)) + QLatin1Char(' ')
           + QLatin1String(name);
}

// A button of the keyboards as assistive technology sees it: its Press
// action is a press of the left mouse button, which goes the way of every
// press and types the character once.
class TypingButton final : public QAccessibleWidget {
public:
    explicit TypingButton(QWidget *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        // A hidden candidate button still holds a cell, so without the visibility test it could
        // type a character that is not on the screen.
        if (action != pressAction() || !widget()->isVisible())
            return;
        const QPointF centre = QRectF(widget()->rect()).center();
        // The filter types on the press alone; the release only lets the button come up again.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, centre, widget()->mapToGlobal(centre), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget(), &event);
        }
    }
};

QAccessibleInterface *typingButtonFactory(const QString &className, QObject *object)
{
    // Anything else gets nullptr, which leaves the object to Qt's other factories. Gaps that type
    // are plain widgets, so they are not matched here.
    if (className == QLatin1String("QToolButton") && object->property(OnScreenKeyboards::CellProperty).isValid())
        return new TypingButton(static_cast<QWidget *>(object));
    return nullptr;
}

}   // namespace

OnScreenKeyboards::OnScreenKeyboards(QWidget *parent, std::function<void(Byte)> type)
    : QObject(parent), type_(std::move(type))
{
    // The factory is global to the process, so the static installs it once however many keyboards
    // are built. The comma gives the void call a value to initialise with.
    static const bool factoryInstalled = (QAccessible::installFactory(typingButtonFactory), true);
    Q_UNUSED(factoryInstalled);
    // Must exist before the two create calls below, which install it on their items.
    mouse_ = new MouseEvents(
        this, [this](QObject *button) { type_(characterOf(button)); },
        [this](QObject *label) { statictextmousemove(label); });
    createLetterStrip(parent);
    createPalette(parent);
}

void OnScreenKeyboards::createLetterStrip(QWidget *parent)
{
    Panel1 = new QFrame(parent);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, KeyboardWidth, LetterPanelHeight);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setFont(fonts::letterStrip());
    Panel1->setCursor(Qt::ArrowCursor);

    for (std::size_t i = 0; i < StaticText.size(); ++i) {
        const char letter = char(StripLetters[i]);
        auto *label = new QLabel(QString(QLatin1Char(letter)), Panel1);
        // The object name takes the letter in lower case: 'C' - 'A' + 'a' is 'c', giving
        // StaticTextc.
        label->setObjectName(QStringLiteral("StaticText") + QLatin1Char(char(letter - 'A' + 'a')));
        label->setGeometry(letterLabelX(int(i)), LetterLabelTop, LetterLabelWidth, LetterLabelHeight);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignCenter);
        // Without tracking, moves would arrive only while a mouse button is held.
        label->setMouseTracking(true);
        label->installEventFilter(mouse_);
        StaticText[i] = label;
    }

    ToolBar1 = new QWidget(Panel1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(CandidateStripLeft, CandidateStripTop, CandidateStripWidth, CandidateStripHeight);
    tb2sep = new QWidget(ToolBar1);
    tb2sep->setObjectName(QStringLiteral("tb2sep"));
    tb2sep->setGeometry(0, CandidateButtonTop, 12, CandidateButtonHeight);
    tb2sep->setEnabled(false);
    for (std::size_t i = 0; i < ToolButton.size(); ++i) {
        auto *button = new QToolButton(ToolBar1);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        button->setFixedSize(CandidateButtonWidth, CandidateButtonHeight);
        button->setIconSize(CellSize);
        // A press must not take the keyboard focus away from where the user is typing.
        button->setFocusPolicy(Qt::NoFocus);
        // A placeholder that marks the button as one that types, for the filter and the
        // accessibility factory; showGlyph puts the real cell in later.
        button->setProperty(CellProperty, 0);
        button->installEventFilter(mouse_);
        ToolButton[i] = button;
    }
}

void OnScreenKeyboards::createPalette(QWidget *parent)
{
    ToolBar2 = new QWidget(parent);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setGeometry(0, LetterPanelHeight, KeyboardWidth, PaletteHeight);
    ToolBar2->setCursor(Qt::ArrowCursor);

    for (std::size_t i = 0; i < PaletteItems.size(); ++i) {
        const PaletteItem &entry = PaletteItems[i];
        QWidget *item;
        if (entry.hint) {
            auto *button = new QToolButton(ToolBar2);
            button->setIconSize(CellSize);
            button->setToolTip(QLatin1String(entry.hint));
            item = button;
        } else {
            item = new QWidget(ToolBar2);   // a gap draws nothing and shows no hint
        }
        item->setObjectName(QLatin1String(entry.name));
        item->setFocusPolicy(Qt::NoFocus);
        const CellRect at = paletteItemRect(i);
        item->setGeometry(at.x, at.y, at.width, at.height);
        // Typing does not depend on having a hint: tr1 has none, so it is a blank widget, yet it
        // is pressable and types its character. tr2 is neither drawn nor pressable.
        if (entry.pressable) {
            item->setProperty(CellProperty, glyphs::cellOf(entry.character));
            item->installEventFilter(mouse_);
        }
    }
}

void OnScreenKeyboards::FormCreate()
{
    // The strips are released as soon as the image list has its cells.
    ThaiImage.addMasked(QImage(QStringLiteral(":/pictures/glyphs1.pbm"), "PBM"));
    ThaiImage.addMasked(QImage(QStringLiteral(":/pictures/glyphs2.pbm"), "PBM"));
    // Only tool buttons are found, so the gaps stay blank. The images must be loaded by now, as
    // each icon is cut from them.
    for (QToolButton *button : ToolBar2->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        showGlyph(button, button->property(CellProperty).toInt());
    // Hidden explicitly, or they would appear together with their parent.
    for (QToolButton *button : ToolButton)
        button->hide();
}

void OnScreenKeyboards::showGlyph(QWidget *item, int cell)
{
    // Stored first, because the accessible name below is derived from the property.
    item->setProperty(CellProperty, cell);
    if (auto *button = qobject_cast<QToolButton *>(item)) {
        button->setIcon(glyphIcon(ThaiImage.cell(cell)));
        button->setAccessibleName(accessibleNameOf(characterOf(button)));
    }
}

// Sender must be a label with text, as its first character selects the strip. Nothing clears the
// candidates when the mouse leaves, so the user can travel from the letter to a button and press
// it.
void OnScreenKeyboards::statictextmousemove(QObject *Sender)
{
    const auto *label = static_cast<QLabel *>(Sender);
    const CandidateStrip strip = candidateStrip(Byte(label->text().at(0).toLatin1()));
    tb2sep->resize(strip.spacerWidth, tb2sep->height());
    // Every button is given its cell and place, then shown or hidden: with 3 candidates, indices 0
    // to 2 are visible and 3 to 7 hidden, whatever the previous letter had left in sight.
    for (std::size_t i = 0; i < ToolButton.size(); ++i) {
        showGlyph(ToolButton[i], strip.cells[i]);
        ToolButton[i]->move(strip.buttonX(int(i)), CandidateButtonTop);
        ToolButton[i]->setVisible(int(i) < strip.shown);
    }
}

}   // namespace korvo
