// Files dropped from the desktop: a drag of local files is taken and its paths reach the
// target's action, whole and in order, once the drop is over; a drag of anything else, or one
// while the drop is switched off, is not taken and hands nothing on.

#include "framework/FileDrop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::fw {
namespace file_drop_test {

using Strings = std::vector<std::string>;

QMimeData* filesData(const Strings& files)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const std::string& file : files)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file)));
    data->setUrls(urls);
    return data;
}

class FileDropTest : public ::testing::Test {
protected:
    FileDropTest() { target.resize(200, 100); }

    // Drags `data` onto the target and drops it there; answers whether the drag was taken.
    bool dragAndDrop(QMimeData* data)
    {
        const QPoint middle = target.rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        const bool taken = enter.isAccepted();
        QDropEvent dropped(QPointF(middle), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &dropped);
        QApplication::processEvents();
        delete data;
        return taken;
    }

    QWidget target;
    std::vector<Strings> drops;
    FileDrop drop{target, [this](const Strings& files) { drops.push_back(files); }};
};

TEST_F(FileDropTest, LocalFilesAreHandedOnWholeAndInOrder)
{
    EXPECT_TRUE(target.acceptDrops());
    const Strings files{"/home/pat/scans/invoice 1042, page 2.pdf", "/home/pat/scans/a.jpg", "/tmp/ü.txt"};
    EXPECT_TRUE(dragAndDrop(filesData(files)));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], files);
}

TEST_F(FileDropTest, TheActionRunsOnlyOnceTheDropIsOver)
{
    QMimeData* data = filesData({"/tmp/a.pdf"});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
    EXPECT_TRUE(drops.empty());
    QApplication::processEvents();
    EXPECT_EQ(drops, std::vector<Strings>{{"/tmp/a.pdf"}});
    delete data;
}

TEST_F(FileDropTest, AnythingButLocalFilesIsNotTaken)
{
    auto* text = new QMimeData;
    text->setText("/tmp/a.pdf");
    EXPECT_FALSE(dragAndDrop(text));
    auto* web = new QMimeData;
    web->setUrls({QUrl("https://example.com/a.pdf")});
    EXPECT_FALSE(dragAndDrop(web));
    auto* mixed = new QMimeData;
    mixed->setUrls({QUrl::fromLocalFile("/tmp/a.pdf"), QUrl("https://example.com/b.pdf")});
    EXPECT_FALSE(dragAndDrop(mixed));
    EXPECT_TRUE(drops.empty());
}

TEST_F(FileDropTest, NothingIsTakenWhileTheDropIsOff)
{
    drop.setEnabled(false);
    EXPECT_FALSE(dragAndDrop(filesData({"/tmp/a.pdf"})));
    EXPECT_TRUE(drops.empty());
    drop.setEnabled(true);
    EXPECT_TRUE(dragAndDrop(filesData({"/tmp/a.pdf"})));
    EXPECT_EQ(drops.size(), 1u);
}

} // namespace file_drop_test
} // namespace corlane::fw
