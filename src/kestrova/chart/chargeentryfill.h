// What the chart puts into the charge entry and the cash assessment entry
// before it shows them: the caption, the department labels lblDepartment(0)
// to (8) (one a row of the unit's charging codes, at most nine), the hidden
// unit code lblDeptCode, and the text of sixteen header boxes for the boxes
// of the same names.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct ChargeEntryFill
{
    static constexpr int kDepartmentLabels = 9;

    QString caption;
    QStringList lblDepartment;
    QString lblDeptCode;
    QList<QPair<QString, QString>> boxes; // box name, text
};
