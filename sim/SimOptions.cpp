/*
 * Reads kt58-sim's command line into SimOptions with Qt's parser, in stages: parse errors and
 * unknown options first, then a help request, then values that swallowed a following option, then
 * stray arguments, and last the range check of each value. Each failure returns at once through
 * Fail, with exit status 1 for a malformed line and 2 for a bad value. Only a fully valid line
 * yields Kind::Run.
 */
#include "SimOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace kt58::sim {

namespace {

SimCommandLine Fail(int status, const QString& message)
{
    SimCommandLine line;
    line.kind = SimCommandLine::Kind::Error;
    line.status = status;
    line.message = message;
    return line;
}

QString LongName(const QCommandLineOption& option)
{
    // For each option here the last name is the long one, so {"p", "port"} gives "--port".
    return QStringLiteral("--") + option.names().constLast();
}

// Qt's parser hands an option whatever follows it as its value, so "--delay --hang-up" would
// swallow the next option: a value that reads as an option means the value was left out.
bool ReadsAsOption(const QString& value, const QStringList& names)
{
    if (value.startsWith(QStringLiteral("--"))) return true;
    // A single dash counts only before a known short name. "-q" reads as an option, "-5" does not
    // and later fails the number check, and a lone "-" passes as a value.
    return value.size() > 1 && value.startsWith(u'-') && names.contains(value.mid(1));
}

// Decimal digits only: no sign, blanks or base prefix, which toUInt() would let through.
std::optional<unsigned> Number(const QString& text, unsigned min, unsigned max)
{
    // Eighteen digits cannot overflow qulonglong, so toULongLong gives the exact value for the
    // range check. "007" reads as 7, while "+7", " 7" and "0x7" are refused.
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    const qulonglong n = text.toULongLong();
    if (n < min || n > max) return std::nullopt;
    return unsigned(n);
}

}  // namespace

SimCommandLine ParseSimCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    parser.setApplicationDescription(QStringLiteral("Simulated KT-58 on 127.0.0.1 and a pseudo-terminal"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("TCP port on 127.0.0.1, 0..65535 (default 9761; 0: any)."),
                                  QStringLiteral("port"), QStringLiteral("9761"));
    const QCommandLineOption id(QStringLiteral("id"), QStringLiteral("Device ID 1..254 (default 1)."),
                                QStringLiteral("id"), QStringLiteral("1"));
    const QCommandLineOption noPty(QStringLiteral("no-pty"), QStringLiteral("Do not open a pseudo-terminal."));
    const QCommandLineOption identity(QStringLiteral("identity"),
                                      QStringLiteral("Identification text, 0..254 bytes (default \"KT58 V010\")."),
                                      QStringLiteral("text"));
    const QCommandLineOption silence(QStringLiteral("silence"), QStringLiteral("Answer nothing."));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Hold every reply back by ms milliseconds, 0..600000."),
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
    const QList<QCommandLineOption> options{port,      id,        noPty, identity,     silence, delay, wrongId,
                                            foreign,   duplicate, split, shortPayload, hangUp,  quiet};
    parser.addOptions(options);

    // Unknown options, and a valued option at the end with no value, fail here with status 1.
    if (!parser.parse(arguments)) return Fail(1, parser.errorText());
    // Help wins over every later check, so "--help --port x" still shows help. "help-all" is
    // tested by name because it is not among help's names.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        SimCommandLine line;
        line.kind = SimCommandLine::Kind::Help;
        return line;
    }

    // Every short and long name is collected, so a value such as "--hang-up" or "-q" after --delay
    // is caught as a missing value.
    QStringList names = help.names() << QStringLiteral("help-all");
    for (const QCommandLineOption& option : options) names << option.names();
    // Only these four options take values; the flags need no check.
    const QList<QCommandLineOption> valued{port, id, identity, delay};
    for (const QCommandLineOption& option : valued) {
        for (const QString& value : parser.values(option)) {
            if (ReadsAsOption(value, names)) {
                return Fail(1, QStringLiteral("Missing value after '%1'.").arg(LongName(option)));
            }
        }
    }
    // Any positional argument is an error; the message names the first one.
    if (!parser.positionalArguments().isEmpty()) {
        return Fail(1, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    }

    // Every value is checked, a repeated option's earlier ones too; the last one counts.
    SimCommandLine line;
    SimOptions& o = line.options;
    // Port 0 passes here, and the listener then takes any free port.
    for (const QString& value : parser.values(port)) {
        const auto n = Number(value, 0, SimOptions::MaxPort);
        if (!n) return Fail(2, QStringLiteral("--port takes a TCP port 0..65535, not '%1'.").arg(value));
        o.port = std::uint16_t(*n);
    }
    for (const QString& value : parser.values(id)) {
        const auto n = Number(value, SimOptions::MinDeviceId, SimOptions::MaxDeviceId);
        if (!n) return Fail(2, QStringLiteral("--id takes a device ID 1..254, not '%1'.").arg(value));
        o.deviceId = std::uint8_t(*n);
    }
    for (const QString& value : parser.values(identity)) {
        // The limit counts UTF-8 bytes, not characters: 127 two-byte letters fit (254 bytes), but
        // 128 do not.
        const QByteArray text = value.toUtf8();
        if (std::size_t(text.size()) > SimOptions::MaxIdentityBytes) {
            return Fail(2, QStringLiteral("--identity takes at most 254 bytes of text, not %1.").arg(text.size()));
        }
        // An empty --identity still sets the optional, to an empty string.
        o.identity = text.toStdString();
    }
    for (const QString& value : parser.values(delay)) {
        const auto n = Number(value, 0, SimOptions::MaxDelayMs);
        if (!n) return Fail(2, QStringLiteral("--delay takes milliseconds 0..600000, not '%1'.").arg(value));
        // The cast cannot overflow, because MaxDelayMs fits in an int.
        o.faults.delayMs = int(*n);
    }
    // Flags are either set or not, so repeating one changes nothing.
    o.pty = !parser.isSet(noPty);
    o.quiet = parser.isSet(quiet);
    o.faults.silence = parser.isSet(silence);
    o.faults.wrongDeviceId = parser.isSet(wrongId);
    o.faults.foreignAddress = parser.isSet(foreign);
    o.faults.duplicateReply = parser.isSet(duplicate);
    o.faults.splitWrites = parser.isSet(split);
    o.faults.shortPayload = parser.isSet(shortPayload);
    o.faults.hangUp = parser.isSet(hangUp);
    return line;
}

}  // namespace kt58::sim
