/*
 * Measures the width each kind of control draws its text into, and the font it uses, so that a
 * test can find text that does not fit. DrawnTextOf picks a measuring helper by the control's
 * class, and the first class that matches decides. ClippedTexts compares each text's advance in
 * that font with the width and lists every text that is too wide. Item views are checked cell by
 * cell and column headings name by name, and header views give nothing.
 */
#include "TextFit.h"

#include "editors/pages/ColumnHeading.h"
#include "editors/pages/DelayLineLabel.h"
#include "platform/BitmapButton.h"
#include "platform/ColourButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>

namespace kt58::test {

namespace {

// A line edit lays its text out in its contents less its text margins and two pixels either
// side, and scrolls it unless the text and one more column fit.
std::optional<DrawnText> LineEditText(const QLineEdit& edit)
{
    // The option is filled the way a line edit fills its own, so that the style returns the same
    // contents rectangle the edit paints into.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit.isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    contents = contents.marginsRemoved(edit.textMargins());
    constexpr int LineEditMargin = 2;
    // For example, contents 100 pixels wide after text margins leave 100 - 4 - 1 = 95 pixels for
    // the text.
    return DrawnText{edit.font(), contents.width() - 2.0 * LineEditMargin - 1, {edit.text()}};
}

// A label's text rectangle: contents less margin, less the indent on the side it aligns to.
std::optional<DrawnText> LabelText(const QLabel& label)
{
    // Empty, word-wrapped and rich-text labels are not measured, since only a single plain line
    // can be compared with one width.
    if (label.text().isEmpty() || label.wordWrap() || Qt::mightBeRichText(label.text()) ||
        label.textFormat() == Qt::RichText)
        return std::nullopt;
    QRect area = label.contentsRect().adjusted(label.margin(), 0, -label.margin(), 0);
    int indent = label.indent();
    // A negative indent on a framed label becomes half an 'x' less the margin, because the margin
    // was already taken from both sides above.
    if (indent < 0 && label.frameWidth() > 0) indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - label.margin();
    // Only the side the text aligns to loses the indent, so a centred label keeps its full width.
    if (indent > 0) {
        if (label.alignment() & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (label.alignment() & Qt::AlignRight) area.setRight(area.right() - indent);
    }
    return DrawnText{label.font(), double(area.width()), {label.text()}};
}

std::optional<DrawnText> ComboText(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    option.subControls = QStyle::SC_All;
    // The edit-field sub-control is the rectangle the current item's text is drawn in.
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    // The window's look writes into the whole field; the platform style keeps a pixel either side.
    const bool ownLook = list.property("styleRole").toString() == QLatin1String("list");
    // Every item is measured, not just the current one, since any of them can be picked and shown
    // in the field.
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
    return DrawnText{list.font(), double(ownLook ? field.width() : field.width() - 2), items};
}

std::optional<DrawnText> RadioText(const QRadioButton& radio)
{
    QStyleOptionButton option;
    option.initFrom(&radio);
    option.text = radio.text();
    // The contents rectangle leaves out the radio indicator, so only the caption's room is left.
    const QRect contents = radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio);
    return DrawnText{radio.font(), double(contents.width()), {radio.text()}};
}

// Item views: each shown cell less the delegate's text margin either side.
std::vector<Clipped> ItemViewClips(const QAbstractItemView& view)
{
    std::vector<Clipped> out;
    // The margin applies to each side of a cell, one pixel more than the style's focus-frame
    // margin.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QAbstractItemModel* model = view.model();
    if (!model) return out;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect cell = view.visualRect(index);
            // A cell with an empty rectangle is not drawn, so its text cannot be clipped.
            if (cell.isEmpty()) continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            QFont font = view.font();
            const QVariant itemFont = index.data(Qt::FontRole);
            // An item's own font overrides the view's font when the model gives one.
            if (itemFont.isValid()) font = itemFont.value<QFont>();
            const double advance = QFontMetricsF(font).horizontalAdvance(text);
            const double width = cell.width() - 2.0 * margin;
            if (advance > width)
                out.push_back({view.objectName() + QStringLiteral("[%1,%2]").arg(row).arg(column), text, advance, width});
        }
    }
    return out;
}

}  // namespace

