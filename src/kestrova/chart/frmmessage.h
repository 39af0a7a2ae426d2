// The unsent-requests prompt "IMPORTANT MESSAGE": the order grid still holds
// lines when the chart is about to close. YES and NO leave their answer in
// the program's SendRequestsNow (True for YES); closing the prompt by its
// close box counts as NO, so an answer of an earlier prompt never carries over.
//
//     frmMessage prompt(ws.SendRequestsNow, &chart);
//     Dialogs::current().showModal(prompt);
//     if (ws.SendRequestsNow) ...
#pragma once

#include "platform/forms/form.h"

#include <array>

class QLabel;
class QPushButton;

class frmMessage : public Form
{
    Q_OBJECT

public:
    frmMessage(bool &sendRequestsNow, QWidget *parent = nullptr);

    static const QString kMessageText;

    QLabel *Image1 = nullptr;
    QLabel *lblMessage = nullptr;
    std::array<QPushButton *, 2> cmdOption{}; // (0) YES, (1) NO

    void cmdOption_Click(int index);

protected:
    void unload() override;
    void showEvent(QShowEvent *event) override;

private:
    bool &m_answer;
    bool m_answered = false;
};
