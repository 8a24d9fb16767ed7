// Each fault switch of the simulator turned on during a connected session while the user edits
// or recalls a preset: the window either carries on with the device holding the model, or goes
// offline and says so; the model holds nothing but its own values and the device's, no window is
// left open, and once the fault is off the editor connects again. Over 127.0.0.1, a
// pseudo-terminal and the simulator's USB HID node.
#include "UserSession.h"

#include "model/DeviceStateImage.h"
#include "model/PresetFile.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmNetwork.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <functional>

namespace kt58::test {
namespace {

constexpr int Out2 = 4;
constexpr int StoredSlot = 2;  // U03
constexpr int ToldWithinMs = 15000;

// A stored preset whose every parameter byte differs from its neighbours', so a chunk taken at
// the wrong place shows.
sim::SimImage PatternedSlot()
{
    sim::SimImage image = sim::SimImage::Factory();
    for (std::size_t i = 16; i < 1079; ++i) image.Bytes()[i] = std::uint8_t(i * 5 + 3);
    return image;
}

// PresetFile: the user opens a preset file saved before an edit, which the window sends.
enum class Action { Edit, Recall, PresetFile };
// Connected: the window carries on and the device takes the edit. Refused: the window carries
// on, the device's "not understood" answer is dropped and the device keeps its value. Offline:
// the link ends and the user is told.
enum class End { Connected, Refused, Offline };

struct FaultCase {
    const char* name;
    std::function<void(sim::SimFaults&)> fault;
    Action action;
    End end;
    Setting setting;
    // Where the case waits out the recall's read, its reply wait (5 s) shortened to this.
    int readReplyTimeoutMs = 0;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// What the user sees while a fault runs: the connection dialog, information windows and message
// boxes, each answered as a user would once it has been read. When the connection dialog shows,
// the user mends the line (the fault goes off) and scans again until the device is found.
class Observer {
public:
    Observer(TfmMain& window, sim::SimDevice& device, std::function<void()> firstTold)
        : window(window), device(device), firstTold(std::move(firstTold))
    {
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { Look(); });
        poll.start(2);
    }

    QStringList told;

private:
    void Look()
    {
        if (window.Dialogs().InformationDialog().isVisible()) {
            Tell(QStringLiteral("information: ") + window.Dialogs().InformationDialog().Message());
            window.Dialogs().InformationDialog().btnOKClick();
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible()) continue;
            Tell(QStringLiteral("message: ") + box->text());
            box->done(QMessageBox::Ok);
        }
        TfmNetwork& dialog = window.Dialogs().ConnectionDialog();
        if (!dialog.isVisible()) return;
        if (!dialogSeen) {
            dialogSeen = true;
            Tell(QStringLiteral("connection dialog"));
            device.SetFaults({});
        }
        if (dialog.ButtonsEnabled()) dialog.btnOKClick();  // the scan ended without the device: rescan
    }
    void Tell(const QString& what)
    {
        if (told.isEmpty() && firstTold) firstTold();
        told << what;
    }

    TfmMain& window;
    sim::SimDevice& device;
    std::function<void()> firstTold;
    bool dialogSeen = false;
    QTimer poll;
};

class FaultRun : public UserSession, public ::testing::WithParamInterface<FaultCase> {
protected:
    Setting CurrentSetting() const override { return GetParam().setting; }
    void PrepareDevice(sim::SimDevice& device) override { device.SetStoredSlot(StoredSlot, PatternedSlot()); }

