// The File menu's preset and unit files.
#include "ui/main/TfmMain.h"

#include "model/PresetFile.h"
#include "ui/dialogs/TfmInformation.h"

#include <QFileDialog>

namespace kt58 {

// When saveFileChooser is set, it alone picks the file and no dialog is shown. An empty result
// means the user cancelled.
QString TfmMain::ChooseSaveFile(const QString& caption, const QString& filter)
{
    if (saveFileChooser) return saveFileChooser(caption, filter);
    QFileDialog dialog(this, caption);
    // A filter containing "unt" names the dialog sdSaveUnit; any other filter, such as "*.prs",
    // names it sdSavePreset.
    dialog.setObjectName(filter.contains(QStringLiteral("unt")) ? QStringLiteral("sdSaveUnit") : QStringLiteral("sdSavePreset"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The result is empty when the dialog is cancelled or no file was selected.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front() : QString();
}

void TfmMain::SaveClick() { SavePresetFile(); }

void TfmMain::SavePresetFile()
{
    const QString chosen = ChooseSaveFile(Translate(QStringLiteral("SID_SAVE")), QStringLiteral("*.prs"));
    if (chosen.isEmpty()) return;
    QString error;
    // The chosen name goes through SavePath before saving. On failure the error text is shown in
    // the information dialog.
    if (!PresetFile::Save(PresetFile::SavePath(chosen), *unitControl, &error)) dialogs.fmInformation->ShowMessage(error);
}

}  // namespace kt58
