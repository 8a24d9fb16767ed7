// Renders every dialog in both languages to PNG files for looking at.
#include "ui/dialogs/NetworkSetupHost.h"
#include "ui/dialogs/TfmAbout.h"
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmHidData.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmLockSetup.h"
#include "ui/dialogs/TfmMemo.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmNetworkSetup.h"
#include "ui/dialogs/TfmPeqRst.h"
#include "ui/dialogs/TfmProcess.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmRs232Code.h"
#include "ui/dialogs/TfmRs232CodeEnglish.h"
#include "ui/dialogs/TfmStorePreset.h"
#include "ui/dialogs/TfmTest.h"

#include "session/ConnectionScan.h"

#include "DialogFixture.h"
#include "DialogHosts.h"
#include "model/NameCodec.h"
#include "session/FakeScanLinks.h"

#include <QDir>
#include <QLabel>

using namespace kt58;

namespace {

// Gives fixed answers (device id 1, a fixed address, offline), and its setters and message display
// do nothing, so the setup dialog can be drawn without a device.
class SetupHost : public NetworkSetupHost {
public:
    int GetDeviceId() const override { return 1; }
    void SetDeviceId(int) override {}
    std::uint32_t GetDeviceIp() const override { return 0x7F000001; }
    void SetDeviceIp(std::uint32_t) override {}
    void SetAutoIp(bool) override {}
    bool IsOnline() const override { return false; }
    void ShowInformation(const QString&) override {}
};

class DialogRender : public kt58::test::DialogTest {
protected:
    // Processes events after showing so the layout and painting settle before the grab, then hides
    // the dialog so the next one is drawn alone.
    void Save(QDialog& dialog, const QString& name, const char* language)
    {
        dialog.show();
        QCoreApplication::processEvents();
        SaveGrab(dialog, name, language);
        dialog.hide();
    }

