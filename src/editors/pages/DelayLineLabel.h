#pragma once

#include "platform/Label.h"

namespace kt58::pages {

// The dash line of a delay row. The delay editor writes (knob Left - 40) div 6 dashes into it,
// so the label draws its caption one character every six pixels, whatever the font.
class DelayLineLabel : public Label {
    Q_OBJECT

public:
    static constexpr int CharacterPixels = 6;

    explicit DelayLineLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kt58::pages
