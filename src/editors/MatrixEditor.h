#pragma once

#include <array>
#include <cstdint>

class QPainter;

namespace kt58 {

class EditorHost;
namespace pages {
struct PageAreaControls;
struct PageBarControls;
}  // namespace pages

// The Matrix page: the routing diagram drawn from the model's routing masks, and the channel
// names it shows (also the hints of the channel page buttons).
class MatrixEditor {
public:
    using ChannelName = std::array<std::uint8_t, 8>;  // single-byte characters, NUL-padded

    MatrixEditor(EditorHost& host, const pages::PageAreaControls& pages, const pages::PageBarControls& pageBar);

    // A line from each input to every output it feeds, onto pbMatrix; the rows beside it spread
    // with the window's extra height.
    void PaintMatrixRouting(QPainter& painter);
    ChannelName GetChannelName(int channel) const;
    // Shows the name on the Matrix page and as the page button's hint, and stores it in the
    // model, which sends it unless the window is updating.
    void SetChannelName(int channel, const ChannelName& name);
    // Shows a name without storing it (the refresh from the model).
    void ShowChannelName(int channel, const ChannelName& name);

private:
    EditorHost& host;
    const pages::PageAreaControls& pages;
    const pages::PageBarControls& pageBar;
};

}  // namespace kt58
