// A host window holding one GridEntry, shown offscreen and active, with
// helpers that type and click the way a user does.
#pragma once

#include <moravel/gridentry.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace gridtest {

using Moravel::GridEntry;

inline int px(int twips)
{
    return int(std::lround(double(twips) / 15.0));
}

class Host
{
public:
    explicit Host(int rows = 6, int cols = 5)
    {
        window = std::make_unique<QWidget>();
        window->resize(760, 360);
        grid = new GridEntry(window.get());
        grid->setObjectName(QStringLiteral("gridEntry"));
        grid->setGeometry(10, 10, 720, 320);
        grid->setCols(cols);
        grid->setRows(rows);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get(), 1000);
    }

    QLineEdit *editor() const { return grid->findChild<QLineEdit *>(QStringLiteral("txtEntry")); }
    QWidget *button() const { return grid->findChild<QWidget *>(QStringLiteral("cmdEntry")); }
    QWidget *upDown() const { return grid->findChild<QWidget *>(QStringLiteral("UpDown")); }
    QAbstractScrollArea *inner() const { return grid->findChild<QAbstractScrollArea *>(QStringLiteral("flexOCX")); }

    // Places the editor on a cell as a program would.
    void goTo(int row, int col)
    {
        grid->setRow(row);
        grid->setCol(col);
        grid->putTextBox();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, mods);
    }

    void type(const QString &text)
    {
        for (QChar c : text) {
            QWidget *target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClicks(target, QString(c));
        }
    }

    QPoint cellCentre(int row, int col) const
    {
        const int frame = px(grid->colPos(0)) - 0; // the border the positions count
        (void)frame;
        const int x = px(grid->colPos(col) + grid->colWidth(col) / 2) - inner()->frameWidth();
        const int y = px(grid->rowPos(row) + grid->rowHeight(row) / 2) - inner()->frameWidth();
        return QPoint(x, y);
    }

    void clickCell(int row, int col)
    {
        QTest::mouseClick(inner()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(row, col));
    }

    bool editorShown() const { return editor()->isVisible(); }

    std::unique_ptr<QWidget> window;
    GridEntry *grid = nullptr;
};

} // namespace gridtest
