#include "requeststatuspage.h"

#include "kestrova/common/failuretext.h"
#include "orderhost.h"

#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/anchors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QProgressBar>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Message");
const QString kCancelRight = QStringLiteral("2");
const QString kNoCancelRight = QStringLiteral("Sorry you don't have access right to Cancel Requested Exams!");

// Captions of columns 1 to 11, and the fields the processed and results
// lists take for them.
const char *const kCaptions[] = {"ITEM DESCRIPTION", "QTY", "DEPT", "REQUEST DATE/TIME", "Code", "REQUESTED BY",
                                 "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "REMARKS"};
const char *const kFields[] = {"ITEM DESCRIPTION", "QTY", "DEPT", "Request Date/Time", "code", "REQUESTED BY",
                               "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks"};

const QString kEmptyFormat = QStringLiteral(
    " |<ITEM DESCRIPTION                                     |QTY|DEPT|<DATE/TIME                     |<Code");
constexpr int kEmptyColumns = 6;

struct Place
{
    int left, top, width, height;
};
const Place kPlaces[] = {{60, 660, 5955, 2415}, {6060, 660, 5715, 2415}, {60, 3480, 5955, 2415}};

QString stamp(const Value &value)
{
    const QDateTime at = value.toDateTime();
    return at.isValid() ? values::formatDateTime(at, values::DateForm::DateTimeAmPm) : QString();
}

} // namespace

RequestStatusPage::RequestStatusPage(Workstation &ws, OrderHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("RequestStatusPage"));
    forms::resizeTwips(this, 11835, 5955);
    forms::setDesignSize(this, 11835, 5955);
    // Each list takes half of the width and height a larger page adds.
    const forms::Anchor anchors[] = {{0, 0.5, 0, 0.5}, {0.5, 0.5, 0, 0.5}, {0, 0.5, 0.5, 0.5}};
    for (int i = kProcessed; i <= kResults; ++i) {
        auto *grid = mshflexProcessed.add(i, new FlexGrid(this));
        const Place &p = kPlaces[i];
        forms::placeTwips(grid, p.left, p.top, p.width, p.height);
        forms::anchor(grid, anchors[i]);
        grid->setSelectionMode(FlexGrid::SelectionMode::ByRow);
        layoutList(i);
        grid->setEnabled(false);
    }
    mshflexProcessed.connect(&FlexGrid::doubleClicked, [this](int index) { mshflexProcessed_DblClick(index); });
}

void RequestStatusPage::layoutList(int index)
{
    FlexGrid &grid = *mshflexProcessed[index];
    const bool pending = index == kPending;
    grid.clear();
    grid.setRows(2);
    grid.setCols(pending ? 13 : 12);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const double w = forms::widthTwips(&grid);
    const int thirteenth = int(std::lround(w / 13));
    const int fifth = int(std::lround(w / 5));
    grid.setColWidth(0, 1);
    const int base = grid.colWidth(0);
    const int widths[] = {base + 3000, thirteenth, thirteenth, base + 2000, thirteenth, fifth,
                          base + 2000, fifth,      base + 2000, fifth,      pending ? 1000 : base + 3000};
    for (int col = 1; col <= 11; ++col)
        grid.setColWidth(col, widths[col - 1]);
    for (int col = 1; col <= 11; ++col)
        grid.setTextMatrix(0, col, QString::fromLatin1(kCaptions[col - 1]));
}

Recordset RequestStatusPage::requests(const char *kind) const
{
    return m_ws.RequestService().GetRequests(m_ws.CurrentUser().SQLConnection().connectionString(),
                                             m_chart.admissionNumber(), QString::fromLatin1(kind));
}

void RequestStatusPage::Get_RequestStatus()
{
    for (int i = kProcessed; i <= kResults; ++i)
        layoutList(i);

    FlexGrid &pending = *mshflexProcessed[kPending];
    const Recordset waiting = requests("2");
    if (waiting.isEmpty()) {
        showEmpty(pending, false);
    } else {
        pending.fillFrom(waiting);
        pending.setEnabled(true);
    }

    const struct
    {
        int list;
        const char *kind;
    } named[] = {{kProcessed, "1"}, {kResults, "3"}};
    for (const auto &n : named) {
        FlexGrid &grid = *mshflexProcessed[n.list];
        Recordset records = requests(n.kind);
        if (records.isEmpty()) {
            showEmpty(grid, true);
            continue;
        }
        fillList(grid, records);
        grid.setEnabled(true);
    }
}

void RequestStatusPage::showEmpty(FlexGrid &grid, bool named)
{
    if (named) {
        grid.setCols(kEmptyColumns);
        grid.setFormatString(kEmptyFormat);
    }
    grid.setRows(2);
    grid.setEnabled(false);
}

