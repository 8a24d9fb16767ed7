// Pictures of every dialog in both languages, for looking at: <folder>/<language>-<name>.png.
// Usage: kt58_render_dialogs <folder>; scripts/screenshots runs it. Not a test: what the dialogs
// show is checked by their own tests and the text-fit test.
#include "ui/dialogs/NetworkSetupHost.h"
#include "ui/dialogs/TfmAbout.h"
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmCopy.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmHidData.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmLinkSel.h"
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

#include "DialogHosts.h"
#include "PictureFolder.h"
#include "editors/pages/PageStyle.h"
#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "session/FakeScanLinks.h"
#include "ui/main/Translator.h"

#include <QLabel>

#include <cstdio>
#include <memory>

using namespace kt58;

namespace {

// Gives the setup dialog fixed answers: device 1, a fixed address and offline. Every setter is
// ignored, so rendering cannot change those answers.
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

// The dialogs' surroundings as the window gives them: the string tables, the window's look and a
// parent; and the folder the pictures go to.
class Renderer {
public:
    explicit Renderer(QString folder_) : folder(std::move(folder_)), parent(std::make_unique<QWidget>())
    {
        // The window look is installed before any dialog is built, so every picture shows the
        // styled dialogs.
        pages::InstallWindowLook();
    }

    std::function<QString(const QString&)> Translate()
    {
        // The lambda captures this, so every dialog follows whatever language the translator
        // selects later, and the function must not outlive the Renderer.
        return [this](const QString& key) { return translator.Translate(key); };
    }
    QString Text(const char* key) const { return translator.Translate(QString::fromLatin1(key)); }
    // There is no way back to English; once selected, Chinese stays for every later picture of
    // this Renderer.
    void SelectChinese() { translator.Select(Translator::Language::ChineseGB); }

    void Save(QDialog& dialog, const QString& name, const char* language)
    {
        dialog.show();
        // Pending events run after show so that layout and painting settle before the grab. The
        // dialog is then hidden, so the next picture shows only its own dialog.
        QCoreApplication::processEvents();
        SaveGrab(dialog, name, language);
        dialog.hide();
    }
    void SaveGrab(QWidget& widget, const QString& name, const char* language)
    {
        // The path is folder/language-name.png; for example, folder out, language zh and name
        // about give out/zh-about.png.
        const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, QString::fromLatin1(language), name);
        // A failed save is reported and clears ok, but rendering goes on with the remaining
        // pictures.
        if (widget.grab().save(path)) return;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok = false;
    }

    QString folder;
    Translator translator;
    std::unique_ptr<QWidget> parent;
    bool ok = true;
};

