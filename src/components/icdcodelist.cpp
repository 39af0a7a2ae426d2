#include "icdcodelist.h"

#include "platform/data/connection.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QLabel>
#include <QPushButton>

frmICDCodeList::frmICDCodeList(Connection &connection, QWidget *parent)
    : Form(parent), m_connection(connection)
{
    setObjectName(QStringLiteral("frmICDCodeList"));
    setWindowTitle(QStringLiteral("ICD 10 Code Search"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    forms::resizeTwips(this, 9000, 6300);

    auto *label = new QLabel(QStringLiteral("Code or description:"), this);
    forms::placeTwips(label, 120, 150, 2100, 285);
    txtSearch = new TextBox(QStringLiteral("txtSearch"), this);
    forms::placeTwips(txtSearch, 2280, 120, 6600, 330);
    grdCodes = new FlexGrid(QStringLiteral("grdCodes"), this);
    forms::placeTwips(grdCodes, 120, 570, 8760, 4980);
    grdCodes->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    forms::placeTwips(cmdSelect, 6480, 5700, 1140, 420);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    forms::placeTwips(cmdClose, 7740, 5700, 1140, 420);

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &text) { Search(text); });
    connect(txtSearch, &TextBox::keyDown, this, [this](KeyDown &key) {
        if (key.key == Qt::Key_Down && grdCodes->isEnabled()) {
            key.consume();
            grdCodes->setFocus();
        }
    });
    connect(grdCodes, &FlexGrid::doubleClicked, this, [this] { pick(); });
    connect(grdCodes, &FlexGrid::keyDown, this, [this](KeyDown &key) {
        if (key.isEnter()) {
            key.consume();
            pick();
        }
    });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { pick(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { unloadForm(); });
    Search(QString());
}

void frmICDCodeList::Search(const QString &text)
{
    const QString wanted = values::trimBlanks(text);
    const Recordset rs = m_connection.execute(
        QStringLiteral("SELECT ICDCode AS [ICD 10 Code], Description FROM BUILD_FILE..tbCoICD10 "
                       "WHERE Status = 'A' AND (? = '' OR ICDCode LIKE ? || '%' OR Description LIKE '%' || ? || '%') "
                       "ORDER BY ICDCode"),
        {wanted, wanted, wanted});
    grdCodes->setFixedRows(1);
    grdCodes->setFixedCols(0);
    grdCodes->setCols(2);
    grdCodes->setRows(2);
    grdCodes->clear();
    grdCodes->fillFrom(rs);
    grdCodes->setColWidth(0, 1500);
    grdCodes->setColWidth(1, 7000);
    grdCodes->setEnabled(!rs.isEmpty());
    if (!rs.isEmpty())
        grdCodes->setCurrentCell(1, 0);
}

void frmICDCodeList::pick()
{
    const int row = grdCodes->row();
    if (!grdCodes->isEnabled() || row < 1 || row >= grdCodes->rows())
        return;
    m_code = grdCodes->textMatrix(row, 0);
    m_description = grdCodes->textMatrix(row, 1);
    m_picked = !m_code.isEmpty();
    unloadForm();
}
