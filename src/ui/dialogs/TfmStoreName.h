#pragma once

#include "link/Commands.h"

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class Label;
class NameEntry;

// The preset name dialog a preset list opens over itself, without modality, when a row is
// chosen: in store mode the name can be edited, in recall mode it is only shown. OK or Enter
// takes the name as 14 bytes (cut on a character boundary, blank-padded), shows what was kept
// and hands it on (confirmed); the list does the rest. Cancel closes this dialog only, so the
// list stays open for another choice. GUI thread only.
class TfmStoreName : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;
    enum class Mode { Recall = 0, Store = 1 };

    // parent: the list that opens it, so that the list's modality does not block it.
    TfmStoreName(Translate translate, QWidget* parent);

    // The name as the list shows it, trailing blanks and carriage returns removed.
    void SetName(const QString& name);
    void SetPresetIndex(int index) { presetIndex = index; }
    void SetMode(Mode mode_) { mode = mode_; }
    // The preset label left of the name: "U05 : ", "F00 : ".
    void SetTitle(const QString& title);

    int PresetIndex() const { return presetIndex; }
    Mode GetMode() const { return mode; }

    // Store mode: the edit enabled, focused and all selected; recall mode: the edit disabled.
    void FormActivate();
    void btnOKClick();
    void bnCancelClick();

signals:
    void confirmed(int presetIndex, const NameBytes14& name);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { bnCancelClick(); }

private:
    Translate translate;
    int presetIndex = 0;
    Mode mode = Mode::Store;
    Label* lblPresetName = nullptr;
    Label* lTitle = nullptr;
    NameEntry* edName = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* bnCancel = nullptr;
};

}  // namespace kt58