void EveryDialogInBothLanguages(Renderer& r)
{
    for (const char* language : {"en", "zh"}) {
        // English comes first, then Chinese. Every dialog is built inside the loop, so the Chinese
        // pass pictures freshly built dialogs.
        if (QString::fromLatin1(language) == QStringLiteral("zh")) r.SelectChinese();

        kt58::test::FakeScanLinks scanLinks;
        scanLinks.hid = true;
        // The USB link plus these two serial ports make three candidates, which is where the 2/3
        // below comes from.
        ConnectionScan scan([] { return std::vector<std::string>{"ttyUSB0", "ttyUSB1"}; });
        scan.SetLinks(scanLinks);
        // The scan pointer is set after SetLinks, so the fake links can report back to the scan
        // they serve.
        scanLinks.scan = &scan;
        TfmNetwork scanDialog(scan, r.Translate(), r.parent.get());
        scanDialog.show();
        scan.StartScan();
        // Each watchdog and connect timer pair moves the scan on by one candidate, from USB to the
        // first serial port.
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();  // the first serial port: "Scaning ttyUSB0 ......", 2/3
        r.Save(scanDialog, QStringLiteral("network-scanning"), language);
        // Two more steps pass the second port and end the scan, which then shows no device.
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();
        scan.tmWatchDogTimer();
        scan.tmConnectTimer();  // none left
        r.Save(scanDialog, QStringLiteral("network-no-device"), language);
        // The two failures fill the reason lines, one line each.
        scan.OpenFailed(QStringLiteral("USB: No permission to open /dev/hidraw3. Allow access with the udev rule "
                                       "70-kt58.rules (README, \"USB access\"), then plug the device in again."));
        scan.OpenFailed(QStringLiteral("ttyUSB1: Permission denied"));
        r.Save(scanDialog, QStringLiteral("network-open-failed"), language);

        SetupHost setupHost;
        TfmNetworkSetup setup(setupHost, r.Translate(), r.parent.get());
        r.Save(setup, QStringLiteral("network-setup"), language);
        // The same setup dialog is pictured a second time, after SetLinkUp(true).
        setup.SetLinkUp(true);
        r.Save(setup, QStringLiteral("network-setup-online"), language);

        TfmInformation info(r.Translate(), r.parent.get());
        info.SetMessage(r.Text("SID_INFO_CON_FIRST"));
        r.Save(info, QStringLiteral("information"), language);

        TfmAbout about(r.Translate(), r.parent.get());
        r.Save(about, QStringLiteral("about"), language);

        TfmFactory factory(r.Translate(), r.parent.get());
        r.Save(factory, QStringLiteral("factory"), language);

        TfmExit exitDialog(r.Translate(), r.parent.get());
        r.Save(exitDialog, QStringLiteral("exit"), language);

        TfmPeqRst eqReset(r.Translate(), r.parent.get());
        r.Save(eqReset, QStringLiteral("eq-reset"), language);

        TfmProcess process(r.Translate(), r.parent.get());
        // With 22 steps, positions 9, 17 and 21 fill about 40.9, 77.3 and 95.5 percent of the bar,
        // and the picture names round these down.
        process.Begin(r.Text("SID_UPLOAD_PARAMETER"), 22);
        process.SetPosition(9);
        r.Save(process, QStringLiteral("process-40"), language);
        process.SetPosition(17);
        r.Save(process, QStringLiteral("process-77"), language);
        process.SetPosition(21);
        r.Save(process, QStringLiteral("process-95"), language);

        TfmMemo memo(r.parent.get());
        r.Save(memo, QStringLiteral("memo"), language);

        TfmHidData trace(r.parent.get());
        trace.show();
        trace.AppendLine(QStringLiteral("NET W 10 02 00 01 01 10 10 03 03"));
        trace.AppendLine(QStringLiteral("NET R 10 02 01 00 01 10 10 03 03"));
        trace.AppendLine(QStringLiteral("NET W 10 02 00 01 02 2D ** ** ** ** 10 03 **"));
        r.Save(trace, QStringLiteral("frame-trace"), language);

        kt58::test::DeviceHost deviceHost;
        deviceHost.updating = true;
        // Channel 8 gets a double-byte name, so the name list shows one beside the default names.
        // updating is reset before the dialogs are built.
        deviceHost.model.SetChannelName(8, ChannelNameBytes(u"低音炮"));
        deviceHost.updating = false;
        TfmChannelName channelName(deviceHost, r.Translate(), r.parent.get());
        channelName.SetChannel(5);
        channelName.SetName(QStringLiteral("Out3"));
        r.Save(channelName, QStringLiteral("channel-name"), language);
        TfmChNameList nameList(deviceHost, r.Translate(), r.parent.get());
        r.Save(nameList, QStringLiteral("channel-name-list"), language);

        TfmTest testTone(deviceHost, r.Translate(), r.parent.get());
        r.Save(testTone, QStringLiteral("test-tone"), language);

        TfmLockSetup lockSetup(deviceHost, r.Translate(), [] { return QStringLiteral("8573"); }, r.parent.get());
        r.Save(lockSetup, QStringLiteral("lock-setup"), language);

        // Each preset list with its name dialog open over it, each a window of its own.
        const auto listAndName = [&](auto& list, int cell, const QString& listName, const QString& nameName) {
            list.show();
            list.vledPresetNameSelectCell(cell);
            QCoreApplication::processEvents();
            r.SaveGrab(list, listName, language);
            r.SaveGrab(list.NameDialog(), nameName, language);
            list.bnCancelClick();
        };
        kt58::test::FakePresetHost presetHost;
        TfmStorePreset store(presetHost, r.Translate(), r.parent.get());
        // Rows 0, 1 and 4 get a plain, a double-byte and a percent name. Choosing cell 4 opens the
        // name dialog on 100% wet.
        store.SetPresetName(0, PresetNameBytes(u"Live Band"));
        store.SetPresetName(1, PresetNameBytes(u"演出预设"));
        store.SetPresetName(4, PresetNameBytes(u"100% wet"));
        listAndName(store, 4, QStringLiteral("store-preset"), QStringLiteral("store-name"));
        TfmRecallPreset recall(presetHost, r.Translate(), r.parent.get());
        // Cell 0 of the recall list is its factory row, F00.
        listAndName(recall, 0, QStringLiteral("recall-preset"), QStringLiteral("recall-name"));
    }
}

// The link selection and channel copy dialogs: InB follows InA, Out4 and Out6 follow Out3.
void LinkAndCopyDialogs(Renderer& r)
{
    for (const char* language : {"en", "zh"}) {
        if (QString::fromLatin1(language) == QStringLiteral("zh")) r.SelectChinese();
        kt58::test::LogHost linkHost;
        TfmLinkSel link(linkHost, r.Translate(), r.parent.get());
        // Each pair is a row and a head column; three clicks set the three links that the comment
        // above the function names.
        for (const auto& [row, head] : {std::pair{1, 0}, {6, 5}, {8, 5}}) link.Button(row, head)->userClick();
        kt58::test::CopyHost copyHost;
        TfmCopy copy(copyHost, r.Translate(), r.parent.get());
        copy.OutDestination().setCurrentIndex(4);
        r.Save(link, QStringLiteral("link-selection"), language);
        r.Save(copy, QStringLiteral("channel-copy"), language);
    }
}

// Each document as its window shows it at the top, and the whole document page.
void BothControlCodeDocuments(Renderer& r)
{
    // Each viewer holds one language's document, so no translator switch is needed and the
    // language only names the file.
    TfmRs232CodeEnglish english(r.parent.get());
    TfmRs232Code chinese(r.parent.get());
    const std::pair<CodeDocumentViewer*, const char*> viewers[] = {{&english, "en"}, {&chinese, "zh"}};
    for (const auto& [viewer, language] : viewers) {
        r.Save(*viewer, QStringLiteral("code-document"), language);
        // The document widget is grabbed on its own to picture the whole page, beyond what the
        // window's view shows.
        r.SaveGrab(viewer->Document(), QStringLiteral("code-document-page"), language);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<QString> folder = kt58::test::PictureFolder(argc, argv);
    // Without a usable folder, PictureFolder returns nothing and the program exits with 2, before
    // any picture is made.
    if (!folder) return 2;
    Renderer renderer(*folder);
    EveryDialogInBothLanguages(renderer);
    // A new Renderer for each group starts again in the translator's default language, while the
    // first one was left on Chinese.
    Renderer linkDialogs(*folder);
    LinkAndCopyDialogs(linkDialogs);
    Renderer documents(*folder);
    BothControlCodeDocuments(documents);
    // The exit code is 0 only if every picture of all three Renderers was saved, and 1 if any save
    // failed.
    return renderer.ok && linkDialogs.ok && documents.ok ? 0 : 1;
}
