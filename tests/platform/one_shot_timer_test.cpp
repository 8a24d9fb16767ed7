#include "platform/OneShotTimer.h"

#include "WidgetTestApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Switching the timer on while it runs keeps its expiry: a burst of events cannot hold off
// the handler. A restart (what QTimer::start does) would leave the full interval again.
TEST(OneShotTimer, SwitchingOnWhileRunningKeepsTheExpiry)
{
    kt58::test::WidgetApp();
    kt58::OneShotTimer timer(QStringLiteral("tmProbe"), 1000);
    timer.setTimerType(Qt::PreciseTimer);  // a coarse timer's expiry may be moved by 5 %
    EXPECT_EQ(timer.objectName(), QStringLiteral("tmProbe"));
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_FALSE(timer.isEnabled());

    timer.setEnabled(true);
    std::this_thread::sleep_for(100ms);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_LE(timer.remainingTime(), 920);

    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
    timer.setEnabled(true);  // off and on again: a fresh interval
    EXPECT_GT(timer.remainingTime(), 950);
}

// Each switch-on gives one run, and a run switches the timer off.
TEST(OneShotTimer, FiresOnceAndIsThenOff)
{
    kt58::test::WidgetApp();
    kt58::OneShotTimer timer(QStringLiteral("tmProbe"));
    int runs = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++runs; });
    for (int i = 0; i < 50; ++i) timer.setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    while (runs == 0 && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer.isEnabled());
}

}  // namespace
