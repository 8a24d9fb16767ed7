// Frame-trace lines, serial port order and HID reports.
#include "link/FrameTrace.h"
#include "link/HidReport.h"
#include "link/SerialPortOrder.h"

#include "FrameBytes.h"
#include "link/Commands.h"

#include <gtest/gtest.h>

using namespace kt58;

namespace {

// Tests three link helpers by feeding them literal inputs and comparing exact outputs.
// FormatTraceLine writes a prefix and then each frame byte as two hex digits and a space, masking
// the password and checksum bytes of password frames. SortSerialPorts orders port names by their
// trailing number, and a name without one sorts last. HidReport wraps a frame in an output report,
// takes the frame back out of an input report, and reads the output report length from a report
// descriptor.
struct TraceCase {
    const char* prefix;
    BSTM frame;
    bool written;
    const char* line;
};

TEST(FrameTrace, LinesShowEveryByteButThePanelPassword)
{
    const PasswordBytes pin{'1', '2', '3', '4'};
    const TraceCase cases[] = {
        {"COM W ", LCmd(1, 0x12).ToBytes(1), true, "COM W 10 02 00 01 01 12 10 03 13 "},
        {"USB W 00  ", LCmd(1, 0x12).ToBytes(1), true, "USB W 00  10 02 00 01 01 12 10 03 13 "},
        {"NET W ", CM_MCS_PASS_SUBMIT(1, 0, pin).ToBytes(1), true,
         "NET W 10 02 00 01 06 2D 00 ** ** ** ** 10 03 ** "},
        {"COM W ", CM_MCS_SET_LOCK(1, pin).ToBytes(1), true, "COM W 10 02 00 01 05 2F ** ** ** ** 10 03 ** "},
        // The verdict carries no secret.
        {"NET R ", test::Reply(1, 0x2D, {0, 1}), false, "NET R 10 02 01 00 03 2D 00 01 10 03 2F "},
        {"COM W ", {0x10, 0x02, 0x00}, true, "COM W 10 02 00 "},
    };
    // Each expected line ends with a space because every byte, including the last, is followed by
    // one.
    for (const TraceCase& c : cases) EXPECT_EQ(FormatTraceLine(c.prefix, c.frame, c.written), c.line);
}

TEST(SerialPortOrder, PortsSortByTheirNumber)
{
    std::vector<std::string> names{"ttyUSB10", "ttyUSB2", "ttyACM1", "rfcomm", "COM12", "ttyUSB0", "COM3"};
    SortSerialPorts(names);
    // Only the trailing number counts, so the order is 0, 1, 2, 3, 10, 12 whatever the name stem,
    // and "rfcomm", which has no number, comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"ttyUSB0", "ttyACM1", "ttyUSB2", "COM3", "ttyUSB10", "COM12", "rfcomm"}));
    // The number is read from the end of a full path, and a name with no digits gives -1.
    EXPECT_EQ(SerialPortNumber("/dev/pts/7"), 7);
    EXPECT_EQ(SerialPortNumber("ttyS"), -1);
}

TEST(HidReport, OutputReportIsReportIdZeroFramePadding)
{
    const BSTM frame = LCmd(1, 0x12).ToBytes(1);
    // The report is 65 bytes: report ID 0, then the 9 frame bytes, then 55 zero bytes.
    const auto report = HidReport::BuildOutputReport(frame, 65);
    ASSERT_TRUE(report.has_value());
    ASSERT_EQ(report->size(), 65u);
    EXPECT_EQ((*report)[0], 0x00);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), report->begin() + 1));
    EXPECT_TRUE(std::all_of(report->begin() + 1 + long(frame.size()), report->end(), [](auto b) { return b == 0; }));

    const BSTM longest = CM_MCS_DOWNLOAD(1, 0, 0, std::vector<std::uint8_t>(50, 0xAA)).ToBytes(1);
    // A frame with a 50-byte payload must fit the 64 bytes after the ID. With 60 bytes after the
    // ID the builder returns nothing rather than splitting the frame.
    EXPECT_TRUE(HidReport::BuildOutputReport(longest, 65).has_value()) << "the largest command fits";
    EXPECT_FALSE(HidReport::BuildOutputReport(longest, 61).has_value()) << "a frame never spills";
}

TEST(HidReport, InputReportYieldsOnlyItsFrame)
{
    BSTM data = test::Reply(1, 0x14, {3});
    const std::size_t frameSize = data.size();
    data.resize(64, 0x10);  // padding that looks like a start byte must not reach the assembler
    // The length comes from the frame itself, so the trailing 0x10 bytes are cut off.
    EXPECT_EQ(HidReport::FrameInInputReport(data).size(), frameSize);
    const BSTM cut(data.begin(), data.begin() + 7);
    // When the data ends inside a frame, only the bytes that are present are returned.
    EXPECT_EQ(HidReport::FrameInInputReport(cut).size(), 7u) << "never past the data";
}

TEST(HidReport, OutputLengthFromTheReportDescriptor)
{
    // Vendor page, 64-byte input and output reports, no report IDs.
    const BSTM plain{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
                     0x95, 0x40, 0x09, 0x01, 0x81, 0x02, 0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0};
    // The result counts the report ID byte, so a 64-byte report gives 65.
    EXPECT_EQ(HidReport::OutputReportLength(plain), 65u);
    // Two numbered output reports of 8 and 32 bytes; the longer one counts.
    const BSTM numbered{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x85, 0x01, 0x95, 0x08,
                        0x09, 0x01, 0x91, 0x02, 0x85, 0x02, 0x95, 0x20, 0x09, 0x01, 0x91, 0x02, 0xC0};
    EXPECT_EQ(HidReport::OutputReportLength(numbered), 33u);
    // Input only; and a truncated descriptor.
    const BSTM inputOnly{0x75, 0x08, 0x95, 0x40, 0x81, 0x02};
    // With no output report in the descriptor, or when the descriptor is cut off, the length is 0.
    EXPECT_EQ(HidReport::OutputReportLength(inputOnly), 0u);
    EXPECT_EQ(HidReport::OutputReportLength(BSTM{0x75, 0x08, 0x96, 0x40}), 0u);
}

}  // namespace
