#pragma once

#include <cstdint>
#include <vector>

namespace kt58 {

class DynamicsEditor;
class EditorHost;
namespace pages {
struct PageAreaControls;
}

// The level meters and activity lamps of the channel pages, the Gain page and the dynamics
// pages, from the device's level replies. A lamp lights only where the model's setting lets its
// block act.
class LevelMeterEditor {
public:
    // The dynamics editor says which channel each dynamics page's own meter follows.
    LevelMeterEditor(EditorHost& host, const pages::PageAreaControls& pages, const DynamicsEditor& dynamics);

    // A level reply's payload: every meter and lamp; a short reply changes none.
    void OnLevelReply(const std::vector<std::uint8_t>& payload);
    // Every meter and lamp at zero.
    void ClearLevelMeters();

private:
    EditorHost& host;
    const pages::PageAreaControls& pages;
    const DynamicsEditor& dynamics;
};

}  // namespace kt58
