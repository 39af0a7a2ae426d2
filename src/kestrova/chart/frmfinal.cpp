#include "frmfinal.h"

#include "kestrova/shell/workstation.h"
#include "platform/forms/label.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QFrame>

namespace {

const char *const kTabCaptions[] = {"&Send Requests",  "Nurses Activity Request", "&View  Results",      "Vita&L Signs",
                                    "&Nurses Notes",   "Patient Pro&File",        "&Clinical Summary", "Schedule Operation"};

TextBox *headerBox(const QString &name, const QString &caption, int left, QWidget *frame)
{
    auto *label = new Label(QStringLiteral("lbl") + name.mid(3), caption, frame);
    forms::placeTwips(label, left, 165, 1000, 255);
    auto *box = new TextBox(name, frame);
    box->setReadOnly(true);
    box->setText(QStringLiteral(" "));
    forms::placeTwips(box, left + 1000, 120, 1500, 315);
    return box;
}

} // namespace

frmFinal::frmFinal(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmFinal"));
    setWindowTitle(QStringLiteral("Clinical Procedures"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);
    forms::resizeTwips(this, 12000, 8400);

    auto *frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    forms::placeTwips(frame3, 60, 60, 11880, 555);
    txtPno = headerBox(QStringLiteral("txtPno"), QStringLiteral("Hospital#"), 120, frame3);
    txtId = headerBox(QStringLiteral("txtId"), QStringLiteral("Admission#"), 2760, frame3);

    tabSSTab1 = new TabStrip(QStringLiteral("tabSSTab1"), this);
    for (const char *caption : kTabCaptions)
        tabSSTab1->addPage(QString::fromUtf8(caption));
    forms::placeTwips(tabSSTab1, 60, 675, 11880, 7665);
}
