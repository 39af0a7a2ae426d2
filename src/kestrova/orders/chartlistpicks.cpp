// A tick in one of the chart's laboratory, ultrasound or x-ray lists, in
// the order of its steps: right, request guard, then the pick (pending,
// processed today, already ordered, profile rules, remarks, price, order
// line) or the untick. A refusal gives the tick back; the closed-account
// refusal leaves it as the click left it. A database failure is reported
// and undoes the click the same way.
#include "sendrequestspage.h"

#include "cataloguelist.h"
#include "examamount.h"
#include "kestrova/common/failuretext.h"
#include "frmremarks.h"
#include "laboratoryprofiles.h"

#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"

namespace {

const QString kTitle = QStringLiteral("Message");

} // namespace

void SendRequestsPage::listClicked(const ChartList &kind, int row, bool ticked)
{
    CatalogueList &list = *kind.list;
    const CatalogueLine line = list.line(row);
    PickedListLine = line.text;
    const QString failure = failureOf([&] {
        if (!Has_Right(m_ws, QStringLiteral("1"))) {
            Dialogs::current().message(kind.rightRefusal, kTitle, Dialogs::Icon::Information);
            refuseClick(list, kind.listName, ticked);
            return;
        }
        switch (m_chart.requestVerdict(kind.department)) {
        case RequestVerdict::Allowed:
            break;
        case RequestVerdict::AccountClosed:
            return;
        case RequestVerdict::Refused:
            refuseClick(list, kind.listName, ticked);
            return;
        }
        if (ticked)
            pick(kind, line);
        else
            untick(kind, line);
    });
    if (failure.isEmpty())
        return;
    Dialogs::current().message(QStringLiteral("Error While Requesting Exam  ") + failure);
    refuseClick(list, kind.listName, ticked);
}

void SendRequestsPage::refuseClick(CatalogueList &list, const QString &listName, bool ticked)
{
    if (ticked) {
        Restore_ListLine(list);
        return;
    }
    // An untick that is refused keeps the line's order line, so the line
    // keeps its tick too.
    if (linkedOrderRow(listName, PickedListLine) < 0)
        return;
    const int at = list.locate(list.currentRow(), PickedListLine);
    if (at >= 0)
        list.setChecked(at, true);
}

void SendRequestsPage::Restore_ListLine(CatalogueList &list)
{
    const int at = list.locate(list.currentRow(), PickedListLine);
    if (at < 0 || !list.isChecked(at))
        return;
    list.giveBack(at, PickedListLine);
    list.update();
}

void SendRequestsPage::untick(const ChartList &kind, const CatalogueLine &line)
{
    CurrentExamCode = line.code;
    if (kind.laboratory)
        Remove_ProfileRows(CurrentExamCode, *mshflexProfileList);
    // The order line of this very list line, found by its list and text, so
    // a line of another department with the same code stays.
    const int row = linkedOrderRow(kind.listName, line.text);
    if (row >= 0)
        ordergrid::removeRow(*mshflexOrders, row);
}

void SendRequestsPage::pick(const ChartList &kind, const CatalogueLine &line)
{
    CatalogueList &list = *kind.list;
    const QString admission = m_chart.admissionNumber();
    CurrentExamCode = line.code;
    Is_InOrderList();
    if (m_ws.Check_ExamPending(admission, CurrentExamCode, kind.department)
        || m_ws.Check_ExamPostedToday(admission, CurrentExamCode, kind.department)) {
        Restore_ListLine(list);
        return;
    }
    if (ExamInOrderList) {
        Dialogs::current().message(QStringLiteral("Examination is already in the Orders List!"), kTitle,
                                   Dialogs::Icon::Exclamation);
        Restore_ListLine(list);
        return;
    }

    bool profileRowsAdded = false;
    try {
        if (kind.laboratory && !passesProfileRules(profileRowsAdded)) {
            Restore_ListLine(list);
            return;
        }
        if (!askRemarks(m_ws, admission, kind.laboratory ? line.code : QString(), window())) {
            if (profileRowsAdded)
                Remove_ProfileRows(CurrentExamCode, *mshflexProfileList);
            Restore_ListLine(list);
            return;
        }
        Get_ExamAmount(m_ws, line.department, line.code);
    } catch (...) {
        // A profile whose own line is not written leaves no members behind.
        if (profileRowsAdded)
            Remove_ProfileRows(CurrentExamCode, *mshflexProfileList);
        throw;
    }

    OrderLine order = pickedOrderLine(line, kind.listName, list.locate(list.currentRow(), PickedListLine));
    if (!kind.laboratory)
        order.section.clear();
    Add_OrderLine(order);
}

OrderLine SendRequestsPage::pickedOrderLine(const CatalogueLine &line, const QString &listName, int index) const
{
    const RemarksResultRecord &answers = m_ws.RemarksResult;
    OrderLine order;
    order.dept = line.department;
    order.code = line.code;
    order.description = line.description;
    order.qty = QStringLiteral("1");
    order.amount = m_ws.ExamAmount;
    order.section = line.section;
    order.stat = answers.RemarksStat;
    order.remarks = answers.RemarksText;
    order.list = listName;
    order.string = line.text;
    order.index = QString::number(index);
    order.specimen = answers.SpecimenCode;
    order.transplant = answers.TransplantCode;
    order.dialysis = answers.DialysisCode;
    order.amPickUp = answers.AMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    return order;
}

bool SendRequestsPage::passesProfileRules(bool &profileRowsAdded)
{
    if (Get_ProfileExams(m_ws.connection(), CurrentExamCode, *mshflexProfileList)) {
        profileRowsAdded = true;
        if (checkOrderInProfile(*mshflexProfileList))
            removeProfileMembers(*mshflexProfileList);
        return true;
    }
    return !Check_ExamInProfile(CurrentExamCode, *mshflexProfileList);
}
