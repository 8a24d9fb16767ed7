// The dialogs that act on the device through the main window: preset store and recall, channel
// names, the front-panel lock, the test tone, and the control-code documents of the Help menu.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "editors/Editors.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "session/DeviceSession.h"
#include "ui/dialogs/LockPasswordSetting.h"
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmCopy.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmLinkSel.h"
#include "ui/dialogs/TfmLockSetup.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmRs232Code.h"
#include "ui/dialogs/TfmRs232CodeEnglish.h"
#include "ui/dialogs/TfmStorePreset.h"
#include "ui/dialogs/TfmTest.h"
#include "ui/main/LinkDialogPanel.h"
#include "ui/main/MainDialogHost.h"


namespace kt58 {

void TfmMain::BuildDeviceDialogs()
{
    auto translate = [this](const QString& key) { return Translate(key); };
    dialogHost = std::make_unique<MainDialogHost>(*this, *wiring, *editors);
    dialogs.fmStorePreset = new TfmStorePreset(*dialogHost, translate, this);
    dialogs.fmRecallPreset = new TfmRecallPreset(*dialogHost, translate, this);
    dialogs.fmChannelName = new TfmChannelName(*dialogHost, translate, this);
    dialogs.fmChNameList = new TfmChNameList(*dialogHost, translate, this);
    dialogs.fmLockSetup = new TfmLockSetup(*dialogHost, translate, [] { return OfferedLockPassword(); }, this);
    dialogs.fmTest = new TfmTest(*dialogHost, translate, this);
    dialogs.fmRs232Code = new TfmRs232Code(this);
    dialogs.fmRs232CodeEnglish = new TfmRs232CodeEnglish(this);
    dialogs.fmLinkSel = new TfmLinkSel(*dialogHost, translate, this);
    linkPanel = std::make_unique<LinkDialogPanel>(*dialogs.fmLinkSel);
    dialogs.fmCopy = new TfmCopy(*dialogHost, translate, this);
}

void TfmMain::ConnectDeviceDialogs()
{
    // Row index + 1 of the recall list is the same preset as row index of the store list.
    connect(dialogs.fmStorePreset, &TfmStorePreset::presetStored, this,
            [this](int index, const NameBytes14& name) { dialogs.fmRecallPreset->SetPresetName(index + 1, name); });
    // The lock setup's close: the device has its lock and the disconnect command; the link ends.
    connect(dialogs.fmLockSetup, &TfmLockSetup::disconnectRequested, this, [this] { session->StartDelayedDisconnect(); });

    const pages::PresetBarControls& bar = frame.presetBar;
    connect(bar.bStore, &BitmapButton::clicked, this, &TfmMain::bStoreClick);
    connect(bar.bRecall, &BitmapButton::clicked, this, &TfmMain::bRecallClick);

    for (const pages::MatrixRowControls& row : frame.pages.matrix.rows) {
        Label* name = row.lbMatrixChName;
        connect(name, &Label::clicked, this, [this, name] { lbMatrixChNameInAClick(name); });
    }
}

void TfmMain::lbMatrixChNameInAClick(QObject* sender)
{
    auto* label = qobject_cast<Label*>(sender);
    if (!label) return;
    dialogs.fmChannelName->SetChannel(Tag(label));
    dialogs.fmChannelName->SetName(label->text());
    dialogs.fmChannelName->exec();
}

void TfmMain::CloseDeviceDialogs()
{
    // Each list closes its name dialog with it.
    for (QDialog* dialog : std::initializer_list<QDialog*>{dialogs.fmStorePreset, dialogs.fmRecallPreset, dialogs.fmTest, dialogs.fmLockSetup, dialogs.fmFactory})
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
}

void TfmMain::LockClick() { dialogs.fmLockSetup->exec(); }
void TfmMain::LockSetupClick() { dialogs.fmLockSetup->exec(); }
void TfmMain::TestToneClick() { dialogs.fmTest->exec(); }
void TfmMain::ChNameListClick() { dialogs.fmChNameList->exec(); }
void TfmMain::LinkClick() { dialogs.fmLinkSel->exec(); }
void TfmMain::CopyClick() { dialogs.fmCopy->exec(); }

void TfmMain::Rs232CodeClick()
{
    if (translator.Current() == Translator::Language::English) dialogs.fmRs232CodeEnglish->exec();
    else dialogs.fmRs232Code->exec();
}

// Each list titles itself from the language table when shown.
void TfmMain::bStoreClick() { dialogs.fmStorePreset->exec(); }
void TfmMain::bRecallClick() { dialogs.fmRecallPreset->exec(); }

}  // namespace kt58
