#pragma once

#include "controls/BandTablePanel.h"

namespace kt58 {

// The parametric-EQ band table of a channel page: one row per band with its number, frequency,
// Q and gain fields, a filter-type list and a bypass button. 50 rows always exist; the first
// ChannelNumber are shown. The controls of the first builtRows rows are made at once, those
// of a later row when it is first shown or written (a channel page shows 8 or 9 of the 50). The owner installs the type names and bypass caption of its
// language and shows them with ChangeLanguage. The table knows nothing of the device.
class TMyPEQType8 : public BandTablePanel {
    Q_OBJECT

public:
    static constexpr int RowCount = 50;
    static constexpr int TypeCount = 9;  // band types "Peak" .. "Allpass2"

    explicit TMyPEQType8(QWidget* parent = nullptr, int builtRows = RowCount);

    // Language: the names are stored, and shown by ChangeLanguage.
    void SetEqTypeString(const QString& text, int i);
    void SetBypassString(const QString& text);
    QString GetEqTypeString(int i) const;
    QString GetBypassString() const { return BypassCaption(); }
};

}  // namespace kt58
