/*
 * Builds a menu bar and its drop-downs in one pass and finds items again by key press or by menu.
 * The constructor adds items from left to right, so the order of its calls is the order on the
 * bar, and it keeps the captioned ones in public members. Two proxy styles change the drawing: one
 * sets the widths on the bar, the other the marks in the options menu. Once built, the lookups
 * only read the actions' shortcuts and the Edit menu's list.
 */
#include "MenuBar.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace korvo {
namespace {

constexpr int BlankItemsBetween = 1;
constexpr int BlankItemsBeforeAbout = 4;

// A menu bar item with an empty caption is a narrow empty space, as a
// classic desktop draws one, so that About... stays on the bar: items sit
// side by side without gaps, each captioned one padded instead.
class BlankItemStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // In pixels. The four blanks before About... take 24 together, since no spacing is added
    // between items.
    static constexpr int BlankWidth = 6;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // The bar is told there is no spacing. sizeFromContents asks the base class for the same
        // metric, past this override, and so still gets the style's own value.
        return metric == PM_MenuBarItemSpacing ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        // The padding replaces the spacing reported as zero. If the style's spacing were 4, a
        // captioned item would grow by 4, while a blank is 6 wide whatever the style computed.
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

// The items of an exclusive choice drawn with check marks, as independent
// items are, rather than as radio buttons.
class CheckMarkStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The cast gives nullptr for an option of another type, which then falls through to the
        // plain drawing below.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            element == CE_MenuItem && item && item->checkType == QStyleOptionMenuItem::Exclusive) {
            // The option is const, so a copy is altered. Only the painting sees the change: the
            // actions stay exclusive in their group.
            QStyleOptionMenuItem checkable(*item);
            checkable.checkType = QStyleOptionMenuItem::NonExclusive;
            QProxyStyle::drawControl(element, &checkable, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// An item of the bar or of a drop-down.
QAction *item(QWidget *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    // The menu is the action's parent and deletes it. The default empty shortcut leaves an item
    // without a key.
    auto *action = new QAction(caption, menu);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

QMenu *dropDown(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

}   // namespace

MenuBar::MenuBar(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("menuBar"));
    setFont(QApplication::font("QMenuBar"));
    auto *style = new BlankItemStyle;
    // setStyle does not take ownership, so the bar is made the style's parent and deletes it.
    style->setParent(this);
    setStyle(style);
    setCursor(Qt::ArrowCursor);
    // Blanks go to the end of the bar as it stands, so each call must come between the items it
    // separates.
    auto blanks = [this](int count) {
        for (int i = 0; i < count; ++i)
            addAction(QString());
    };

    exit = item(this, "exitItem", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_F));
    blanks(BlankItemsBetween);

    editMenu = dropDown(this, "editMenu", tr("&Edit"));
    cut = item(editMenu, "cutItem", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    copy = item(editMenu, "copyItem", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    copyLine = item(editMenu, "copyLineItem", tr("Copy &line"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    paste = item(editMenu, "pasteItem", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    selectAll = item(editMenu, "selectAllItem", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    blanks(BlankItemsBetween);

    keyboards = item(this, "keyboardsItem", tr("&Virtual kbd"), QKeySequence(Qt::Key_F4));
    blanks(BlankItemsBetween);

    keyMapKeyboard = item(this, "keyMapKeyboardItem", tr("Key &map"), QKeySequence(Qt::Key_F3));
    blanks(BlankItemsBetween);

    thaiInput = item(this, "thaiInputItem", tr("&Keyboard F2"), QKeySequence(Qt::Key_F2));
    blanks(BlankItemsBetween);

    optionsMenu = dropDown(this, "optionsMenu", tr("&Options"));
    // A widget's style is not passed on to its children, so the options menu needs one of its own,
    // owned in the same way.
    auto *checkMarks = new CheckMarkStyle;
    checkMarks->setParent(optionsMenu);
    optionsMenu->setStyle(checkMarks);
    // An action group is exclusive by default: checking one method unchecks the other two.
    methods = new QActionGroup(optionsMenu);
    keyMap = item(optionsMenu, "keyMapItem", tr("&Thai keyboard "));
    phonetic = item(optionsMenu, "phoneticItem", tr("Thai on &Standard Kbd."));
    bySound = item(optionsMenu, "bySoundItem", tr("Thai &by sound"));
    for (QAction *method : {keyMap, phonetic, bySound}) {
        method->setCheckable(true);
        methods->addAction(method);
    }
    // Nothing outside can be connected to the items yet, so these first check states reach no
    // handler. Code that depends on them has to read them once the bar is built.
    keyMap->setChecked(true);
    // The words taken by sound, remembered in the user's one file.
    optionsMenu->addSeparator()->setObjectName(QStringLiteral("choicesSeparator"));
    rememberChoices = item(optionsMenu, "rememberChoicesItem", tr("&Remember chosen words"));
    rememberChoices->setCheckable(true);
    rememberChoices->setChecked(true);
    forgetChoices = item(optionsMenu, "forgetChoicesItem", tr("For&get chosen words\u2026"));
    optionsMenu->addSeparator()->setObjectName(QStringLiteral("optionsSeparator"));
    font = item(optionsMenu, "fontItem", tr("&Font"));
    blanks(BlankItemsBeforeAbout);

    about = item(this, "aboutItem", tr("&About..."));
}

// Compares the key and its modifiers as a whole, so Ctrl+Shift+C finds copyLine and not copy. The
// list names the items given a shortcut above; a new shortcut must be added here too to be found.
// Whether an item is enabled is not looked at, so a disabled one is returned as well.
QAction *MenuBar::shortcutItem(const QKeyEvent &key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (QAction *action : {exit, cut, copy, copyLine, paste, selectAll, keyboards, keyMapKeyboard, thaiInput})
        if (action->shortcut() == pressed)
            return action;
    return nullptr;
}

// Looks only at the Edit menu's own entries, so the action that opens the menu is not one of them.
bool MenuBar::isEditItem(const QAction *item) const { return editMenu->actions().contains(item); }

}   // namespace korvo
