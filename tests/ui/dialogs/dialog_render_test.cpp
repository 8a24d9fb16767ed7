// Renders every dialog in both languages to PNG files for looking at.
#include "ui/dialogs/NetworkSetupHost.h"
#include "ui/dialogs/TfmAbout.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmHidData.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmMemo.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmNetworkSetup.h"
#include "ui/dialogs/TfmProcess.h"

#include "session/ConnectionScan.h"

#include "DialogFixture.h"
#include "session/FakeScanLinks.h"

#include <QDir>

using namespace kt58;

namespace {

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
    void Save(QDialog& dialog, const QString& name, const char* language)
    {
        dialog.show();
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(KT58_DIALOG_RENDER_DIR));
        const QString path = QStringLiteral(KT58_DIALOG_RENDER_DIR "/%1-%2.png").arg(QString::fromLatin1(language), name);
        EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
        dialog.hide();
    }
};

TEST_F(DialogRender, EveryDialogInBothLanguages)
{
    for (const char* language : {"en", "zh"}) {
        if (QString::fromLatin1(language) == QStringLiteral("zh")) SelectChinese();

        kt58::test::FakeScanLinks scanLinks;
        scanLinks.hid = true;
        ConnectionScan scan([] { return std::vector<std::string>{"ttyUSB0", "ttyUSB1"}; });
        scan.SetLinks(scanLinks);
        scanLinks.scan = &scan;
        TfmNetwork scanDialog(scan, Translate(), parent.get());
        scanDialog.show();
        scan.StartScan();
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();  // the first serial port: "Scaning ttyUSB0 ......", 2/3
        Save(scanDialog, QStringLiteral("network-scanning"), language);
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();  // none left
        Save(scanDialog, QStringLiteral("network-no-device"), language);
        scan.OpenFailed(QStringLiteral("USB: No permission to open /dev/hidraw3. Allow access with the udev rule "
                                       "70-kt58.rules (README, \"USB access\"), then plug the device in again."));
        scan.OpenFailed(QStringLiteral("ttyUSB1: Permission denied"));
        Save(scanDialog, QStringLiteral("network-open-failed"), language);

        SetupHost setupHost;
        TfmNetworkSetup setup(setupHost, Translate(), parent.get());
        Save(setup, QStringLiteral("network-setup"), language);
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

        TfmProcess process(Translate(), parent.get());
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
    }
}

}  // namespace
