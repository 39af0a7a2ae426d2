// The accommodation each of the unit's room classes stands for.
#include "demobuilder.h"

namespace hospitaldb {

void demo_11_room_classes(DemoBuilder &b)
{
    const char *const classes[][2] = {
        {"A", "SUITE"}, {"B", "PRIVATE"}, {"C", "SEMI-PRIVATE"}, {"D", "WARD"},
        {"E", "WARD (ECONOMY)"}, {"F", "ISOLATION"}, {"G", "INTENSIVE CARE"}, {"H", "NURSERY"},
    };
    for (const auto &c : classes)
        b.insert(QStringLiteral("BUILD_FILE.tbCoRoomClass"), {QStringLiteral("RoomClassID"), QStringLiteral("Description")},
                 {Value(c[0]), Value(c[1])});
}

} // namespace hospitaldb
