#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace kt58::test {

// Runs the event loop until the condition holds, checking it every millisecond; false after ms.
// Unlike a sleep-and-poll wait it lets a reply hand-over through as soon as it is posted, so the
// link runs at its real pace.
inline bool WaitUntil(const std::function<bool()>& condition, int ms = 5000)
{
    if (condition()) return true;
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    bool met = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            met = true;
            loop.quit();
        } else if (clock.elapsed() > ms) {
            loop.quit();
        }
    });
    check.start(1);
    loop.exec();
    return met;
}

}  // namespace kt58::test
