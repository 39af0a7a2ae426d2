#include "druglisting.h"

#include "componenterror.h"

#include "platform/data/databaseerror.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

QString failureText(const std::exception &e)
{
    if (const auto *database = dynamic_cast<const DatabaseError *>(&e))
        return QStringLiteral("The list cannot be read: ") + database->description();
    if (const auto *component = dynamic_cast<const ComponentError *>(&e))
        return QStringLiteral("The list cannot be read: ") + component->description();
    return QStringLiteral("The list cannot be read: ") + QString::fromUtf8(e.what());
}

} // namespace

DrugListing::DrugListing(const QString &title, const QStringList &headings, const QList<int> &widthsTwips, Search search,
                         const QString &letters, QWidget *parent)
    : QDialog(parent), m_search(std::move(search))
{
    setObjectName(QStringLiteral("frmDrugListing"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *label = new QLabel(QStringLiteral("Code or first letters of the name:"), this);
    txtSearch = new TextBox(QStringLiteral("txtSearch"), this);
    label->setBuddy(txtSearch);
    txtSearch->setText(letters);

    grdList = new FlexGrid(QStringLiteral("grdList"), this);
    grdList->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    grdList->setBackColorBkg(Qt::white);
    grdList->setFixedRows(1);
    grdList->setFixedCols(0);
    grdList->setCols(int(headings.size()));
    grdList->setRows(2);
    for (int c = 0; c < headings.size(); ++c) {
        grdList->setTextMatrix(0, c, headings[c]);
        if (c < widthsTwips.size())
            grdList->setColWidth(c, widthsTwips[c]);
    }

    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &DrugListing::pickCurrent);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdList, &FlexGrid::doubleClicked, this, &DrugListing::pickCurrent);
    connect(grdList, &FlexGrid::keyPress, this, [this](KeyPress &key) {
        if (key.code != forms::kEnterCode)
            return;
        key.cancel();
        pickCurrent();
    });
    connect(txtSearch, &TextBox::keyDown, this, &DrugListing::searchKeyDown);
    // The nurse goes on typing after her letters rather than over them.
    connect(txtSearch, &TextBox::gotFocus, this, [this] {
        txtSearch->deselect();
        txtSearch->end(false);
    });
    connect(txtSearch, &TextBox::textChanged, this, [this] {
        // A list that cannot be read while the letters change says so in
        // the dialog; the nurse may change them again or cancel.
        try {
            refill();
            lblFailure->hide();
        } catch (const std::exception &e) {
            m_rows.clear();
            grdList->setRows(2);
            for (int c = 0; c < grdList->cols(); ++c)
                grdList->setTextMatrix(1, c, QString());
            lblFailure->setText(failureText(e));
            lblFailure->show();
        }
    });

    lblFailure = new QLabel(this);
    lblFailure->setObjectName(QStringLiteral("lblFailure"));
    lblFailure->setWordWrap(true);
    lblFailure->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtSearch);
    layout->addWidget(grdList, 1);
    layout->addWidget(lblFailure);
    layout->addWidget(buttons);
    int width = 0;
    for (int w : widthsTwips)
        width += w;
    resize(std::max(480, width / 15 + 40), 440);

    // The first fill's failure is the caller's to report.
    refill();
    txtSearch->setFocus();
}

QStringList DrugListing::listedCodes() const
{
    QStringList codes;
    for (const ListedItem &row : m_rows)
        codes << row.code;
    return codes;
}

bool DrugListing::pick(const QString &code)
{
    for (int r = 0; r < m_rows.size(); ++r) {
        if (!code.isEmpty() && m_rows[r].code == code) {
            moveTo(r + 1);
            cmdOK->click();
            return true;
        }
    }
    return false;
}

void DrugListing::refill()
{
    m_rows = m_search(txtSearch->text());
    grdList->setRedraw(false);
    grdList->setRows(1 + std::max<int>(1, int(m_rows.size())));
    for (int c = 0; c < grdList->cols(); ++c)
        grdList->setTextMatrix(1, c, QString());
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < grdList->cols(); ++c)
            grdList->setTextMatrix(r + 1, c, c < m_rows[r].texts.size() ? m_rows[r].texts[c] : QString());
    grdList->setRedraw(true);
    // The first row that can be picked is the one Enter takes.
    int first = 1;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (!m_rows[r].code.isEmpty()) {
            first = r + 1;
            break;
        }
    }
    moveTo(first);
}

void DrugListing::searchKeyDown(KeyDown &key)
{
    switch (key.key) {
    case Qt::Key_Down:
        moveTo(std::min(grdList->row() + 1, grdList->rows() - 1));
        break;
    case Qt::Key_Up:
        moveTo(std::max(grdList->row() - 1, 1));
        break;
    case Qt::Key_PageDown:
        moveTo(std::min(grdList->row() + 10, grdList->rows() - 1));
        break;
    case Qt::Key_PageUp:
        moveTo(std::max(grdList->row() - 10, 1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickCurrent();
        break;
    default:
        return;
    }
    key.consume();
}

void DrugListing::moveTo(int row)
{
    grdList->setCurrentCell(row, 0);
    grdList->showCell(row, 0);
}

void DrugListing::pickCurrent()
{
    const int row = grdList->row() - 1;
    if (row < 0 || row >= m_rows.size() || m_rows[row].code.isEmpty())
        return;
    m_picked = m_rows[row].code;
    accept();
}
