#pragma once

#include "controls/BandTableCore.h"

namespace kt58 {

// The smallest band table: up to 15 rows of band number, frequency, Q and gain fields with
// their spin buttons always shown, a list of three filter types (Peak, Low Shelf, High Shelf)
// and a "ByPass" check box, on a plain group box. Gains move in 0.5 dB steps; setter arguments
// are 32-bit floats. No highlight, no language switch. No window uses it.
class TMyPEQ : public BandTableCore {
    Q_OBJECT

public:
    static constexpr int RowCount = 15;
    static constexpr int TypeCount = 3;
    static constexpr int ConstructedWidth = 490;
    static constexpr int ConstructedHeight = 220;

    explicit TMyPEQ(QWidget* parent = nullptr);

protected:
    void LayOut(bool constructing) override;
};

}  // namespace kt58
