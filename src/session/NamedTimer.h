#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace kt58 {

// A timer owned by its QObject parent, found by name in tests.
inline QTimer* MakeNamedTimer(QObject& owner, const char* name, int intervalMs, bool singleShot)
{
    auto* timer = new QTimer(&owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    return timer;
}

}  // namespace kt58
