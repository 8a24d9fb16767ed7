#pragma once

#include "SimFaults.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class QCommandLineParser;

namespace kt58::sim {

// What kt58-sim runs with.
struct SimOptions {
    static constexpr unsigned DefaultPort = 9761;
    static constexpr unsigned MaxPort = 65535;   // 0 lets the system pick a free port
    static constexpr unsigned MinDeviceId = 1;
    static constexpr unsigned MaxDeviceId = 254;
    static constexpr unsigned MaxDelayMs = 600000;  // ten minutes; the reply timer counts in int ms
    static constexpr std::size_t MaxIdentityBytes = 254;  // the reply's length byte counts the code too

    std::uint16_t port = DefaultPort;
    std::uint8_t deviceId = MinDeviceId;
    bool pty = true;
    std::optional<std::string> identity;  // UTF-8; unset: the device's own
    bool quiet = false;
    SimFaults faults;
};

// The outcome of kt58-sim's command line: options to run with, a request for help, or an error
// with the exit status the program ends with (1: unknown option, missing value or stray
// argument; 2: a value that is not a number or out of its range).
struct SimCommandLine {
    enum class Kind { Run, Help, Error };
    Kind kind = Kind::Run;
    SimOptions options;  // Run
    int status = 0;      // Error
    QString message;     // Error; names the option
};

// Fills the parser with kt58-sim's options and reads arguments (the program's name first)
// with it. The parser is the caller's so that it can show the help text.
SimCommandLine ParseSimCommandLine(QCommandLineParser& parser, const QStringList& arguments);

}  // namespace kt58::sim
