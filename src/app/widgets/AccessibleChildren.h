// The accessible children of a widget that paints its items itself: each
// made when assistive technology first asks for it, registered with Qt's
// accessibility so that it keeps one id, and deleted with its parent.
#pragma once

#include <QAccessible>
#include <QHash>

#include <utility>

namespace korvo {

class AccessibleChildren {
public:
    AccessibleChildren() = default;
    AccessibleChildren(const AccessibleChildren &) = delete;
    AccessibleChildren &operator=(const AccessibleChildren &) = delete;
    ~AccessibleChildren()
    {
        for (const QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The child at the index, made by make() the first time.
    template <typename Make> QAccessibleInterface *at(int index, Make &&make)
    {
        if (const auto made = ids_.constFind(index); made != ids_.cend())
            return QAccessible::accessibleInterface(*made);
        QAccessibleInterface *child = make();
        ids_.insert(index, QAccessible::registerAccessibleInterface(child));
        return child;
    }

private:
    QHash<int, QAccessible::Id> ids_;
};

}   // namespace korvo
