#pragma once

#include <QString>
#include <QTimer>

namespace kt58 {

// A one-shot timer that is switched on rather than started: switching it on while it runs
// leaves its expiry where it is, so a burst of events before it fires costs one run of its
// handler, which sees only the latest pending values. Switching it off stops it. The handler
// usually switches it off first (a fired one-shot timer is already off).
class OneShotTimer : public QTimer {
public:
    explicit OneShotTimer(const QString& name, int intervalMs = 1, QObject* parent = nullptr);

    void setEnabled(bool on);
    bool isEnabled() const { return isActive(); }
};

}  // namespace kt58
