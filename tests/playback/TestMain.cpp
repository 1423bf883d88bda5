// SPDX-License-Identifier: GPL-3.0-or-later
// The players deliver their end events through the Qt event loop, so the
// tests run inside a QCoreApplication.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
