// The user's workflows on the real main window against a simulated device over 127.0.0.1, a
// pseudo-terminal or USB (the simulator's HID node): connect, one edit of every block of an input
// and an output, store and recall, a preset file and a unit file round trip, the panel lock, and
// a disconnect that keeps the model. After each step the device holds what the window's model
// holds.
#include "UserSession.h"

#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmLinkSel.h"
#include "ui/dialogs/TfmLockPassWord.h"
#include "ui/dialogs/TfmLockSetup.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmStoreName.h"
#include "ui/dialogs/TfmStorePreset.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <sstream>

namespace kt58::test {
namespace {

constexpr int InB = 1;
constexpr int Out2 = 4;
constexpr int StoredSlot = 2;  // U03, stored on the device before the window connects

std::string Fields(std::initializer_list<int> values)
{
    std::ostringstream text;
    for (int v : values) text << v << ' ';
    return text.str();
}

class Workflows : public UserSession, public ::testing::WithParamInterface<Setting> {
public:
    Setting CurrentSetting() const override { return GetParam(); }
    void PrepareDevice(sim::SimDevice& device) override
    {
        sim::SimImage slot = device.Image();
        slot.SetText(sim::Offset::ProgramName, 14, "Stored on U03 ");
        slot.SetWord(sim::SimImage::Block(Out2) + sim::Offset::Out::Gain, 180);
        device.SetStoredSlot(StoredSlot, slot);
    }

    const pages::ChannelPageControls& Page(int channel) const { return P().channels[std::size_t(channel)]; }

    // The view point of a band's marker on a channel page, drawn as the page shows.
    QPoint MarkerPoint(int channel, int band) const
    {
        const LMyFFTDrawHpLp6dB& view = *Page(channel).fftDraw;
        Page(channel).fftDraw->Paint();
        return view.PlotRect().topLeft() + view.GetBlockPos(band);
    }

