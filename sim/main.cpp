// kt58-sim: a simulated KT-58 for manual and demo runs of the editor. It listens on 127.0.0.1
// only and on a pseudo-terminal, and logs every frame to stderr.
#include "SimDevice.h"
#include "SimServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kt58-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated KT-58 on 127.0.0.1 and a pseudo-terminal"));
    parser.addHelpOption();
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("TCP port on 127.0.0.1 (default 9761, 0 picks one)."),
                                  QStringLiteral("port"), QStringLiteral("9761"));
    const QCommandLineOption id(QStringLiteral("id"), QStringLiteral("Device ID 1..254 (default 1)."),
                                QStringLiteral("id"), QStringLiteral("1"));
    const QCommandLineOption noPty(QStringLiteral("no-pty"), QStringLiteral("Do not open a pseudo-terminal."));
    const QCommandLineOption identity(QStringLiteral("identity"),
                                      QStringLiteral("Identification text (default \"KT58 V010\")."),
                                      QStringLiteral("text"));
    const QCommandLineOption silence(QStringLiteral("silence"), QStringLiteral("Answer nothing."));
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Hold every reply back."),
                                   QStringLiteral("ms"));
    const QCommandLineOption wrongId(QStringLiteral("wrong-id"), QStringLiteral("Answer with another device ID."));
    const QCommandLineOption foreign(QStringLiteral("foreign-address"),
                                     QStringLiteral("Precede each reply with a frame from another device."));
    const QCommandLineOption duplicate(QStringLiteral("duplicate"), QStringLiteral("Send every reply twice."));
    const QCommandLineOption split(QStringLiteral("split"), QStringLiteral("Write replies one byte at a time."));
    const QCommandLineOption shortPayload(QStringLiteral("short-payload"),
                                          QStringLiteral("Cut every reply's payload in half."));
    const QCommandLineOption hangUp(QStringLiteral("hang-up"),
                                    QStringLiteral("Hang up on the first frame received."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Do not log frames."));
    parser.addOptions({port, id, noPty, identity, silence, delay, wrongId, foreign, duplicate, split,
                       shortPayload, hangUp, quiet});
    parser.process(app);

    bool ok = false;
    const uint tcpPort = parser.value(port).toUInt(&ok);
    if (!ok || tcpPort > 65535) {
        std::fprintf(stderr, "kt58-sim: bad port\n");
        return 2;
    }
    const uint deviceId = parser.value(id).toUInt(&ok);
    if (!ok || deviceId < 1 || deviceId > 254) {
        std::fprintf(stderr, "kt58-sim: the device ID must be 1..254\n");
        return 2;
    }

    kt58::sim::SimDevice device(static_cast<std::uint8_t>(deviceId));
    if (parser.isSet(identity)) device.SetIdentity(parser.value(identity).toStdString());
    kt58::sim::SimFaults faults;
    faults.silence = parser.isSet(silence);
    faults.delayMs = parser.isSet(delay) ? parser.value(delay).toInt() : 0;
    faults.wrongDeviceId = parser.isSet(wrongId);
    faults.foreignAddress = parser.isSet(foreign);
    faults.duplicateReply = parser.isSet(duplicate);
    faults.splitWrites = parser.isSet(split);
    faults.shortPayload = parser.isSet(shortPayload);
    faults.hangUp = parser.isSet(hangUp);
    device.SetFaults(faults);
    if (!parser.isSet(quiet)) {
        device.SetLogSink([](const kt58::sim::SimLogEntry& entry) {
            std::fprintf(stderr, "%s\n", entry.Format().c_str());
        });
    }

    kt58::sim::SimServer server(device);
    QString error;
    if (!server.ListenTcp(static_cast<quint16>(tcpPort), error)) {
        std::fprintf(stderr, "kt58-sim: cannot listen on 127.0.0.1:%u: %s\n", tcpPort, qPrintable(error));
        return 1;
    }
    std::printf("KT-58 simulator, device ID %u\nTCP    127.0.0.1:%u\n", deviceId, unsigned(server.TcpPort()));
    if (!parser.isSet(noPty)) {
        if (!server.OpenPty(error)) {
            std::fprintf(stderr, "kt58-sim: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("serial %s\n", qPrintable(server.PtyPath()));
    }
    std::fflush(stdout);
    return app.exec();
}
