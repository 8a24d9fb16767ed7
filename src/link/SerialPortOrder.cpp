/*
 * Reads the trailing decimal number of a port name, and stably sorts names by it.
 */
#include "link/SerialPortOrder.h"

#include <algorithm>
#include <limits>

namespace kt58 {

int SerialPortNumber(std::string_view name)
{
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    if (start == name.size()) return -1;
    long value = 0;
    for (std::size_t i = start; i < name.size(); ++i) {
        value = value * 10 + (name[i] - '0');
        if (value > std::numeric_limits<int>::max() / 10) break;  // absurd names sort last
    }
    return static_cast<int>(value);
}

void SortSerialPorts(std::vector<std::string>& names)
{
    const auto key = [](const std::string& name) {
        const int n = SerialPortNumber(name);
        // Names without a number map to int's maximum, so they sort after numbered ones;
        // stable_sort keeps equal keys in the order listed.
        return n < 0 ? std::numeric_limits<int>::max() : n;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
}

}  // namespace kt58