    // The model's image without the two bytes the device keeps for itself.
    std::vector<std::uint8_t> ModelBytes() const
    {
        const auto& raw = window->Model().Image().Raw();
        return std::vector<std::uint8_t>(raw.begin() + 2, raw.end());
    }
};

// Connected through the scan: the link button says so, the preset bar names the interface, and
// every control was filled from the device without a window left open. Over USB the scan offered
// the pseudo-terminal behind the USB device, and the device address, so USB was tried first.
TEST_P(Workflows, Connect)
{
    EXPECT_TRUE(ShowsOnline());
    const Transport transport = CurrentSetting().transport;
    const QString interfaceName = transport == Transport::Network ? QStringLiteral("NET")
                                  : transport == Transport::Usb   ? QStringLiteral("USB")
                                                                  : sim.PtyPath();
    EXPECT_EQ(F().presetBar.lbConInterface->text(), interfaceName);
    EXPECT_EQ(F().presetBar.lbPstNum->text(), QStringLiteral("F00"));
    const QString address = transport == Transport::Serial ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.0.1");
    EXPECT_EQ(F().presetBar.lbShowIp->text(), QStringLiteral("IP : ") + address);
    if (Usb()) EXPECT_EQ(F().presetBar.lbStatus->text(), QStringLiteral("Detect HID"));
    else EXPECT_EQ(F().presetBar.lbStatus->text(), QString()) << "no USB device: nothing to say beside the connection";
    EXPECT_EQ(OpenWindows(), QStringList{});
    EXPECT_FALSE(window->IsUpdating());
}

// One edit of every block of InB and of Out2, each made with the control a user would use; the
// block's value in the model changes and the device then holds the whole image the model holds.
TEST_P(Workflows, OneEditOfEveryBlockOfAnInputAndAnOutput)
{
    struct Edit {
        const char* block;
        bool inputs, outputs;
        std::function<void(Workflows&, int channel)> act;
        // The block's value in the model, as text.
        std::function<std::string(const LUnitControl&, int channel)> value;
    };
    const auto band = [](int k) {
        return [k](const LUnitControl& m, int ch) {
            const PeqBandRecord b = m.GetPeqBand(ch, k);
            return Fields({b.gain, b.frequency, b.q, b.type});
        };
    };
    const Edit edits[] = {
        {"gain, the slider", true, true, [](Workflows& t, int ch) { t.RaiseGain(ch); },
         [](const LUnitControl& m, int ch) { return Fields({m.GetGain(ch)}); }},
        {"gain, the slider on the Gain page", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageGain);
             QTest::keyClick(t.P().gain.strips[std::size_t(ch)].isGainBackup, Qt::Key_PageDown);
         },
         [](const LUnitControl& m, int ch) { return Fields({m.GetGain(ch)}); }},
        {"mute", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(ch);
             Click(t.Page(ch).rzbMute);
         },
         [](const LUnitControl& m, int ch) { return Fields({m.IsMuted(ch)}); }},
        {"polarity", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(ch);
             Click(t.Page(ch).rzbPhase);
         },
         [](const LUnitControl& m, int ch) { return Fields({m.GetPolarity(ch)}); }},
        {"delay", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageDelay);
             QTest::keyClick(t.P().delay.rows[std::size_t(ch)].isDelay, Qt::Key_PageUp);
         },
         [](const LUnitControl& m, int ch) { return Fields({m.GetDelay(ch)}); }},
        {"PEQ band, typed into the band table", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(ch);
             auto* gain = t.Page(ch).peqPeq->findChild<QLineEdit*>(QStringLiteral("GainEdit2"));
             ASSERT_NE(gain, nullptr);
             TypeAndEnter(gain, QStringLiteral("4.5"));
         },
         band(2)},
        {"PEQ band, dragged on the curve", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(ch);
             const QPoint from = t.MarkerPoint(ch, 4);
             Drag(t.Page(ch).fftDraw, from, from + QPoint(40, -30), 8);
         },
         band(4)},
        {"crossover: the low cut switched on and moved", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(ch);
             Click(t.Page(ch).lowCut.rzbBypass);
             QTest::keyClick(t.Page(ch).lowCut.isFreq, Qt::Key_PageUp);
         },
         [](const LUnitControl& m, int ch) {
             const CrossoverRecord x = m.GetCrossover(ch);
             return Fields({x.highPassFrequency, x.highPassType, x.lowPassFrequency, x.lowPassType});
         }},
        {"graphic EQ band", true, false,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageGeq);
             const pages::GeqInputControls& geq = t.P().geq.inputs[std::size_t(ch)];
             Click(geq.rzbGeqSel);
             QTest::keyClick(geq.isGeqCh[10], Qt::Key_PageUp);
         },
         [](const LUnitControl& m, int ch) { return Fields({m.GetGeqBand(ch, 10)}); }},
        {"gate threshold", true, false,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageGate);
             QTest::keyClick(t.P().gate.channels[std::size_t(ch)].threshold.bar, Qt::Key_PageUp);
         },
         [](const LUnitControl& m, int ch) {
             const GateRecord g = m.GetGate(ch);
             return Fields({g.threshold, g.attack, g.release, g.hold});
         }},
        {"compressor threshold typed and ratio raised", false, true,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageComp);
             const pages::DynamicsChannelControls& comp = t.P().comp.channels[std::size_t(ch)];
             TypeAndEnter(comp.threshold.edit, QStringLiteral("-20"));
             comp.ratio.upDown->click(UpDown::Button::Up);
         },
         [](const LUnitControl& m, int ch) {
             const CompressorRecord c = m.GetCompressor(ch);
             return Fields({c.threshold, c.ratio, c.attack, c.release, c.knee});
         }},
        {"limiter threshold", false, true,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageLimit);
             QTest::keyClick(t.P().limit.channels[std::size_t(ch)].threshold.bar, Qt::Key_PageDown);
         },
         [](const LUnitControl& m, int ch) {
             const LimiterRecord l = m.GetLimiter(ch);
             return Fields({l.threshold, l.attack, l.release, l.knee});
         }},
        {"channel name, from the Matrix page", true, true,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageMatrix);
             TfmChannelName& dialog = t.window->Dialogs().ChannelNameDialog();
             const QString name = t.Pick("Kick", "底鼓");
             WhenShown(dialog, [&dialog, name] { TypeAndEnter(&Entry(dialog), name); });
             Click(t.P().matrix.rows[std::size_t(ch)].lbMatrixChName);
         },
         [](const LUnitControl& m, int ch) {
             const NameBytes8 n = m.GetChannelName(ch);
             return std::string(n.begin(), n.end());
         }},
        {"routing: input C switched on the Matrix page", false, true,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageMatrix);
             Click(t.P().matrix.outputs[std::size_t(ch)].rzbMatrix[2]);
         },
         [](const LUnitControl& m, int ch) { return Fields({m.GetMatrixMask(ch)}); }},
        {"mix level of input A stepped down", false, true,
         [](Workflows& t, int ch) {
             t.ShowPage(TfmMain::PageMatrix);
             t.P().matrix.outputs[std::size_t(ch)].udMixGain[0]->click(UpDown::Button::Down);
         },
         [](const LUnitControl& m, int ch) { return Fields({m.GetMixLevel(ch, 0)}); }},
        {"link: the next channel of the side follows, from the Link menu", true, true,
         [](Workflows& t, int ch) {
             TfmLinkSel& dialog = t.window->Dialogs().LinkSelectionDialog();
             WhenShown(dialog, [&dialog, ch] {
                 Click(dialog.Button(ch + 1, ch));
                 Click(dialog.findChild<BitmapButton*>(QStringLiteral("bnSet")));
             });
             const int ends = t.EndsOfBulk();
             t.F().menu.link->trigger();
             ASSERT_TRUE(t.WaitForRead(ends)) << "the device is read again after the link";
         },
         [](const LUnitControl& m, int ch) { return Fields({m.GetLinkMask(ch)}); }},
    };

    for (const int channel : {InB, Out2}) {
        for (const Edit& edit : edits) {
            if (channel < 3 ? !edit.inputs : !edit.outputs) continue;
            SCOPED_TRACE(std::string(edit.block) + (channel < 3 ? " of InB" : " of Out2"));
            const std::string before = edit.value(window->Model(), channel);
            edit.act(*this, channel);
            EXPECT_NE(edit.value(window->Model(), channel), before) << "the model took the edit";
            EXPECT_TRUE(Synced()) << "the device holds the model";
            EXPECT_EQ(OpenWindows(), QStringList{});
        }
    }
    EXPECT_TRUE(ShowsOnline());
}

