/*
 * Base of the preset store and recall lists: a fixed-size dialog with a two-column table of preset
 * numbers and names, a Cancel button and a child name dialog. Choosing a row fills the name dialog
 * with that row's name and number and opens it without blocking. The subclass's NameConfirmed
 * receives that dialog's confirmation. Each name is held as 14 device bytes in names and decoded
 * for display. On each show the texts are translated again and any long name is condensed to fit
 * its cell.
 */
#include "ui/dialogs/PresetList.h"

#include "model/LUnitControl.h"
#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/FittedFont.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogStyle.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

namespace kt58 {

namespace {

constexpr int UserPresetCount = LUnitControl::PresetCount;
constexpr int RowHeight = 20;
constexpr int NumberColumnWidth = 69;
constexpr int NameColumnWidth = 126;
constexpr int MinNameStretch = 70;  // percent: a name of 14 of the widest characters still fits

}  // namespace

// names is filled in the initializer list through HasFactoryRow, which reads mode, so mode must
// stay declared before names. Every row starts with the encoded "Default Preset" until
// SetPresetName replaces it.
PresetList::PresetList(PresetHost& host_, Translate translate_, TfmStoreName::Mode mode_, const QString& objectName,
                       const QString& captionKey_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host(host_),
      translate(std::move(translate_)), mode(mode_), captionKey(captionKey_),
      names(std::size_t(UserPresetCount + (HasFactoryRow() ? 1 : 0)), PresetNameBytes(u"Default Preset"))
{
    setObjectName(objectName);
    ApplyDialogStyle(*this);
    const int rows = RowCount();
    // The dialog's height follows the row count. With 20 user presets, the store list has 20 rows,
    // a 426-pixel list and a 530-pixel dialog. The recall list has 21 rows, a 446-pixel list and a
    // 550-pixel dialog.
    const int listHeight = rows * RowHeight + 26;
    setFixedSize(260, listHeight + 104);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(rect());

    lPresetSelect = new Label(QString(), this);
    lPresetSelect->setObjectName(QStringLiteral("lPresetSelect"));
    lPresetSelect->setProperty("styleRole", QStringLiteral("message"));
    lPresetSelect->setAlignment(Qt::AlignCenter);
    lPresetSelect->setGeometry(12, 10, 236, 26);

    // Named before it joins the dialog: the style sheet selects the list and its header by name.
    vledPresetName = new QTableWidget(rows, 2);
    vledPresetName->setObjectName(QStringLiteral("vledPresetName"));
    vledPresetName->setParent(this);
    // The width is 69 + 126 + 6 = 201 pixels, so both columns fit without a horizontal scroll bar.
    vledPresetName->setGeometry(30, 44, NumberColumnWidth + NameColumnWidth + 6, listHeight);
    vledPresetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vledPresetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    vledPresetName->setSelectionMode(QAbstractItemView::SingleSelection);
    vledPresetName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vledPresetName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vledPresetName->verticalHeader()->hide();
    vledPresetName->verticalHeader()->setDefaultSectionSize(RowHeight);
    vledPresetName->horizontalHeader()->setFixedHeight(24);
    vledPresetName->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The name column stretches to fill the width left over, and each resize refits the names in
    // the handler below.
    vledPresetName->horizontalHeader()->setStretchLastSection(true);
    vledPresetName->setColumnWidth(0, NumberColumnWidth);
    vledPresetName->setColumnWidth(1, NameColumnWidth);
    // These headers are placeholders; showEvent replaces them with translated ones.
    vledPresetName->setHorizontalHeaderLabels({QStringLiteral(" Number"), QStringLiteral("         Name")});
    for (int row = 0; row < rows; ++row) {
        auto* number = new QTableWidgetItem(RowLabel(row));
        number->setTextAlignment(Qt::AlignCenter);
        vledPresetName->setItem(row, 0, number);
        vledPresetName->setItem(row, 1, new QTableWidgetItem(NameCodec::Device().Decode(names[std::size_t(row)])));
    }
    // The name column takes what room the list has left once it is laid out.
    connect(vledPresetName->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == 1)
            for (int row = 0; row < RowCount(); ++row) FitName(row);
    });
    // A click and an activation (Enter or a double click) both open the name dialog for that row.
    connect(vledPresetName, &QTableWidget::cellClicked, this, [this](int row, int) { vledPresetNameSelectCell(row); });
    connect(vledPresetName, &QTableWidget::cellActivated, this, [this](int row, int) { vledPresetNameSelectCell(row); });

