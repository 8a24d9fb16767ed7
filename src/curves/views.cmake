# The response plot control, its phase twin and the level meter: Qt widgets drawn with the
# pixel-exact canvas of src/platform. The curve engine draws on them through PlotView.h.
add_library(kt58_curve_views STATIC
    views/AxisRange.h
    views/PlotTypes.h
    views/PlotText.cpp views/PlotText.h
    views/PlotList.cpp views/PlotList.h
    views/PaintPage.cpp views/PaintPage.h
    views/LMyFFTDrawHpLp6dB.cpp views/LMyFFTDrawHpLp6dB.h
    views/LMyFFTDrawHpLp6dBProperties.cpp
    views/LMyFFTDrawHpLp6dBAxes.cpp
    views/LMyFFTDrawHpLp6dBPages.cpp
    views/LMyFFTDrawHpLp6dBMarkers.cpp
    views/LMyFFTDrawHpLp6dBMouse.cpp
    views/LMyFFTDrawPhase.cpp views/LMyFFTDrawPhase.h
    views/LProgressBar.cpp views/LProgressBar.h
    PlotView.h)
target_include_directories(kt58_curve_views PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kt58_curve_views PUBLIC kt58_platform kt58_common Qt6::Widgets)