// Store the current state under U01 with a name in the window's language, change the gain, and
// recall U01: the device stored what the model held, and the recall brings it back.
TEST_P(Workflows, StoreU01AndRecallIt)
{
    RaiseGain(Out2);
    ASSERT_TRUE(Synced());
    const std::vector<std::uint8_t> stored = ModelBytes();

    TfmStorePreset& store = window->Dialogs().StorePresetDialog();
    const QString name = Pick("Main show", "主音箱");
    WhenShown(store, [&] {
        ClickPresetRow(store, 0);
        WhenShown(store.NameDialog(), [&] { TypeAndEnter(&Entry(store.NameDialog()), name); });
    });
    Click(F().presetBar.bStore);
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().SlotStored(0) && !window->Dialogs().ProgressDialog().isVisible(); }));
    EXPECT_EQ(F().presetBar.lbPstNum->text(), QStringLiteral("U01"));
    EXPECT_EQ(F().presetBar.lbPstName->text().trimmed(), name);
    const sim::SimImage slot = sim.Device().StoredImage(0);
    EXPECT_TRUE(std::equal(stored.begin() + 14, stored.end(), slot.Bytes().begin() + 16)) << "the stored parameters";

    RaiseGain(Out2);
    ASSERT_TRUE(Synced());
    ASSERT_NE(ModelBytes(), stored);

    const int reads = EndsOfBulk();
    RecallPreset(1);
    ASSERT_TRUE(WaitForRead(reads));
    EXPECT_EQ(F().presetBar.lbPstNum->text(), QStringLiteral("U01"));
    EXPECT_EQ(sim.Device().CurrentPreset(), 1);
    EXPECT_TRUE(std::equal(stored.begin() + 14, stored.end(), ModelBytes().begin() + 14)) << "the model holds U01 again";
    EXPECT_TRUE(Synced());
    EXPECT_EQ(OpenWindows(), QStringList{});
}

// Save a preset file, change things, and open it again while connected: the file's state reaches
// the device and the model. In Chinese the file's folder has a Chinese name.
TEST_P(Workflows, SaveAPresetFileChangeThingsAndLoadItBackOnline)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(Pick("shows", "演出")));
    const QString path = dir.filePath(Pick("shows", "演出") + QStringLiteral("/hall.prs"));
    RaiseGain(InB);
    ASSERT_TRUE(Synced());
    const std::vector<std::uint8_t> saved = ModelBytes();
    window->saveFileChooser = [&](const QString&, const QString&) { return path; };
    F().menu.save->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));

    RaiseGain(InB);
    ShowPage(Out2);
    Click(P().channels[Out2].rzbMute);
    ASSERT_TRUE(Synced());
    ASSERT_NE(ModelBytes(), saved);

    window->openFileChooser = [&](const QString&, const QString&) { return path; };
    const int ends = EndsOfBulk();
    F().menu.open->trigger();
    ASSERT_TRUE(WaitForRead(ends));
    EXPECT_TRUE(std::equal(saved.begin() + 14, saved.end(), ModelBytes().begin() + 14));
    EXPECT_FALSE(window->Model().IsMuted(Out2));
    EXPECT_FALSE(P().channels[Out2].rzbMute->isDown()) << "the control shows the loaded state";
    EXPECT_TRUE(Synced());
    EXPECT_EQ(OpenWindows(), QStringList{});
}

