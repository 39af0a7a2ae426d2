/*
 * Asks for a date range and hands it back as two strings, written through references to the
 * caller's own variables, which must outlive the prompt. The constructor builds the controls and
 * ends with load, which empties both strings; cmdOption_Click fills them only for an OK whose
 * dates are in order. Two empty strings therefore mean that no range was chosen.
 */
#include "frmreport.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

QDateEdit *makePicker(QGroupBox *frame, const char *name)
{
    auto *picker = new QDateEdit(frame);
    picker->setObjectName(QLatin1StringView(name));
    picker->setCalendarPopup(true);
    // Affects the picker's display only; the results are formatted from the date itself in
    // cmdOption_Click.
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    forms::placeTwips(picker, 60, 270, 1470, 330);
    return picker;
}

} // namespace

frmReport::frmReport(const QDateTime &serverNow, QString &reportDateFrom, QString &reportDateTo, QWidget *parent)
    : Form(parent), m_serverNow(serverNow), m_from(reportDateFrom), m_to(reportDateTo)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("ENTER Report Date"));
    // A fixed little window: no minimise or maximise button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // 4365 x 1155 twips with its caption and borders.
    setFixedSize(forms::twipsToPixels(4365), forms::twipsToPixels(1155 - 375));

    fraFrom = new QGroupBox(QStringLiteral("FROM"), this);
    fraFrom->setObjectName(QStringLiteral("fraFrom"));
    forms::placeTwips(fraFrom, 60, 30, 1590, 690);
    fraTo = new QGroupBox(QStringLiteral("TO"), this);
    fraTo->setObjectName(QStringLiteral("fraTo"));
    forms::placeTwips(fraTo, 1680, 30, 1590, 690);
    dtpFrom = makePicker(fraFrom, "dtpFrom");
    dtpTo = makePicker(fraTo, "dtpTo");

    const char *captions[] = {"&OK", "&CANCEL"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[size_t(i)]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        forms::placeTwips(cmdOption[size_t(i)], 3315, 75 + i * 345, 990, 315);
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    cmdOption[0]->setDefault(true);
    // Has to come after the pickers are made, since load sets their dates.
    load();
}

void frmReport::load()
{
    m_from.clear();
    m_to.clear();
    dtpFrom->setDate(m_serverNow.date());
    dtpTo->setDate(m_serverNow.date());
}

void frmReport::showEvent(QShowEvent *event)
{
    // Centres on the available area, which leaves out the taskbar, and does so again at every
    // showing.
    Form::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmReport::cmdOption_Click(int index)
{
    // Emptied on every click, so CANCEL and a refused OK both leave no dates behind.
    m_from.clear();
    m_to.clear();
    if (index == 1) {
        unloadForm();
        return;
    }
    // Equal dates pass: 03/05 to 03/05 is a range of one day, while 03/06 to 03/05 is refused.
    if (dtpFrom->date() > dtpTo->date()) {
        Dialogs::current().message(QStringLiteral("Invalid dates!...."), QString(), Dialogs::Icon::None,
                                   Dialogs::Buttons::Ok);
        return;
    }
    m_from = values::formatDate(dtpFrom->date(), values::DateForm::Date);
    m_to = values::formatDate(dtpTo->date(), values::DateForm::Date);
    unloadForm();
}
