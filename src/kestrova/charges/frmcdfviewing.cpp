/*
 * Shows five amounts, stored beforehand through the setters, as read-only text. The setters change
 * numbers only; showEvent formats them into the boxes, so an amount set while the window is open
 * appears at the next showing. Both ways of closing hide the window, which keeps the numbers in
 * it.
 */
#include "frmcdfviewing.h"

#include "windowparts.h"

#include "platform/forms/colors.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

frmCdfViewing::frmCdfViewing(Workstation &, QWidget *parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    // A fixed tool window: a title and a close box, no minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(5160), forms::twipsToPixels(3630));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    setFont(font);

    lblHeading = charges::band(this, "lblHeading", QStringLiteral("CDF Details"), forms::bgrColor(0x00800000), 0, 0,
                               5160, 450, 12);

    Frame1 = charges::frame(this, "Frame1", QString(), 120, 540, 4920, 2325);
    // box holds the address of a member pointer, so the loop can create each text box and store it
    // in the member that Show_Amounts writes to. A new amount needs a row here and a line there.
    struct Row
    {
        const char *name, *caption;
        TextBox **box;
    };
    const Row rows[] = {
        {"txtHospBill", "Hospital Bill :", &txtHospBill},
        {"txtTotalCDF", "Total CDF :", &txtTotalCDF},
        {"txtPaidCDF", "Utilized CDF :", &txtPaidCDF},
        {"txtCDFBalance", "CDF Balance :", &txtCDFBalance},
        {"txtNetHospBill", "Net Hosp. Bill After CDF :", &txtNetHospBill},
    };
    // Rows lie 405 twips apart, with tops at 240, 645, 1050, 1455 and 1860. The last box ends at
    // 2205, inside the frame's height of 2325.
    int top = 240;
    for (const Row &r : rows) {
        QLabel *caption = charges::label(Frame1, QString::fromLatin1(r.caption), 120, top + 30, 2400);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *box = new TextBox(QString::fromLatin1(r.name), Frame1);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        forms::placeTwips(box, 2640, top, 2100, 345);
        *r.box = box;
        top += 405;
    }

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    forms::placeTwips(cmdClose, 3840, 3000, 1200, 435);
    forms::setCancelButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &frmCdfViewing::cmdClose_Click);
}

QString frmCdfViewing::amountText(double value)
{
    // The sign is dropped before formatting because parentheses stand for it. The test below looks
    // at the rounded text: -0.004 gives "0.00" and stays bare, -0.006 gives "(0.01)".
    const QString text = values::formatNumber(std::fabs(value), 2, true);
    // A value that rounds to 0.00 shows without parentheses.
    return value < 0 && text != u"0.00" ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

void frmCdfViewing::Show_Amounts()
{
    txtHospBill->setText(amountText(m_hospBill));
    txtTotalCDF->setText(amountText(m_totalCDF));
    txtPaidCDF->setText(amountText(m_paidCDF));
    txtCDFBalance->setText(amountText(m_cdfBalance));
    txtNetHospBill->setText(amountText(m_netHospBill));
}

void frmCdfViewing::showEvent(QShowEvent *event)
{
    // The boxes are filled before the base class handles the showing.
    Show_Amounts();
    Form::showEvent(event);
}

// Hidden, not destroyed: the amounts wait for the next showing.
void frmCdfViewing::cmdClose_Click() { hide(); }

void frmCdfViewing::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps Qt from closing the window itself, so hiding is all that
    // happens.
    event->ignore();
    hide();
}
