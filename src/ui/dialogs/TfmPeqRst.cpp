/*
 * Asks for confirmation before an EQ reset. SetChannel picks the target, and each show refreshes
 * the translated captions. OK turns the stored code into one of two reset signals: a code at or
 * past the channel count goes to the graphic-EQ signal, and a lower one to the parametric one.
 * Cancel, Escape and closing the window all end in a rejection that emits nothing.
 */
#include "ui/dialogs/TfmPeqRst.h"

#include "common/Channels.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"

#include <QStyle>

namespace kt58 {

namespace {

// Codes past the nine channels name an input's graphic EQ.
constexpr int FirstGeqCode = ChannelCount;
// The highest code SetChannel accepts; anything above it is refused.
constexpr int LastGeqCode = FirstGeqCode + InputCount - 1;

}  // namespace

TfmPeqRst::TfmPeqRst(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmPeqRst"));
    setModal(true);
    ApplyDialogStyle(*this);
    const QuestionControls question =
        BuildQuestion(*this, QStyle::SP_MessageBoxQuestion, QStringLiteral("lbReset"), QStringLiteral("btnCancel"));
    lbReset = question.message;
    btnOK = question.ok;
    btnCancel = question.cancel;
    connect(btnOK, &BitmapButton::clicked, this, &TfmPeqRst::btnOKClick);
    connect(btnCancel, &BitmapButton::clicked, this, &TfmPeqRst::btnExitClick);
    SetDialogButtons(*this, *btnOK, btnCancel);
}

void TfmPeqRst::SetChannel(int channel_)
{
    // An out-of-range code leaves the earlier choice in place, so the dialog keeps its previous
    // target, which is 0 before any valid call.
    if (channel_ < 0 || channel_ > LastGeqCode) return;
    channel = channel_;
}

void TfmPeqRst::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_PEQRST")));
    lbReset->setText(translate(QStringLiteral("SID_PEQRST_RESET")));
    btnOK->setCaption(translate(QStringLiteral("SID_PEQRST_OK")));
    btnCancel->setCaption(translate(QStringLiteral("SID_PEQRST_CANCEL")));
    QDialog::showEvent(event);
}

void TfmPeqRst::btnOKClick()
{
    // Out of the way first: the reset redraws the page underneath.
    hide();
    // With nine channels, code 10 is at least FirstGeqCode and gives geqResetRequested(10), while
    // code 4 gives peqResetRequested(4).
    if (channel >= FirstGeqCode) emit geqResetRequested(channel);
    else emit peqResetRequested(channel);
    done(QDialog::Accepted);
}

void TfmPeqRst::btnExitClick() { done(QDialog::Rejected); }

}  // namespace kt58
