#include "platform/OneShotTimer.h"

namespace kt58 {

OneShotTimer::OneShotTimer(const QString& name, int intervalMs, QObject* parent) : QTimer(parent)
{
    setObjectName(name);
    setInterval(intervalMs);
    setSingleShot(true);
}

void OneShotTimer::setEnabled(bool on)
{
    // QTimer::start() would restart a running timer and push its expiry back.
    if (!on) stop();
    else if (!isActive()) start();
}

}  // namespace kt58
