#pragma once

#include "controls/BandEntry.h"
#include "platform/ValueEdit.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace kt58::test {

// A band table's child by its column stem and row, as "QEdit3".
template <typename T>
T* Child(const QWidget* table, const char* stem, int row)
{
    auto* child = table->findChild<T*>(QString::fromLatin1(stem) + QString::number(row));
    EXPECT_NE(child, nullptr) << stem << row;
    return child;
}

inline ValueEdit* FieldEdit(const QWidget* table, BandField field, int row)
{
    static constexpr const char* stems[]{"FreqEdit", "QEdit", "GainEdit"};
    return Child<ValueEdit>(table, stems[int(field)], row);
}

}  // namespace kt58::test
