// The other-departments list: a tick orders nothing by itself, it opens the
// department's own window once the request right and the chart's guard
// have let it. Each line ends in its department's two-letter code; PT, CT,
// PA, AU, NU and HS open their picker, MI and WC request entry, NE and any
// other code nothing.
//
// While a picker is open its line stays ticked (the picker's Exit takes the
// tick back); request entry's line is unticked as soon as it closes. A
// refusal takes the tick back, except after the closed-account refusal and
// on lines that open nothing, whose tick stays until clicked again. A click
// that takes a tick away still hears the right, cleared and closed-account
// refusals, but no cash-basis one, and opens nothing.
#include "sendrequestspage.h"

#include "cataloguelist.h"
#include "departmentpicker.h"
#include "kestrova/common/failuretext.h"
#include "frmrequest.h"

#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textbox.h"

namespace {

const QString kTitle = QStringLiteral("Message");

// Request entry's caption for its two departments; empty for any other.
QString requestEntryCaption(const QString &code)
{
    if (code == u"MI")
        return QStringLiteral("MRI Request Entry");
    if (code == u"WC")
        return QStringLiteral("Centre for Women Request Entry");
    return {};
}

} // namespace

void SendRequestsPage::lstListOthers_Click(int row, bool)
{
    CatalogueList &list = *lstListOthers;
    const QString text = list.text(row);
    const QString code = text.right(2);
    const QString entryCaption = requestEntryCaption(code);
    const bool isPickerCode = isDepartmentPickerCode(code);
    // Lines that open a window give their tick back when refused.
    const bool opensWindow = isPickerCode || !entryCaption.isEmpty();
    auto takeTickBack = [&list, row, text] {
        const int at = list.locate(row, text);
        if (at < 0 || !list.isChecked(at))
            return;
        list.giveBack(at, text);
        list.update();
    };

    const QString failure = failureOf([&] {
        if (!Has_Right(m_ws, QStringLiteral("1"))) {
            Dialogs::current().message(QStringLiteral("Sorry you don't have access right to Request Exams!"), kTitle,
                                       Dialogs::Icon::Information);
            if (opensWindow)
                takeTickBack();
            return;
        }
        const int at = list.locate(row, text);
        const bool ticked = at >= 0 && list.isChecked(at);
        DepartmentPicker *picker = ticked && isPickerCode ? departmentPicker(m_ws, *this, code) : nullptr;
        if (picker)
            picker->departmentBox()->setText(text);
        switch (picker ? m_chart.requestVerdict(code) : m_chart.requestVerdictWithoutCashBasis(code)) {
        case RequestVerdict::Allowed:
            break;
        case RequestVerdict::AccountClosed:
            return;
        case RequestVerdict::Refused:
            if (opensWindow)
                takeTickBack();
            return;
        }
        if (picker) {
            Dialogs::current().showModal(*picker);
            return;
        }
        if (ticked && !entryCaption.isEmpty()) {
            Show_RequestEntry(entryCaption, code);
            takeTickBack();
        }
    });
    if (failure.isEmpty())
        return;
    Dialogs::current().message(QStringLiteral("Error While Requesting Exam  ") + failure);
    takeTickBack();
}

void SendRequestsPage::Show_RequestEntry(const QString &caption, const QString &departmentCode)
{
    showRequestEntry(m_ws, *this, departmentCode, caption);
}
