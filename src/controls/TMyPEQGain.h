#pragma once

#include "controls/BandTablePanel.h"

namespace kt58 {

// A 50-row band table with five filter types (Peak, Low Shelf, High Shelf, Low Cut, High Cut)
// and gains in 0.1 dB steps, shown in their shortest form ("0dB", "-2.5dB"). Its type names and
// bypass caption are built in. No window uses it.
class TMyPEQGain : public BandTablePanel {
    Q_OBJECT

public:
    static constexpr int RowCount = 50;
    static constexpr int TypeCount = 5;

    explicit TMyPEQGain(QWidget* parent = nullptr);

    // The style of this table, which the 15-row table varies.
    static BandTableStyle DefaultStyle();
};

}  // namespace kt58
