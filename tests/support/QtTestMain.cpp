// The main of the suites that need Qt: painting, font metrics and widgets need an application.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // No test may open a window or depend on a display, wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