std::optional<DrawnText> DrawnTextOf(const QWidget& control)
{
    // Drawn a character every few pixels, whatever the font: a dash line, not a text.
    if (qobject_cast<const pages::DelayLineLabel*>(&control)) return std::nullopt;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return LineEditText(*edit);
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelText(*label);
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) return ComboText(*list);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) return RadioText(*radio);
    // Bitmap buttons are measured by their caption, with two pixels kept at each side.
    if (const auto* button = qobject_cast<const BitmapButton*>(&control))
        return DrawnText{button->font(), button->width() - 4.0, {button->caption()}};
    if (const auto* button = qobject_cast<const PowerButton*>(&control)) {
        // The lamp is at most 8 pixels wide. A button 20 high gets a lamp of min(8, 11) = 8, and
        // at 100 wide it leaves 100 - 1 - 8 - 13 = 78 pixels for the text.
        const double lamp = std::min(8.0, button->height() - 1.0 - 8);
        return DrawnText{button->font(), button->width() - 1.0 - lamp - 13, {button->text()}};
    }
    if (const auto* button = qobject_cast<const ColourButton*>(&control))
        return DrawnText{button->font(), double(button->width()), {button->text()}};
    if (const auto* button = qobject_cast<const PushButton*>(&control))
        return DrawnText{button->font(), button->width() - 14.0, {button->text()}};
    if (const auto* box = qobject_cast<const GroupBox*>(&control)) {
        // A group box without a caption draws no text to check.
        if (box->caption().isEmpty()) return std::nullopt;
        return DrawnText{box->font(), box->width() - 16.0, {box->caption()}};
    }
    return std::nullopt;
}

std::vector<Clipped> ClippedTexts(const QWidget& control)
{
    // Header views are also item views, so they are turned away before the item-view branch can
    // measure their cells.
    if (qobject_cast<const QHeaderView*>(&control)) return {};
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) return ItemViewClips(*view);
    std::vector<Clipped> out;
    // Column names, each over its column: none may pass the heading's ends or its neighbour.
    if (const auto* heading = qobject_cast<const pages::ColumnHeading*>(&control)) {
        const QStringList names = heading->ColumnNames();
        const QList<QRectF> extents = heading->NameExtents();
        // For example, on a heading 100 wide, a name spanning 90 to 110 after one that ended at 80
        // is listed with 100 - 90 = 10 pixels visible.
        double right = 0;  // where the name before ends
        for (qsizetype i = 0; i < extents.size(); ++i) {
            const QRectF& text = extents[i];
            // A name is clipped if it starts before the previous name ends or runs past the
            // heading's right edge.
            if (text.left() < right || text.right() > heading->width())
                out.push_back({heading->objectName() + QStringLiteral("[%1]").arg(i), names[i], text.width(),
                               std::min<double>(heading->width(), text.right()) - std::max(right, text.left())});
            right = text.right();
        }
        // With no name extents the heading falls through and is measured as a plain caption.
        if (!extents.isEmpty()) return out;  // otherwise drawn as a plain caption: fitted as a label
    }
    const std::optional<DrawnText> drawn = DrawnTextOf(control);
    if (!drawn) return out;
    const QFontMetricsF metrics(drawn->font);
    // Each text is compared on its own, so one control can give several entries, such as a combo
    // box with several long items.
    for (const QString& text : drawn->texts) {
        const double advance = metrics.horizontalAdvance(text);
        if (advance > drawn->width) out.push_back({control.objectName(), text, advance, drawn->width});
    }
    return out;
}

}  // namespace kt58::test
