#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace kt58::bench {

// Calls back once the window has been exposed and its first frame painted: the expose event
// paints the widgets, so the first turn of the event loop after it sees the window shown.
class FirstFrame : public QObject {
public:
    FirstFrame(QWindow& window, std::function<void()> shown) : shown_(std::move(shown))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { shown_(); });
        }
        return false;
    }

private:
    std::function<void()> shown_;
    bool done_ = false;
};

// The line the benchmark script waits for.
inline void ReportShown()
{
    std::printf("shown\n");
    std::fflush(stdout);
}

}  // namespace kt58::bench
