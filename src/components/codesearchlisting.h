// The code-search component's own pick list: the entries of one kind that
// match the search text, one a row, picked with a double-click, Enter or
// OK; Escape or Cancel picks nothing. Shown through Dialogs::current(), so a
// test answers it like any modal window.
#pragma once

#include <QDialog>
#include <QStringList>

class FlexGrid;
class QPushButton;

namespace Dalmoret {

class CodeSearchListing : public QDialog
{
    Q_OBJECT
public:
    // headings: the captions of the columns; rows: the texts of each entry,
    // one per heading.
    CodeSearchListing(const QString &title, const QStringList &headings, const QList<QStringList> &rows,
                      QWidget *parent = nullptr);

    // The entry picked (0 for the first row), -1 when none was.
    int picked() const { return m_picked; }

    FlexGrid *grdList = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pick();
    void fillWidth();

    int m_lastColWidth = 0;
    int m_picked = -1;
    int m_rowCount = 0;
};

} // namespace Dalmoret
