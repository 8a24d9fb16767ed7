#pragma once

#include <QRect>
#include <QString>
#include <QStyle>

class QDialog;

namespace kt58 {

class GroupBox;
class Image;

// The secondary windows' own style rules (a compiled-in resource). They add to the main
// window's style sheet, which every dialog inherits from its parent.
QString DialogStyleSheet();

// Gives a dialog those rules.
void ApplyDialogStyle(QDialog& dialog);

// The framed banner of the message dialogs ("GroupBox1") at geometry.
GroupBox* AddBanner(QDialog& dialog, QRect geometry);
// The banner's icon ("Image1"), 36 pixels square, left of its message.
Image* AddBannerIcon(GroupBox& banner, QStyle::StandardPixmap icon, int left = 14);

}  // namespace kt58
