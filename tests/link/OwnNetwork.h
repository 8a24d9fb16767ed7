#pragma once

// A case that needs an address the system refuses at once, with no route to it, runs in a child
// process in a network namespace of its own: the test binary runs that one case again there.
// Such a namespace holds nothing but a loopback, which is down, so even 127.0.0.1 has no route:
// the connection fails inside the connect call, and nothing leaves the process.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace kt58::test {

// The loopback address: in the child, with its interface down, it has no route.
inline constexpr char DownLoopbackAddress[] = "127.0.0.1";

// Set in the child; holds the parent's network namespace.
inline constexpr char OwnNetworkVariable[] = "KT58_TEST_OWN_NETWORK";

// How the child ends when no namespace could be made (the case never ran).
inline constexpr int NoNamespaceExit = 77;

// This process's network namespace as the system names it ("net:[4026531840]").
inline std::string NetworkNamespace()
{
    char name[64] = {};
    const ssize_t n = readlink("/proc/self/ns/net", name, sizeof name - 1);
    return n > 0 ? std::string(name, std::size_t(n)) : std::string();
}

inline bool InOwnNetwork()
{
    return qEnvironmentVariableIsSet(OwnNetworkVariable);
}

// The child's check before it tries any address: its namespace is not its parent's, and it
// holds no interface but the loopback. why: what is wrong otherwise.
inline bool IsolatedFromParent(std::string& why)
{
    const std::string own = NetworkNamespace();
    if (own.empty() || own == qEnvironmentVariable(OwnNetworkVariable).toStdString()) {
        why = "the child shares its parent's network namespace " + own;
        return false;
    }
    QFile interfaces(QStringLiteral("/proc/net/dev"));
    if (!interfaces.open(QIODevice::ReadOnly)) {
        why = "/proc/net/dev cannot be read";
        return false;
    }
    interfaces.readLine();  // two header lines
    interfaces.readLine();
    while (!interfaces.atEnd()) {
        const QByteArray name = interfaces.readLine().split(':').front().trimmed();
        if (name != "lo") {
            why = "the namespace holds the interface " + name.toStdString();
            return false;
        }
    }
    return true;
}

// The error of a non-blocking connect to an IPv4 address: ENETUNREACH, known at once, where
// there is no route to it; EINPROGRESS where a connection would go out.
inline int ConnectErrorTo(const char* address, quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return errno;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    const int error = connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 ? 0 : errno;
    close(fd);
    return error;
}

struct OwnNetworkRun {
    enum class Outcome { Passed, Failed, Unavailable };
    Outcome outcome = Outcome::Failed;
    std::string output;  // the child's, or why it could not run
};

// Runs the current case again in a child process in a new network namespace: as root a plain
// one, otherwise one inside a new user namespace, where unprivileged users may make one.
inline OwnNetworkRun RunInOwnNetwork(int timeoutMs = 60000)
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(OwnNetworkVariable), QString::fromStdString(NetworkNamespace()));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        // Between fork and exec: system calls only.
        if (unshare(CLONE_NEWNET) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) return;
        _exit(NoNamespaceExit);
    });
    child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromLatin1(info->test_suite_name()),
                                                             QString::fromLatin1(info->name()))});
    OwnNetworkRun run;
    if (!child.waitForStarted()) {
        run.output = "the test binary could not be run again: " + child.errorString().toStdString();
        return run;
    }
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        run.output = "the child did not end: " + child.readAll().toStdString();
        return run;
    }
    run.output = child.readAll().toStdString();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == NoNamespaceExit &&
        run.output.find("[ RUN      ]") == std::string::npos) {
        run.outcome = OwnNetworkRun::Outcome::Unavailable;
        run.output = "no network namespace can be made here (needs root or unprivileged user namespaces)";
    } else if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
               run.output.find("[  PASSED  ] 1 test") != std::string::npos) {
        run.outcome = OwnNetworkRun::Outcome::Passed;
    }
    return run;
}

// The parent's half of such a case: the child's result becomes the case's, a skip where no
// namespace can be made. The case then returns: if (!InOwnNetwork()) return RunCaseInOwnNetwork();
inline void RunCaseInOwnNetwork()
{
    const OwnNetworkRun run = RunInOwnNetwork();
    if (run.outcome == OwnNetworkRun::Outcome::Unavailable) GTEST_SKIP() << run.output;
    EXPECT_TRUE(run.outcome == OwnNetworkRun::Outcome::Passed) << "in its own network namespace:\n" << run.output;
}

}  // namespace kt58::test