void RequestStatusPage::fillList(FlexGrid &grid, Recordset &records)
{
    QProgressBar *meter = m_chart.progressMeter();
    const int count = records.recordCount();
    if (meter)
        meter->setRange(0, 1000);
    // Every record gets a row of its own, also one without a description.
    for (records.moveFirst(); !records.isEof(); records.moveNext()) {
        const int position = records.position() + 1;
        if (meter)
            meter->setValue(int(std::lround(1000.0 * position / count)));
        if (position > 1)
            grid.addItem(QString());
        const int row = grid.rows() - 1;
        for (int col = 1; col <= 11; ++col)
            grid.setTextMatrix(row, col, records.field(QString::fromLatin1(kFields[col - 1])).toString());
    }
}

void RequestStatusPage::reload()
{
    const QString failure = failureOf([this] { Get_RequestStatus(); });
    if (!failure.isEmpty())
        Dialogs::current().message(QStringLiteral("Error While Loading Requests  ") + failure);
}

int RequestStatusPage::pendingRequestCount()
{
    int count = -1;
    const QString failure = failureOf([&] {
        count = m_ws.RequestService().CountPendingRequests(m_ws.CurrentUser().SQLConnection().connectionString(),
                                                           m_chart.admissionNumber());
    });
    if (failure.isEmpty())
        return count;
    Dialogs::current().message(QStringLiteral("Error While Loading Requests  ") + failure);
    return -1;
}

bool RequestStatusPage::Check_RequestStatus(const QString &requestId)
{
    const Recordset status =
        m_ws.connection().call(QStringLiteral("STATION..sp_Nurse_Check_Request"), {Value(values::trimBlanks(requestId))});
    if (status.isEof())
        return false;
    QString reason;
    const Value &station = status.field(u"StationID");
    const QString recordStatus = status.field(u"RecordStatus").toString();
    if (values::trimBlanks(station.toString()) != values::trimBlanks(m_ws.UnitIdentity.UnitCode))
        reason = QStringLiteral("You can't revoked item(s)/exam(s) requested from station: ") + station.toString();
    else if (recordStatus == u"R")
        reason = QStringLiteral("Item(s)/exam(s) requested has been revoked By: ") + status.field(u"RevokeBy").toString()
                 + QStringLiteral(" at ") + stamp(status.field(u"RevokeDate"));
    else if (recordStatus == u"X")
        reason = QStringLiteral("Item(s)/exam(s) requested has been processed By: ")
                 + status.field(u"ProcessBy").toString() + QStringLiteral(" at ") + stamp(status.field(u"ProcessDate"));
    if (reason.isEmpty())
        return false;
    Dialogs::current().message(reason, kTitle, Dialogs::Icon::Information);
    return true;
}

void RequestStatusPage::mshflexProcessed_DblClick(int index)
{
    bool allowed = false;
    const QString failure = failureOf([&] {
        allowed = Has_Right(m_ws, kCancelRight);
        if (!allowed)
            return;
        if (index == kPending)
            cancelCurrentRequest();
        Get_RequestStatus();
    });
    if (!allowed && failure.isEmpty())
        Dialogs::current().message(kNoCancelRight, kTitle, Dialogs::Icon::Information);
    if (!failure.isEmpty())
        Dialogs::current().message(QStringLiteral("Error While Canceling Request  ") + failure);
}

void RequestStatusPage::cancelCurrentRequest()
{
    FlexGrid &pending = *mshflexProcessed[kPending];
    auto currentId = [&pending] {
        const int row = pending.row();
        return row >= pending.fixedRows() && row < pending.rows() ? pending.textMatrix(row, pending.cols() - 1)
                                                                  : QString();
    };
    const QString requestId = currentId();
    if (values::trimBlanks(requestId).isEmpty())
        return;
    if (Check_RequestStatus(requestId))
        return;
    if (Dialogs::current().message(QStringLiteral("Are you sure you want to Cancel this request?"), {},
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    if (!signIn())
        return;

    m_ws.Get_ServerDate();
    Connection &connection = m_ws.connection();
    Transaction transaction(connection);
    const QString id = values::trimBlanks(currentId());
    // The item may have been processed or revoked since the first check;
    // then it stays as it is and the nurse hears why.
    if (Check_RequestStatus(id)) {
        transaction.rollback();
        return;
    }
    connection.call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {Value(id), Value(m_ws.ValidatedUserID)});
    transaction.commit();
}

// The transaction sign-in, repeated while the nurse wants to; true once a
// user who may cancel requests has signed.
bool RequestStatusPage::signIn()
{
    for (;;) {
        frmTransaction_UserValidation dialog(m_ws);
        Dialogs::current().showModal(dialog);
        if (!m_ws.ValidatedUserID.isEmpty()) {
            if (employeeHasRight(m_ws.connection(), m_ws.ValidatedUserID, kCancelRight))
                return true;
            Dialogs::current().message(kNoCancelRight, kTitle, Dialogs::Icon::Information);
            m_ws.ValidatedUserID.clear();
        }
        if (Dialogs::current().message(QStringLiteral("Entered request(s) will not be save! ") + QStringLiteral("\r\n")
                                           + QStringLiteral("Do you want to save and send the request(s)?"),
                                       kTitle, Dialogs::Icon::Information, Dialogs::Buttons::YesNo)
            != Dialogs::Answer::Yes)
            return false;
    }
}
