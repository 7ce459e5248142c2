#include "BrowseTestProgram.h"

#include "framework/BrowseQueue.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::fw::testing {
namespace {

struct PairEntry {
    String<10> from;
    String<10> to;
    Decimal amount;
};

// A window with a list of account pairs held in a queue, shown in a tree view.
class PairList : public WindowBase {
public:
    PairList(data::Session& session, WindowEnvironment& environment, Queue<PairEntry>& pairs)
        : WindowBase(session, environment, "BrowsePairs")
    {
        QDialog& frame = window();
        tree = new QTreeView(&frame);
        setEquate(*tree, "?PairList");
        auto* close = new QPushButton(QStringLiteral("&Close"), &frame);
        setEquate(*close, "?Close");
        setOkControl("?Close");
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(tree);
        layout->addWidget(close);
        list = std::make_unique<BrowseQueue<PairEntry>>(*this, *tree, pairs);
        list->addField("PQ:From", [](const PairEntry& e) { return data::FieldValue(e.from.str()); });
        list->addField("PQ:To", [](const PairEntry& e) { return data::FieldValue(e.to.str()); });
        list->addField("PQ:Amount", [](const PairEntry& e) { return data::FieldValue(e.amount); });
        list->addColumn("PQ:From", "40L(2)|M~From~@s10@");
        list->addColumn("PQ:To", "40L(2)|M~To~@s10@");
        list->addColumn("PQ:Amount", "50R(2)|M~Amount~@n-12.2@");
        list->setFieldWriter("PQ:Amount", [](PairEntry& entry, const std::string& text) {
            const std::optional<Decimal> amount = Decimal::parse(text);
            if (!amount)
                return false;
            entry.amount = *amount;
            return true;
        });
        list->setEditInPlace(2, {CellEditorKind::Entry});
    }

protected:
    void open() override { list->open(); }

public:
    QTreeView* tree;
    std::unique_ptr<BrowseQueue<PairEntry>> list;
};

class BrowseQueueTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u); }

    void add(const char* from, const char* to, long long amount)
    {
        pairs.buffer.from = from;
        pairs.buffer.to = to;
        pairs.buffer.amount = Decimal(amount);
        pairs.add();
    }

    BrowseTestProgram program;
    Queue<PairEntry> pairs;
};

TEST_F(BrowseQueueTest, ListsAQueueInATreeViewAndWritesAnEditedCellIntoItsEntry)
{
    add("1000", "1010", 5);
    add("2000", "2010", 7);
    add("3000", "3010", 9);
    program.globals().GLO_LISTBOXGREENBAR = 0xE0E0E0;
    int activated = 0;
    program.script.on("BrowsePairs", [&](WindowBase& window) {
        auto& pairList = static_cast<PairList&>(window);
        BrowseQueue<PairEntry>& list = *pairList.list;
        list.onActivated([&] {
            ++activated;
            ASSERT_TRUE(list.fetchCurrent());
        });
        ASSERT_EQ(list.rowCount(), 3);
        EXPECT_EQ(pairList.tree->header()->model()->headerData(2, Qt::Horizontal).toString().toStdString(), "Amount");
        EXPECT_EQ(list.model().cellText(1, 2), "7.00");
        EXPECT_TRUE(list.model().index(0, 0).data(Qt::BackgroundRole).isValid());
        EXPECT_FALSE(list.model().index(1, 0).data(Qt::BackgroundRole).isValid());

        EXPECT_TRUE(list.model().setData(list.model().index(1, 2), QString("12.5"), Qt::EditRole));
        EXPECT_EQ(pairs.entries()[1].amount, Decimal::fromScaled(125, 1));
        EXPECT_EQ(list.model().cellText(1, 2), "12.50");
        EXPECT_FALSE(list.model().setData(list.model().index(1, 2), QString("twelve"), Qt::EditRole));
        EXPECT_FALSE(list.model().setData(list.model().index(1, 0), QString("9999"), Qt::EditRole));

        // A list over a queue keeps its current row by place when it is read again.
        list.selectRow(2);
        pairs.sort(descending(&PairEntry::amount));
        list.resetFromView();
        EXPECT_EQ(list.currentRow(), 2);
        EXPECT_EQ(list.model().cellText(0, 0), "2000");

        window.pressKey(Qt::Key_Return);
        EXPECT_EQ(pairs.buffer.from, "1000");
        window.press("?Close");
    });
    PairList window(*program.session, program.environment, pairs);
    EXPECT_EQ(window.run(), data::RequestCompleted);
    EXPECT_EQ(activated, 1);
}

} // namespace
} // namespace corlane::fw::testing
