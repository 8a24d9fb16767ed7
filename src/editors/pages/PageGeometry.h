#pragma once

#include <QPoint>
#include <QSize>

// Sizes and places of the main window's page boxes at the design size (1125 x 727), inside the
// page area. The page builders lay their controls out for these sizes; the window's layout
// stretches them from there.
namespace kt58::pages {

inline constexpr QSize DesignWindowSize{1125, 727};

// The page area (rzgMain) below the page bar of the window's client area.
inline constexpr QPoint PageAreaPosition{0, 36};
inline constexpr QSize PageAreaSize{1112, 629};

// Upper box of every page (curves, charts, diagram): rzgFft<Page>.
inline constexpr QPoint FftBoxPosition{0, -1};
inline constexpr QSize FftBoxSize{1112, 284};
// Lower box of every page (controls): rzgParam<Page>.
inline constexpr QPoint ParamBoxPosition{20, 292};
inline constexpr QSize ParamBoxSize{1070, 282};

// The response views of the channel and graphic-EQ pages, inside their upper box.
inline constexpr QPoint ChannelViewPosition{21, 28};
inline constexpr QSize ChannelViewSize{1070, 255};

}  // namespace kt58::pages
