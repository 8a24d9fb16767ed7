// kt58-sim: a simulated KT-58 for manual and demo runs of the editor. It listens on 127.0.0.1
// only and on a pseudo-terminal, and logs every frame to stderr.
#include "SimDevice.h"
#include "SimOptions.h"
#include "SimServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kt58-sim"));

    QCommandLineParser parser;
    const kt58::sim::SimCommandLine line = kt58::sim::ParseSimCommandLine(parser, app.arguments());
    if (line.kind == kt58::sim::SimCommandLine::Kind::Help) {
        parser.process(app);  // shows the help asked for (--help or --help-all) and exits with 0
        return 0;
    }
    if (line.kind == kt58::sim::SimCommandLine::Kind::Error) {
        std::fprintf(stderr, "kt58-sim: %s\n", qPrintable(line.message));
        return line.status;
    }
    const kt58::sim::SimOptions& options = line.options;

    kt58::sim::SimDevice device(options.deviceId);
    if (options.identity) device.SetIdentity(*options.identity);
    device.SetFaults(options.faults);
    if (!options.quiet) {
        device.SetLogSink([](const kt58::sim::SimLogEntry& entry) {
            std::fprintf(stderr, "%s\n", entry.Format().c_str());
        });
    }

    kt58::sim::SimServer server(device);
    QString error;
    if (!server.ListenTcp(options.port, error)) {
        std::fprintf(stderr, "kt58-sim: cannot listen on 127.0.0.1:%u: %s\n", unsigned(options.port), qPrintable(error));
        return 1;
    }
    std::printf("KT-58 simulator, device ID %u\nTCP    127.0.0.1:%u\n", unsigned(options.deviceId), unsigned(server.TcpPort()));
    if (options.pty) {
        if (!server.OpenPty(error)) {
            std::fprintf(stderr, "kt58-sim: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("serial %s\n", qPrintable(server.PtyPath()));
    }
    std::fflush(stdout);
    return app.exec();
}
