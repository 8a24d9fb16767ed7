#pragma once

#include "common/Channels.h"

#include <QDialog>

#include <array>
#include <functional>

namespace kt58 {

class BitmapButton;
class ChannelNameHost;
class GroupBox;
class NameEntry;

// The names of all nine channels at once. Each opening shows the current names; Set sends only
// the names the user changed, in channel order, then closes; Exit sends nothing. GUI thread only.
class TfmChNameList : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    TfmChNameList(ChannelNameHost& host, Translate translate, QWidget* parent = nullptr);

    void btnOKClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ChannelNameHost& host;
    Translate translate;
    GroupBox* gbInChNameList = nullptr;
    GroupBox* gbOutChNameList = nullptr;
    std::array<NameEntry*, ChannelCount> edMatrixChName{};
    BitmapButton* btnOK = nullptr;
    BitmapButton* btnCancel = nullptr;
};

}  // namespace kt58
