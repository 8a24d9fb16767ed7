// kt58-sim's command line: what each argument list runs with, or how the program ends.
#include "SimOptions.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace kt58::sim;

namespace {

using Kind = SimCommandLine::Kind;

// The values a Run row is checked against. Its defaults are what the test expects when no option
// changes them: port 9761, id 1, no delay, pty on, not quiet, no identity and no fault switches. A
// row therefore lists only what it changes.
struct Parsed {
    unsigned port = 9761;
    unsigned id = 1;
    int delayMs = 0;
    bool pty = true;
    bool quiet = false;
    std::optional<std::string> identity;
    std::string switches;  // the fault switches set, as named on the command line
};

// One command line and how it should end. Across the rows, status 2 goes with a value that fails
// its range or form. Status 1 goes with a value that is missing or looks like an option, and with
// unknown options, switches given values and stray arguments.
struct Case {
    const char* name;
    std::vector<std::string> args;
    Kind kind;
    int status;            // Error only
    std::string mentions;  // Error only: what the message names
    Parsed parsed;         // Run only
};

// Names the row in the test's name instead of its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Turns the seven fault flags into their names, space-separated, in a fixed order, so one string
// compare checks them all. For example, only duplicateReply and hangUp on gives "duplicate
// hang-up". delayMs is left out and is compared on its own.
std::string Switches(const SimFaults& f)
{
    std::string s;
    auto add = [&s](bool on, const char* name) {
        if (!on) return;
        // The space goes only between names, so no flags gives an empty string, matching Parsed's
        // default.
        if (!s.empty()) s += ' ';
        s += name;
    };
    add(f.silence, "silence");
    add(f.wrongDeviceId, "wrong-id");
    add(f.foreignAddress, "foreign-address");
    add(f.duplicateReply, "duplicate");
    add(f.splitWrites, "split");
    add(f.shortPayload, "short-payload");
    add(f.hangUp, "hang-up");
    return s;
}

// Starts from Parsed's defaults and lets the row change just its own fields. The row passes a
// lambda that captures nothing, so it converts to this function pointer.
Parsed With(void (*set)(Parsed&))
{
    Parsed p;
    set(p);
    return p;
}

// Exactly MaxIdentityBytes bytes, the longest identity the rows expect to be accepted; one more
// 'x' makes IdentityTooLong. It is defined above Cases in the same file, so it is constructed
// before the rows that copy it.
const std::string LongestIdentity(SimOptions::MaxIdentityBytes, 'x');

class SimCommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(SimCommandLineTest, RunsWithTheValuesGivenOrEndsNamingTheOption)
{
    const Case& c = GetParam();
    // QCommandLineParser takes the first entry as the program name, so the row's arguments follow
    // it.
    QStringList arguments{QStringLiteral("kt58-sim")};
    for (const std::string& a : c.args) arguments << QString::fromStdString(a);
    QCommandLineParser parser;
    const SimCommandLine line = ParseSimCommandLine(parser, arguments);

