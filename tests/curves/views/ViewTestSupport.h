#pragma once

#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <QApplication>
#include <QImage>

#include <memory>
#include <vector>

namespace kt58::test {

inline void EnsureApp()
{
    static int argc = 1;
    static char name[] = "kt58_curve_views_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

// Colours of the channel views of the main window.
inline const QColor AxisColour(0, 140, 0);
inline const QColor GridColour(0, 72, 0);
inline const QColor ActiveBorder(180, 180, 180);

// A view set up as the main window's channel views: 1070 x 255, index axis 966..3840 at
// 96 kHz, -18..18 dB, no autoscale, Tahoma labels; shown and painted once.
template <typename View = LMyFFTDrawHpLp6dB>
std::unique_ptr<View> ChannelView(int width = 1070, int height = 255)
{
    EnsureApp();
    auto v = std::make_unique<View>();
    v->SetAutoRedraw(false);
    v->resize(width, height);
    v->SetXAutoScale(false);
    v->SetYAutoScale(false);
    v->SetXYMinMax(966, 3840, -18, 18);
    v->SetSampleRate(TSampleRate::n96000);
    PixelFont lime;
    lime.color = Qt::green;
    v->SetPlotTitleFont(lime);
    v->SetAxisTitleFont(lime);
    v->SetMouseCoordFont(lime);
    PixelFont labels;
    labels.color = ActiveBorder;
    v->SetAxisLabelFont(labels);
    v->SetAutoRedraw(true);
    v->show();
    v->Paint();
    return v;
}

// A curve of 4096 points at the same level.
inline std::vector<double> Flat(double db) { return std::vector<double>(4096, db); }

// A bell of height db around grid index centre.
inline std::vector<double> Bell(double db, double centre, double width = 60)
{
    std::vector<double> v(4096);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = db * std::exp(-std::pow((double(i) - centre) / width, 2));
    return v;
}

inline QColor At(TPaintPage& page, int x, int y) { return QColor(page.Bitmap().pixel(x, y)); }

inline bool IsGrey(QColor c) { return c.red() == c.green() && c.green() == c.blue() && c.red() > 0 && c.red() < 100; }

}  // namespace kt58::test
