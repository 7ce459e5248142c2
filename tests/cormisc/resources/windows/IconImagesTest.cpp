// The icons the limit windows name are drawn: every name has an image at both sizes, images of
// different names differ, and a window or a button shows the image of the name it was given.

#include "cormisc/resources/windows/IconImages.h"

#include "cormisc/windows/WindowTestProgram.h"

#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

QImage imageOf(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(IconImagesTest, EveryIconTheLimitWindowsNameHasAnImageOfItsOwn)
{
    const std::vector<std::string> names{"rarrow.ico", "larrow.ico", "rdarrow.ico", "ldarrow.ico", "~ap.ico",
                                         "~ar.ico",    "~gl.ico",    "~pr.ico",     "~in.ico",     "~po.ico",
                                         "~jc.ico",    "~eq.ico",    "~so.ico",     "~gridmark.ico", "~report.ico",
                                         "sendto.ico", "calendar.ico"};
    std::vector<QImage> drawn;
    for (const std::string& name : names) {
        const QIcon icon = iconImage(name);
        ASSERT_FALSE(icon.isNull()) << name;
        for (const int size : {16, 32}) {
            const QImage image = imageOf(icon, size);
            EXPECT_EQ(image.size(), QSize(size, size)) << name;
            bool painted = false;
            for (int y = 0; y < size && !painted; ++y)
                for (int x = 0; x < size && !painted; ++x)
                    painted = qAlpha(image.pixel(x, y)) != 0;
            EXPECT_TRUE(painted) << name << " at " << size;
        }
        const QImage image = imageOf(icon, 32);
        for (std::size_t other = 0; other < drawn.size(); ++other)
            EXPECT_NE(image, drawn[other]) << name << " looks like " << names[other];
        drawn.push_back(image);
    }

    // A sheet of them all at both sizes, for a reviewer to look at.
    QDialog sheet;
    auto* layout = new QGridLayout(&sheet);
    for (std::size_t at = 0; at < names.size(); ++at) {
        const int row = static_cast<int>(at);
        layout->addWidget(new QLabel(QString::fromStdString(names[at]), &sheet), row, 0);
        for (const int size : {16, 32}) {
            auto* picture = new QLabel(&sheet);
            picture->setPixmap(iconImage(names[at]).pixmap(size, size));
            layout->addWidget(picture, row, size == 16 ? 1 : 2);
        }
    }
    testing::keepScreenshot(sheet, "IconImages");
}

TEST(IconImagesTest, TheTildeAndTheLetterCaseDoNotMatterAndAnUnknownNameHasNoImage)
{
    EXPECT_EQ(imageOf(iconImage("~AP.ICO"), 32), imageOf(iconImage("ap.ico"), 32));
    EXPECT_TRUE(iconImage("Lookup.ico").isNull());
    EXPECT_TRUE(iconImage("").isNull());
}

TEST(IconImagesTest, AWindowAndAButtonShowTheImageOfTheirName)
{
    QDialog window;
    setIconImage(window, "~jc.ico");
    EXPECT_EQ(window.property("icon").toString().toStdString(), "~jc.ico");
    EXPECT_EQ(imageOf(window.windowIcon(), 32), imageOf(iconImage("~jc.ico"), 32));

    auto* button = new QPushButton(QStringLiteral(">"), &window);
    setIconImage(*button, "rarrow.ico");
    EXPECT_EQ(imageOf(button->icon(), 16), imageOf(iconImage("rarrow.ico"), 16));
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->accessibleName().toStdString(), ">");

    // A name without an image is kept; the window keeps the icon it had.
    QDialog plain;
    setIconImage(plain, "Lookup.ico");
    EXPECT_EQ(plain.property("icon").toString().toStdString(), "Lookup.ico");
    EXPECT_EQ(plain.windowIcon().cacheKey(), QDialog().windowIcon().cacheKey());
}

} // namespace
} // namespace corlane::cormisc