    // Every byte of the model holds its value from before, the user's edit, or the recalled
    // preset: nothing else, and nothing moved.
    void ExpectModelFrom(const std::vector<DeviceStateImage::Bytes>& sources, const char* when)
    {
        const auto& model = window->Model().Image().Raw();
        int foreign = 0;
        std::size_t first = 0;
        for (std::size_t i = 2; i < model.size(); ++i) {
            bool known = false;
            for (const auto& source : sources) known = known || model[i] == source[i];
            if (!known && foreign++ == 0) first = i;
        }
        EXPECT_EQ(foreign, 0) << when << ": " << foreign << " model bytes of unknown origin, the first at " << first;
    }
};

TEST_P(FaultRun, TheUserIsToldNothingIsLostAndTheEditorConnectsAgain)
{
    const FaultCase& row = GetParam();
    const auto before = window->Model().Image().Raw();
    const sim::SimImage slot = PatternedSlot();
    DeviceStateImage::Bytes recalled{};
    static_assert(sizeof(recalled) == sizeof(slot.Bytes()));
    std::copy(slot.Bytes().begin(), slot.Bytes().end(), recalled.begin());
    std::vector<DeviceStateImage::Bytes> sources{before, recalled};
    bool checkedAtTelling = false;
    Observer observer(*window, sim.Device(), [&] {
        ExpectModelFrom(sources, "when the user is told");
        checkedAtTelling = true;
    });

    QTemporaryDir dir;
    const QString presetPath = dir.filePath(QStringLiteral("before.prs"));
    if (row.action == Action::PresetFile) {
        ASSERT_TRUE(PresetFile::Save(presetPath, window->Model(), nullptr));
        RaiseGain(Out2);
        ASSERT_TRUE(Synced());
        sources.push_back(window->Model().Image().Raw());
    }

    sim::SimFaults faults;
    row.fault(faults);
    sim.Device().SetFaults(faults);
    const int ends = EndsOfBulk();
    // The send's progress window is modal: a send that never ends would hold the test inside it,
    // so it is closed once the wait for the user to be told has run out.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [&] {
        if (observer.told.isEmpty()) window->Dialogs().ProgressDialog().Close();
    });
    if (row.action == Action::PresetFile) {
        window->openFileChooser = [&](const QString&, const QString&) { return presetPath; };
        QTimer::singleShot(0, window.get(), [this] { F().menu.open->trigger(); });
        giveUp.start(ToldWithinMs);
    } else if (row.action == Action::Edit) {
        ShowPage(Out2);
        QTest::keyClick(P().channels[Out2].isGain, Qt::Key_Up);
        sources.push_back(window->Model().Image().Raw());
    } else {
        QTimer shorten;
        if (row.readReplyTimeoutMs > 0) {
            const int reads = sim.Device().CountReceived(0x27);
            QObject::connect(&shorten, &QTimer::timeout, &shorten, [&, reads] {
                if (sim.Device().CountReceived(0x27) == reads) return;
                shorten.stop();
                window->Session().SetReplyTimeout(std::uint32_t(row.readReplyTimeoutMs));
            });
            shorten.start(1);
        }
        RecallPreset(StoredSlot + 1);
    }

    if (row.end == End::Connected) {
        ASSERT_TRUE(WaitUntil([&] { return (row.action == Action::Edit || Online(ends)) && Synced(0); }, 10000))
            << "the device holds the model while the fault runs";
        EXPECT_EQ(observer.told, QStringList{}) << "nothing to tell";
        EXPECT_TRUE(window->Session().IsConnected());
        sim.Device().SetFaults({});
    } else if (row.end == End::Refused) {
        const auto deviceBefore = sim.Device().Image().Bytes();
        ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(std::uint8_t(faults.refusedCode)) > 0; }));
        QTest::qWait(100);
        EXPECT_EQ(observer.told, QStringList{}) << "nothing to tell";
        EXPECT_TRUE(window->Session().IsConnected());
        EXPECT_EQ(sim.Device().Image().Bytes(), deviceBefore) << "the device keeps its value";
        sim.Device().SetFaults({});
    } else {
        ASSERT_TRUE(WaitUntil([&] { return !observer.told.isEmpty(); }, ToldWithinMs)) << "the user is told";
        EXPECT_TRUE(checkedAtTelling);
        // Either the connection dialog scans again (the observer mends the line and rescans), or
        // the window waits offline for the user, who mends the line and clicks the link button.
        ASSERT_TRUE(WaitUntil([&] {
            return Online(ends) || (!window->Session().HasOpenLink() && !window->Dialogs().ConnectionDialog().isVisible() &&
                                    F().pageBar.rzbMenuLink->isEnabled());
        }, 15000));
        if (!Online(ends)) {
            EXPECT_TRUE(ShowsOffline());
            sim.Device().SetFaults({});
            ClickLinkButton();
        }
        ASSERT_TRUE(WaitForRead(ends, 20000)) << "connected again once the fault is off; told: "
                                              << observer.told.join(QStringLiteral(" | ")).toStdString();
    }
    if (row.end != End::Refused) {
        EXPECT_TRUE(Synced());
        ExpectModelFrom(sources, "at the end");
    }
    if (row.action == Action::Recall && row.end == End::Connected) ExpectModelFrom({recalled}, "after the recall");
    EXPECT_EQ(OpenWindows(), QStringList{});
    EXPECT_TRUE(ShowsOnline());

    const QStringList toldDuringFault = observer.told;

    // The user disconnects and connects again.
    Click(F().pageBar.rzbMenuLink);
    ASSERT_TRUE(WaitUntil([&] { return !window->Session().HasOpenLink() && ShowsOffline(); }));
    const int again = EndsOfBulk();
    ClickLinkButton();
    ASSERT_TRUE(WaitForRead(again));
    EXPECT_TRUE(Synced());
    ExpectModelFrom(sources, "connected again");
    EXPECT_EQ(OpenWindows(), QStringList{});
    std::printf("[ fault    ] %s: told %s\n", row.name, qPrintable(toldDuringFault.join(QStringLiteral(" | "))));
}

