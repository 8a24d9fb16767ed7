/*
 * Holds two lists of points in dB and paints them over a fixed grid. addXY appends a point and
 * deletePoints drops the oldest points of one channel; both repaint, and both ignore a channel
 * outside 0..ChannelCount-1. paintEvent fills the background, draws grid lines with labels, and
 * frames the plot area. It then draws channel 0 as a joined line and channel 1 as a dotted trace
 * with circles at its points, clipped to the plot area. mapToPixel places a dB pair inside the
 * rectangle plotArea returns.
 */
#include "platform/TransferChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {
// Room for the y labels at the left and the x labels below.
constexpr int LeftMargin = 36;
constexpr int BottomMargin = 20;
constexpr int TopMargin = 8;
constexpr int RightMargin = 12;
}  // namespace

TransferChart::TransferChart(QWidget* parent) : QWidget(parent) {}

void TransferChart::deletePoints(int channel, int count)
{
    if (channel < 0 || channel >= ChannelCount || count <= 0) return;
    QList<QPointF>& points = channels_[static_cast<std::size_t>(channel)];
    // The count is cut to the list's size, so asking for more than it holds empties the channel.
    points.remove(0, std::min<qsizetype>(count, points.size()));
    update();
}

void TransferChart::addXY(int channel, double x, double y)
{
    if (channel < 0 || channel >= ChannelCount) return;
    channels_[static_cast<std::size_t>(channel)].append(QPointF(x, y));
    update();
}

QList<QPointF> TransferChart::points(int channel) const
{
    if (channel < 0 || channel >= ChannelCount) return {};
    return channels_[static_cast<std::size_t>(channel)];
}

QPointF TransferChart::mapToPixel(const QRectF& plotArea, QPointF value)
{
    // Fraction along the axis: -100 dB gives 0 and +20 dB gives 1. For example, -40 dB gives (-40
    // + 100) / 120 = 0.5.
    const double fx = (value.x() - AxisMin) / AxisSpan;
    const double fy = (value.y() - AxisMin) / AxisSpan;
    // The y fraction is measured up from the bottom, because pixel y grows downward.
    return {plotArea.left() + fx * plotArea.width(), plotArea.bottom() - fy * plotArea.height()};
}

QRectF TransferChart::plotArea() const
{
    // At least one pixel each way, so a widget smaller than its margins still gives a positive
    // area to map into.
    return QRectF(LeftMargin, TopMargin, std::max(1, width() - LeftMargin - RightMargin),
                  std::max(1, height() - TopMargin - BottomMargin));
}

void TransferChart::setBackgroundColor(const QColor& colour)
{
    backgroundColor_ = colour;
    update();
}

void TransferChart::setGridColor(const QColor& colour)
{
    gridColor_ = colour;
    update();
}

void TransferChart::setLabelColor(const QColor& colour)
{
    labelColor_ = colour;
    update();
}

void TransferChart::setCurveColor(const QColor& colour)
{
    curveColor_ = colour;
    update();
}

void TransferChart::setMarkerColor(const QColor& colour)
{
    markerColor_ = colour;
    update();
}

void TransferChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor_);
    const QRectF area = plotArea();

    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font);

    // Grid and labels; the labels start at +20 dB and step down, as the axes were set up.
    const double axisMax = AxisMin + AxisSpan;
    // The small tolerance keeps the last line at -100 despite rounding in the repeated
    // subtraction. Steps of 10 give thirteen lines, from +20 down to -100.
    for (double v = axisMax; v >= AxisMin - 1e-9; v -= YLabelStep) {
        const qreal y = mapToPixel(area, {AxisMin, v}).y();
        painter.setPen(QPen(gridColor_, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(labelColor_);
        const QString text = QString::number(static_cast<int>(v));
        // A box 14 pixels tall, centred on the line, right-aligned to end 5 pixels left of the
        // plot.
        painter.drawText(QRectF(0, y - 7, LeftMargin - 5, 14), Qt::AlignRight | Qt::AlignVCenter,
                         text);
    }
    // Steps of 20 give seven vertical lines, at +20, 0, -20 and so on down to -100.
    for (double v = axisMax; v >= AxisMin - 1e-9; v -= XLabelStep) {
        const qreal x = mapToPixel(area, {v, AxisMin}).x();
        painter.setPen(QPen(gridColor_, 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(labelColor_);
        const QString text = QString::number(static_cast<int>(v));
        painter.drawText(QRectF(x - 20, area.bottom() + 3, 40, metrics.height()), Qt::AlignCenter,
                         text);
    }
    // The frame is drawn over the grid lines, lighter than them, so the plot edge stands out.
    painter.setPen(QPen(gridColor_.lighter(170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);

    // save and restore keep the clip and antialiasing to the curves only.
    painter.save();
    // Widened by a pixel so strokes lying on the frame's edge are not cut off at the border.
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QPointF>& curve = channels_[0];
    // A single point draws no curve, because a line needs two.
    if (curve.size() > 1) {
        QPainterPath path(mapToPixel(area, curve.front()));
        for (qsizetype i = 1; i < curve.size(); ++i) path.lineTo(mapToPixel(area, curve[i]));
        painter.setPen(QPen(curveColor_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    const QList<QPointF>& marker = channels_[1];
    if (!marker.isEmpty()) {
        // The dotted trace needs two points, but every point gets a circle of radius 5, so one
        // point still shows a lone circle.
        if (marker.size() > 1) {
            QPainterPath trace(mapToPixel(area, marker.front()));
            for (qsizetype i = 1; i < marker.size(); ++i) trace.lineTo(mapToPixel(area, marker[i]));
            painter.setPen(QPen(markerColor_, 5, Qt::DotLine));
            painter.drawPath(trace);
        }
        painter.setPen(QPen(markerColor_, 3));
        painter.setBrush(Qt::NoBrush);
        for (const QPointF& point : marker) painter.drawEllipse(mapToPixel(area, point), 5, 5);
    }
    painter.restore();
}

}  // namespace kt58
