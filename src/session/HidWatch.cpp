/*
 * Compares each enumeration of HID device paths with the one before it. Look splits the new list
 * into arrivals and departures against the remembered list, then remembers the new list. Choose
 * then picks the path the USB candidate uses from those changes.
 */
#include "session/HidWatch.h"

#include "link/LUsbProc.h"

#include <algorithm>

namespace kt58 {

namespace {

bool Contains(const std::vector<std::string>& paths, const std::string& path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

HidWatch::Changes HidWatch::Look(HidBackend& backend)
{
    Changes changes;
    changes.present = LUsbProc::FindDevices(backend);
    for (const std::string& path : changes.present)
        if (!Contains(known, path)) changes.arrived.push_back(path);
    for (const std::string& path : known)
        if (!Contains(changes.present, path)) changes.gone.push_back(path);
    // Replaced only after both comparisons, so "gone" is measured against the previous look.
    known = changes.present;
    return changes;
}

std::string HidWatch::Choose(const std::string& current, const Changes& changes)
{
    // With several arrivals, the last in enumeration order wins. With none, the current path is
    // kept while present, else the last present path, else an empty string.
    if (!changes.arrived.empty()) return changes.arrived.back();
    if (Contains(changes.present, current)) return current;
    return changes.present.empty() ? std::string() : changes.present.back();
}

}  // namespace kt58
