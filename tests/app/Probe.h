// Finds the parts of the windows by their object names, as a test sees them.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

template <typename T = QWidget> T *child(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(found, "child", name);
    return found;
}

inline QAction *item(const QObject *window, const char *name) { return child<QAction>(window, name); }

inline QLineEdit *editLine(const QObject *window) { return child<QLineEdit>(window, "buffer"); }

// The candidate button of a slot, from 0.
inline QToolButton *candidate(const QObject *window, int slot)
{
    return window->findChild<QToolButton *>(QStringLiteral("ToolButton%1").arg(slot + 1));
}
