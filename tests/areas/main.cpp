// The area libraries' windows need a QApplication; the tests run on the offscreen platform, also while
// CTest lists them (it runs this program to find its tests before any test's environment is set).
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::setenv("QT_QPA_PLATFORM", "offscreen", 0) != 0)
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
