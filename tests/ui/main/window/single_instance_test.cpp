#include "ui/main/SingleInstance.h"

#include "WidgetTestApp.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(SingleInstance, ALaterCopyAsksTheFirstToComeForward)
{
    kt58::test::WidgetApp();
    const QString key = QStringLiteral("kt58-test-%1").arg(QCoreApplication::applicationPid());
    kt58::SingleInstance first(key);
    ASSERT_FALSE(first.AnotherIsRunning());
    int raised = 0;
    first.OnRaise([&raised] { ++raised; });

    kt58::SingleInstance second(key);
    EXPECT_TRUE(second.AnotherIsRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised == 1; }, 2000));
}

TEST(SingleInstance, ASecondEditorProcessEndsWithoutShowingAWindow)
{
    QTemporaryDir runtime;  // the local socket lives here, away from any real editor
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(KT58_EDITOR_BINARY), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // Wait until the first copy listens.
    const QString key = kt58::SingleInstance::KeyFor(QStringLiteral("Brackwater Pro KT-58 DSP Processor Editor"));
    qputenv("TMPDIR", runtime.path().toLocal8Bit());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QLocalSocket probe;
        probe.connectToServer(key);
        return probe.waitForConnected(100);
    }, 15000));

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    second.start(QStringLiteral(KT58_EDITOR_BINARY), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
    qunsetenv("TMPDIR");
}