// Upload (read) the unit into a file, reset the device to its factory state, and download the
// file: the device holds its stored preset again and the window reads it once reconnected.
TEST_P(Workflows, UploadAUnitFileFactoryResetAndDownloadIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(Pick("unit.unt", "设备.unt"));
    const sim::SimImage slotBefore = sim.Device().StoredImage(StoredSlot);
    window->saveFileChooser = [&](const QString&, const QString&) { return path; };
    F().menu.upload->trigger();
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(path) && !window->Dialogs().ProgressDialog().isVisible(); }));
    ASSERT_TRUE(WaitForRead(0));

    WhenShown(window->Dialogs().FactoryDialog(), [&] { window->Dialogs().FactoryDialog().btnOKClick(); });
    int ends = EndsOfBulk();
    F().menu.factoryDefault->trigger();
    ASSERT_TRUE(WaitForRead(ends));
    EXPECT_FALSE(sim.Device().SlotStored(StoredSlot));
    EXPECT_TRUE(Synced());

    window->openFileChooser = [&](const QString&, const QString&) { return path; };
    F().menu.download->trigger();
    // The device restarts after a download, which ends the link.
    ASSERT_TRUE(WaitUntil([&] { return !window->Session().HasOpenLink() && !window->Dialogs().ProgressDialog().isVisible(); }, 20000));
    EXPECT_TRUE(sim.Device().SlotStored(StoredSlot));
    const sim::SimImage slotAfter = sim.Device().StoredImage(StoredSlot);
    EXPECT_TRUE(std::equal(slotBefore.Bytes().begin() + 2, slotBefore.Bytes().begin() + 1079, slotAfter.Bytes().begin() + 2));

    ends = EndsOfBulk();
    ClickLinkButton();
    ASSERT_TRUE(WaitForRead(ends));
    EXPECT_TRUE(Synced());
    EXPECT_EQ(OpenWindows(), QStringList{});
}

// Lock the panel with a password (the link ends), connect again and unlock it with the password
// at the prompt: the read goes on and the window is online with the device's state.
TEST_P(Workflows, LockAndUnlock)
{
    TfmLockSetup& setup = window->Dialogs().LockSetupDialog();
    WhenShown(setup, [&] { TypeAndEnter(&Entry(setup), QStringLiteral("k7")); });
    F().menu.lock->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !window->Session().HasOpenLink() && ShowsOffline(); }));
    EXPECT_TRUE(sim.Device().Locked());

    TfmLockPassWord& prompt = window->Dialogs().PanelPasswordDialog();
    WhenShown(prompt, [&] { TypeAndEnter(&Entry(prompt), QStringLiteral("k7")); });
    const int ends = EndsOfBulk();
    ClickLinkButton();
    ASSERT_TRUE(WaitForRead(ends));
    EXPECT_FALSE(sim.Device().Locked());
    EXPECT_TRUE(ShowsOnline());
    EXPECT_TRUE(Synced());
    EXPECT_EQ(OpenWindows(), QStringList{});
}

// Disconnect with the link button and connect again: nothing of the model is lost on the way,
// and the device still holds it.
TEST_P(Workflows, DisconnectAndReconnectWithoutLosingTheModel)
{
    RaiseGain(Out2);
    ShowPage(InB);
    Click(P().channels[InB].rzbPhase);
    ASSERT_TRUE(Synced());
    const auto model = window->Model().Image().Raw();

    Click(F().pageBar.rzbMenuLink);
    ASSERT_TRUE(WaitUntil([&] { return !window->Session().HasOpenLink() && ShowsOffline(); }));
    // The link closes 30 ms after the goodbye; a loaded machine's simulator may read it later.
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x11) > 0; })) << "the device was told goodbye";
    EXPECT_EQ(sim.Device().CountReceived(0x11), 1);
    EXPECT_EQ(window->Model().Image().Raw(), model) << "offline, the model is kept";
    EXPECT_TRUE(P().channels[InB].rzbPhase->isDown());

    const int ends = EndsOfBulk();
    ClickLinkButton();
    ASSERT_TRUE(WaitForRead(ends));
    EXPECT_TRUE(ShowsOnline());
    const auto again = window->Model().Image().Raw();
    EXPECT_TRUE(std::equal(model.begin() + 2, model.end(), again.begin() + 2)) << "read back as it was";
    EXPECT_TRUE(P().channels[InB].rzbPhase->isDown());
    EXPECT_TRUE(Synced());
    EXPECT_EQ(OpenWindows(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Users, Workflows, ::testing::ValuesIn(EverySetting()), SettingName);

}  // namespace
}  // namespace kt58::test
