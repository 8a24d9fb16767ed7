/*
 * Checks that Tag returns 0 for an untagged object and for nullptr, and returns the value SetTag
 * stored.
 */
#include "platform/Tag.h"

#include <QObject>

#include <gtest/gtest.h>

TEST(Tag, DefaultsToZeroAndKeepsWhatWasSet)
{
    QObject object;
    EXPECT_EQ(kt58::Tag(&object), 0);
    kt58::SetTag(&object, 12);
    EXPECT_EQ(kt58::Tag(&object), 12);
    EXPECT_EQ(kt58::Tag(nullptr), 0);
}
