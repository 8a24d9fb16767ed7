#pragma once

#include "platform/TrackBar.h"
#include "platform/UpDown.h"

// Writing a stored code into a control: the position the control took is what its text shows,
// since a track bar or up-down clamps a code outside its range.
namespace kt58::placed {

inline int Place(TrackBar& bar, int position)
{
    bar.setPosition(position);
    return bar.position();
}

inline int Place(UpDown& upDown, int position)
{
    upDown.setPosition(position);
    return upDown.position();
}

}  // namespace kt58::placed
