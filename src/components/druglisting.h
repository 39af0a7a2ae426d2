// The pick list of the drug and supply list components: the items whose
// code or name begins with the letters the nurse typed, one a row. The
// letters stand in a search box above the list and can be changed there;
// the list follows each change. Down and Up in the box move along the list,
// Enter, a double-click or OK picks the row, Escape or Cancel picks
// nothing. A row may be a heading that cannot be picked (a generic's class
// shown above its items). Shown through Dialogs::current(), so a test
// answers it like any modal window:
//
//     dialogs.expectModal<DrugListing>([](DrugListing &list) { list.pick(QStringLiteral("10011")); });
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class FlexGrid;
class QLabel;
class QPushButton;
class TextBox;
struct KeyDown;

struct ListedItem
{
    QString code;      // what picking the row answers
    QStringList texts; // one per heading
};

class DrugListing : public QDialog
{
    Q_OBJECT
public:
    // The rows for the letters typed, in the order shown.
    using Search = std::function<QList<ListedItem>(const QString &letters)>;

    DrugListing(const QString &title, const QStringList &headings, const QList<int> &widthsTwips, Search search,
                const QString &letters, QWidget *parent = nullptr);

    // The code of the row picked; empty when none was.
    const QString &picked() const { return m_picked; }

    // The codes listed now, in their order; headings that cannot be picked
    // are listed with an empty code.
    QStringList listedCodes() const;
    // Moves to the row of the code and presses OK, as a nurse would; a code
    // that is not listed leaves the list open and answers False.
    bool pick(const QString &code);

    TextBox *txtSearch = nullptr;
    FlexGrid *grdList = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *lblFailure = nullptr; // why the list could not be read for the letters

private:
    void refill();
    void searchKeyDown(KeyDown &key);
    void moveTo(int row);
    void pickCurrent();

    Search m_search;
    QList<ListedItem> m_rows;
    QString m_picked;
};
