#pragma once

// What a connection scan showed, in order, recorded from its stateChanged signal: a status such as
// "Link Broken" lasts only until the scan moves on, too briefly to be caught by looking.
#include "session/ConnectionScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kt58::test {

struct ScanShown {
    ConnectionScan::Status status;
    int candidate;
    bool buttons;  // the dialog's buttons offered
};

// The scan showed "Link Broken" at the first candidate with the buttons offered, then moved on to
// the second serial port with them still offered.
inline void ExpectMovedOnAfterLinkBroken(const std::vector<ScanShown>& shown)
{
    const auto broken = std::find_if(shown.begin(), shown.end(), [](const ScanShown& s) {
        return s.status == ConnectionScan::Status::LinkBroken && s.candidate == 1;
    });
    ASSERT_NE(broken, shown.end()) << "the missing port showed \"Link Broken\"";
    EXPECT_TRUE(broken->buttons);
    const auto next = std::find_if(broken, shown.end(), [](const ScanShown& s) {
        return s.status == ConnectionScan::Status::ScanCom && s.candidate == 2;
    });
    ASSERT_NE(next, shown.end()) << "the scan moved on after \"Link Broken\"";
    EXPECT_TRUE(next->buttons) << "the buttons stay offered while the scan moves on";
}

}  // namespace kt58::test