    // This is an assert, so a wrong kind stops the row before it reads fields the parse never
    // filled. The parser's message is printed to show why.
    ASSERT_EQ(line.kind, c.kind) << line.message.toStdString();
    if (c.kind == Kind::Error) {
        EXPECT_EQ(line.status, c.status) << line.message.toStdString();
        // Only a substring is required: the message must name the option, or the quoted stray
        // argument, and its other wording is free.
        EXPECT_NE(line.message.toStdString().find(c.mentions), std::string::npos) << line.message.toStdString();
    }
    // Help rows end here, with neither status, message nor options checked.
    if (c.kind != Kind::Run) return;
    const SimOptions& o = line.options;
    EXPECT_EQ(o.port, c.parsed.port);
    EXPECT_EQ(o.deviceId, c.parsed.id);
    EXPECT_EQ(o.faults.delayMs, c.parsed.delayMs);
    EXPECT_EQ(o.pty, c.parsed.pty);
    EXPECT_EQ(o.quiet, c.parsed.quiet);
    EXPECT_EQ(o.identity, c.parsed.identity);
    EXPECT_EQ(Switches(o.faults), c.parsed.switches);
}

// Each row's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores. A row whose parsed field is {} expects every default: DelayZero expects delayMs
// 0 and IdLowest expects id 1.
const Case Cases[] = {
    {"Defaults", {}, Kind::Run, 0, "", {}},
    {"Help", {"--help"}, Kind::Help, 0, "", {}},
    {"HelpAll", {"--help-all"}, Kind::Help, 0, "", {}},
    {"EverySwitch",
     {"--no-pty", "-q", "--silence", "--wrong-id", "--foreign-address", "--duplicate", "--split", "--short-payload",
      "--hang-up"},
     Kind::Run, 0, "", With([](Parsed& p) {
         p.pty = false;
         p.quiet = true;
         // Listed in Switches' order, which here is also the order the switches were given in.
         p.switches = "silence wrong-id foreign-address duplicate split short-payload hang-up";
     })},

    // --delay
    {"Delay50", {"--delay", "50"}, Kind::Run, 0, "", With([](Parsed& p) { p.delayMs = 50; })},
    {"DelayEquals50", {"--delay=50"}, Kind::Run, 0, "", With([](Parsed& p) { p.delayMs = 50; })},
    {"DelayZero", {"--delay", "0"}, Kind::Run, 0, "", {}},
    {"DelayLongest", {"--delay", "600000"}, Kind::Run, 0, "", With([](Parsed& p) { p.delayMs = 600000; })},
    {"DelayTooLong", {"--delay", "600001"}, Kind::Error, 2, "--delay", {}},
    {"DelayBeyondInt", {"--delay", "2147483648"}, Kind::Error, 2, "--delay", {}},
    {"DelayNotANumber", {"--delay", "abc"}, Kind::Error, 2, "--delay", {}},
    {"DelayNegative", {"--delay", "-5"}, Kind::Error, 2, "--delay", {}},
    {"DelaySigned", {"--delay", "+5"}, Kind::Error, 2, "--delay", {}},
    {"DelayBlankBefore", {"--delay", " 5"}, Kind::Error, 2, "--delay", {}},
    {"DelayEmpty", {"--delay="}, Kind::Error, 2, "--delay", {}},
    {"DelayLast", {"--delay"}, Kind::Error, 1, "--delay", {}},
    {"DelaySwallowsHangUp", {"--no-pty", "--delay", "--hang-up"}, Kind::Error, 1, "--delay", {}},
    {"DelaySwallowsNoPty", {"--delay", "--no-pty"}, Kind::Error, 1, "--delay", {}},
    {"DelaySwallowsShortQuiet", {"--delay", "-q"}, Kind::Error, 1, "--delay", {}},
    {"DelaySwallowsHelp", {"--delay", "--help"}, Kind::Error, 1, "--delay", {}},
    {"DelayEqualsOption", {"--delay=--split"}, Kind::Error, 1, "--delay", {}},

    // --port
    {"PortZeroPicksOne", {"--port", "0"}, Kind::Run, 0, "", With([](Parsed& p) { p.port = 0; })},
    {"PortHighest", {"-p", "65535"}, Kind::Run, 0, "", With([](Parsed& p) { p.port = 65535; })},
    {"PortEquals", {"--port=9000"}, Kind::Run, 0, "", With([](Parsed& p) { p.port = 9000; })},
    {"PortTooHigh", {"--port", "65536"}, Kind::Error, 2, "--port", {}},
    {"PortNotANumber", {"--port", "http"}, Kind::Error, 2, "--port", {}},
    {"PortSwallowsNoPty", {"--port", "--no-pty"}, Kind::Error, 1, "--port", {}},
    {"ShortPortSwallowsQuiet", {"-p", "-q"}, Kind::Error, 1, "--port", {}},
    {"PortEarlierValueBad", {"--port", "x", "--port", "9000"}, Kind::Error, 2, "--port", {}},
    {"PortLaterValueCounts", {"--port", "9000", "--port", "9001"}, Kind::Run, 0, "",
     With([](Parsed& p) { p.port = 9001; })},

    // --id
    {"IdLowest", {"--id", "1"}, Kind::Run, 0, "", {}},
    {"IdHighest", {"--id", "254"}, Kind::Run, 0, "", With([](Parsed& p) { p.id = 254; })},
    {"IdZero", {"--id", "0"}, Kind::Error, 2, "--id", {}},
    {"IdTooHigh", {"--id", "255"}, Kind::Error, 2, "--id", {}},
    {"IdHex", {"--id", "0x10"}, Kind::Error, 2, "--id", {}},
    {"IdSwallowsQuiet", {"--id", "--quiet"}, Kind::Error, 1, "--id", {}},

    // --identity
    {"Identity", {"--identity", "KT58 V011"}, Kind::Run, 0, "", With([](Parsed& p) { p.identity = "KT58 V011"; })},
    {"IdentityDashText", {"--identity", "-x"}, Kind::Run, 0, "", With([](Parsed& p) { p.identity = "-x"; })},
    {"IdentityLongest", {"--identity", LongestIdentity}, Kind::Run, 0, "",
     With([](Parsed& p) { p.identity = LongestIdentity; })},
    {"IdentityTooLong", {"--identity", LongestIdentity + "x"}, Kind::Error, 2, "--identity", {}},
    {"IdentitySwallowsSilence", {"--identity", "--silence"}, Kind::Error, 1, "--identity", {}},

    // Not option values at all.
    {"UnknownOption", {"--frob"}, Kind::Error, 1, "frob", {}},
    {"SwitchWithValue", {"--no-pty=1"}, Kind::Error, 1, "--no-pty", {}},
    {"StrayArgument", {"--delay", "50", "100"}, Kind::Error, 1, "'100'", {}},
};

// Tests are named after the row rather than its index, and PrintTo shows the same name in failure
// output.
INSTANTIATE_TEST_SUITE_P(Rows, SimCommandLineTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
