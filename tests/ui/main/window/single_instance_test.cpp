/*
 * Checks the single-instance handshake twice. Within one process, a second SingleInstance on the
 * same key reports that another is running, and the first one's raise callback fires. Across
 * processes, a second launch of the KT58_SINGLE_INSTANCE_PROBE program ends quickly with code 0
 * and never prints "listening", while the first keeps running and prints "raised".
 */
#include "ui/main/SingleInstance.h"

#include "WidgetTestApp.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(SingleInstance, ALaterCopyAsksTheFirstToComeForward)
{
    kt58::test::WidgetApp();
    // The key carries this process's id, so separate test runs on one machine do not share a key.
    const QString key = QStringLiteral("kt58-test-%1").arg(QCoreApplication::applicationPid());
    kt58::SingleInstance first(key);
    ASSERT_FALSE(first.AnotherIsRunning());
    int raised = 0;
    first.OnRaise([&raised] { ++raised; });

    kt58::SingleInstance second(key);
    EXPECT_TRUE(second.AnotherIsRunning());
    // The raise reaches the first instance through the event loop, so qWaitFor spins the loop for
    // up to 2 s until the callback has counted exactly one raise.
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised == 1; }, 2000));
}

TEST(SingleInstance, ASecondProcessAsksTheFirstToComeForwardAndEnds)
{
    kt58::test::WidgetApp();  // the event loop that delivers the processes' output
    QTemporaryDir runtime;  // the local socket lives here, away from any real editor
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), runtime.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(KT58_SINGLE_INSTANCE_PROBE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // The wait also ends if the first process dies, so the next line reports a dead process
    // instead of a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.readAllStandardOutput().contains("listening") || first.state() != QProcess::Running; }, 10000));
    ASSERT_EQ(first.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    second.start(QStringLiteral(KT58_SINGLE_INSTANCE_PROBE), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardOutput().contains("listening"));  // it never took over
    // The whole decision of the second process, from start to exit, must take under 5 s.
    EXPECT_LT(clock.elapsed(), 5000);
    QByteArray said;
    // Each read drains the output buffer, so the reads pile up in said and "raised" still matches
    // if it arrives across several reads.
    EXPECT_TRUE(QTest::qWaitFor([&] { said += first.readAllStandardOutput(); return said.contains("raised"); }, 5000));
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first process only returns from its event loop when stopped, so it is killed and reaped
    // here.
    first.kill();
    first.waitForFinished(5000);
}
