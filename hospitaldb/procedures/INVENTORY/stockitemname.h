// The name of a medicine or supply as the item master has it.
#pragma once

#include "platform/data/procedurecatalogue.h"

namespace hospitaldb {

// Null when the master does not know the item.
inline Value stockItemName(ProcedureContext &ctx, const QString &itemCode)
{
    const Recordset rs = ctx.query(QStringLiteral("SELECT ItemName FROM INVENTORY..tbInvMaster WHERE ItemID = ?"),
                                   {Value(itemCode.trimmed())});
    return rs.isEmpty() ? Value() : rs.value(0, 0);
}

} // namespace hospitaldb