    // Creates the output folder, then writes to <dir>/<language>-<name>.png, for example
    // en-about.png.
    static void SaveGrab(QWidget& widget, const QString& name, const char* language)
    {
        QDir().mkpath(QStringLiteral(KT58_DIALOG_RENDER_DIR));
        const QString path = QStringLiteral(KT58_DIALOG_RENDER_DIR "/%1-%2.png").arg(QString::fromLatin1(language), name);
        // grab() paints the widget into a pixmap; a failed save is reported together with its
        // path.
        EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    }
};

TEST_F(DialogRender, EveryDialogInBothLanguages)
{
    for (const char* language : {"en", "zh"}) {
        // Chinese is selected once, before the second pass, and every dialog built after that uses
        // it.
        if (QString::fromLatin1(language) == QStringLiteral("zh")) SelectChinese();

        kt58::test::FakeScanLinks scanLinks;
        scanLinks.hid = true;
        // The scan is given a port lister that returns two serial ports, and the fake links report
        // a HID device. The links hold a pointer back to the scan.
        ConnectionScan scan([] { return std::vector<std::string>{"ttyUSB0", "ttyUSB1"}; });
        scan.SetLinks(scanLinks);
        scanLinks.scan = &scan;
        TfmNetwork scanDialog(scan, Translate(), parent.get());
        scanDialog.show();
        // The timers are stepped by hand, so each picture shows a fixed point in the scan.
        scan.StartScan();
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();  // the first serial port: "Scaning ttyUSB0 ......", 2/3
        Save(scanDialog, QStringLiteral("network-scanning"), language);
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();  // none left
        Save(scanDialog, QStringLiteral("network-no-device"), language);
        // Two open failures are reported, so the picture shows both messages together.
        scan.OpenFailed(QStringLiteral("USB: No permission to open /dev/hidraw3. Allow access with the udev rule "
                                       "70-kt58.rules (README, \"USB access\"), then plug the device in again."));
        scan.OpenFailed(QStringLiteral("ttyUSB1: Permission denied"));
        Save(scanDialog, QStringLiteral("network-open-failed"), language);

        SetupHost setupHost;
        TfmNetworkSetup setup(setupHost, Translate(), parent.get());
        Save(setup, QStringLiteral("network-setup"), language);
        // The same dialog is saved twice, once offline and once with the link up.
        setup.SetLinkUp(true);
        Save(setup, QStringLiteral("network-setup-online"), language);

        TfmInformation info(Translate(), parent.get());
        info.SetMessage(Text("SID_INFO_CON_FIRST"));
        Save(info, QStringLiteral("information"), language);

        TfmAbout about(Translate(), parent.get());
        Save(about, QStringLiteral("about"), language);

        TfmFactory factory(Translate(), parent.get());
        Save(factory, QStringLiteral("factory"), language);

        TfmExit exitDialog(Translate(), parent.get());
        Save(exitDialog, QStringLiteral("exit"), language);

        TfmPeqRst eqReset(Translate(), parent.get());
        Save(eqReset, QStringLiteral("eq-reset"), language);

        TfmProcess process(Translate(), parent.get());
        // Begin is given 22 steps. Positions 9, 17 and 21 are 40.9, 77.3 and 95.5 percent, which
        // the file names truncate to 40, 77 and 95.
        process.Begin(Text("SID_UPLOAD_PARAMETER"), 22);
        process.SetPosition(9);
        Save(process, QStringLiteral("process-40"), language);
        process.SetPosition(17);
        Save(process, QStringLiteral("process-77"), language);
        process.SetPosition(21);
        Save(process, QStringLiteral("process-95"), language);

        TfmMemo memo(parent.get());
        Save(memo, QStringLiteral("memo"), language);

        TfmHidData trace(parent.get());
        trace.show();
        trace.AppendLine(QStringLiteral("NET W 10 02 00 01 01 10 10 03 03"));
        trace.AppendLine(QStringLiteral("NET R 10 02 01 00 01 10 10 03 03"));
        trace.AppendLine(QStringLiteral("NET W 10 02 00 01 02 2D ** ** ** ** 10 03 **"));
        Save(trace, QStringLiteral("frame-trace"), language);

        kt58::test::DeviceHost deviceHost;
        deviceHost.updating = true;
        // Channel 8 is named before both dialogs are built, so the list shows that name beside the
        // captions of the other channels.
        deviceHost.model.SetChannelName(8, ChannelNameBytes(u"低音炮"));
        deviceHost.updating = false;
        TfmChannelName channelName(deviceHost, Translate(), parent.get());
        channelName.SetChannel(5);
        channelName.SetName(QStringLiteral("Out3"));
        Save(channelName, QStringLiteral("channel-name"), language);
        TfmChNameList nameList(deviceHost, Translate(), parent.get());
        Save(nameList, QStringLiteral("channel-name-list"), language);

        TfmTest testTone(deviceHost, Translate(), parent.get());
        Save(testTone, QStringLiteral("test-tone"), language);

        // The lock dialog gets a lambda that always returns the same code.
        TfmLockSetup lockSetup(deviceHost, Translate(), [] { return QStringLiteral("8573"); }, parent.get());
        Save(lockSetup, QStringLiteral("lock-setup"), language);

        // The store list with the name dialog open over it, each a window of its own.
        kt58::test::FakePresetHost presetHost;
        TfmStorePreset store(presetHost, Translate(), parent.get());
        // Three of the slots are named, mixing Latin, double-byte and a percent sign.
        store.SetPresetName(0, PresetNameBytes(u"Live Band"));
        store.SetPresetName(1, PresetNameBytes(u"演出预设"));
        store.SetPresetName(4, PresetNameBytes(u"100% wet"));
        store.show();
        // Selecting cell 4 opens the name dialog over the store list.
        store.vledPresetNameSelectCell(4);
        QCoreApplication::processEvents();
        SaveGrab(store, QStringLiteral("store-preset"), language);
        // Each window is grabbed on its own, because the name dialog is a separate window.
        SaveGrab(store.NameDialog(), QStringLiteral("store-name"), language);
        // Cancel closes the store list before the recall list is built with the same preset host.
        store.bnCancelClick();
        TfmRecallPreset recall(presetHost, Translate(), parent.get());
        recall.show();
        recall.vledPresetNameSelectCell(0);
        QCoreApplication::processEvents();
        SaveGrab(recall, QStringLiteral("recall-preset"), language);
        SaveGrab(recall.NameDialog(), QStringLiteral("recall-name"), language);
        recall.bnCancelClick();
    }
}

// Each document as its window shows it at the top, and the whole document page.
TEST_F(DialogRender, BothControlCodeDocuments)
{
    TfmRs232CodeEnglish english(parent.get());
    TfmRs232Code chinese(parent.get());
    const std::pair<CodeDocumentViewer*, const char*> viewers[] = {{&english, "en"}, {&chinese, "zh"}};
    for (const auto& [viewer, language] : viewers) {
        // Save grabs the viewer at its top, while the grab of Document() captures the whole
        // laid-out page.
        Save(*viewer, QStringLiteral("code-document"), language);
        SaveGrab(viewer->Document(), QStringLiteral("code-document-page"), language);
    }
}

}  // namespace