    bnCancel = new BitmapButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnCancel->setGeometry(80, listHeight + 58, 100, 30);
    connect(bnCancel, &BitmapButton::clicked, this, &PresetList::bnCancelClick);

    nameDialog = new TfmStoreName(translate, this);
    nameDialog->SetMode(mode);
    connect(nameDialog, &TfmStoreName::confirmed, this, &PresetList::NameConfirmed);
}

QString PresetList::RowLabel(int row) const
{
    // In the recall list row n is preset n, so row 0 gives "F00" and row 3 gives "U03". In the
    // store list row n is preset n + 1, so row 0 gives "U01". The number is padded to two digits.
    const int number = HasFactoryRow() ? row : row + 1;
    return (number == 0 ? QLatin1Char('F') : QLatin1Char('U')) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

void PresetList::SetPresetName(int row, const NameBytes14& name)
{
    if (row < 0 || row >= RowCount()) return;
    names[std::size_t(row)] = name;
    vledPresetName->item(row, 1)->setText(NameCodec::Device().Decode(name));
    FitName(row);
}

void PresetList::FitName(int row)
{
    QTableWidgetItem* cell = vledPresetName->item(row, 1);
    // The cell less its grid line, and the view's margin either side of the text.
    const int margin = vledPresetName->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vledPresetName) + 1;
    const QFont full = vledPresetName->font();
    const int width = vledPresetName->visualItemRect(cell).width() - 2 * margin;
    const QFont fitted = FittedFont(full, cell->text(), width, MinNameStretch);
    // When no condensing is needed, the font role is cleared rather than set to the full font. The
    // cell then follows the view's font if that font changes later.
    cell->setData(Qt::FontRole, fitted == full ? QVariant() : QVariant(fitted));
}

NameBytes14 PresetList::PresetName(int row) const
{
    // An out-of-range row yields zero-filled bytes.
    if (row < 0 || row >= RowCount()) return {};
    return names[std::size_t(row)];
}

void PresetList::showEvent(QShowEvent* event)
{
    // The captions are translated on every show, so a language change is picked up the next time
    // the list opens.
    const QString caption = translate(captionKey);
    setWindowTitle(caption);
    lPresetSelect->setText(caption);
    bnCancel->setCaption(translate(QStringLiteral("SID_CANCEL")));
    vledPresetName->setHorizontalHeaderLabels(
        {translate(QStringLiteral("SID_PST_NUM")), translate(QStringLiteral("SID_PST_NAME"))});
    // Long names are condensed in the list's own face, which its style sheet gives it on show.
    vledPresetName->ensurePolished();
    for (int row = 0; row < RowCount(); ++row) FitName(row);
    QDialog::showEvent(event);
}

void PresetList::vledPresetNameSelectCell(int row)
{
    if (row < 0 || row >= RowCount()) return;
    vledPresetName->selectRow(row);
    // The name is recorded before the name dialog opens, so LastChosenName holds it while that
    // dialog is up.
    lastChosenName = names[std::size_t(row)];
    nameDialog->SetName(NameCodec::Device().Decode(lastChosenName));
    nameDialog->SetPresetIndex(row);
    nameDialog->SetTitle(RowLabel(row) + QStringLiteral(" : "));
    nameDialog->SetMode(mode);
    // The name dialog is shown without blocking and brought to the front, so the list stays open
    // beneath it.
    nameDialog->show();
    nameDialog->raise();
    nameDialog->activateWindow();
    nameDialog->FormActivate();
}

void PresetList::bnCancelClick()
{
    vledPresetName->setFocus();
    done(QDialog::Rejected);
}

void PresetList::done(int result)
{
    // Accept, reject and Cancel all pass through done, so the name dialog is always closed as
    // rejected before the list itself closes.
    nameDialog->done(QDialog::Rejected);
    QDialog::done(result);
}

}  // namespace kt58
