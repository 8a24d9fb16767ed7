// The dialogs that act on the device through the main window: preset store and recall, channel
// names, the front-panel lock, the test tone, and the control-code documents of the Help menu.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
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

#include <algorithm>

namespace kt58 {

void TfmMain::BuildDeviceDialogs()
{
    auto translate = [this](const QString& key) { return Translate(key); };
    dialogHost = std::make_unique<MainDialogHost>(*this);
    fmStorePreset = new TfmStorePreset(*dialogHost, translate, this);
    fmRecallPreset = new TfmRecallPreset(*dialogHost, translate, this);
    fmChannelName = new TfmChannelName(*dialogHost, translate, this);
    fmChNameList = new TfmChNameList(*dialogHost, translate, this);
    fmLockSetup = new TfmLockSetup(*dialogHost, translate, [] { return OfferedLockPassword(); }, this);
    fmTest = new TfmTest(*dialogHost, translate, this);
    fmRs232Code = new TfmRs232Code(this);
    fmRs232CodeEnglish = new TfmRs232CodeEnglish(this);
    fmLinkSel = new TfmLinkSel(*dialogHost, translate, this);
    linkPanel = std::make_unique<LinkDialogPanel>(*fmLinkSel);
    fmCopy = new TfmCopy(*dialogHost, translate, this);
}

void TfmMain::ConnectDeviceDialogs()
{
    // Row index + 1 of the recall list is the same preset as row index of the store list.
    connect(fmStorePreset, &TfmStorePreset::presetStored, this,
            [this](int index, const NameBytes14& name) { fmRecallPreset->SetPresetName(index + 1, name); });
    // The lock setup's close: the device has its lock and the disconnect command; the link ends.
    connect(fmLockSetup, &TfmLockSetup::disconnectRequested, this, [this] { session->StartDelayedDisconnect(); });

    const pages::PresetBarControls& bar = frame.presetBar;
    connect(bar.bStore, &BitmapButton::clicked, this, &TfmMain::bStoreClick);
    connect(bar.bRecall, &BitmapButton::clicked, this, &TfmMain::bRecallClick);

    for (const pages::MatrixRowControls& row : frame.pages.matrix.rows) {
        Label* name = row.lbMatrixChName;
        connect(name, &Label::clicked, this, [this, name] { lbMatrixChNameInAClick(name); });
    }
}

void TfmMain::PresetNameChanged(int preset)
{
    const std::string& text = unitControl->GetPresetName(preset);
    NameBytes14 name;
    name.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
    fmStorePreset->SetPresetName(preset, name);
    fmRecallPreset->SetPresetName(preset + 1, name);
}

void TfmMain::lbMatrixChNameInAClick(QObject* sender)
{
    auto* label = qobject_cast<Label*>(sender);
    if (!label) return;
    fmChannelName->SetChannel(Tag(label));
    fmChannelName->SetName(label->text());
    fmChannelName->exec();
}

void TfmMain::CloseDeviceDialogs()
{
    // Each list closes its name dialog with it.
    for (QDialog* dialog : std::initializer_list<QDialog*>{fmStorePreset, fmRecallPreset, fmTest, fmLockSetup, fmFactory})
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
}

void TfmMain::LockClick() { fmLockSetup->exec(); }
void TfmMain::LockSetupClick() { fmLockSetup->exec(); }
void TfmMain::TestToneClick() { fmTest->exec(); }
void TfmMain::ChNameListClick() { fmChNameList->exec(); }
void TfmMain::LinkClick() { fmLinkSel->exec(); }
void TfmMain::CopyClick() { fmCopy->exec(); }

void TfmMain::Rs232CodeClick()
{
    if (translator.Current() == Translator::Language::English) fmRs232CodeEnglish->exec();
    else fmRs232Code->exec();
}

// Each list titles itself from the language table when shown.
void TfmMain::bStoreClick() { fmStorePreset->exec(); }
void TfmMain::bRecallClick() { fmRecallPreset->exec(); }

}  // namespace kt58
