#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <array>

namespace kt58 {

// XY chart of the dynamics pages (gate, compressor, limiter transfer curves), drawn by the
// widget itself. Both axes run from -100 to +20 dB (x = input level, y = output
// level). Chart channel 0 is the transfer curve (points joined in the order added), channel 1
// the threshold marker. Points outside the axes are kept and clipped when drawn.
class TransferChart : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor)
    Q_PROPERTY(QColor curveColor READ curveColor WRITE setCurveColor)
    Q_PROPERTY(QColor markerColor READ markerColor WRITE setMarkerColor)

public:
    static constexpr int ChannelCount = 2;
    static constexpr double AxisMin = -100.0;
    static constexpr double AxisSpan = 120.0;
    static constexpr double XLabelStep = 20.0;
    static constexpr double YLabelStep = 10.0;

    explicit TransferChart(QWidget* parent = nullptr);

    // Removes the count oldest points of a channel (all of them when count >= its size).
    void deletePoints(int channel, int count);
    // Appends a point to a channel.
    void addXY(int channel, double x, double y);
    QList<QPointF> points(int channel) const;

    // Where a value (x, y in dB) lies in a plot area of the given pixel rectangle.
    static QPointF mapToPixel(const QRectF& plotArea, QPointF value);
    // The plot area inside this widget, left of which and below which the labels stand.
    QRectF plotArea() const;

    QColor backgroundColor() const { return backgroundColor_; }
    QColor gridColor() const { return gridColor_; }
    QColor labelColor() const { return labelColor_; }
    QColor curveColor() const { return curveColor_; }
    QColor markerColor() const { return markerColor_; }
    void setBackgroundColor(const QColor& colour);
    void setGridColor(const QColor& colour);
    void setLabelColor(const QColor& colour);
    void setCurveColor(const QColor& colour);
    void setMarkerColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QList<QPointF>, ChannelCount> channels_;
    QColor backgroundColor_{Qt::black};
    QColor gridColor_{0x2a, 0x3a, 0x2e};
    QColor labelColor_{Qt::yellow};
    QColor curveColor_{Qt::white};
    QColor markerColor_{0xff, 0x80, 0x80};
};

}  // namespace kt58