// Each case runs once, over the network in English or over the pseudo-terminal in Chinese.
// A hang-up runs over the network: on the pseudo-terminal it closes the simulator's side for
// good, as a serial adapter pulled out does.
// A damaged reply and a reply cut short run over the network and over USB (the simulator's HID
// node, in Chinese), where they are a damaged report and a short read, and end the same way on
// both: the request is resent and answered, and the read goes on. The start of the one cut short
// is dropped when the reply wait runs out, so the answer to the resend is read whole.
constexpr Setting Net{Transport::Network, Language::English};
constexpr Setting Pty{Transport::Serial, Language::Chinese};
constexpr Setting Usb{Transport::Usb, Language::Chinese};
constexpr int StateChunkReply = 0x24;
// The recall's fourth chunk, asked for once its reply wait has been shortened.
const auto DamagedChunk = [](sim::SimFaults& f) {
    f.damageNextReply = true;
    f.onlyCode = StateChunkReply;
    f.spareReplies = 3;
};
const auto ShortChunk = [](sim::SimFaults& f) {
    f.cutNextReply = 20;
    f.onlyCode = StateChunkReply;
    f.spareReplies = 3;
};
const FaultCase Cases[] = {
    {"silence", [](sim::SimFaults& f) { f.silence = true; }, Action::Edit, End::Offline, Net},
    {"wrongDeviceId", [](sim::SimFaults& f) { f.wrongDeviceId = true; }, Action::Edit, End::Offline, Pty},
    {"foreignAddress", [](sim::SimFaults& f) { f.foreignAddress = true; }, Action::Recall, End::Connected, Net},
    {"duplicateReply", [](sim::SimFaults& f) { f.duplicateReply = true; }, Action::Recall, End::Connected, Pty},
    {"shortPayload", [](sim::SimFaults& f) { f.shortPayload = true; }, Action::Recall, End::Offline, Net},
    {"indexShift", [](sim::SimFaults& f) { f.indexShift = 1; }, Action::Recall, End::Offline, Pty, 500},
    {"refusedCode_edit", [](sim::SimFaults& f) { f.refusedCode = 0x34; }, Action::Edit, End::Refused, Net},
    {"refusedCode_recall", [](sim::SimFaults& f) { f.refusedCode = 0x20; }, Action::Recall, End::Offline, Pty},
    // The refused end of a preset file: the level request behind its parameters.
    {"refusedCode_presetFileEnd", [](sim::SimFaults& f) { f.refusedCode = 0x40; }, Action::PresetFile, End::Offline,
     Net},
    {"silentCode", [](sim::SimFaults& f) { f.silentCode = 0x34; }, Action::Edit, End::Offline, Pty},
    {"delayMs", [](sim::SimFaults& f) { f.delayMs = 150; }, Action::Recall, End::Connected, Net},
    {"splitWrites", [](sim::SimFaults& f) { f.splitWrites = true; }, Action::Recall, End::Connected, Pty},
    {"hangUp", [](sim::SimFaults& f) { f.hangUp = true; }, Action::Edit, End::Offline, Net},
    {"damagedReply", DamagedChunk, Action::Recall, End::Connected, Net, 300},
    {"damagedReply", DamagedChunk, Action::Recall, End::Connected, Usb, 300},
    {"shortRead", ShortChunk, Action::Recall, End::Connected, Net, 300},
    {"shortRead", ShortChunk, Action::Recall, End::Connected, Usb, 300},
};

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info)
{
    return std::string(info.param.name) + "_" + SettingName(::testing::TestParamInfo<Setting>(info.param.setting, info.index));
}

INSTANTIATE_TEST_SUITE_P(Switches, FaultRun, ::testing::ValuesIn(Cases), CaseName);

}  // namespace
}  // namespace kt58::test
