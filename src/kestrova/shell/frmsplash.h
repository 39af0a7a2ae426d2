// The splash screen: the program's title artwork, centred, without a title
// bar or task-bar button. Its load starts a one-second timer whose first
// tick unloads it, which ends its modal display.
#pragma once

#include "platform/forms/form.h"

class QLabel;
class QTimer;

class frmSplash : public Form
{
    Q_OBJECT
public:
    static constexpr int kShowMs = 1000;

    frmSplash();

    QLabel *imgTitle = nullptr;
    QTimer *tmrSplash = nullptr;

    void tmrSplash_Timer();

protected:
    void load() override;
};
