#pragma once

#include "ui/dialogs/CodeDocumentViewer.h"

namespace kt58 {

// The control-code document in Simplified Chinese (the Help menu, in any language but English).
class TfmRs232Code : public CodeDocumentViewer {
    Q_OBJECT

public:
    explicit TfmRs232Code(QWidget* parent = nullptr);
};

}  // namespace kt58
