// The sign-in every request save asks for before it writes: the sign-in
// dialog, shown again for as long as the nurse answers Yes to "Entered
// request(s) will not be save! ..." after a refused or abandoned one. Whoever
// signs must hold the right to request ("1"); a signature without it is
// refused with the caller's text, as a refused sign-in is.
//
//     if (!signInToRequest(ws, "Sorry you don't have access right to Request Medicines!"))
//         return;                     // nothing is saved
//     save(ws.ValidatedUserID);
#pragma once

#include <QString>

class Workstation;

// True: ValidatedUserID holds who signed. Raises DatabaseError when the
// rights cannot be read.
bool signInToRequest(Workstation &ws, const QString &noRightText);
