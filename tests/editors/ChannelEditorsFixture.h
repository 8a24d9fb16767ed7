#pragma once

#include "FakeEditorHost.h"
#include "pages/PageHost.h"

#include "controls/TMyPEQType8.h"
#include "curves/CurveModels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "editors/Editors.h"
#include "editors/pages/PageBarControls.h"
#include "link/LCmd.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kt58::test {

// One command as the editors hand it to the window's send entry.
struct SentFrame {
    std::uint8_t code = 0;
    std::vector<std::uint8_t> payload;
    bool append = false;
    friend bool operator==(const SentFrame&, const SentFrame&) = default;
};
std::ostream& operator<<(std::ostream& out, const SentFrame& frame);

// The 0x33 payload of a band: channel, band, gain code, frequency index (both low byte first),
// Q index, type, bypass.
SentFrame PeqFrame(int channel, int band, int gainCode, int frequencyIndex, int qIndex, int type, int bypass,
                   bool append = false);
// The 0x32 (high-pass) or 0x31 (low-pass) payload: channel, frequency index, slope code.
SentFrame CrossoverFrame(bool highPass, int channel, int frequencyIndex, int slopeCode);

// A test name made of a case's description: its words run together, capitalised.
std::string TestNameOf(const std::string& description);

// The window as the channel editors see it: every command recorded whole, curve models drawing
// on the page area's views, and the model's curve marks passed on to the overlays once they
// exist.
class ChannelHost : public FakeEditorHost {
public:
    explicit ChannelHost(const pages::PageAreaControls& pages);

    void SendCommand(const LCmd& command, bool append) override;
    CurveModels& Curves() override { return viewCurves; }
    void MarkCurveChanged(int channel) override;

    std::vector<SentFrame> frames;
    CurveOverlays* overlays = nullptr;

private:
    CurveModels viewCurves;
};

// A fresh page area for each test with the editors over it, filled from the factory model as
// the window's refresh fills it (band 1 selected on every page), with one channel page shown so
// that its response view is laid out.
class ChannelEditorsTest : public ::testing::Test {
public:  // the tests' action tables reach the helpers from lambdas
    void SetUp() override;
    void TearDown() override;

    const pages::PageAreaControls& P() const { return pageHost->pages(); }
    const pages::ChannelPageControls& Page(int channel) const { return P().channels[std::size_t(channel)]; }
    TMyPEQType8& Table(int channel) const { return *Page(channel).peqPeq; }
    Plot& PlotOf(int channel) { return host->Curves().PlotAt(channel); }
    // Shows a channel page (and the window) and lets it lay out.
    void ShowPage(int channel);
    // Runs the event loop until the editors' redraw timers have fired.
    void RunTimers();
    // Where marker k stands on a channel's view, in the view's coordinates.
    QPoint MarkerPoint(int channel, int k) const;
    // The view column of a frequency, from the view's plot area and axes.
    int ColumnOfFrequency(int channel, double hz) const;
    // The level (dB, upwards) the drag reads at a view row.
    double LevelAtRow(int channel, int row) const;
    // The band's record in the model.
    PeqBandRecord Band(int channel, int band) const { return host->model.GetPeqBand(channel, band); }

    std::unique_ptr<PageHost> pageHost;
    std::unique_ptr<ChannelHost> host;
    pages::PageBarControls pageBar;  // the matrix editor's page names are not used here
    std::unique_ptr<Editors> editors;
};

}  // namespace kt58::test
