#pragma once

// The frames of the link's trace lines ("NET W 10 02 ...", "COM R 10 02 ...", "USB R 00  10 02 ...").
#include "link/LCmd.h"

#include <QStringList>

#include <sstream>
#include <string>
#include <vector>

namespace kt58::test {

// The frame of a trace line written ('W') or read ('R'), or nothing for other lines.
inline BSTM TracedFrame(const std::string& line, char direction)
{
    if (line.size() < 6 || line[3] != ' ' || line[4] != direction || line[5] != ' ') return {};
    std::istringstream hex(line.substr(6));
    BSTM bytes;
    for (std::string token; hex >> token;) bytes.push_back(static_cast<std::uint8_t>(std::stoi(token, nullptr, 16)));
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == LCmd::Start1 && bytes[i + 1] == LCmd::Start2) return BSTM(bytes.begin() + std::ptrdiff_t(i), bytes.end());
    }
    return {};
}

// Every frame read, in the order read, from the trace lines from the first'th on.
inline std::vector<BSTM> FramesRead(const QStringList& traces, qsizetype first = 0)
{
    std::vector<BSTM> frames;
    for (qsizetype i = first; i < traces.size(); ++i) {
        BSTM frame = TracedFrame(traces[i].toStdString(), 'R');
        if (!frame.empty()) frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace kt58::test
