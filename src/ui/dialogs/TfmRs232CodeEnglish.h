#pragma once

#include "ui/dialogs/CodeDocumentViewer.h"

namespace kt58 {

// The control-code document in English (the Help menu, while the language is English).
class TfmRs232CodeEnglish : public CodeDocumentViewer {
    Q_OBJECT

public:
    explicit TfmRs232CodeEnglish(QWidget* parent = nullptr);
};

}  // namespace kt58
