#include "requestsignin.h"

#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"

bool signInToRequest(Workstation &ws, const QString &noRightText)
{
    const QString title = QStringLiteral("Message");
    for (;;) {
        {
            frmTransaction_UserValidation signIn(ws);
            Dialogs::current().showModal(signIn);
        }
        if (!ws.ValidatedUserID.isEmpty()) {
            // The request right of whoever signed, not of the user logged in.
            if (employeeHasRight(ws.connection(), ws.ValidatedUserID, QStringLiteral("1")))
                return true;
            Dialogs::current().message(noRightText, title, Dialogs::Icon::Information);
            ws.ValidatedUserID.clear();
            ws.ValidatedUserName.clear();
        }
        if (Dialogs::current().message(QStringLiteral("Entered request(s) will not be save! \n"
                                                      "Do you want to save and send the request(s)?"),
                                       title, Dialogs::Icon::Information, Dialogs::Buttons::YesNo)
            == Dialogs::Answer::No)
            return false;
    }
}
