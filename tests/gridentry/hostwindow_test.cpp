// A charge-entry style window: six columns of different formats and
// controls, filled from the keyboard alone, the way a clerk would.
#include "gridentryfixture.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

using namespace gridtest;

namespace {

class EntryWindow
{
public:
    EntryWindow()
    {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Supplies used"));
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(new QLabel(QStringLiteral("Supplies used on the patient")));
        grid = new GridEntry(window.get());
        layout->addWidget(grid);
        grid->setFormatString(QStringLiteral("|<Item|<Code|>Qty|>Price|>Amount|<Note"));
        grid->setRows(8);
        const int widths[] = {300, 2200, 1000, 700, 1000, 1100, 1800};
        for (int c = 0; c < 7; ++c)
            grid->setColWidth(c, widths[c]);
        for (int r = 1; r < 7; ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
        grid->setTextMatrix(7, 1, QStringLiteral("Total"));

        grid->colControl(1, GridEntry::Button_Control);
        grid->colFormat(2, GridEntry::Alpha_Numeric_AllCaps_Format);
        grid->colMaxLength(2, 6);
        grid->colFormat(3, GridEntry::Integer_Format);
        grid->colControl(3, GridEntry::UpDown_Control);
        grid->colMaxLength(3, 3);
        grid->colFormat(4, GridEntry::Currency_Format);
        grid->colFormat(5, GridEntry::Currency_Format);
        grid->colDisable(5, true);
        grid->colMaxLength(6, 20);
        grid->rowDisable(7, true);

        // The host prices a line when its cell is left and keeps the total.
        QObject::connect(grid, &GridEntry::leaveCell, [this] {
            const int r = grid->row();
            if (r < 1 || r > 6)
                return;
            const double qty = grid->textMatrix(r, 3).toDouble();
            const double price = grid->textMatrix(r, 4).toDouble();
            grid->setTextMatrix(r, 5, qty > 0 && price > 0 ? QString::number(qty * price, 'f', 2) : QString());
            grid->columnTotal(5, 7, 5);
        });
        QObject::connect(grid, &GridEntry::cmdButtonClick, [this] { grid->setText(QStringLiteral("Gauze pad 4x4")); });

        window->resize(640, 260);
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get(), 1000);
        grid->setFocus();
    }

    void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    std::unique_ptr<QWidget> window;
    GridEntry *grid = nullptr;
};

} // namespace

TEST(GridEntryHostWindow, ALineIsEnteredFromTheKeyboardAlone)
{
    EntryWindow w;
    ASSERT_EQ(w.grid->row(), 1);
    ASSERT_EQ(w.grid->col(), 1);
    auto *editor = w.grid->findChild<QLineEdit *>(QStringLiteral("txtEntry"));
    ASSERT_TRUE(editor->hasFocus());

    w.type(QStringLiteral("Syringe 5 ml"));
    w.key(Qt::Key_Return);
    w.type(QStringLiteral("sy5ml-x")); // capitals, stops at six
    w.key(Qt::Key_Return);
    w.type(QStringLiteral("1q2")); // the letter never gets in
    w.key(Qt::Key_Return);
    w.type(QStringLiteral("3.505"));
    w.key(Qt::Key_Return); // skips the disabled amount
    w.type(QStringLiteral("left arm"));
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        w.key(Qt::Key_Left);
    w.type(QStringLiteral("Cotton balls"));
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Return);
    w.type(QStringLiteral("4"));
    w.key(Qt::Key_Return);
    w.type(QStringLiteral("0.75"));
    w.key(Qt::Key_Up);

    const QString line1[] = {"Syringe 5 ml", "SY5ML-", "12", "3.50", "42.00", "left arm"};
    const QString line2[] = {"Cotton balls", "", "4", "0.75", "3.00", ""};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(w.grid->textMatrix(1, c), line1[c - 1]) << c;
        EXPECT_EQ(w.grid->textMatrix(2, c), line2[c - 1]) << c;
    }
    EXPECT_EQ(w.grid->textMatrix(7, 5), QStringLiteral("45.00"));
    EXPECT_EQ(w.grid->row(), 1);
    EXPECT_EQ(w.grid->col(), 4);

    // The total row is never edited: Down lands there with the editor away.
    for (int i = 0; i < 6; ++i)
        w.key(Qt::Key_Down);
    EXPECT_EQ(w.grid->row(), 7);
    EXPECT_FALSE(editor->isVisible());

    // Back up to the quantity of line 2, spin it and look up an item.
    w.grid->setRow(2);
    w.grid->setCol(3);
    w.grid->setFocus();
    ASSERT_TRUE(editor->isVisible());
    QTest::mouseClick(w.grid->findChild<QWidget *>(QStringLiteral("UpDown"))->findChild<QWidget *>(QStringLiteral("up")),
                      Qt::LeftButton);
    EXPECT_EQ(w.grid->textMatrix(2, 3), QStringLiteral("5"));
    w.key(Qt::Key_Left); // the caret, after the spinner's new text
    w.key(Qt::Key_Left);
    w.key(Qt::Key_Left);
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Up);
    EXPECT_EQ(w.grid->col(), 1);
    EXPECT_EQ(w.grid->row(), 2);

    if (const QByteArray dir = qgetenv("MORAVEL_SCREENSHOT_DIR"); !dir.isEmpty())
        w.window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("gridentry_host.png")));
}
