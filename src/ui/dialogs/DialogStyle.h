#pragma once

#include <QRect>
#include <QString>
#include <QStyle>

class QDialog;

namespace kt58 {

class BitmapButton;
class GroupBox;
class Image;
class Label;

// The style rules of the few parts of the secondary windows that keep a style sheet: lists, text
// areas, tables, status bars and the control-code documents (a compiled-in resource). Every
// other control takes its face from the window's look.
QString DialogStyleSheet();

// Gives a dialog the face of the editor's secondary windows, and those parts of it the rules once
// it is first shown: the dialog's scroll areas and status bars, or a whole control-code document
// window.
void ApplyDialogStyle(QDialog& dialog);

// The framed banner of the message dialogs ("GroupBox1") at geometry.
GroupBox* AddBanner(QDialog& dialog, QRect geometry);
// The banner's icon ("Image1"), 36 pixels square, left of its message.
Image* AddBannerIcon(GroupBox& banner, QStyle::StandardPixmap icon, int left = 14);

// A question dialog's body on a 361 x 174 dialog: the background, the banner with its icon and
// a centred message, OK ("btnOK") and Cancel below, under the names given.
struct QuestionControls {
    Label* message = nullptr;
    BitmapButton* ok = nullptr;
    BitmapButton* cancel = nullptr;
};
QuestionControls BuildQuestion(QDialog& dialog, QStyle::StandardPixmap icon, const QString& messageName,
                               const QString& cancelName);

}  // namespace kt58
