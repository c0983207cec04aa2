// Finds the parts of the windows by their object names, as a test sees them.
#pragma once

#include "CandidateStrip.h"
#include "Palette.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include <cstring>

template <typename T = QWidget> T *child(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(found, "child", name);
    return found;
}

inline QAction *item(const QObject *window, const char *name) { return child<QAction>(window, name); }

inline QLineEdit *editLine(const QObject *window) { return child<QLineEdit>(window, "editLine"); }

// A cell of an on-screen keyboard, as assistive technology sees it: a child
// of the keyboard's accessible face. The palette's cells come in the order of
// its table; the letter panel's are its letters, then its candidates.
struct KeyCell {
    QWidget *keyboard = nullptr;
    int index = -1;

    QAccessibleInterface *face() const { return QAccessible::queryAccessibleInterface(keyboard)->child(index); }
    // Where the cell stands in its keyboard.
    QRect rect() const
    {
        const QRect onScreen = face()->rect();
        return {keyboard->mapFromGlobal(onScreen.topLeft()), onScreen.size()};
    }
    QPoint centre() const { return rect().center(); }
    bool shown() const { return !face()->state().invisible; }
    bool isButton() const { return face()->role() == QAccessible::Button; }
    // The accessible name of a button; a cell that is no button has none.
    QString name() const { return isButton() ? face()->text(QAccessible::Name) : QString(); }

    // A mouse event at the cell's centre, sent to its keyboard.
    void send(QEvent::Type type, Qt::MouseButton button = Qt::NoButton) const
    {
        const QPointF at = centre();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                          ? Qt::MouseButtons(Qt::NoButton)
                                          : Qt::MouseButtons(button);
        QMouseEvent event(type, at, keyboard->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(keyboard, &event);
    }
    void click(Qt::MouseButton button = Qt::LeftButton) const
    {
        send(QEvent::MouseButtonPress, button);
        send(QEvent::MouseButtonRelease, button);
    }
    void hover() const { send(QEvent::MouseMove); }
};

inline KeyCell paletteCell(const QObject *window, const char *name)
{
    for (std::size_t i = 0; i < korvo::PaletteItems.size(); ++i)
        if (std::strcmp(korvo::PaletteItems[i].name, name) == 0)
            return {child(window, "palette"), int(i)};
    qFatal("no palette item %s", name);
}

// The label of a letter of the strip, in either case.
inline KeyCell letterCell(const QObject *window, char letter)
{
    for (std::size_t i = 0; i < korvo::StripLetters.size(); ++i)
        if (korvo::StripLetters[i] == korvo::Byte(QChar::toUpper(char32_t(letter))))
            return {child(window, "letterPanel"), int(i)};
    qFatal("no letter %c in the strip", letter);
}

// The candidate button of a slot, from 0.
inline KeyCell candidate(const QObject *window, int slot)
{
    return {child(window, "letterPanel"), int(korvo::StripLetters.size()) + slot};
}
