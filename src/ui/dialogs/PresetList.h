#pragma once

#include "link/Commands.h"
#include "ui/dialogs/TfmStoreName.h"

#include <QDialog>

#include <functional>
#include <vector>

class QTableWidget;

namespace kt58 {

class BitmapButton;
class Label;
class PresetHost;

// What the store and recall lists share: the list of the device's presets with their names
// (two columns, number and name), the name dialog they open over themselves when a row is
// chosen, and Cancel. Names are kept as the device's 14 bytes per row and shown decoded.
class PresetList : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    // Row 0 is the list's first preset (U01 in the store list, F00 in the recall list).
    int RowCount() const { return int(names.size()); }
    // The name a row shows; a row out of range is ignored.
    void SetPresetName(int row, const NameBytes14& name);
    NameBytes14 PresetName(int row) const;
    // "F00", "U01" .. "U20".
    QString RowLabel(int row) const;
    // The name of the row chosen last.
    const NameBytes14& LastChosenName() const { return lastChosenName; }

    TfmStoreName& NameDialog() { return *nameDialog; }

    // A row chosen (clicked or Enter): the name dialog opens over the list with that row.
    void vledPresetNameSelectCell(int row);
    void bnCancelClick();

    // Closing the list closes its name dialog as well.
    void done(int result) override;

protected:
    // The recall list has the factory preset F00 as its first row; the store list starts at U01.
    PresetList(PresetHost& host, Translate translate, TfmStoreName::Mode mode, const QString& objectName,
               const QString& captionKey, QWidget* parent);

    // The name dialog's OK, with the row's index and the name taken.
    virtual void NameConfirmed(int index, const NameBytes14& name) = 0;

    void showEvent(QShowEvent* event) override;
    void reject() override { bnCancelClick(); }

    PresetHost& host;

private:
    bool HasFactoryRow() const { return mode == TfmStoreName::Mode::Recall; }
    // A name wider than its cell is shown condensed to fit it.
    void FitName(int row);

    Translate translate;
    TfmStoreName::Mode mode;
    QString captionKey;
    std::vector<NameBytes14> names;
    NameBytes14 lastChosenName{};
    Label* lPresetSelect = nullptr;
    QTableWidget* vledPresetName = nullptr;
    BitmapButton* bnCancel = nullptr;
    TfmStoreName* nameDialog = nullptr;
};

}  // namespace kt58
