/*
 * Shows the English control-code document from the program's resources, with its own title, at 754
 * by 662.
 */
#include "ui/dialogs/TfmRs232CodeEnglish.h"

namespace kt58 {

TfmRs232CodeEnglish::TfmRs232CodeEnglish(QWidget* parent)
    : CodeDocumentViewer(QStringLiteral("fmRs232CodeEnglish"), QStringLiteral("RS232 Protocal Code"), QSize(754, 662),
                         QStringLiteral(":/kt58/docs/rs232-code-en.html"), parent)
{
}

}  // namespace kt58
