// The batch code's tests: no window and no QApplication. The posting reports measure their text
// with Qt's fonts, which need a GUI application object; it runs on the offscreen platform unless
// one is named, so the suite needs no display.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
