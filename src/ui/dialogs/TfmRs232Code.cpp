/*
 * Shows the Chinese control-code document from the program's resources at 745 by 671.
 */
#include "ui/dialogs/TfmRs232Code.h"

namespace kt58 {

TfmRs232Code::TfmRs232Code(QWidget* parent)
    : CodeDocumentViewer(QStringLiteral("fmRs232Code"), QStringLiteral("232通讯协议控制代码"), QSize(745, 671),
                         QStringLiteral(":/kt58/docs/rs232-code-zh.html"), parent)
{
}

}  // namespace kt58
