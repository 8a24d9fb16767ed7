#pragma once

#include "controls/BandTableCore.h"
#include "controls/BandTablePanel.h"
#include "controls/TMyPEQ.h"
#include "controls/TMyPEQGain.h"
#include "controls/TMyPEQHpLp.h"
#include "controls/TMyPEQType8.h"
#include "platform/ColourButton.h"
#include "platform/DropDownList.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include "TableChildren.h"
#include "WidgetTestApp.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace kt58::test {

// The four band tables, in one order that tables of cases follow.
enum class Variant { Type8, Gain, HpLp, Peq };
inline constexpr std::array<Variant, 4> Variants{Variant::Type8, Variant::Gain, Variant::HpLp, Variant::Peq};

inline const char* Name(Variant v)
{
    switch (v) {
    case Variant::Type8: return "TMyPEQType8";
    case Variant::Gain: return "TMyPEQGain";
    case Variant::HpLp: return "TMyPEQHpLp";
    case Variant::Peq: return "TMyPEQ";
    }
    return "";
}

inline BandTableCore* MakeTable(Variant v, QWidget* parent)
{
    switch (v) {
    case Variant::Type8: return new TMyPEQType8(parent);
    case Variant::Gain: return new TMyPEQGain(parent);
    case Variant::HpLp: return new TMyPEQHpLp(parent);
    case Variant::Peq: return new TMyPEQ(parent);
    }
    return nullptr;
}

// A table in an active window, with rows to spare and a field outside it to take the focus:
// the large tables show 10 rows, the small ones all 15, each at a size where the rows fit.
class VariantBench {
public:
    explicit VariantBench(Variant v) : variant(v)
    {
        WidgetApp();
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
        table = MakeTable(v, window.get());
        const bool large = v == Variant::Type8 || v == Variant::Gain;
        table->SetChannelNumber(large ? 10 : 15);
        table->resize(large ? QSize(536, 300) : QSize(490, 420));
        outside = new QLineEdit(window.get());
        outside->setGeometry(540, 440, 90, 21);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        outside->setFocus();
        changes = std::make_unique<QSignalSpy>(table, &BandTableCore::OnChange);
    }

    template <typename T>
    T* Child(const char* stem, int row) const
    {
        return test::Child<T>(table, stem, row);
    }
    ValueEdit* Edit(BandField field, int row) const { return FieldEdit(table, field, row); }
    DropDownList* TypeList(int row) const { return Child<DropDownList>("TypeList", row); }
    QAbstractButton* Bypass(int row) const
    {
        return Child<QAbstractButton>(variant == Variant::Peq ? "BypassCheck" : "BypassButton", row);
    }
    // The tables with a current row to read; TMyPEQ keeps its own to itself.
    BandTablePanel* Panel() const { return qobject_cast<BandTablePanel*>(table); }

    Variant variant;
    std::unique_ptr<QWidget> window;
    BandTableCore* table = nullptr;
    QLineEdit* outside = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

}  // namespace kt58::test
