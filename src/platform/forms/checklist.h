// A list with a tick box on every line, as the examination catalogues and
// the rights editor use it. Lines are plain texts, kept in order of entry or,
// when sorted, in text order without regard to case; each carries a number
// (item data) and its tick.
//
// lineClicked(line, ticked) is the list's Click: it is raised by every click
// on a line (and by Space on the current line), after the click has toggled
// the line's tick, with the tick the line has now. Moving through the list
// with the keyboard makes another line current and raises nothing; so do
// lines added, removed or ticked by code, and the current line stays the
// same item while lines before it come and go (removing the current line
// leaves none current).
//
//     int at = lstListXray->addItem(line);          // its place in the sorted list
//     connect(lstListXray, &CheckList::lineClicked, this, [this](int line, bool ticked) { ... });
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <vector>

class CheckListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Line
    {
        QString text;
        bool ticked = false;
        qint64 data = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const Line &line(int i) const { return m_lines[size_t(i)]; }
    int count() const { return int(m_lines.size()); }
    int insertLine(int at, Line line);
    void removeLine(int i);
    void clearLines();
    void setTicked(int i, bool ticked);
    void setLineData(int i, qint64 data) { m_lines[size_t(i)].data = data; }
    // Where a text goes in sorted order: after the lines equal to it.
    int sortedPosition(const QString &text) const;

private:
    std::vector<Line> m_lines;
};

class CheckList : public QListView
{
    Q_OBJECT
public:
    explicit CheckList(QWidget *parent = nullptr);
    CheckList(const QString &name, QWidget *parent);

    void setSorted(bool sorted);
    bool isSorted() const { return m_sorted; }

    // Adds an unticked line and returns its position: in text order when the
    // list is sorted, else at the end (or before `at` when given).
    int addItem(const QString &text, qint64 data = 0, int at = -1);
    void removeItem(int line);
    void clear();
    int count() const { return m_model->count(); }
    QString text(int line) const;
    qint64 itemData(int line) const;
    void setItemData(int line, qint64 data);
    bool isChecked(int line) const;
    void setChecked(int line, bool ticked);
    int checkedCount() const;

    // The current line, -1 when none; setting it raises nothing.
    int currentRow() const;
    void setCurrentRow(int line);
    QString currentText() const;

signals:
    void lineClicked(int line, bool ticked);
    void lineDoubleClicked(int line);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool validLine(int line) const { return line >= 0 && line < count(); }
    void clickLine(int line);

    CheckListModel *m_model;
    bool m_sorted = false;
};
