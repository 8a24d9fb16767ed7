#pragma once

#include "controls/BandTablePanel.h"

namespace kt58 {

// A 15-row band table with the type list, texts and frequency rounding of TMyPEQGain, gains in
// 0.5 dB steps and 32-bit float arguments. A new row count does not notify. No window uses it.
class TMyPEQHpLp : public BandTablePanel {
    Q_OBJECT

public:
    static constexpr int RowCount = 15;
    static constexpr int TypeCount = 5;

    explicit TMyPEQHpLp(QWidget* parent = nullptr);
};

}  // namespace kt58
