/*
 * Forwards range reads, position reads and position writes to whichever sibling control the
 * constructor bound; exactly one of the two pointers is set, and each constructor takes a
 * reference.
 */
#include "editors/EntrySibling.h"

#include "platform/TrackBar.h"
#include "platform/UpDown.h"

namespace kt58 {

EntryRange EntrySibling::Range() const
{
    if (bar) return {bar->minimum(), bar->maximum(), bar->position()};
    return {upDown->minimum(), upDown->maximum(), upDown->position()};
}

int EntrySibling::Position() const { return bar ? bar->position() : upDown->position(); }

void EntrySibling::SetPosition(int position) const
{
    if (bar) bar->setPosition(position);
    else upDown->setPosition(position);
}

}  // namespace kt58
